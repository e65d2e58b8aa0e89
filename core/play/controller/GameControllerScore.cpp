/*
 * Keeps the score, combo, health and note speed of a running play, and turns its end into a stored
 * rating, coins, items and a PP submission. The counts live in tally, and the record, the feedback
 * and the result data are filled from it. Changes of scroll speed funnel into ApplySpeed, which
 * retimes the song clock before it moves the live notes. SaveGameResult drives the end of a play:
 * record first, then the shared DataTransaction, then rewards and PP, with the flush to storage
 * last. ResetPlayState puts speed, notes and counts back for another run.
 */
#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/songs/Song.h"
#include "core/play/chart/LevelData.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelProgress.h"
#include "core/scoring/GameValueChangeEventHandler.h"
#include "core/stage/BoostState.h"
#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/math/Random.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/settings/Settings.h"
#include "engine/text/DateTime.h"
#include "engine/time/Time.h"
#include "online/backup/DataTransaction.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/gacha/GachaItemData.h"
#include "progression/gacha/GachaMasterCollection.h"

namespace game {

namespace {
int DifficultyIndex(Difficulty d) { return static_cast<int>(d); }
// Below this a speed leaves the travel time without a finite value.
constexpr float kMinBoxSpeed = 0.01f;
}  // namespace

bool GameController::IsBotPlay() const { return session->IsBotPlay(); }
int GameController::DifficultyValue() const { return DifficultyIndex(session->difficulty()); }

// ---------------------------------------------------------------- score

int GameController::GetScoreTouchedBonus(TextScoreBonusEffect::RatingState kind) const {
  // Only a perfect grows with the combo: at combo 1 it is worth exactly SCORE_TOUCHED_PERFECT, at
  // combo 10 nine points more. GOOD and COOL are flat, and any other state earns nothing.
  switch (kind) {
    case TextScoreBonusEffect::RatingState::PERFECT: return tally.combo + SCORE_TOUCHED_PERFECT - 1;
    case TextScoreBonusEffect::RatingState::GOOD: return SCORE_TOUCHED_GOOD;
    case TextScoreBonusEffect::RatingState::COOL: return SCORE_TOUCHED_COOL;
    default: return 0;
  }
}

void GameController::AddScore(int points) {
  // The boosted value is cut toward zero, not rounded: a boost of 1.5 on 25 points gives 37.
  if (health.luckyItems) points = static_cast<int>(health.luckyItems->GetScoreBoost() * static_cast<float>(points));
  updateScore(tally.score + points);
}

// Takes the new total, not a difference; AddScore does the adding. Bot and practice plays return
// before anything is written, so neither the tally, the record nor the score display changes for
// them.
void GameController::updateScore(int newScore) {
  if (IsBotPlay() || session->IsPracticeMode()) return;
  tally.score = newScore;
  if (playResultRecord) playResultRecord->Score = tally.score;
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
}

float GameController::GetAccuracy() const { return tally.Accuracy(); }
float GameController::GetPerfectPercent() const { return tally.PerfectPercent(); }
int GameController::GetTopPercent() const { return tally.TopPercent(); }
std::string GameController::GetRatingFC() const { return tally.RatingFC(); }

GameController::RatingLevel GameController::GetRatingLevel(int clearPercent, const std::string& ratingFC, bool isWin,
                                                           bool isBotPlay, bool isPracticeMode) {
  return ScoreTally::RatingLevelOf(clearPercent, ratingFC, isWin, isBotPlay, isPracticeMode);
}

void GameController::CheckAndShowComboInTurn(BoxBase* box) {
  GameObject* text = comboTextEffectEachTurn.get();
  ComboTextEffect* effect = text ? text->GetComponent<ComboTextEffect>() : nullptr;
  if (GameConfig::SHOW_COMBO_IN_TURN_ENABLE < 1 || !effect || box->isOpponent) return;
  // The order of the two tests matters: CountInTurn has to see each of the player's notes, while
  // the text appears only on the last note of the turn. With the tests swapped, the earlier notes
  // would never reach the tally.
  if (!tally.CountInTurn(box->boxBaseData.turnIndex, box->isTouched) || !box->boxBaseData.isLastNoteOfTurn) return;
  if (wiring.feedback) wiring.feedback->ShowComboInTurn(*effect, tally.ComboInTurn());
  else effect->ShowComboText(tally.ComboInTurn());
  MapData* map = mapData.get();
  if (Character* hero = map ? map->CurrentMyPlayer() : nullptr) hero->PlayAnimationByName(hero->animComboName);
}

// ---------------------------------------------------------------- health

void GameController::LoadDifficultyConfig(Difficulty difficulty) {
  // The map may be null here. The health tuning is then still loaded, with null passed on, and
  // only the map's own config step is skipped.
  MapData* map = mapData.get();
  healthTuning.LoadDifficulty(difficulty, map);
  ResetHpReduceWhenMissNote(difficulty);
  ResetHPReduceWhenPressWrongNote(difficulty);
  if (map) map->mapDataConfigV2.GetCurrentMapConfig().ApplyTo(*map);
}

void GameController::ResetHpReduceWhenMissNote(Difficulty difficulty) {
  healthTuning.LoadMissDamage(difficulty, mapData.get());
}

void GameController::ResetHPReduceWhenPressWrongNote(Difficulty difficulty) {
  healthTuning.LoadWrongPressDamage(difficulty, mapData.get());
}

MapConfig GameController::CurrentMapConfig() const {
  // Without a map, a default-built config answers instead, so callers such as GetStartSpeed can
  // read a field without a null check of their own.
  if (MapData* map = mapData.get()) return map->mapDataConfigV2.GetCurrentMapConfig();
  MapDataConfigV2 none;
  return none.GetCurrentMapConfig();
}

void GameController::DecreaseHP(float amount, int minRemain) { health.DecreaseHP(amount, minRemain); }

namespace {
// The map's band handlers of one value; inactive ones are skipped.
void TellValueHandlers(MapData* map, const std::vector<Ref<Component>>& handlers, float value) {
  if (!map) return;
  for (const Ref<Component>& c : handlers) {
    // The list holds plain components, so the cast picks out those that take a value. An empty
    // reference casts to null and is passed over as well.
    auto* h = dynamic_cast<GameValueChangeEventHandler*>(c.get());
    if (h && h->gameObject()->activeInHierarchy()) h->OnGameValueChange(value);
  }
}
}  // namespace

void GameController::OnUpdateAccuracy() {
  const float accuracy = GetAccuracy();
  if (MapData* map = mapData.get()) TellValueHandlers(map, map->listGameAccuracyChangeHandlers, accuracy);
}

void GameController::RedrawHealthBar() {
  if (HealthBar* bar = health.healthBarWidget.get()) bar->UpdateBar(false);
}

void GameController::OnUpdateHealthBar() {
  // Guards the division below: without a bar, or with a maximum of 0 or less, no one is told
  // anything. Otherwise 30 health of 40 goes out as 0.75, first to the listeners and then to the
  // map's handlers.
  if (!health.healthBar || health.healthBar->maxHealth() <= 0) return;
  const float fraction = health.healthBar->currentHealth() / health.healthBar->maxHealth();
  onHealthChange.Invoke(fraction);
  if (MapData* map = mapData.get()) TellValueHandlers(map, map->listGameHealthChangeHandlers, fraction);
}

// Applies one missed note, known by lane and tag rather than by a box. The score itself is left
// alone; the miss costs health, the combo and the turn's combo.
void GameController::HandleMiss(int lane, int damage, const std::string& tag) {
  DecreaseHP(static_cast<float>(damage), 0);
  if (MapData* map = mapData.get()) {
    // The matches are written to a scratch member that is reused between calls, so the list is
    // good only until it is next filled. Entries can be null.
    map->GetMyPlayer(tag, characterScratch_);
    for (Character* c : characterScratch_)
      if (c) c->MissNote(lane);
  }
  if (musicController) musicController->SetVoiceVolume(0);
  ++tally.missCount;
  if (playResultRecord) playResultRecord->MissCount = tally.missCount;
  if (wiring.feedback) wiring.feedback->UpdateScoreInfo();
  // Cleared before the event goes out, so listeners that read the combo already find 0. They get a
  // null box, as this path has none to give.
  tally.combo = 0;
  onMissOrWrongTapBox.Invoke(nullptr);
  OnUpdateAccuracy();
  tally.BreakTurnCombo();
}

// ---------------------------------------------------------------- speed

float GameController::SpeedMultipleOfDifficulty() const {
  return song ? song->GetSpeedMultiple(session->difficulty()) : 1.0f;
}

float GameController::MusicLength() const { return musicController ? musicController->GetMusicLength() : 0.0f; }

float GameController::GetStartSpeed() const {
  // With a default of 10, an offset of 1, a song multiple of 1.2 and no boost (rate 1), the speed
  // is 13.2. The map's minSpeed is a multiple of the default speed, not a speed: 1.5 raises that
  // result to 15. A minSpeed of 0 or less sets no floor.
  const float offset = levelData ? levelData->offsetSpeed : 0.0f;
  float s = (speed.defaultBoxSpeed + offset) * SpeedMultipleOfDifficulty() * BoostState::GetSpeedRate();
  const float minSpeed = CurrentMapConfig().minSpeed;
  if (minSpeed > 0) s = std::max(s, minSpeed * speed.defaultBoxSpeed);
  return s;
}

// The one place that sets the box speed and the travel time together, so the two always agree. The
// test below is written as a negation so that NaN, which fails every comparison, is also held at
// the minimum.
void GameController::ApplySpeed(float v) {
  // A speed of 0 or below would stop the notes and leave the travel time
  // without a value: hold it at a small positive speed instead.
  if (!(v >= kMinBoxSpeed)) v = kMinBoxSpeed;
  speed.boxSpeed = v;
  // Travel is the time a note needs to cover distanceMoving: 20 units at speed 10 take 2.
  songClock.travel = distanceMoving / v;
  // The generation clock leads the music by the travel time; take the new
  // travel time now, or the re-layout below would place every live note as if
  // the old lead still held and the notes would miss their beat.
  songClock.Retime();
  RelayoutBoxes();
}

void GameController::ChangeSpeed(float speed) { ApplySpeed(speed); }

void GameController::resetSpeed() {
  ApplySpeed(GetStartSpeed());
  DebugLogger::LogInfo("resetSpeed :: " + std::to_string(speed.boxSpeed) + " - timeMoving :: " +
                       std::to_string(songClock.travel) + " - distanceMoving :: " + std::to_string(distanceMoving) +
                       "--- speed multiple : " + std::to_string(SpeedMultipleOfDifficulty()));
}

// Moves the speed in a straight line, one step per frame, starting on the frame after the call.
// From 10 to 14 over 0.5, the speed is 12 once 0.25 has elapsed. Each step goes through
// ApplySpeed, so the clock and all live notes follow along the way.
Routine GameController::SpeedTransition(float from, float to, float duration, bool setsFlag) {
  float elapsed = 0;
  while (elapsed < duration) {
    co_await NextFrame();
    elapsed += Time::deltaTime();
    // The cap at 1 makes the last step land on the target even when a long frame overshoots the
    // duration.
    const float k = std::min(elapsed / duration, 1.0f);
    ApplySpeed(from + (to - from) * k);
  }
  if (setsFlag) speed.SetChanging(false);
}

void GameController::StartSpeedTransition(float target, float duration, bool setsFlag) {
  if (DebugLogger::IsOn())
    DebugLogger::LogInfo("Change scroll speed from " + std::to_string(speed.boxSpeed) + " to " +
                         std::to_string(target) + "in " + std::to_string(duration));
  // A duration of 0 or less must be handled here: the routine's loop would not run even once, and
  // the target would never be set. The changing flag is not touched on this path.
  if (duration <= 0) {
    ApplySpeed(target);
    return;
  }
  // Raised before the routine starts and lowered by its last step, so the flag covers the whole
  // transition, including the wait for the first frame.
  if (setsFlag) speed.SetChanging(true);
  StartCoroutine(SpeedTransition(speed.boxSpeed, target, duration, setsFlag));
}

void GameController::ChangeScrollSpeed(float multiplier, float duration) {
  // The multiplier applies to the start speed, not the current one, so repeated calls do not build
  // up: with a start speed of 10, a multiplier of 2 aims for 20 each time.
  StartSpeedTransition(GetStartSpeed() * multiplier, duration, true);
}

void GameController::AddScrollSpeed(float delta, float duration) {
  // Works from the current speed, so finished calls add up: +2 twice from 10 ends at 14. The
  // changing flag is left as it is.
  StartSpeedTransition(speed.boxSpeed + delta, duration, false);
}

// Recomputes the height of every live note from its start time and the current speed, rather than
// nudging it from where it was, so no error builds up over the many calls of a transition.
void GameController::RelayoutBoxes() {
  if (wiring.boxsContainer) {
    wiring.boxsContainer->localPosition = Vector3(0, static_cast<float>(containerMotion.LocalY()), 0);
    boxContainerPosition = wiring.boxsContainer->position();
  }
  const double t0 = GetNoteTimeOffset();
  const double a = AnchorLocalY();
  auto place = [&](BoxBase* b, bool keepXZ) {
    Transform* tr = b->transform();
    // With an offset of -3, a start time of 5 and speed 10, the note lies 20 units from the
    // anchor: above it normally, below it for a down-to-up note.
    const double travel = (t0 + b->noteStartTime) * speed.boxSpeed;
    double y;
    if (b->isNoteDownToUp) y = a - travel;  // the head, as the note was created
    else y = travel + a;
    (void)keepXZ;  // every kind keeps its x and z; only the height follows the speed
    // The sum stays in double until the container's shift is taken off, and only the result is
    // narrowed to float.
    tr->localPosition.y = static_cast<float>(y - containerMotion.Shift());
    b->RefreshPosition();
  };
  ForEachLiveBox([&](BoxBase* b) { place(b, true); });
}

float GameController::GetSpeedRate() const { return speed.Rate(); }

// Gives the highest speed as a multiple of the default, using the song's hell multiple whatever
// difficulty is being played. With base 10, offset 2, multiple 1.5 and boost 1.2 the speed is
// 21.6, a rate of 2.16, which is cut to 2.1. A floor of HELL_MODE_MIN_SPEED times the base applies
// first.
float GameController::GetMaxSpeedRate() const {
  const float base = GameConfig::DEFAULT_BOX_SPEED;
  const float offset = levelData ? levelData->offsetSpeed : 0.0f;
  float s = (base + offset) * (song ? song->speedMultipleHell : 1.0f) * GameConfig::BOOST_SPEED_UP_RATE;
  s = std::max(s, base * static_cast<float>(GameConfig::HELL_MODE_MIN_SPEED));
  return std::trunc(s / base * 10.0f) / 10.0f;
}

bool GameController::changeGameSpeed(float newSpeed) {
  // False means nothing changed: zero, negative and unchanged speeds are refused before the time
  // scale or the music is touched.
  if (newSpeed <= 0 || newSpeed == speed.gameSpeed) return false;
  Time::set_timeScale(newSpeed);
  speed.gameSpeed = newSpeed;
  // The notes run on the scaled time; the music must keep pace with them.
  if (musicController) musicController->ChangePlaybackSpeed(newSpeed);
  return true;
}

int GameController::GetScoreBonusBySpeed() const { return speed.ScoreBonus(); }
int GameController::GetScoreBonusByGameSpeed() const { return speed.GameSpeedScoreBonus(); }

void GameController::StartSlowMotion() { Time::set_timeScale(0.5f); }
void GameController::FinishSlowMotion() { Time::set_timeScale(1.0f); }

void GameController::SetSlowMotionInTime(float seconds) {
  Time::set_timeScale(0.5f);
  Routines::RunAfter(seconds, [] { Time::set_timeScale(1.0f); });
}

// ---------------------------------------------------------------- result

void GameController::FillPlayResult() {
  // IsWin is not set here; the callers decide it after this returns. The mode and week fields are
  // written only when the session has a level, and otherwise keep what they held.
  if (!playResultRecord) return;
  MatchRecorder& r = *playResultRecord;
  if (session->HasLevel()) {
    r.SetGameMode(session->mode());
    r.IsClearWeek = session->IsClearWeek();
    r.IsTryWeek = session->IsTryWeek();
  }
  r.MissCount = tally.missCount;
  r.Accuracy = GetAccuracy();
  r.Score = tally.score;
  r.CoolCount = tally.coolCount;
  r.GoodCount = tally.goodCount;
  r.PerfectCount = tally.perfectCount;
  r.TopPercent = GetTopPercent();
  r.Date = DateTime::Now();
}

void GameController::SaveGameResult(GameResult result) {
  FillPlayResult();
  if (playResultRecord) playResultRecord->IsWin = result == GameResult::WIN;
  DataTransaction* dt = DataTransaction::Instance();
  // Without the shared data only the record has been filled: no rating, coins or PP follow.
  if (!dt) return;
  dt->perfectCount = tally.perfectCount;
  dt->goodCount = tally.goodCount;
  dt->coolCount = tally.coolCount;
  dt->badCount = tally.badCount;
  dt->missCount = tally.missCount;
  dt->gameAccuracy = GetAccuracy();
  dt->topPercent = GetTopPercent();
  dt->matchRecorder = playResultRecord;
  dt->ratingFC = GetRatingFC();
  const std::string modeName = std::string(EnumTable<GameMode>::ToString(session->mode()));
  // Ratings are stored per mode, song and difficulty, so the same song keeps a separate best for
  // each.
  const std::string key =
      "Rating_" + modeName + "_" + songID + "_" + std::string(EnumTable<Difficulty>::ToString(session->difficulty()));
  const int before = Settings::GetInt(key, 0);
  // Reads dt->ratingFC, so the assignment above has to stay ahead of this call.
  dt->ratingLevel = GetRatingLevel(dt->ClearPercent(), dt->ratingFC, result == GameResult::WIN, IsBotPlay(),
                                   session->IsPracticeMode());
  const int now = static_cast<int>(dt->ratingLevel);
  // A stored 0 counts as no rating yet. After that the value only rises: a stored 3 stays when
  // this play gives 2 and is replaced when it gives 4. The free-play fields change only along with
  // such a write, and not for a custom song.
  if (before == 0 || before < now) {
    Settings::SetInt(key, now);
    if (!hasCustomSong) {
      dt->ratingLevelFreePlay = dt->ratingLevel;
      dt->difficultModeFreePlay = session->difficulty();
      dt->songIdNewRatingFreePlay = songID;
      dt->ratingLevelFreeplayBefore = static_cast<RatingLevel>(before);
    }
  }
  dt->gameResult = result;
  GrantCoinBonus(result);
  SubmitPlayerPP(result);
  if (result == GameResult::WIN && session->HasLevel()) session->KeepEndedEventWeek();
  // The result screen shows the rating and the coins: they are kept before
  // it does, so a run killed there keeps what it showed.
  PlayerDataStore::FlushGranted("the play's rating and coins");
}

void GameController::GrantCoinBonus(GameResult result) {
  DataTransaction* dt = DataTransaction::Instance();
  if (!dt) return;
  // No items either unless this play earns them.
  dt->listGachaItemRewards.clear();
  // Items depend on the coin system too: when it is off, this returns before the item grant is
  // reached.
  if (GameConfig::IS_COIN_SYSTEM_ENABLED == 0) return;
  if (IsBotPlay() || session->IsPracticeMode()) {
    dt->coinBonus = 0;
    return;
  }
  // A lost play passes through here as well, but its bonus comes out as 0.
  dt->coinBonus = GetCoinBonus(result);
  PlayerDataStore::AddPlayerCoin(dt->coinBonus);
  GrantGachaItemRewards(result);
}

void GameController::GrantGachaItemRewards(GameResult result) {
  DataTransaction* dt = DataTransaction::Instance();
  if (!dt) return;
  dt->listGachaItemRewards.clear();
  // Items need a win in a session with a level, and a song index of at least 1, so the song at
  // index 0 gives none.
  if (result != GameResult::WIN || GameConfig::GACHA_SYSTEM_ENABLE < 1 || !session->HasLevel() ||
      session->SongIndex() < 1)
    return;
  auto collection = GachaMasterCollection::Load();
  if (!collection) return;
  for (const auto& gacha : collection->GetActiveGachas()) {
    if (!gacha->itemRequire) continue;
    // The amount is rolled separately for each active gacha, and each roll is stored and listed on
    // its own. Two gachas that need the same item therefore give two entries.
    const int n = engine::Random::Range(1, GameConfig::MAX_NUM_ITEM_BONUS_EACH_SONG);
    PlayerDataStore::AddGachaItem(gacha->itemRequire->id, n);
    dt->listGachaItemRewards.push_back(std::make_shared<GachaItemData>(gacha->itemRequire, n));
  }
}

// Besides returning the coins, this records the multiplier for the result data. It is set to 1
// first, so the early return for a missing character resource leaves a valid value. A base of 50
// with multiplier 2 returns 100 and records 2.
int GameController::GetCoinBonus(GameResult result) {
  DataTransaction* dt = DataTransaction::Instance();
  if (dt) dt->xCoinTimes = 1;
  int n = 0;
  if (result == GameResult::WIN) {
    const Difficulty d = session->difficulty();
    n = song ? song->GetCoinBonus(d) : -1;
    // The song answers -1 when it has no amount of its own; a 0 from the song is kept and not
    // replaced by the default.
    if (n == -1) n = GetDefaultCoinBonus(d);
  }
  MapData* map = mapData.get();
  Character* hero = map ? map->myPlayer.get() : nullptr;
  auto resource = hero ? hero->characterResource : nullptr;
  if (!resource) return n;
  const int m = CoinMultiplier(resource->Skills());
  if (dt) dt->xCoinTimes = m;
  return n * m;
}

int GameController::GetDefaultCoinBonus(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::easy: return GameConfig::NUM_COIN_BONUS_EACH_SONG_EASY;
    case Difficulty::hard: return GameConfig::NUM_COIN_BONUS_EACH_SONG_HARD;
    case Difficulty::hell: return GameConfig::NUM_COIN_BONUS_EACH_SONG_HELL;
    default: return GameConfig::NUM_COIN_BONUS_EACH_SONG;
  }
}

