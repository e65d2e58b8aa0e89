/*
 * Turns a music address into a decoded clip, a rhythm analysis and then a running game.
 * StartLoadData starts LoadAndAnalyze, which awaits LoadAudioClip and, if a clip came back,
 * AnalyzeClip; that leads to the character choice or straight to OnCharacterChosen. A rewarded
 * ad's success then runs StartGameRoutine, which settles the map and has the play scene loaded,
 * with or without another ad. customClip links the stages: it must be set before AnalyzeClip,
 * which also hands it to LevelController.
 */
#include "content/songs/RhythmDataConverter.h"

#include <cmath>
#include <filesystem>
#include <span>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectionStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/WhileAlive.h"
#include "engine/scenes/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/web/WebRequest.h"
#include "platform/PlatformServices.h"
#include "ui/helpers/DetachedRoutineRunner.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/SceneLoading.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kMapKey = "MAP-InUseCharacter";
// A stored id equal to this counts as no choice, just like an empty one, and StartGameRoutine then
// draws a random song.
constexpr const char* kDefaultMap = "default-map";

// A name without a scheme is a file of the data folder.
std::string MusicAddress(const std::string& given) {
  if (given.find("://") != std::string::npos) return given;
  std::filesystem::path path(given);
  if (path.is_relative()) path = std::filesystem::path(Application::persistentDataPath()) / path;
  return "file://" + path.lexically_normal().string();
}

void StartOverlay() {
  if (AlphaLoading* overlay = AlphaLoading::Instance()) overlay->StartLoading(0.5f);
}

}  // namespace

std::string RhythmDataConverter::ProgressText(float progress) {
  // Cuts instead of rounding: 0.999 gives "99%", so "100%" appears only once progress reaches 1.
  return std::to_string(static_cast<int>(std::trunc(progress * 100.0f))) + "%";
}

void RhythmDataConverter::StartLoadData() {
  if (!musicAddress.empty()) StartCoroutine(LoadAndAnalyze(musicAddress));
}

Routine RhythmDataConverter::LoadAndAnalyze(std::string url) {
  // The slot lives on the heap and is owned by both this routine and the callback, so the callback
  // has a valid place to write whichever of them goes first.
  auto loaded = std::make_shared<std::shared_ptr<AudioClip>>();
  musicState = MusicState::Loading;
  {
    Routine load = LoadAudioClip(url, [loaded](std::shared_ptr<AudioClip> clip) { *loaded = std::move(clip); });
    co_await std::move(load);
  }
  // A null clip is the sign of failure; LoadAudioClip has already logged the reason. A customClip
  // from an earlier load is left untouched.
  if (!*loaded) {
    musicState = MusicState::Failed;
    co_return;
  }
  customClip = *loaded;
  musicState = MusicState::Loaded;
  Routine analyse = AnalyzeClip();
  co_await std::move(analyse);
}

Routine RhythmDataConverter::LoadAudioClip(std::string url,
                                           std::function<void(std::shared_ptr<AudioClip>)> onComplete) {
  // Outside input: only http(s), or a file inside the data folders, within a time-out and a size cap.
  std::shared_ptr<WebRequest> request = WebRequest::Get(MusicAddress(url));
  request->timeout = 120;
  // 64 << 20 is 67,108,864 bytes, or 64 MiB.
  request->maxReplyBytes = kMaxMusicBytes;
  {
    auto sent = request->Send();
    co_await sent;
  }
  std::shared_ptr<AudioClip> clip;
  // Holds the request's reason at first; if the reply arrives but does not decode, the decoder's
  // reason replaces it, so the log names the step that failed.
  std::string error = request->error();
  if (request->result() == WebRequest::Result::Success) {
    AudioLoadResult decoded = AudioClip::LoadFromMemory(
        std::span<const uint8_t>(request->data().data(), request->data().size()), "custom-music");
    clip = decoded.clip;
    if (!clip) error = decoded.error;
  }
  // The decoder reads the reply through a span, which owns no bytes, so the request is disposed of
  // only after decoding.
  request->Dispose();
  if (!clip) Debug::Log("File load error.\n" + error);
  // Called on success and failure alike, with a null clip for failure, so the waiting side learns
  // the outcome either way.
  if (onComplete) onComplete(clip);
}

Routine RhythmDataConverter::AnalyzeClip() {
  StartOverlay();
  platform::RhythmAnalyzer* analysis = analyzer.get();
  if (!analysis) analysis = gameObject()->AddComponent<platform::RhythmAnalyzer>();
  // Analyze returns its result object before the work is finished, so the onsets are read only
  // after the frame-by-frame wait.
  rhythmData = analysis->Analyze(customClip, 5);
  while (!analysis->isDone()) co_await NextFrame();
  Debug::Log(Format("Onset count {0}", rhythmData->Onsets().count()));
  if (LevelController* level = LevelController::ins) level->customAudioClip = customClip;
  SceneFlowServices::PlaySfx("confirmMenu");
  if (CharacterSelect* select = characterSelect.get()) select->Open();
  else OnCharacterChosen();  // no choice to make: straight on
  if (SceneLoading* loading = SceneLoading::instance.get()) loading->EndLoading();
  platform::PlatformServices::analytics().NewDesignEvent("DataConvert:end-load-data");
}

