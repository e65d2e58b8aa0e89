/*
 * Runs the frame loop of a song play, from releasing chart notes to leaving for the result scene.
 * While playing, Update advances the song clock, releases the notes that are due, moves the
 * container that carries their boxes, checks for the end of the music and then reads touches.
 * GenerateNotes settles each note's side, lane and size before CreateBox hands it to the pools,
 * which PrewarmPools can fill beforehand. The game state gates all of this: EndSong moves it out
 * of PLAYING, so the steps after it in the same frame stop too.
 */
#include "core/play/controller/GameController.h"

#include "base/log/DebugLogger.h"
#include "base/settings/StoredSettings.h"
#include "core/play/ui/PlayBannerArea.h"
#include "core/stage/AudioDeviceUtils.h"
#include "platform/PlatformServices.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/config/GameConfig.h"
#include "core/events/EventHandler.h"
#include "core/notes/NoteMappingData.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/HealthBarLink.h"
#include "core/play/controller/PlayScoringLink.h"
#include "core/play/level/GameStatic.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/BoostState.h"
#include "core/taps/TouchEffect.h"
#include "engine/audio/AudioSettings.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "ui/dialogs/TutorialController.h"

namespace game {

GameController::GameController() {
  // The health part reaches the play through these three hooks: whether damage is spared, that the
  // amount changed, and that it ran out. They capture this, which is sound because health is a
  // member of the controller.
  health.hooks.spared = [this] { return notDie || IsUnDying(); };
  health.hooks.changed = [this] { OnUpdateHealthBar(); };
  health.hooks.ranOut = [this] { PreGameOver(); };
}

void GameController::Awake() {
  THIS = Ref<GameController>(this);
  audioChangedListener_ = AudioSettings::OnAudioConfigurationChanged.Add(
      this, [this](bool changed) { OnAudioConfigurationChanged(changed); });
  // The handler captures no instance and goes through the static entry point, so the console keeps
  // no pointer to a controller that has gone with its scene.
  platform::PlatformServices::console().AddCommand<float>(
      "dst", "Debug Skip Time", [](float seconds) { DebugSkipTimeStatic(seconds); }, "DebugSkipTimeStatic",
      "GameController");
  DebugLogger::LogInfo("Debug command dst: Debug Skip Time");
}

void GameController::OnDestroy() {
  // Each listener id is zeroed once removed, and zero means not registered, so a repeated call
  // removes nothing twice.
  if (audioChangedListener_) AudioSettings::OnAudioConfigurationChanged.Remove(audioChangedListener_);
  audioChangedListener_ = 0;
  if (bannerListener_) PlayBannerArea::Current().onSizeChanged.Remove(bannerListener_);
  bannerListener_ = 0;
  wiring.feedback = nullptr;  // the score panel goes with the scene
  LinkHealthBar(nullptr);
  StopAutoPlay();
  // Another controller's Awake may already have taken this reference, so it is cleared only while
  // it still points here.
  if (THIS.get() == this) THIS = Ref<GameController>();
}

void GameController::LoadConfig() {
  LoadTapAreaPositionConfig();
  containerMotion.rising = isNoteDownToUp;
  speed.defaultBoxSpeed = GameConfig::DEFAULT_BOX_SPEED;
  LoadNoteTimeDelayConfig();
}

void GameController::LoadTapAreaPositionConfig() {
  tapAreaPositionY = CalculateTapAreaPositionY();
  perfectLinePositionY = GameConfig::PERFECT_LINE_POS_Y;
  // A height chosen mid-play: the room the rows keep follows the setting.
  MeasureTapRowRoom();
}

void GameController::LoadNoteTimeDelayConfig() {
  // An empty route stands for the ordinary output. The Bluetooth delay is read only when latency
  // adjustment is on and such an output is connected.
  std::string route;
  if (GameConfig::ADJUST_LATENCY_ENABLE >= 1) {
    const bool connected = services.isBluetoothConnected ? services.isBluetoothConnected()
                                                         : AudioDeviceUtils::IsBluetoothOutputConnected();
    DebugLogger::LogInfo(std::string("isConnectedBluetooth : ") + (connected ? "True" : "False"));
    if (connected) route = StoredSettings::kBluetoothDevice;
  }
  timeNoteDelay = StoredSettings::GetTimeNoteDelay(route);
}

void GameController::BeginPlay() {
  if (tTapArea) tTapAreaPosition = tTapArea->position();
  if (tTapArea2) tTapArea2Position = tTapArea2->position();
  if (wiring.topTransform) topPosition = wiring.topTransform->position();
  if (wiring.bottom1Transform) bottom1Position = wiring.bottom1Transform->position();
  // These checks only ever set the flag, so a play marked unranked earlier, for instance by a
  // debug jump, stays unranked.
  if (session->IsBotPlay()) isUnrankedPlay = true;
  if (TRIGGERED_AUTO_PLAY || GameConfig::AUTO_PLAY) isUnrankedPlay = true;
  gameState = GameState::PLAYING;
  songClock.Begin();
}

// ---------------------------------------------------------------- frame

void GameController::Update() {
  // A tutorial pause skips the clock and the notes but still falls through to the touches, so the
  // player can answer the tutorial. Other states do nothing here.
  if (gameState == GameState::PLAYING) {
    if (tTapArea) tTapAreaPosition = tTapArea->position();
    if (tTapArea2) tTapArea2Position = tTapArea2->position();
    // The song clock is sampled once; the notes of the frame all follow it.
    songClock.ProcessFrame(Time::deltaTime());
    if (songClock.NotesMove()) {
      GenerateNotes();
      MoveBoxes();
      if (musicController && musicController->CheckEndSong()) EndSong();
    }
    // The state is tested again because the steps above can change it: after EndSong no touch of
    // this frame may be judged.
    if (gameState != GameState::PLAYING && gameState != GameState::PAUSE_TUTORIAL) return;
  } else if (gameState != GameState::PAUSE_TUTORIAL) {
    return;
  }
  if (canTouchedNote) HandleTouch();
}

void GameController::FixedUpdate() { touchInput.FixedStep(); }

void GameController::RearmAtNextFixedStep(BoxBase* box) { touchInput.RearmAtNextFixedStep(box); }

void GameController::GenerateNotes() {
  if (!musicController) return;
  if (boxes.generatedNoteCount >= musicController->numNote() || !musicController->CanGenerateNextNote()) return;
  // The delay and the map's offset are in milliseconds, the rest in seconds. A delay of 200 with
  // an offset of 50 lowers t by 0.25, so each note is released a quarter of a second later.
  const float t = songClock.notePosition - (GameConfig::DELAY_TIME_CUSTOM_DEFAULT + GameConfig::DELAY_TIME_PLAY_MUSIC +
                                            (timeNoteDelay + DataOffsetTime()) / 1000.0f);
  const bool swap = session->IsSwapCharacter();
  while (BoxBaseData* note = musicController->GetNextNote(t)) {
    if (note->isSkip) continue;
    // Chart events see the note before its id is checked, so an event can claim a note whose id is
    // negative.
    if (Kez::EventHandler* events = Kez::EventHandler::ins) {
      if (events->HandleNoteEvent(this, Kez::EventType::GENERATE_NOTE, note->note_id, note->note_tag,
                                  note->mustHitSection))
        continue;  // the item makes no box
    }
    // A negative id must not reach the lane remainder below: in C++ -1 % 4 is -1, which is no
    // lane.
    if (note->note_id < 0) {
      DebugLogger::LogWarning("Anim index error " + std::to_string(note->note_id));
      note->note_id = 0;
      continue;
    }
    // Each line flips the side when its switch is on, so two active swaps cancel out. The result
    // is stored in the note because the mapping lookup and CreateBox read the side after this.
    note->mustHitSection = note->mustHitSection != swap;
    note->mustHitSection = note->mustHitSection != isDataSwap;
    const bool player = note->mustHitSection;
    NoteMappingData* mapping = NoteMapping();
    const bool special =
        !note->note_tag.empty() && mapping &&
        mapping->GetNotePrefabObject(note->note_id, note->note_tag, note->mustHitSection, note->length > 0).get() !=
            nullptr;
    // Ids wrap onto the four lanes, so id 6 falls in lane 2.
    const int lane = note->note_id % kLanes;
    const float start = note->start_time;
    const float length = note->length;
    if (player) {
      if (spawnLanes.Drops(lane, start, length, note->note_tag, special, healthTuning.minTimeBetweenTwoNote,
                           healthTuning.minTimeBetweenTwoSpecialNote)) {
        // A dropped note still counts as generated, because the guard at the top compares this
        // count with the chart's total.
        ++boxes.generatedNoteCount;
        continue;
      }
      // A hold still running in this lane is shortened to end where the new note starts. With a
      // hold from 10.0 s, a note at 10.5 s, speed 8 and a ratio of 1, its new length is 0.5 * 8 =
      // 4 units.
      if (BoxBase* hold = spawnLanes.HoldCutBy(lane, start, length))
        hold->SetScaleBoxForLongNote((start - hold->noteStartTime) * speed.boxSpeed * GameConfig::NOTE_SCALE_RATIO);
      spawnLanes.KeepPlayerNote(start, length);
    }
    bool shown = true;
    // A hidden opponent note still gets its box; only the shown flag differs. In a two-drum play
    // this test is skipped and both sides are shown.
    if (!player && !isTwoDrummelMode) {
      const bool tutorialHides = songID == "tutorial" && GameConfig::IS_SHOW_OP_NOTE_IN_TUTORIAL != 1;
      shown = spawnLanes.OpponentClear(start) && StoredSettings::isDisplayOpNote() && !tutorialHides &&
              (!mapData || mapData->isShowOpNote);
    }
    // Length in seconds times speed gives world units: half a second at speed 8 is 4. The default
    // size is the floor, so a note of zero length still has a body.
    const float size = std::max(GameConfig::DEFAULT_BOX_SIZE, length * speed.boxSpeed);
    BoxBase* box =
        CreateBox(*note, start, length, size, player, note->note_id, false, shown, note->note_tag, note->midi);
    if (player) {
      // Remembered after creation because the entry keeps the box, which a later note may have to
      // cut. The total grows here, so it leaves out dropped and opponent notes.
      spawnLanes.Remember(lane, start, length, box, note->note_tag, special);
      ++playerPPSystem.totalNotes;
    }
  }
}

void GameController::MoveBoxes() {
  // During a speed change the clock does not place the container from here.
  if (speed.Changing() || !wiring.boxsContainer) return;
  containerMotion.Place();
  boxContainerPosition = wiring.boxsContainer->position();
}

void GameController::EndSong() {
  DebugLogger::LogInfo("Song end. Start bonus time");
  gameState = GameState::PRE_GAME_OVER;
  if (musicController) musicController->PauseMusic();
  if (services.outcomeSink) {
    services.outcomeSink->AddScore(tally.score, hasCustomSong, !isUnrankedPlay);
  } else {
    session->AddScore(tally.score, hasCustomSong, !isUnrankedPlay);
  }
  FocusNoCharacter();
  MapData* map = mapData.get();
  // At most one of the two dialogs is added, the tutorial's first. This comes before the empty
  // test below, since a dialog can be the only entry in the list.
  if (!map || !AddFirstTutorialDialog(map, map->listEndAnimation, TutorialController::kWinDialogTemplate))
    AddLatencyDialogToEndList(map);
  if (!map || map->listEndAnimation.empty()) {
    OnEndAnimationsFinished();
    return;
  }
  StartAnimationList(PlayEndAnimations(), map->listEndAnimation);
}

void GameController::OnEndAnimationsFinished() {
  PlayPanelServices::StopBGM();
  isAnimationFinished = true;
  if (MapData* map = mapData.get(); map && map->musicInst) PlayScreenServices::PlayBGMusicTemp(map->musicInst.get());
  BoostState::ResetBoosts();  // the boosts armed for this play are used up
  PlayScreenServices::Ads().showBannerView(false);
  GoToWinResult();
}

void GameController::GoToWinResult() { GoToResultScreen(GameResult::WIN); }

void GameController::GoToResultScreen(GameResult result) {
  // A play that ended with the tutorial dialog goes home without saving a result.
  if (isTutorialDialogShown) {
    LoadOutcomeScene(SCENE_HOME);
    return;
  }
  SaveGameResult(result);
  LoadOutcomeScene(SCENE_GAME_RESULT);
}

void GameController::LoadOutcomeScene(const std::string& name) {
  if (services.outcomeSink) services.outcomeSink->LoadScene(name);
  else SceneManager::LoadScene(name);
}

// ---------------------------------------------------------------- boxes and pools

float GameController::AnchorLocalY() const {
  if (defaulBoxPos.empty() || !defaulBoxPos[0]) return 0;
  return defaulBoxPos[0]->localPosition.y;
}

// Equals the scroll time minus the release time t in GenerateNotes. Both sums must keep the same
// delay terms, or boxes would be laid out for a different moment than the one they are released
// at.
float GameController::GetNoteTimeOffset() {
  return static_cast<float>(GameConfig::DELAY_TIME_CUSTOM_DEFAULT +
                            (songClock.scroll.time - songClock.notePosition + GameConfig::DELAY_TIME_PLAY_MUSIC) +
                            (timeNoteDelay + DataOffsetTime()) / 1000.0f);
}

NoteMappingData* GameController::NoteMapping() const {
  MapData* map = mapData.get();
  return map ? map->noteMappingData.get() : nullptr;
}

float GameController::DataOffsetTime() const {
  MapData* map = mapData.get();
  return map ? map->DataOffsetTime() : 0.0f;
}

NoteBoxPools::Templates GameController::NoteTemplates() const {
  return {boxSquarePrefab.get(), boxSquareLongPrefab.get(), NoteMapping(), wiring.boxsContainer.get()};
}

GameObject* GameController::TakeBoxObject(float length, const std::string& tag, int noteId, bool playerNote) {
  return boxes.Take(length, tag, noteId, playerNote, NoteTemplates());
}

BoxBase* GameController::CreateBox(const BoxBaseData& data, float startTime, float length, float size, bool playerNote,
                                   int noteId, bool continuation, bool showNote, const std::string& tag, int midi) {
  (void)continuation;
  bool rising = isNoteDownToUp;
  // In a two-drum play the halves move opposite ways: with player 1 selected, player notes fall
  // and opponent notes rise. Without a level none rise.
  if (!rising && isTwoDrummelMode) rising = session->HasLevel() && playerNote != session->IsSelectPlayer1();
  NoteBoxPools::Place place;
  place.parent = GetBoxsContainer(rising);
  place.rising = rising;
  place.timeOffset = GetNoteTimeOffset();
  const std::vector<Ref<Transform>>& anchors = GetDefaultBoxPos(rising, !playerNote);
  place.anchorY = !anchors.empty() && anchors[0] ? anchors[0]->localPosition.y : AnchorLocalY();
  place.boxSpeed = speed.boxSpeed;
  place.containerShift = containerMotion.Shift();
  place.laneAnchors = &anchors;
  place.noteCount = musicController ? musicController->numNote() : -1;
  return boxes.Create({data, startTime, length, size, playerNote, noteId, showNote, tag, midi}, place, NoteTemplates(),
                      this, spawnLanes.lastCreatedBox);
}

void GameController::UpdateBoxPosition(float dy) {
  if (!wiring.boxsContainer) return;
  containerMotion.Nudge(dy);
  boxContainerPosition = wiring.boxsContainer->position();
}

void GameController::UpdateDistanceMoving() {
  Transform* perfect = GetPerfectArea(isNoteDownToUp);
  const float perfectY = perfect ? perfect->position().y : tTapAreaPosition.y;
  distanceMoving = std::fabs(AnchorLocalY() - perfectY);
  DebugLogger::LogInfo("distanceMoving :: " + std::to_string(distanceMoving));
}

// Travel is the time from the spawn row to the tap line: 16 units at speed 8 take 2 s. The speed
// must be set before this, as it is the divisor.
void GameController::UpdateTimeMoving() {
  UpdateDistanceMoving();
  songClock.travel = distanceMoving / speed.boxSpeed;
}

void GameController::countBoxPass(bool playerNote) { tally.CountPassed(playerNote); }

IScoringPlayController* GameController::ScoringController() {
  if (!scoringLink_) scoringLink_ = std::make_shared<PlayScoringLink>(*this);
  return scoringLink_.get();
}

// Unhooks the old bar completely before linking the new one, so a replaced bar can no longer end
// the play.
void GameController::LinkHealthBar(HealthBar* bar) {
  HealthBar* old = healthBarLink_ ? healthBarLink_->bar() : nullptr;
  if (old && healthBarDieListener_) old->onDie.RemoveListener(healthBarDieListener_);
  healthBarDieListener_ = 0;
  // The health part is cleared only if it still uses this link, so a bar set there by other means
  // stays. The comparison has to come before the link is reset.
  if (health.healthBar == healthBarLink_.get()) health.healthBar = nullptr;
  if (old && health.healthBarWidget.get() == old) health.healthBarWidget = Ref<HealthBar>();
  healthBarLink_.reset();
  if (!bar) return;
  healthBarLink_ = std::make_shared<HealthBarLink>(bar);
  health.healthBar = healthBarLink_.get();
  health.healthBarWidget = Ref<HealthBar>(bar);
  healthBarDieListener_ = bar->onDie.AddListener(this, [this] { PreGameOver(); });
}

void GameController::CalculateNoteSortingOrder(LevelData* chart) {
  if (chart) chart->CalculateOffsetSortingOrderForEachNote(GetStartSpeed());
}

void GameController::PrewarmPools() {
  if (!musicController) return;
  // Seconds a note stays in view, which sets how many boxes are needed at once: 20 units at speed
  // 8 give 2.5 s. Without a speed the window is 0.
  const float onScreen = speed.boxSpeed > 0 ? std::fabs(AnchorLocalY() - bottom1Position.y) / speed.boxSpeed : 0;
  auto fill = [&](SceneObjectPool& pool, GameObject* source, int count) {
    if (source) StartCoroutine(pool.Prewarm(source, wiring.boxsContainer.get(), count));
  };
  // Touch effects and hit texts live in the scene's feedback, which keeps their pools.
  const bool splash = wiring.feedback && IsShowNoteSplash();
  auto effectWindow = [](GameObject* effect) {
    auto* part = effect ? effect->GetComponent<game::TouchEffect>() : nullptr;
    return part ? part->time : 1.0f;
  };
  auto fillEffect = [&](GameObject* effect, int count) {
    if (splash && effect) StartCoroutine(wiring.feedback->PrewarmTouchEffects(effect, count));
  };
  // Each tag's pools are sized from one walk over the chart's notes.
  MapData* map = mapData.get();
  GameObject* tapEffect = map && map->tapEffect ? map->tapEffect.get() : wiring.touchEffectPrefab.get();
  // In each entry 0 selects short notes, 1 long ones and -1 both; then come the window in seconds
  // and the count to be filled in. The uses below go by position, so the order matters.
  NoteWindowCount plain[] = {{-1, effectWindow(tapEffect), 0}, {0, onScreen, 0}, {1, onScreen, 0}, {-1, 1.0f, 0}};
  musicController->CountNotesInWindows("", plain);
  fillEffect(tapEffect, plain[0].count);
  fill(boxes.boxSquarePool, boxSquarePrefab.get(), plain[1].count);
  fill(boxes.boxSquareLongPool, boxSquareLongPrefab.get(), plain[2].count);
  if (GameObject* text = HitTextTemplate(nullptr); text && wiring.feedback)
    StartCoroutine(wiring.feedback->PrewarmHitTexts(text, plain[3].count));
  NoteMappingData* mapping = NoteMapping();
  if (!mapping) return;
  auto touchEffectOf = [](GameObject* note) -> GameObject* {
    BoxBase* b = note ? note->GetComponent<BoxBase>() : nullptr;
    return b ? b->touchEffPrefab.get() : nullptr;
  };
  std::set<std::string> tags;
  for (const NoteMappingPrefab& rule : mapping->listNotePrefab) {
    // Several rules can share a tag, and the pools are kept by tag, so later rules of a tag
    // already seen are skipped.
    if (!tags.insert(rule.tag).second) continue;
    // Note id 0 on the player's side stands for the whole tag; a tag without a template there is
    // not prewarmed.
    const NoteMappingPrefab* entry = mapping->FindNotePrefab(0, rule.tag, true);
    if (!entry) continue;
    GameObject* shortTemplate = entry->prefab.get();
    GameObject* longTemplate = entry->isShortNoteOnly ? nullptr : entry->prefabLong.get();
    GameObject* shortEffect = touchEffectOf(shortTemplate);
    GameObject* longEffect = touchEffectOf(longTemplate);
    NoteWindowCount tagged[] = {
        {0, onScreen, 0}, {0, effectWindow(shortEffect), 0}, {1, onScreen, 0}, {1, effectWindow(longEffect), 0}};
    musicController->CountNotesInWindows(rule.tag, tagged);
    if (shortTemplate) {
      fill(boxes.Pool(rule.tag, false), shortTemplate, tagged[0].count);
      fillEffect(shortEffect, tagged[1].count);
    }
    if (longTemplate) {
      fill(boxes.Pool(rule.tag, true), longTemplate, tagged[2].count);
      fillEffect(longEffect, tagged[3].count);
    }
  }
}

GameController::~GameController() = default;

// LevelData is only forward-declared in the header; its full definition is included here.
void GameController::UseChart(LevelData* chart) { levelData = Ref<LevelData>(chart); }

}  // namespace game
