/*
 * Plays a loaded song level with the sides swapped and then shows only the player's character on
 * an otherwise empty stage object. LoadLevel runs the base load first and then strips tap sprites
 * and sound; SkipTime later stages the character and takes the chart-event handlers out of their
 * global slots, and OnDestroy refills those slots. Hit notes drive the vocal volume from there on.
 * The swap and the sorting raise can be reached more than once, so state kept on the object stops
 * them from being applied twice.
 */
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "core/notes/NoteMappingData.h"
#include "core/notes/PlayHaptics.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "core/taps/OnTapSprite.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"

namespace game {

GameController* CharacterTestSimulatorGameControllerV2::AddTo(engine::GameObject& root, const LevelController* level) {
  (void)level;
  auto* controller = root.AddComponent<CharacterTestSimulatorGameControllerV2>();
  // StageTestCharacter moves the player under this object before it hides the map, so the object
  // has to exist before any skip.
  controller->defaultMapObject = GameObject::Create("CharacterTestStage", root.transform());
  return controller;
}

Routine CharacterTestSimulatorGameControllerV2::LoadLevel(std::shared_ptr<Song> playSong) {
  {
    Routine core = GameController::LoadLevel(std::move(playSong));
    co_await std::move(core);
  }
  // After a failed load the error stays set and the level is left as the base load had it.
  if (!levelLoadError.empty()) co_return;
  MapData* map = StageMap();
  if (map && map->noteMappingData) map->noteMappingData->listNotePrefab.clear();
  for (OnTapSprite* tap : Object::FindObjectsOfType<OnTapSprite>()) tap->gameObject()->SetActive(false);
  SetVoiceVolume(0);
  if (musicController) musicController->SetVoiceVolume(0);
  if (MusicController* music = Object::FindObjectOfType<MusicController>())
    if (MusicPlayer* player = music->musicPlayer.get()) player->SetVolume(false, 0);
  if (map) map->isShowOpNote = false;
}

void CharacterTestSimulatorGameControllerV2::BeginStartAnimations() {
  // Comes before the base call, so that the base begins with none of these animations set.
  ClearStartEndAnimations();
  if (MapData* map = StageMap()) map->isAllowChangeCharacter = false;
  GameController::BeginStartAnimations();
}

// The flag is shared with StageTestCharacter: whichever of the two runs first swaps the map, and
// the other leaves it alone.
void CharacterTestSimulatorGameControllerV2::ApplyCharacterSwap(const Song& playSong) {
  (void)playSong;
  if (charactersSwapped) return;
  session->SetSwapCharacter(true);
  if (MapData* map = StageMap()) map->SwapCharacter();
  charactersSwapped = true;
}

// The base skip runs while the handlers are still in their slots; they are taken out only
// afterwards. The null checks matter on a second skip: the slots are empty by then, and saving
// them again would lose the handlers OnDestroy has to put back.
void CharacterTestSimulatorGameControllerV2::SkipTime(float seconds) {
  GameController::SkipTime(seconds);
  StageTestCharacter();
  DebugLogger::LogInfo("Disable EventHandler");
  if (Kez::EventHandler::ins) savedEventHandler_ = Ref<Kez::EventHandler>(Kez::EventHandler::ins);
  if (DataEventHandler::ins) savedDataEvents_ = DataEventHandler::ins;
  Kez::EventHandler::ins = nullptr;
  DataEventHandler::ins = Ref<DataEventHandler>();
}

// A slot is refilled only when it is empty, so a handler that another scene has put there in the
// meantime is kept.
void CharacterTestSimulatorGameControllerV2::OnDestroy() {
  GameController::OnDestroy();
  // Handlers that outlive this scene work again for the plays after it.
  // One of this scene going too leaves a handler that stays, when there is one.
  if (!Kez::EventHandler::ins)
    Kez::EventHandler::ins =
        savedEventHandler_ ? savedEventHandler_.get() : Object::FindObjectOfType<Kez::EventHandler>();
  if (!DataEventHandler::ins)
    DataEventHandler::ins =
        savedDataEvents_ ? savedDataEvents_ : Ref<DataEventHandler>(Object::FindObjectOfType<DataEventHandler>());
}

// Orders are remembered by object name, and a name already in the map is skipped. The main player
// can also be in the myPlayers list: an order of 3 becomes 53 on the first call and stays 53 on
// the second, not 103.
void CharacterTestSimulatorGameControllerV2::RaiseSortingOrder(Character* c) {
  const std::string& name = c->gameObject()->name;
  if (savedSortingOrders.count(name)) return;
  const int order = c->GetSortingOrder();
  savedSortingOrders[name] = order;
  c->SetSortingOrder(order + 50);
}

void CharacterTestSimulatorGameControllerV2::StageTestCharacter() {
  session->SetSwapCharacter(true);
  MapData* map = StageMap();
  if (!map) return;
  if (!charactersSwapped) {
    map->SwapCharacter();
    charactersSwapped = true;
  }
  // Read after the swap, because the swap can change who stands on the player's side.
  Character* player = map->myPlayer.get();
  if (!player) return;
  RaiseSortingOrder(player);
  for (const Ref<Character>& c : map->myPlayers)
    if (c && c->gameObject()->activeSelf()) RaiseSortingOrder(c.get());
  GameObject* stage = defaultMapObject.get();
  Transform* t = player->transform();
  player->gameObject()->SetActive(true);
  // Leaves the map's hierarchy before the map is switched off below; a child of an inactive object
  // would not be shown.
  if (stage) t->SetParent(stage->transform(), true);
  t->set_position(Vector3(0, -0.5f, 0));
  // Only x is tested. A character scaled down to almost nothing gets half its selection scale:
  // with a selection scale of 1.2 it stands at 0.6.
  if (t->localScale.x < 0.1f) {
    const float s = player->characterSelectionScale * 0.5f;
    t->localScale = Vector3(s, s, s);
  }
  map->gameObject()->SetActive(false);
}

void CharacterTestSimulatorGameControllerV2::SetVoiceVolume(float volume) {
  voiceVolume = volume;
  if (musicController) musicController->SetVoiceVolume(volume);
}

void CharacterTestSimulatorGameControllerV2::TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) {
  GameController::TouchBox(box, touchIndex, projected, touch);
  // At the halt any touch that arrives here resumes the play, whatever the base made of the box.
  if (gameState == GameState::PAUSE_TUTORIAL) ResumeTutorial();
}

