/*
 * Runs the first character test: the picked character sings a song on its stage while the player
 * taps through it without losing. Start finds the character and begins the play; LoadLevel then
 * sets up the stage, the music, the character, its voice and the skins, in an order where later
 * steps read what earlier ones placed. In play, ClaimNote touches the note and then pulls the
 * music to it, and OnTouchedBox sounds it. currentCharacter, filled in Start, decides both the
 * figure on the stage and the instrument clips.
 */
#include "modes/charactertest/CharacterTestSimulatorGameController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/StageCharacterReader.h"
#include "core/play/controller/PlayAnalytics.h"
#include "core/play/controller/PlayLoadStages.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "modes/piano/PianoSoundController.h"
#include "ui/selection/SelectionHubScene.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {

namespace {
// One stage of the test's load passed, for whoever follows the load.
void ReportTestLoadStage(const std::string& stage, float start) {
  // The time is counted from the start of the load, not from the previous stage: a load begun at
  // 100 s that reports at 102.5 s gives 2.5.
  PlayLoadStages::onStage.Invoke(stage, Time::realtimeSinceStartup() - start);
}
}  // namespace

GameController* CharacterTestSimulatorGameController::AddTo(engine::GameObject& root, const LevelController* level) {
  (void)level;
  return root.AddComponent<CharacterTestSimulatorGameController>();
}

// Reads the shipped list anew on each call. With five characters, indexes 0 to 4 are valid; for
// any other index `out` is left untouched and the result is false.
bool CharacterTestSimulatorGameController::LoadTestCharacterData(int index, CharacterData& out) {
  const CharacterConfig config = CharacterConfig::LoadShipped();
  if (index < 0 || index >= static_cast<int>(config.characterData.size())) return false;
  out = config.characterData[static_cast<size_t>(index)];
  return true;
}

void CharacterTestSimulatorGameController::Start() {
  const int index = session->CurrentCharacterIndex();
  // This must come before initGame, as staging the character and choosing its clips both read
  // currentCharacter.
  if (!LoadTestCharacterData(index, currentCharacter)) {
    // A picked index the list no longer holds: back to the list, saying why.
    Debug::LogWarning("Character test: no character at " + std::to_string(index));
    // The usual EndLoading sits at the end of LoadLevel, which this early way out does not reach,
    // so the loading is ended here.
    Services().LoadHost().EndLoading();
    SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kMissingCharacterText));
    SceneManager::LoadScene(SelectionHubScene::kCharacterTestSceneName);
    return;
  }
  // The play's start-up without what a test does not need: nothing
  // downloaded is unloaded and no banner-size handler is installed.
  SceneController::Start();  // NOLINT(bugprone-parent-virtual-call): the play's start-up is what this replaces
  std::shared_ptr<Song> current = session->HasLevel() ? session->CurrentSong() : nullptr;
  if (!current || !Wiring().background) return;
  if (GameConfig::AUTO_PLAY && Wiring().bottom1Transform) {
    Wiring().bottom1Transform->localPosition.y = -2.85f;
    // The cached position is read again after the move, or it would still hold the old height.
    bottom1Position = Wiring().bottom1Transform->position();
  }
  initGame(current, "", 0);
  if (Wiring().feedback) Wiring().feedback->UpdateScoreInfo();
  Services().LoadHost().StopBGM();
  Services().LoadHost().SendProgressionStart("song_index_" + std::to_string(session->SongIndex()));
}

// A stage preloaded for this song is preferred, and the delivery is asked only when there is none.
// Null means that no usable stage was found.
GameObject* CharacterTestSimulatorGameController::StageOnDevice(const Song& playSong) const {
  GameObject* stage = session->PreloadedMap(playSong.id);
  if (!stage) stage = Services().MapDelivery().GetMap(playSong);
  // A template without map data is no stage.
  return stage && stage->GetComponent<MapData>() ? stage : nullptr;
}