// Losses, bot plays and practice plays are not filtered out here; they are described by flags in
// the facts and handed to playerPPSystem like any other play. Values whose source is missing go in
// as 0.
void GameController::SubmitPlayerPP(GameResult result) {
  PPPlayFacts facts;
  facts.isWin = result == GameResult::WIN;
  facts.gameMode = session->mode();
  facts.isBotPlay = IsBotPlay();
  facts.isPractice = session->IsPracticeMode();
  facts.isAutoPlay = isUnrankedPlay || TRIGGERED_AUTO_PLAY || GameConfig::AUTO_PLAY;
  facts.usedDebugSkip = isUnrankedPlay;
  facts.hasPlayerName = services.playerHasName ? services.playerHasName() : LevelProgress::HasPlayerName();
  facts.songId = songID;
  facts.topPercent = GetTopPercent();
  facts.hasCustomSong = hasCustomSong;
  facts.songMaxPP = song ? song->maxPP : 0;
  facts.songLength = MusicLength();
  facts.hellSpeedRatio = GetMaxSpeedRate();
  facts.chartNoteCount = musicController ? musicController->numNote() : 0;
  facts.averageNoteGap = levelData ? levelData->CalculateAvarageTimeBetweenTwoNote().value_or(0.0f) : 0.0f;
  facts.specialMaxPPBonus = song ? song->specialMaxPPBonus : 0;
  facts.difficulty = session->difficulty();
  facts.accuracy = GetAccuracy();
  facts.noteSpeedRatio = GetSpeedRate();
  // If no leaderboard client has been supplied, a default-built one is passed instead.
  playerPPSystem.ApplyPlayResult(facts, services.ppLeaderboard ? services.ppLeaderboard : PPLeaderboardClient());
}

