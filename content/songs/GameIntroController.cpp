/*
 * Shows an intro video once by taking the first configured entry without a played mark, preparing
 * its stream, and bringing the hidden objects back afterwards. PreloadGameIntro has to run first,
 * because it sets selectedGameIntro, which the ready, play and pause methods test. Once
 * PlayGameIntro has an entry, a load error, the timed FinishGameIntro or a call to SkipGameIntro
 * leads to ShowScreenAgain.
 */
#include "content/songs/GameIntroController.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace game {

std::vector<GameIntroData> GameIntroDataConfig::Read(const std::string& text, std::string& error) {
  std::vector<GameIntroData> out;
  auto doc = engine::Json::Parse(text);
  if (!doc) {
    error = doc.error;
    return out;
  }
  for (const engine::JsonNode& entry : (*doc)["listGameIntroData"]) {
    GameIntroData data{entry["url"].Value(), entry["startTime"].AsInt(), entry["endTime"].AsInt()};
    // The address is checked before the move, which may empty data.url. A refused entry is dropped
    // without setting error.
    if (SongStreamVideoPlayer::IsAllowedAddress(data.url)) out.push_back(std::move(data));
  }
  return out;
}

using namespace engine;

namespace {
IGameIntroStorage& Marks() { return ApplicationStorageRegistry::Instance().GameIntros(); }
}  // namespace

// The selection, isPlaying and the routine handle are left at their defaults, so a copy starts
// idle and needs its own preload.
GameIntroController::GameIntroController(const GameIntroController& other)
    : CopyableComponent(other),
      gameIntroDataConfig(other.gameIntroDataConfig),
      youtubeVideoPlayer(other.youtubeVideoPlayer),
      gameIntroContainer(other.gameIntroContainer),
      objectsDisableWhenPlay(other.objectsDisableWhenPlay) {}

void GameIntroController::Awake() { ins = this; }

void GameIntroController::OnDestroy() {
  // If another instance has taken ins since, destroying this one must not clear it.
  if (ins == this) ins = nullptr;
}

std::optional<GameIntroData> GameIntroController::FindUnplayedGameIntro() const {
  if (!gameIntroDataConfig) return std::nullopt;
  for (const GameIntroData& entry : gameIntroDataConfig->listGameIntroData)
    if (!Marks().HasPlayed(entry)) return entry;
  return std::nullopt;
}

void GameIntroController::PreloadGameIntro() {
  // With nothing left to play, the method returns before touching an object, so the screen stays
  // as it is.
  selectedGameIntro = FindUnplayedGameIntro();
  if (!selectedGameIntro) return;
  if (GameObject* container = gameIntroContainer.get()) container->SetActive(true);
  if (SongStreamVideoPlayer* player = youtubeVideoPlayer.get()) {
    auto* stream = player->GetComponent<platform::StreamedVideoPlayer>();
    if (!stream) stream = player->gameObject()->AddComponent<platform::StreamedVideoPlayer>();
    // Preload takes no arguments, so the address and the range have to be in place before the
    // call.
    stream->videoAddress = selectedGameIntro->url;
    player->startTime = selectedGameIntro->startTime;
    player->endTime = selectedGameIntro->endTime;
    player->Preload();
  }
  for (auto& o : objectsDisableWhenPlay)
    if (GameObject* go = o.get()) go->SetActive(false);
}

bool GameIntroController::PlayerReady() const {
  const SongStreamVideoPlayer* player = youtubeVideoPlayer.get();
  return player && player->isStreamReadyToStart && player->isVideoPlayerSeekComplete;
}

bool GameIntroController::IsPreloaded() const {
  // With no entry or no player there is nothing to wait for, so a caller waiting on this is not
  // held up.
  if (!selectedGameIntro || !youtubeVideoPlayer) return true;
  return PlayerReady();
}

void GameIntroController::PlayGameIntro() {
  if (!selectedGameIntro) return;
  SongStreamVideoPlayer* player = youtubeVideoPlayer.get();
  if (player && player->isStreamLoadError) {
    // Nothing to show: the screen comes back and the entry waits for another run.
    Debug::LogWarning("Intro video " + selectedGameIntro->url + " did not load");
    ShowScreenAgain();
    return;
  }
  isPlaying = true;
  if (player) player->Play();
  // The mark is set at the start, so a skipped intro counts as played too.
  Marks().MarkPlayed(*selectedGameIntro, 1);
  finishGameIntroRoutine = StartCoroutine(FinishGameIntro());
}

Routine GameIntroController::FinishGameIntro() {
  const float length = youtubeVideoPlayer ? youtubeVideoPlayer->GetLength() : 0.0f;
  co_await Seconds(length);
  // The handle is cleared once the wait is over, so a later skip does not try to stop this
  // routine.
  finishGameIntroRoutine = Coroutine();
  ShowScreenAgain();
}

void GameIntroController::SkipGameIntro() {
  if (finishGameIntroRoutine.IsSet()) {
    StopCoroutine(finishGameIntroRoutine);
    finishGameIntroRoutine = Coroutine();
  }
  ShowScreenAgain();
}

void GameIntroController::ShowScreenAgain() {
  isPlaying = false;
  if (GameObject* container = gameIntroContainer.get()) container->SetActive(false);
  for (auto& o : objectsDisableWhenPlay)
    if (GameObject* go = o.get()) go->SetActive(true);
}

void GameIntroController::OnApplicationPause(bool paused) {
  // PlayerReady is true only with a player present, so the reference needs no further check below.
  if (!selectedGameIntro || !PlayerReady()) return;
  if (paused) youtubeVideoPlayer->Pause();
  else youtubeVideoPlayer->Play();
}

}  // namespace game