Routine CharacterTestSimulatorGameController::LoadLevel(std::shared_ptr<Song> playSong) {
  // Stays false on each early exit below and turns true only on the last line, so a reader who
  // sees true finds the whole setup done.
  isLevelLoaded = false;
  levelLoadError.clear();
  if (!playSong) co_return;
  session->SetSong(playSong);
  ILevelLoadHost& host = Services().LoadHost();
  // Keeps, logs and shows the reason, but cannot end the routine itself: each caller has to
  // co_return after it.
  auto fail = [&](const std::string& why) {
    levelLoadError = why;
    Debug::LogError("Level load failed: " + why);
    host.ShowLoadFailed(why);
  };
  if (Wiring().background) {
    GameObject* stage = StageOnDevice(*playSong);
    if (!stage) {
      // The test plays what the device holds; it fetches nothing.
      fail("the character test has no stage for '" + playSong->id + "' on this device");
      co_return;
    }
    GameObject* copy = Object::Instantiate(stage);
    SetStageMap(copy->GetComponent<MapData>());
    AnimationTool::PrepareShownBy(*copy);
    Transform* t = copy->transform();
    // The placement is noted before the parent changes and put back afterwards, so the stage
    // stands under the background with the template's own local position, scale and rotation.
    const Vector3 scale = t->localScale, position = t->localPosition;
    const Quaternion rotation = t->localRotation;
    t->SetParent(Wiring().background.get(), false);
    t->localScale = scale;
    t->localPosition = position;
    t->localRotation = rotation;
    copy->SetActive(true);
    ReportTestLoadStage("mapdata", session->LoadStartTime());
  }
  // May be null, since the stage is only set up when there is a background; hence the checks on
  // the map from here on.
  MapData* map = StageMap();
  // The stage's opening plays before the count-in, as a story play's does:
  // a song whose audio is ready first waits for the opening's end.
  if (map && !map->listStartAnimation.empty()) AwaitStartAnimations();
  if (map && !map->textScoreBonusEffect) map->textScoreBonusEffect = Wiring().defaultTextScoreBonusEffect;
  if (GameObject* hit = map ? map->textScoreBonusEffect.get() : nullptr) {
    textScoreBonusEffectPosition = hit->transform()->position();
    textScoreBonusEffectScale = hit->transform()->localScale;
    if (Wiring().feedback)
      Wiring().feedback->PlaceHitTexts(map->transform(), textScoreBonusEffectPosition, textScoreBonusEffectScale);
  }

  // An empty reason is replaced by a general text, so the player is not shown a blank message.
  if (!LoadLevelMusic(*playSong,
                      [&](const std::string& why) { fail(why.empty() ? std::string("Level load failed") : why); }))
    co_return;

  // Done before the player is read below, because it may replace map->myPlayer; a pointer taken
  // earlier would be to the figure that was replaced.
  StageTestCharacter();
  Character* player = map ? map->myPlayer.get() : nullptr;
  if (player) player->gameObject()->SetActive(true);
  // A character with voice data sings through its sound font; any other, or none at all, gets the
  // instrument clips of the configured character.
  if (player && player->HasVoiceData()) SetupSoundFontVoice(player);
  else SetupInstrumentVoices(*playSong);
  session->SetSwapCharacter(false);
  ReportTestLoadStage("character", session->LoadStartTime());
  {
    // The routine is awaited to its end before the next block starts, so these setup steps run one
    // after another.
    Routine noteSkin = SetUpTapAreas();
    co_await std::move(noteSkin);
  }
  {
    Routine touchEffect = LoadCustomTouchEffect();
    co_await std::move(touchEffect);
  }
  // Comes after the character is staged, so that the one who moves to the beat is the figure
  // actually shown.
  AddTick(StageMap());
  {
    Routine comboText = LoadCustomComboText(StageMap());
    co_await std::move(comboText);
  }

  FitScreen();
  UpdateDistanceMoving();
  resetSpeed();
  PrewarmPools();
  ReportTestLoadStage("all level", session->LoadStartTime());
  // The loading ends before the opening starts, so the animations do not run during the load.
  host.EndLoading();
  if (MapData* stage = StageMap()) listStartAnimation = stage->listStartAnimation;
  // With no opening there is no animation whose end could move the play on, so the finishing step
  // is called directly.
  if (listStartAnimation.empty()) OnStartAnimationsFinished();
  else StartAnimationList(PlayStartAnimations(), listStartAnimation);
  // Dropped only now because the stage above may have been copied from it.
  session->DropPreloadedMap();
  LoadDifficultyConfig(session->difficulty());
  session->map = StageMap();
  session->chart = levelData.get();
  // The clock is a member of this controller, so the session's pointer to it holds only as long as
  // the controller lives.
  session->clock = &songClock;
  // The bar's one drawing, with the icons of the characters on the stage.
  if (HealthBar* bar = health.healthBarWidget.get()) bar->UpdateBar(true);
  if (Wiring().feedback) Wiring().feedback->UpdateScoreInfo();
  isLevelLoaded = true;
}

