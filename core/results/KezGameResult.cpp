/*
 * Drives the result panel from two entry points: enabling it starts the line-by-line reveal, while
 * Start handles the ads, score posting, buttons and the percentage count that ends on the rating
 * decoration. Both read the finished play from the shared DataTransaction and the songs and mode
 * from playLevel, and either may be absent. Button taps go through Gate to an action that unlocks,
 * pays or moves on through the scene controller. moveStarted_ is shared by these paths so that one
 * move wins, and adSong_ carries the chosen song from an ad request to its reward callback.
 */
#include "core/results/KezGameResult.h"

#include <cmath>

#include "base/config/GameConfig.h"
#include "base/store/GameClock.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/controller/ScoreTally.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/results/GameResultSceneController.h"
#include "core/results/ResultServices.h"
#include "core/results/ResultText.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/WhileAlive.h"
#include "engine/text/Str.h"
#include "engine/time/Time.h"
#include "engine/tweens/TransformTweens.h"
#include "online/backup/DataTransaction.h"
#include "ui/toolkit/TextScroller.h"

namespace game {

namespace {
// An empty reference is skipped, which lets the setup code address optional objects without
// checking each one.
void Show(const Ref<GameObject>& go, bool value) {
  if (auto* g = go.get()) g->SetActive(value);
}
void SetText(const Ref<Text>& t, const std::string& value) {
  if (auto* label = t.get()) label->text = value;
}
DataTransaction* Data() { return DataTransaction::Instance(); }
// Counts as lost when there is no play data, so a true result also tells the caller that Data() is
// not null.
bool Won() { return Data() && Data()->IsWin(); }
// Null once the scene controller is gone, so each caller checks it before moving on.
GameResultSceneController* Scene() { return GameResultSceneController::ins.get(); }
// The date-time text the prompt time is stored in, the same on every device.
constexpr const char* kPromptTimeFormat = "yyyy-MM-dd HH:mm:ss";
}  // namespace

// Without a level the panel behaves as in free play, which also decides the button layout and the
// mode used for stored unlocks.
GameMode KezGameResult::Mode() const { return Level() ? Level()->gameMode : GameMode::FreePlay; }
std::shared_ptr<Song> KezGameResult::CurrentSong() const { return Level() ? Level()->GetCurrentSong() : nullptr; }
std::shared_ptr<Song> KezGameResult::NextSong() const { return Level() ? Level()->GetNextSong() : nullptr; }

// The numbers are positions in the argument list built in ShowResultText, so {7}, printed first,
// is the total passed last. Each line break here becomes one reveal step: the eight lines take
// eight waits. Changing the order of the arguments or the breaks changes both the figures and the
// pace.
const std::string KezGameResult::RESULT_FORMAT =
    "TOTAL NOTES  {7}\n<color=#53A562>SICK!!            {0}</color> \n<color=#5DBAE7>GOOD!            {1}</color> "
    "\n<color=#E3BD54>BAD               {2}</color> \n<color=#CA4B44>SHIT              {3}</color> "
    "\n<color=#8B4BBB>MISSED          {4}</color> \nACCURACY:    {5}% \nRATING:         {6}";

// An online song brings its own price; any other song uses the configured one.
int SongAdPrice(const Song& song) { return song.IsOnline ? song.costAds : GameConfig::NUMBER_ADS_TO_UNLOCK_SONG; }

// With a price of 3 and 1 ad already counted for this mode, 2 remain. The song's own unlock flag
// ends the matter at 0 without looking at the stored count.
int SongAdsRemaining(const Song& song, GameMode mode) {
  if (song.unlock) return 0;
  return SongAdPrice(song) - PlayerDataStore::GetSongAdsCount(mode, song.id);
}

// Pads with coloured zeros in front of the plain digits: 12345 has five digits, so five zeros go
// inside the colour tag. A score of 0 gives nine coloured zeros and one plain. A minus sign takes
// up a place too, so the lowest int is eleven characters long; the check on zeros keeps that
// negative count from turning into a huge size_t.
std::string KezGameResult::ScoreText(int score) {
  const std::string digits = std::to_string(score);
  const int zeros = 10 - static_cast<int>(digits.size());
  return "<color=#0A09AB>" + std::string(zeros > 0 ? static_cast<size_t>(zeros) : 0, '0') + "</color>" + digits;
}

// An empty or unreadable time leaves last at the minimum date, so the elapsed hours are enormous
// and the prompt is due. The stored format is tried first and a looser parse second.
bool KezGameResult::RatePromptDue(const std::string& storedTime, const DateTime& now) {
  DateTime last = DateTime::MinValue;
  if (!storedTime.empty()) {
    // A damaged value counts as never asked rather than stopping the screen.
    if (auto parsed = DateTime::TryParseExact(storedTime, kPromptTimeFormat, Culture::Invariant)) last = *parsed;
    else if (auto loose = DateTime::TryParse(storedTime, Culture::Invariant)) last = *loose;
  }
  // Only whole hours count: with a minimum of 24, a gap of 23.9 hours becomes 23 and is still too
  // short. A stored time later than now gives a negative or zero gap.
  const double hours = std::trunc((now - last).TotalHours());
  return hours >= GameConfig::MIN_HOUR_TO_SHOW_RATE_APP;
}

// Enabling the panel again after a finished reveal leaves its text standing instead of playing it
// again.
void KezGameResult::OnEnable() {
  if (!isResultShown) StartCoroutine(RevealResult());
}

void KezGameResult::Start() {
  auto* data = Data();
  // Comes before the reads below, since Won(), topPercent and the clear percentage all depend on
  // this data.
  if (data && data->IsDefault()) data->InitDataForTestCase();
  auto* level = Level();
  auto song = CurrentSong();
  // The first song of the current song's week names the banner placement and rules out the rating
  // prompt for the tutorial. It stays null without a level, a song or a week list, and then
  // neither happens.
  std::shared_ptr<Song> firstOfWeek;
  if (level && song) {
    auto week = level->GetWeekSong(song->week);
    if (!week.empty()) firstOfWeek = week.front();
  }
  if (firstOfWeek) ResultServices::Ads().ShowBanner("result-" + firstOfWeek->singer);
  const int topPercent = data ? data->topPercent : 0;

  // The prompt is kept for a win by a player whose topPercent is at or under the limit; a lower
  // number is a better place.
  if (firstOfWeek && firstOfWeek->id != "tutorial" && Won() && topPercent <= GameConfig::RATE_APP_TOP_PERCENT) {
    const DateTime now = GameClock::GetNow();
    if (RatePromptDue(PlayerDataStore::GetLastTimeShowRateGame(), now)) {
      ResultServices::Platform().RequestStoreReview(transform()->Find(kBannerDockName));
      // The time is stored as soon as the request is made, whatever the player answers, so the
      // waiting period starts from the asking.
      PlayerDataStore::SetLastTimeShowRateGame(now.ToString(kPromptTimeFormat, Culture::Invariant));
    }
  }
  ResultServices::Ads().HoldAppOpenAds();
  SetupButtons();

  const int best = (level && song) ? level->GetHighScore(level->currentScore, song->id) : 0;
  auto& boards = ResultServices::Leaderboards();
  // Only story mode posts, from week 1 on and with a player name set. A topPercent of 5 or less
  // posts at once; above that the board must already have players.
  if (Mode() == GameMode::StoryMode && song && song->week >= 1 && boards.HasPlayerName() &&
      (topPercent < 6 || boards.HasPlayers(Mode())))
    boards.PostScore(Mode(), best);

  if (auto* b = buttonLeaderboard.get()) {
    const bool show = boards.IsSongLeaderboardEnable() && boards.IsSongLeaderboardMode(Mode()) && song &&
                      !Str::EqualsIgnoreCase(song->id, Song::TutorialId);
    b->SetActive(show);
  }
  if (auto* b = buttonLeaderboardPP.get()) b->SetActive(boards.IsPPRankingEnabled());

  // Without a counter nothing would later call ShowRatingGroup, so it runs now. With one,
  // OnAccuracyCountFinished calls it when the count ends.
  if (!accuracyNumberRunning.get()) {
    ShowRatingGroup();
  } else {
    // Set before the coroutine starts, because every text it writes begins with this prefix.
    accuracyPrefix = ResultText::Translate("COMPLETE") + "\n";
    StartCoroutine(AccuracyCount(data ? static_cast<float>(data->ClearPercent()) : 0.f));
  }
}

// Counts by elapsed time, not by frames, so the length is the same at any frame rate. Both exits
// call OnAccuracyCountFinished, without which the rating and its music would not appear.
Routine KezGameResult::AccuracyCount(float target) {
  if (target <= 0 || accuracyTimeRun <= 0) {
    SetText(accuracyNumberRunning, accuracyPrefix + "0");
    OnAccuracyCountFinished();
    co_return;
  }
  float t = 0;
  while (t < accuracyTimeRun) {
    // With a target of 80 over 1 second, the text shows 40 after half a second; fractions are cut
    // off.
    SetText(accuracyNumberRunning, accuracyPrefix + std::to_string(static_cast<int>(target * t / accuracyTimeRun)));
    co_await NextFrame();
    t += Time::deltaTime();
  }
  // The loop stops at the first frame past the time, and its last text was still below the target,
  // so the final number is written here.
  SetText(accuracyNumberRunning, accuracyPrefix + std::to_string(static_cast<int>(target)));
  OnAccuracyCountFinished();
}

void KezGameResult::OnAccuracyCountFinished() {
  ShowRatingGroup();
  ResultServices::Audio().PlaySFX("confirmMenu", "", -1);
  // The counter gives way to the decoration once its punch is over.
  if (auto* counter = accuracyNumberRunning.get()) {
    // The tween ends half a second later, when the counter may be gone, so the callback holds a
    // Ref and asks it again instead of keeping a raw pointer.
    Ref<GameObject> go(counter->gameObject());
    // In step with the scale a wide column gives it, so it swells alike at any size.
    const float punch = kCountPunch * counter->transform()->localScale.x;
    Tweens::PunchScale(counter->transform(), Vector3(punch, punch, punch), 0.5f, 10, 1)->OnComplete([go] {
      if (auto* g = go.get()) g->SetActive(false);
    });
  }
}

// Missing play data counts as rated.
bool KezGameResult::PlayRated() { return !Data() || Data()->ratingLevel != RatingLevel::None; }

// Music and decoration come from different values: the music from the recorded accuracy, the
// decoration from ratingLevel. This method turns groups on and hides none, so the others have to
// be hidden beforehand.
void KezGameResult::ShowRatingGroup() {
  auto* data = Data();
  const float accuracy = data && data->matchRecorder ? data->matchRecorder->Accuracy : 0.f;
  std::shared_ptr<AudioClip> music;
  // For a win, 90 and up picks the perfect track, 50 up to 90 the normal one, and less the lowest,
  // which a loss gets too. An unset track leaves the music as it is.
  if (Won()) music = accuracy >= 90 ? bgmPerfect : accuracy >= 50 ? bgmNormal : bgmShit;
  else music = bgmShit;
  if (music) ResultServices::Audio().FadeInBGM(music);

  if (Won()) {
    Show(groupWin, true);
    // data needs no check here, since Won() is true only when it exists.
    switch (data->ratingLevel) {
      case RatingLevel::Good: Show(groupGood, true); break;
      case RatingLevel::Great: Show(groupGreat, true); break;
      case RatingLevel::Excellent: Show(groupExcellent, true); break;
      case RatingLevel::Perfect:
      case RatingLevel::PerfectGold: Show(groupPerfect, true); break;
      default: Show(groupShit, true); break;
    }
  } else {
    Show(groupLose, true);
  }
}

// Data, level and song are read after the wait, so they reflect the play at that moment and not
// when the panel was enabled.
Routine KezGameResult::RevealResult() {
  co_await FixedStep();
  auto* data = Data();
  auto* level = Level();
  auto song = CurrentSong();
  const int score = level ? level->currentScore : 0;
  const std::string title = song ? song->singer + " - " + song->songName : "";

  if (gameResultText.get()) {
    SetText(gameResultText,
            Won()
                ? engine::FormatWith(Culture::Invariant, "<color=#FBEF73>{0}</color>", ResultText::Translate("VICTORY"))
                : engine::FormatWith(Culture::Invariant, "<color=#FF1300>{0}</color>", ResultText::Translate("LOSE")));
  }
  SetText(txtScore, ScoreText(score));
  SetText(txtSongName, title);
  // A name too wide for its line runs across it; the trailing separator parts one pass from the next, so a
  // name that stands still goes without it.
  if (Text* name = txtSongName.get())
    if (auto* scroller = name->gameObject()->GetComponent<TextScroller>()) {
      // The overflow is measured on the bare title. Adding the separator first could make a title
      // that just fits count as too wide.
      scroller->Init();
      scroller->Stop();
      if (scroller->IsOverflow()) {
        SetText(txtSongName, title + " - ");
        scroller->OnTextChange();
      }
    }
  const bool custom = data && data->hasCustomSong;
  // A custom song gets no new-best badge, even when the level reports a new high score.
  Show(gNewHighScore, level && level->isNewHighScore && !custom);
  if (auto* panel = coinRewardInfo.get()) {
    if (!data || data->coinBonus < 1) {
      panel->SetActive(false);
    } else {
      // Filled first: becoming visible starts its coin flight.
      ResultServices::Platform().ShowCoinReward(panel, data->coinBonus, data->xCoinTimes);
      panel->SetActive(true);
    }
  }
  {
    // Awaited to its end, so this routine finishes only after isResultShown is set.
    Routine text = ShowResultText();
    co_await std::move(text);
  }
}

Routine KezGameResult::ShowResultText() {
  auto* data = Data();
  auto* level = Level();
  auto song = CurrentSong();
  const int topPercent = data ? data->topPercent : 0;
  std::string block;
  if (data) {
    block = ResultText::FormatTranslated(
        RESULT_FORMAT, {data->perfectCount, data->goodCount, data->coolCount, data->badCount, data->missCount,
                        data->gameAccuracy, ScoreTally::RatingShown(data->ratingFC), data->TotalNote()});
  }
  const std::string topLine = ResultText::FormatTranslated("\n<color=#4BCEFF>Top {0}% player</color>", {topPercent});
  const std::string ppLine = "\n<color=#4bff99>PP: " + std::to_string(data ? data->playerPP : 0) + "</color>";
  // Cleared because every later line is appended; a reveal that starts over would otherwise add to
  // the old text.
  SetText(txtResult, "");
  auto append = [this](const std::string& s) {
    if (auto* t = txtResult.get()) t->text += s;
  };

  const bool practice = level && level->IsPracticeMode();
  const bool bot = level && level->isBotPlay;
  // Practice is tested first, so a play that is both practice and bot play shows the practice
  // heading alone.
  if (practice) {
    co_await Seconds(REVEAL_STEP);
    append(ResultText::Translate("PRACTICE MODE") + "\n");
  } else if (bot) {
    co_await Seconds(REVEAL_STEP);
    append(ResultText::Translate("BOT PLAY") + "\n");
  }
  const auto lines = Str::Split(block, "\n");
  for (size_t i = 0; i < lines.size(); ++i) {
    co_await Seconds(REVEAL_STEP);
    // The last line gets no break, because the PP and top-percent lines each begin with their own.
    append(lines[i] + (i + 1 < lines.size() ? "\n" : ""));
  }
  if (ResultServices::Leaderboards().IsPPRankingEnabled()) {
    co_await Seconds(REVEAL_STEP);
    append(ppLine);
  }
  // Players placed below the top 90 percent are not told their place, and practice or bot plays
  // are not ranked in the text at all.
  if (topPercent <= 90 && !practice && !bot) {
    co_await Seconds(REVEAL_STEP);
    append(topLine);
  }
  if (GameConfig::ENABLE_RECOMMEND_SONG_IN_RESULT >= 1 && level && level->CanShowListSongRecommend()) {
    co_await Seconds(REVEAL_STEP);
    ShowRecommendedSongs(song);
  }
  co_await Seconds(REVEAL_STEP);
  // Set last, so a reveal cut short leaves it false and the next OnEnable starts again.
  isResultShown = true;
}

// Builds the list once; isRecommendListBuilt keeps a repeated reveal from adding the same rows
// twice.
void KezGameResult::ShowRecommendedSongs(const std::shared_ptr<Song>& song) {
  if (isRecommendListBuilt || !Level() || !song) return;
  const GameMode mode = Mode();
  SongUI* templ = mode == GameMode::FreePlayShottingGame ? shootingSongPrefab.get()
                  : mode == GameMode::FreePlayLandscape  ? landscapeSongPrefab.get()
                                                         : songPrefab.get();
  // The mode is put on the template before the loop instantiates it; the loop does not set it on
  // the rows.
  if (templ) templ->gameMode = mode;
  for (const auto& s : Level()->GetListSongRecommend(song)) {
    if (!s || !templ) continue;
    // An online song with an ad price of 0 counts as unlocked even without a stored unlock.
    const bool unlocked = (s->IsOnline && s->costAds == 0) || PlayerDataStore::IsSongUnlocked(mode, *s);
    auto* copy = Object::Instantiate(templ->gameObject(), container.get(), false);
    // Named by its song, as free play's rows are.
    copy->name = templ->gameObject()->name + ":" + s->id;
    copy->transform()->localScale = Vector3(1, 1, 1);
    // The template waits hidden in the scene; its rows show.
    copy->SetActive(true);
    SongUI* row = copy->GetComponent<SongUI>();
    if (!row) continue;
    row->SetInfo("", s, GameStatic::getHighScoreStar(s->id), SongAdsRemaining(*s, mode),
                 PlayerDataStore::IsFavoriteSong(mode, s->id), unlocked, SongAdPrice(*s));
    if (GameObject* preview = row->btnPreviewMusic.get()) preview->SetActive(false);
    // Bound through WhileAlive, because a row's button may outlive this panel.
    row->AllowSongLeaderboard(engine::WhileAlive(this, &KezGameResult::OnRecommendedSongLeaderboard));
    recommendedRows.emplace_back(row);
  }
  isRecommendListBuilt = true;
}

void KezGameResult::OnRecommendedSongLeaderboard(const std::shared_ptr<Song>& song) {
  if (song) ResultServices::Leaderboards().OpenSongLeaderboard(*song);
}

void KezGameResult::OnClickButtonLeaderboard() {
  if (auto song = CurrentSong()) ResultServices::Leaderboards().OpenSongLeaderboard(*song);
}

void KezGameResult::OnClickButtonLeaderboardPP() { Show(ppRankingPanel, true); }

// ---- navigation ----

void KezGameResult::NextSongButtons() {
  auto next = NextSong();
  const GameMode mode = Mode();
  // Having no next song is treated like an unlocked one: the plain next button shows, and the
  // scene controller decides where it leads.
  if (!next || PlayerDataStore::IsSongUnlocked(mode, *next)) {
    Show(btnNext, true);
    Show(btnUnlockAndNext, false);
    Show(btnUnlockByCoinAndNext, false);
    return;
  }
  Show(btnNext, false);
  const auto type = next->unlockType;
  // A song of type ALL can offer both buttons at once, by ads and by coins. The coin button also
  // needs the coin system switched on.
  Show(btnUnlockAndNext, type == SongUnlockType::ALL || type == SongUnlockType::BY_ADS);
  Show(btnUnlockByCoinAndNext,
       GameConfig::IS_COIN_SYSTEM_ENABLED >= 1 && (type == SongUnlockType::ALL || type == SongUnlockType::BY_COIN));
  SetText(txtNumAdsRemainNextSong, "x" + std::to_string(SongAdsRemaining(*next, mode)));
  SetText(txtNumCoinNeedNextSong, std::to_string(next->GetCoinToUnlock()));
}

// Three layouts: free play modes depend on the win and on stored unlocks, practice offers next and
// replay whatever the outcome, and the remaining modes give next after a win or home and replay
// after a loss.
void KezGameResult::SetupButtons() {
  const bool won = Won();
  const GameMode mode = Mode();
  switch (mode) {
    case GameMode::FreePlay:
    case GameMode::BouncewayFreePlay:
    case GameMode::FreePlayShottingGame:
    case GameMode::FreePlayNoteUp:
    case GameMode::FreePlayLandscape:
    case GameMode::FreePlayNoteUpLandscape: {
      Show(btnHome, true);
      auto current = CurrentSong();
      // A missing current song is handled as locked, with its ad counter at x0.
      if (current && PlayerDataStore::IsSongUnlocked(mode, *current)) {
        Show(btnReplay, true);
        Show(btnUnlockAndReplay, false);
      } else {
        Show(btnReplay, false);
        Show(btnUnlockAndReplay, true);
        SetText(txtNumAdsRemainCurrentSong, "x" + std::to_string(current ? SongAdsRemaining(*current, mode) : 0));
      }
      if (won && Level() && !Level()->isCustomSong) {
        NextSongButtons();
      } else {
        Show(btnNext, false);
        Show(btnUnlockAndNext, false);
      }
      break;
    }
    case GameMode::PracticeFreePlay:
      NextSongButtons();
      Show(btnHome, true);
      Show(btnReplay, true);
      Show(btnUnlockAndReplay, false);
      break;
    default:
      Show(btnHome, !won);
      Show(btnReplay, !won);
      Show(btnUnlockAndNext, false);
      Show(btnUnlockAndReplay, false);
      Show(btnUnlockByCoinAndNext, false);
      Show(btnNext, won);
      break;
  }
  // Applied after the mode's layout: practice is offered only after a loss in free play or story
  // mode, and only when enabled in the configuration.
  if (btnReplayPractice.get()) {
    if (won || GameConfig::PRACTICE_MODE_ENABLE < 1) Show(btnReplayPractice, false);
    else Show(btnReplayPractice, mode == GameMode::FreePlay || mode == GameMode::StoryMode);
  }
}

// The action is handed over and may run later than the tap, so whatever it depends on can have
// changed by then. The song may be null, as callers pass NextSong() and CurrentSong() unchecked.
void KezGameResult::Gate(const std::shared_ptr<Song>& song, std::function<void()> action) {
  if (!ResultServices::notice) {
    // The game installs its notice; without one the player still goes on.
    Debug::LogError("ResultServices::notice is not installed");
    action();
    return;
  }
  ResultServices::notice->CheckAndShowNewGameVersionPopup(song, GameConfig::NEW_VERSION_GAME_URL, std::move(action));
}

void KezGameResult::OnClickBtnHome() {
  // Done before leaving, while the level is still at hand.
  if (Level() && Level()->isCustomSong) Level()->ResetCustomSong();
  if (auto* scene = Scene()) scene->OnBtnHomeClick();
}

void KezGameResult::OnClickBtnNext() {
  if (moveStarted_) return;
  Gate(NextSong(), [this] {
    // Set inside the action, not at the tap, so a notice that does not run the action leaves the
    // buttons working.
    moveStarted_ = true;
    if (auto* scene = Scene()) scene->OnBtnNextClick();
  });
}

void KezGameResult::OnClickButtonUnlockByCoinAndNext() {
  if (moveStarted_) return;
  Gate(NextSong(), [this] { UnlockNextSongByCoin(); });
}

void KezGameResult::UnlockNextSongByCoin() {
  auto next = NextSong();
  // Checked again because another move may have started between the tap and this call.
  if (!next || moveStarted_) return;
  const int price = next->GetCoinToUnlock();
  // Having exactly the price is enough: 500 coins buy a song for 500, 499 do not.
  if (PlayerDataStore::GetPlayerCoin() < price) {
    ResultServices::Platform().Toast(ResultText::Translate("Not enough coin!"));
    return;
  }
  // The unlock is passed into the purchase instead of following it. A failed purchase returns
  // before moveStarted_ is set, so the player can try again.
  if (!PlayerDataStore::BuyWithCoins(
          price, [&] { PlayerDataStore::SetSongUnlocked(Mode(), next->id, 1); }, "unlock_song_" + next->id))
    return;
  moveStarted_ = true;
  GameStatic::RecordUnlock(next->id);
  ResultServices::Platform().Toast(ResultText::Translate("Unlocked successfully"));
  if (auto* scene = Scene()) scene->NextLevel();
}

void KezGameResult::OnClickBtnUnlockAndNext() {
  if (moveStarted_) return;
  Gate(NextSong(), [this] { UnlockNextSongByAd(); });
}

void KezGameResult::UnlockNextSongByAd() {
  // Remembers the song the ad was started for, so the reward is credited to it whatever NextSong()
  // returns later.
  adSong_ = NextSong();
  if (!adSong_) return;
  // The ad's callbacks arrive later, possibly after the panel is gone, so both are bound to its
  // lifetime.
  ResultServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &KezGameResult::OnNextSongAdRewarded),
                                       engine::WhileAlive(this, &KezGameResult::OnAdUnavailable), true);
}