// ---------------------------------------------------------------- reset

void GameController::ResetPlayState() {
  // The speed goes first because applying it retimes the clock and lays out the live notes;
  // ResetNotes then takes those notes back and resets the clock.
  resetSpeed();
  ResetNotes(true);
  // Written directly because updateScore would leave the old value standing in a bot or practice
  // play.
  tally.score = 0;
  // This count is kept in the settings and saved at once, whereas playCountResets is a plain
  // counter in memory.
  Settings::SetInt("number_time_play_song", Settings::GetInt("number_time_play_song", 0) + 1);
  Settings::Save();
  ++playCountResets;
  tally.ResetCounts();
  if (PlayCamera* camera = effectsLink.ExistingCamera()) camera->UnlockFocusCharacter();
  safePositionY = 1000;
  if (DataTransaction* dt = DataTransaction::Instance()) dt->songScore = 0;
}

void GameController::ResetNotes(bool destroy) {
  boxes.ReturnAll(destroy);
  songClock.Reset();
  tally.ForgetPassedNotes();
  boxes.generatedNoteCount = 0;
  if (wiring.boxsContainer) wiring.boxsContainer->set_position(Vector3(0, 0, 0));
  // Told after the container has been put back at the origin, and the cached position below is
  // read after the move too, so both match the new place.
  containerMotion.Moved();
  boxContainerPosition = wiring.boxsContainer ? wiring.boxsContainer->position() : Vector3();
  // The held boxes and the last created one may be among those just returned, so these references
  // are dropped before input or spawning can use them again.
  touchInput.heldBoxObjects.clear();
  spawnLanes.Forget();
  spawnLanes.lastCreatedBox = Ref<BoxBase>();
}

// Files a loss without going through SaveGameResult, so no rating, coins or PP come from it.
void GameController::RecordChallengeBroken() {
  FillPlayResult();
  if (!playResultRecord) return;
  playResultRecord->IsWin = false;
  if (GameActivityCenter* center = GameActivityCenter::Instance())
    center->PushActivity(std::make_shared<LostGameActivity>(playResultRecord));
}

// Pushes the record as it stands. Unlike RecordChallengeBroken it fills nothing in, so the counts
// and IsWin must already be set, as SaveGameResult does.
void GameController::PushFinishedGameActivity() {
  Debug::Log("PushFinishedGameActivity: " + (playResultRecord ? playResultRecord->ToString() : std::string()));
  if (!playResultRecord) return;
  if (GameActivityCenter* center = GameActivityCenter::Instance())
    center->PushActivity(std::make_shared<FinishedSongActivity>(playResultRecord));
}

}  // namespace game