// Hands the beat ticker the player, the map and the objects the map lists. Without a map or a
// ticker nothing is added.
void CharacterTestSimulatorGameController::AddTick(MapData* map) {
  BPMTick* ticker = songClock.beats.get();
  if (!map || !ticker) return;
  if (Character* player = map->myPlayer.get()) ticker->Add(player->gameObject());
  ticker->Add(map->gameObject());
  std::vector<GameObject*> extra;
  for (const Ref<GameObject>& g : map->listTick) extra.push_back(g.get());
  ticker->AddRange(extra);
}

void CharacterTestSimulatorGameController::StageTestCharacter() {
  MapData* map = StageMap();
  if (!map || !map->myPlayer) return;
  GameObject* templ = StageCharacterReader::LoadTemplate(currentCharacter.characterID);
  if (!templ) {
    // The map's own player stands in.
    if (PlayerDataStore::ThisRun().debugMode)
      Debug::LogError("Khong ton tai character :: " + currentCharacter.characterID +
                      " trong folder Kez/Resources/chars_test_sim/");
    return;
  }
  GameObject* copy = Object::Instantiate(templ);
  copy->SetActive(true);
  auto* replacement = copy->GetComponent<Character>();
  // The old player goes in and the staged one comes out. If nothing comes back, map->myPlayer
  // keeps its earlier value.
  Character* staged = map->ChangeCharacterInfo(map->myPlayer.get(), replacement, CharacterType::Hero);
  if (staged) {
    map->myPlayer = staged;
    staged->gameObject()->SetActive(true);
  }
}

// The chart's notes are worked out before the sound font is given the chart. Setting `character`
// here is what later lets OnTouchedBox pass a singer to the piano.
void CharacterTestSimulatorGameController::SetupSoundFontVoice(Character* singer) {
  character = singer;
  LevelData* chart = levelData.get();
  if (chart) chart->CaculateMidi();
  singer->InitSoundFont(chart, true);
}

void CharacterTestSimulatorGameController::SetupInstrumentVoices(const Song& playSong) {
  // Cleared so that OnTouchedBox passes no singer and the clips set below are what it plays with.
  character = Ref<Character>();
  PianoSoundController* piano = PianoSoundController::Instance();
  if (!piano) return;
  piano->LoadShippedClips();
  piano->customInstruments.clear();
  // An empty voice still takes a place in the list, filled by Instrument1, because lanes choose
  // instruments by position: voices a, none, c become a, Instrument1, c.
  for (const auto& clip : currentCharacter.voices)
    piano->customInstruments.push_back(clip ? Ref<AudioClip>(clip.get()) : piano->Instrument1);
  piano->SetInstOffsets(currentCharacter.GetInstOffsets(playSong.id));
}

float CharacterTestSimulatorGameController::MusicJumpFor(const BoxBase& note) const {
  if (!musicController) return 0;
  // Only forward: for a note at 12.0 s the music jumps 0.6 s when it stands at 11.4, and 0 when it
  // is already at 12.3.
  return std::max(0.0f, note.noteStartTime - static_cast<float>(musicController->GetCurrentTimePlay()));
}