void RhythmDataConverter::OnCharacterChosen() {
  // The ad can outlast this screen, so the success callback holds a Ref and does nothing once the
  // component is gone.
  Ref<RhythmDataConverter> self(this);
  auto success = [self] {
    if (RhythmDataConverter* s = self.get()) {
      s->StartCoroutine(s->StartGameRoutine(GameMode::FreePlay, false));
      platform::PlatformServices::analytics().NewDesignEvent("DataConvert:start-game");
    }
  };
  auto failure = [] {
    Debug::Log("No ads avaiable now");
    SceneFlowServices::ShowToast(
        SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
  };
  if (showRewardedAd) {
    showRewardedAd(success, failure);
    return;
  }
  Debug::LogError("RhythmDataConverter::showRewardedAd is not installed");
  failure();
}

void RhythmDataConverter::PlatformRewardedAd(std::function<void()> success, std::function<void()> failure) {
  platform::PlatformServices::ads().Load(
      platform::AdFormat::Rewarded, kRewardedAdUnit,
      [success, failure](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (!ad || error || !ad->CanShowAd()) {
          if (failure) failure();
          return;
        }
        // The reward and closing handlers share this flag. Success waits for the ad to close, so
        // the game does not start beneath it; closing without the reward calls neither callback.
        auto earned = std::make_shared<bool>(false);
        // The closing handler keeps the ad alive until it closes, then lets
        // go of it: held on, the ad and its handler would keep each other.
        ad->onClosed = [earned, success, keep = ad]() mutable {
          const std::shared_ptr<platform::FullScreenAd> self = std::move(keep);
          if (*earned && success) success();
        };
        // The ad stores this handler, so a strong pointer here would form a cycle; the weak one is
        // locked just long enough to drop onClosed and the ad it keeps.
        ad->onFailedToShow = [failure, weak = std::weak_ptr<platform::FullScreenAd>(ad)](const platform::AdError&) {
          if (auto shown = weak.lock()) shown->onClosed = nullptr;  // it never closes: let go of it
          if (failure) failure();
        };
        ad->Show([earned](const platform::AdReward&) { *earned = true; });
      });
}

Routine RhythmDataConverter::StartGameRoutine(GameMode mod, bool isTryWeek) {
  SceneFlowServices::PlaySfx("confirmMenu");
  StartOverlay();
  co_await Seconds(1);
  // Looked up after the wait, since the controller may change or go away during that second.
  LevelController* level = LevelController::ins;
  if (!level) co_return;
  IProfileStorage& store = SelectionStore::Get();
  std::string id = store.GetInUseMap();
  if (id.empty() || id == kDefaultMap) {
    auto song = level->SetRandomSong();
    id = song ? song->id : std::string();
    store.SetValue(kMapKey, id);
  }
  level->StartGame(mod, id, isTryWeek);
  // Early games skip the ad: if the limit were 3, counts 0 to 2 would load the scene directly and
  // 3 would go through the ad.
  if (PlayerDataStore::GetNumTimePlayGame() < GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS) {
    LoadPlayScene();
    co_return;
  }
  Ref<RhythmDataConverter> self(this);
  // The first callback loads the scene when no ad was shown; when one was, it does nothing and
  // leaves the load to the second, which is tied to this component's lifetime.
  SceneFlowServices::Ads().ShowAdsAndLoading(
      false,
      [self](bool shown) {
        if (!shown)
          if (RhythmDataConverter* s = self.get()) s->LoadPlayScene();
      },
      engine::WhileAlive(this, &RhythmDataConverter::LoadPlayScene));
}

void RhythmDataConverter::LoadPlayScene() {
  DetachedRoutineRunner::RunDetached(LoadSceneWithProgress(LevelController::GetSceneGameName()));
}

Routine RhythmDataConverter::LoadSceneWithProgress(std::string scene) {
  auto operation = SceneManager::LoadSceneAsync(scene);
  if (!operation) co_return;
  while (!operation->isDone()) {
    // The overlay is fetched anew on each pass because it may disappear while the scene loads.
    if (AlphaLoading* overlay = AlphaLoading::instance.get())
      overlay->ShowCustomLoadingText(ProgressText(operation->progress()));
    co_await NextFrame();
  }
  if (AlphaLoading* overlay = AlphaLoading::instance.get()) overlay->EndLoading(0.5f);
}

}  // namespace game