void KezGameResult::CountWatchedAd(const std::shared_ptr<Song>& song) {
  const GameMode mode = Mode();
  const int watched = PlayerDataStore::GetSongAdsCount(mode, song->id);
  PlayerDataStore::SetSongAdsCount(mode, song->id, watched + 1);
  // watched is the count before this ad, hence the extra 1. With a price of 3 and 2 watched, 3 - 2
  // - 1 = 0 unlocks the song; with none watched, 2 remain and only the count is stored.
  if (SongAdPrice(*song) - watched - 1 <= 0) {
    PlayerDataStore::SetSongUnlocked(mode, song->id, 1);
    GameStatic::RecordUnlock(song->id);
    ResultServices::Platform().Toast(ResultText::Translate("Unlocked successfully"));
  }
  ResultServices::Platform().DesignEvent("FreePlay:WatchAds:" + song->id);
}

void KezGameResult::OnNextSongAdRewarded() {
  if (!adSong_ || moveStarted_) return;
  // Set before counting, so a repeated reward callback neither counts another ad nor loads another
  // level.
  moveStarted_ = true;
  CountWatchedAd(adSong_);
  if (auto* scene = Scene()) scene->NextLevel();
}

void KezGameResult::OnClickBtnUnlockAndReplay() {
  if (moveStarted_) return;
  Gate(CurrentSong(), [this] { UnlockCurrentSongByAd(); });
}