// A player note at 10 s lasting 2 s puts the voice end at 12 and turns the vocals up. An opponent
// note at 12.5 s is then 0.5 s past it and mutes them only if the configured gap is shorter than
// that.
void CharacterTestSimulatorGameControllerV2::HandleTouchSuccessNote(BoxBase* box) {
  if (!box->isOpponent) {
    playerVoiceEndTime = box->noteStartTime + box->midiLengthNote;
    SetVoiceVolume(1);
  } else if (box->noteStartTime - playerVoiceEndTime > GameConfig::OFFSET_TIME_TURN_OFF_HERO_VOICE) {
    SetVoiceVolume(0);
  }
}

void CharacterTestSimulatorGameControllerV2::TruePressButton(bool opponentNote) {
  // The vocals follow the hits alone: a press does not raise them.
  if (!opponentNote) PlayHaptics::Play(platform::HapticType::MediumImpact);
}

// The state is saved before it is overwritten, since ResumeGame needs it to tell a running play
// from one halted at the line.
void CharacterTestSimulatorGameControllerV2::PauseGame() {
  stateBeforePause = gameState;
  gameState = GameState::PAUSE;
  if (musicController) musicController->PauseMusic();
  canTouchedNote = false;
}

void CharacterTestSimulatorGameControllerV2::ResumeGame() {
  // A halt at the line is ended by a tap through TouchBox, not by this call.
  if (gameState == GameState::PAUSE_TUTORIAL) return;
  if (stateBeforePause == GameState::PAUSE_TUTORIAL) {
    // Halted at the line before the pause: still waiting for a tap.
    gameState = GameState::PAUSE_TUTORIAL;
    canTouchedNote = true;
    return;
  }
  GameController::ResumeGame();
}

float CharacterTestSimulatorGameControllerV2::PauseLineOffset() const {
  return GameConfig::OFFSET_PAUSE_TUTORIAL_POS_Y;
}

// For long notes, a touchIndex of -1 means no finger holds the box; one held by another finger is
// passed over. With wantTouched set the box must already be touched, otherwise both kinds qualify.
// Ended boxes are left out either way.
std::vector<BoxBase*> CharacterTestSimulatorGameControllerV2::CollectTouchCandidates(bool longOnly, bool wantTouched,
                                                                                     int touchIndex) {
  if (!longOnly) return CharacterTestPlay::CollectTouchCandidates(false, wantTouched, touchIndex);
  std::vector<BoxBase*> found;
  for (size_t i = 0; i < boxes.boxSquareLongPool.usedItems.size(); ++i) {
    BoxBase* b = LiveBox(boxes.boxSquareLongPool, i);
    if (!b || b->isOpponent || (b->touchIndex != -1 && b->touchIndex != touchIndex)) continue;
    if ((!wantTouched || b->isTouched) && !b->IsTouchEnd()) found.push_back(b);
  }
  SortCandidates(found);
  return found;
}

void CharacterTestSimulatorGameControllerV2::SortCandidates(std::vector<BoxBase*>& found) const {
  std::stable_sort(found.begin(), found.end(), [](BoxBase* a, BoxBase* b) { return a->boxID < b->boxID; });
}

// Seconds the music has to jump for the note to reach the tap area: a box at y 3 over a tap area
// at y -2 with speed 10 gives 0.5. Notes already within the configured margin of their start time,
// or at or below the tap area, give 0. The speed check also keeps the division from dividing by
// zero.
float CharacterTestSimulatorGameControllerV2::MusicJumpFor(const BoxBase& note) const {
  if (!musicController || speed.boxSpeed <= 0) return 0;
  const double now = musicController->GetCurrentTimePlay();
  if (now >= note.noteStartTime - GameConfig::OFFSET_TIME_MUST_UPDATE_MUSIC_TIME) return 0;
  const float ahead = note.boxPosition.y - tTapAreaPosition.y;
  return ahead > 0 ? ahead / speed.boxSpeed : 0;
}

}  // namespace game
