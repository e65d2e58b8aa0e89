#include "modes/charactertest/CharacterTestSimulatorGameController.h"

#include "content/delivery/StageCharacterReader.h"
#include "content/util/DebugLogger.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/PlayAnalytics.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "modes/piano/PianoSoundController.h"
#include "progression/economy/PlayerDataStore.h"
#include "ui/sceneflow/SceneFlowServices.h"
#include "ui/selection/SelectionHubScene.h"

namespace game {

GameController* CharacterTestSimulatorGameController::AddTo(engine::GameObject& root, const LevelController* level) {
  (void)level;
  return root.AddComponent<CharacterTestSimulatorGameController>();
}

bool CharacterTestSimulatorGameController::LoadTestCharacterData(int index, CharacterData& out) {
  const CharacterConfig config = CharacterConfig::LoadShipped();
  if (index < 0 || index >= static_cast<int>(config.characterData.size())) return false;
  out = config.characterData[static_cast<size_t>(index)];
  return true;
}

void CharacterTestSimulatorGameController::Start() {
  const int index = session->CurrentCharacterIndex();
  if (!LoadTestCharacterData(index, currentCharacter)) {
    // A picked index the list no longer holds: back to the list, saying why.
    Debug::LogWarning("Character test: no character at " + std::to_string(index));
    services.LoadHost().EndLoading();
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kMissingCharacterText));
    SceneManager::LoadScene(SelectionHubScene::kCharacterTestSceneName);
    return;
  }
  GameController::Start();
}

Routine CharacterTestSimulatorGameController::LoadLevel(std::shared_ptr<Song> playSong) {
  std::shared_ptr<Song> loaded = playSong;
  {
    Routine core = GameController::LoadLevel(std::move(playSong));
    co_await std::move(core);
  }
  if (!levelLoadError.empty() || !loaded) co_return;
  StageTestCharacter();
  MapData* map = mapData.get();
  Character* player = map ? map->myPlayer.get() : nullptr;
  if (player && player->HasVoiceData()) SetupSoundFontVoice(player);
  else SetupInstrumentVoices(*loaded);
  session->SetSwapCharacter(false);
}

void CharacterTestSimulatorGameController::StageTestCharacter() {
  MapData* map = mapData.get();
  if (!map || !map->myPlayer) return;
  GameObject* templ = StageCharacterReader::LoadTemplate(currentCharacter.characterID);
  if (!templ) {
    // The map's own player stands in.
    if (PlayerDataStore::ThisRun().debugMode)
      Debug::LogError("Character test: no stage look for " + currentCharacter.characterID);
    return;
  }
  GameObject* copy = Object::Instantiate(templ);
  copy->SetActive(true);
  auto* replacement = copy->GetComponent<Character>();
  Character* staged = map->ChangeCharacterInfo(map->myPlayer.get(), replacement, CharacterType::Hero);
  if (staged) {
    map->myPlayer = staged;
    staged->gameObject()->SetActive(true);
  }
}

void CharacterTestSimulatorGameController::SetupSoundFontVoice(Character* singer) {
  character = singer;
  LevelData* chart = levelData.get();
  if (chart) chart->CaculateMidi();
  singer->InitSoundFont(chart, true);
}

void CharacterTestSimulatorGameController::SetupInstrumentVoices(const Song& playSong) {
  character = Ref<Character>();
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  piano->LoadShippedClips();
  piano->customInstruments.clear();
  for (const auto& clip : currentCharacter.voices)
    piano->customInstruments.push_back(clip ? Ref<AudioClip>(clip.get()) : piano->Instrument1);
  piano->SetInstOffsets(currentCharacter.GetInstOffsets(playSong.id));
}

float CharacterTestSimulatorGameController::MusicJumpFor(const BoxBase& note) const {
  if (!musicController || musicController->GetCurrentTimePlay() >= note.noteStartTime || boxSpeed <= 0) return 0;
  const float ahead = note.boxPosition.y - tTapAreaPosition.y;
  return ahead > 0 ? ahead / boxSpeed : 0;
}

void CharacterTestSimulatorGameController::TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) {
  (void)touchIndex, (void)projected, (void)touch;
  if (!box->isOpponent) {
    const float containerY = boxsContainer ? boxsContainer->localPosition.y : 0;
    box->touchedBox(GetPerfectAreaPosition(box->isNoteDownToUp).y - box->boxPosition.y, containerY);
  }
  if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

void CharacterTestSimulatorGameController::OnTouchedBox(BoxBase* box) {
  GameController::OnTouchedBox(box);
  if (box->isOpponent) return;
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  Character* singer = character.get();
  // The lane names the instrument; a list shorter than the lanes wraps.
  const int count = static_cast<int>(piano->customInstruments.size());
  const int lane = count > 0 ? box->lane % count : 0;
  // The pitch the tap left on the note: off key when it was in another lane.
  BoxBaseData sung = box->boxBaseData;
  sung.midi = box->midi;
  piano->PlaySound(sung, singer ? singer->Singer() : nullptr, lane);
}

void CharacterTestSimulatorGameController::MissNote(int lane, int damage, const std::string& tag) {
  (void)lane, (void)damage, (void)tag;
  combo = 0;
  if (!GameConfig::AUTO_PLAY && !IsAutoPlayTriggered()) PauseTutorial();
}

void CharacterTestSimulatorGameController::PauseGame() {
  gameState = GameState::PAUSE;
  if (musicController) musicController->PauseMusic();
  if (PianoSoundController* piano = PianoSoundController::Instance()) piano->StopSound();
}

void CharacterTestSimulatorGameController::NextLevel() {
  gameState = GameState::PRE_GAME_OVER;
  PlayAnalytics::LevelComplete("song_index_" + std::to_string(session->SongIndex()), score);
  GoToHome();
}

void CharacterTestSimulatorGameController::OnDestroy() {
  GameController::OnDestroy();
  // The player outlives the scene: its timers and voices stop with the play.
  if (PianoSoundController* piano = PianoSoundController::Existing()) {
    piano->StopAllCoroutines();
    piano->StopSound();
  }
}

}  // namespace game