// Unlike the base version, the note is touched before anything moves, so TouchBox measures its
// distance from where the player saw it. A halted play is also resumed before the music is moved.
void CharacterTestSimulatorGameController::ClaimNote(BoxBase* note, int touchIndex, Vector3 world) {
  ++tapCount;
  lastMusicJump = 0;
  PitchForPressedLane(note, world);
  TouchBox(note, touchIndex, world, Vector2(world.x, world.y));
  JumpMusicTo(*note);
}

void CharacterTestSimulatorGameController::JumpMusicTo(const BoxBase& note) {
  const float jump = MusicJumpFor(note);
  if (!(jump > 0) || !musicController) return;
  musicController->SetTimePlayMusic(note.noteStartTime);
  // The notes stand as far ahead of the music as the play's delays and the
  // player's note delay say, so the following notes meet the line in time.
  const double scroll = static_cast<double>(note.noteStartTime) + songClock.travel - GameConfig::DELAY_TIME_PLAY_MUSIC -
                        GameConfig::DELAY_TIME_CUSTOM_DEFAULT - timeNoteDelay / 1000.0;
  // The target is an absolute time, so Shift gets the difference from the present scroll. For
  // example, a note at 12.0 with a travel of 2.0, start delays of 0.5 in all and a note delay of
  // 100 ms gives 13.4; a scroll standing at 12.9 moves by 0.5.
  songClock.scroll.Shift(scroll - songClock.scroll.time);
  // The container is placed from the shifted scroll first, then its position is cached; the other
  // way round the cache would hold the old place.
  containerMotion.Place();
  if (Wiring().boxsContainer) boxContainerPosition = Wiring().boxsContainer->position();
  lastMusicJump = jump;
}

void CharacterTestSimulatorGameController::TouchBox(BoxBase* box, int touchIndex, Vector3 projected, Vector2 touch) {
  (void)touchIndex, (void)projected, (void)touch;
  if (!box->isOpponent) {
    const float containerY = Wiring().boxsContainer ? Wiring().boxsContainer->localPosition.y : 0;
    // The first value is how far the note must move to the perfect spot: with the spot at -3.0 and
    // the note at -2.6 it is -0.4. No distance is refused here, which is what lets an early tap
    // count.
    box->touchedBox(GetPerfectAreaPosition(box->isNoteDownToUp).y - box->boxPosition.y, containerY);
  }
  // Ends the halt that PauseAtLineIfUntouched or MissNote began.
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
  // With three instruments, lane 4 plays number 1. The check on the count avoids dividing by zero
  // when the list is empty.
  const int lane = count > 0 ? box->lane % count : 0;
  // The pitch the tap left on the note: off key when it was in another lane.
  BoxBaseData sung = box->boxBaseData;
  sung.midi = box->midi;
  piano->PlaySound(sung, singer ? singer->Singer() : nullptr, lane);
}

// Replaces the base step entirely: the damage is ignored, and a miss costs the combo and halts the
// play instead.
void CharacterTestSimulatorGameController::MissNote(int lane, int damage, const std::string& tag) {
  (void)lane, (void)damage, (void)tag;
  tally.combo = 0;
  PauseTutorial();
}

void CharacterTestSimulatorGameController::PauseGame() {
  gameState = GameState::PAUSE;
  if (musicController) musicController->PauseMusic();
  // The piano's notes are played apart from the music controller, so pausing the music alone would
  // leave them sounding.
  if (PianoSoundController* piano = PianoSoundController::Instance()) piano->StopSound();
}

// Goes home without opening a result screen; the score is reported before the scene is left.
void CharacterTestSimulatorGameController::NextLevel() {
  gameState = GameState::PRE_GAME_OVER;
  PlayAnalytics::LevelComplete("song_index_" + std::to_string(session->SongIndex()), tally.score);
  GoToHome();
}

void CharacterTestSimulatorGameController::OnDestroy() {
  GameController::OnDestroy();
  // The player outlives the scene: its timers and voices stop with the play.
  if (PianoSoundController* piano = PianoSoundController::Existing()) {
    // The coroutines stop before the sound does, so none of them can start a new note after the
    // silence.
    piano->StopAllCoroutines();
    piano->StopSound();
  }
}

}  // namespace game