void KezGameResult::UnlockCurrentSongByAd() {
  adSong_ = CurrentSong();
  if (!adSong_) return;
  ResultServices::Ads().ShowRewardedAd(engine::WhileAlive(this, &KezGameResult::OnCurrentSongAdRewarded),
                                       engine::WhileAlive(this, &KezGameResult::OnAdUnavailable), true);
}

void KezGameResult::OnCurrentSongAdRewarded() {
  if (!adSong_) return;
  // A second reward still counts its ad but starts no second replay.
  CountWatchedAd(adSong_);
  auto* scene = Scene();
  // Either flag blocks the replay: moveStarted_ belongs to this panel, isReplayPress to the scene
  // controller, where other code can see it.
  if (moveStarted_ || (scene && scene->isReplayPress)) return;
  moveStarted_ = true;
  if (scene) scene->OnBtnReplayClick();
  if (scene) scene->isReplayPress = true;
}

void KezGameResult::OnAdUnavailable() {
  Debug::Log("No ads avaiable now");
  ResultServices::Platform().Toast(ResultText::Translate("No ads or network is not available, please try again later"));
}

void KezGameResult::OnClickBtnReplay() {
  auto* scene = Scene();
  // Without a scene controller only moveStarted_ is tested.
  if ((scene && scene->isReplayPress) || moveStarted_) return;
  Gate(CurrentSong(), [this] { StartReplay(); });
}

// Runs once Gate lets the tap through, and marks the move in both the panel and the scene.
void KezGameResult::StartReplay() {
  moveStarted_ = true;
  if (auto* scene = Scene()) {
    scene->OnBtnReplayClick();
    scene->isReplayPress = true;
  }
}

void KezGameResult::OnClickBtnReplayPractice() {
  auto* scene = Scene();
  if ((scene && scene->isReplayPress) || moveStarted_) return;
  // The mode changes before the replay is requested, so the loading that follows already finds
  // practice mode. From here on Mode() returns it too. Unlike the plain replay, this path does not
  // pass through Gate.
  if (Level()) Level()->SetGameMode(GameMode::PracticeFreePlay);
  moveStarted_ = true;
  if (scene) scene->OnBtnReplayClick();
  if (scene) scene->isReplayPress = true;
}

KezGameResult::KezGameResult() = default;
KezGameResult::KezGameResult(const KezGameResult&) = default;
KezGameResult::~KezGameResult() = default;

}  // namespace game
