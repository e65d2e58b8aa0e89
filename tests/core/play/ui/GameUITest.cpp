/*
 * Exercises the play screen's display from the count-in to the end screens, with the host, adverts
 * and services replaced by recorders. Calls that leave the display land in `calls` in order, so
 * many tests check the sequence as well as the outcome. The fixtures build on each other:
 * GameUITest wires the display and its score line, CountInTest adds the count-in sprites, and
 * EndScreensTest adds the two revival offers. Time moves only when a test runs frames, so whatever
 * is checked straight after a call happened inside that call.
 */
#include "core/play/ui/GameUI.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "core/play/revive/ReplayGame.h"
#include "core/play/ui/GameOverController.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/Character.h"
#include "engine/objects/Dependencies.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "tests/core/play/ui/PlayScreenFixture.h"

namespace game {
namespace {

// A component that reports itself as the music time bar.
class FakeTimeBar : public Behaviour {
 public:
  // The time bar is recognised by this reported name: the HUD test expects the song length setting
  // to hide this object and leave the others alone.
  std::string TypeName() const override { return "MusicTimeBar"; }
};

class GameUITest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    auto* go = Create("GameUI");
    ui = go->AddComponent<GameUI>();
    session = std::make_shared<PlaySession>(level);
    // Handed over as a raw pointer, so the fixture's `session` member has to keep the play session
    // alive for as long as the display uses it.
    engine::Dependencies::On(*go).Provide<PlaySession>(session.get());
    score = Create("ScoreLine")->AddComponent<Text>();
    ui->textInfo = score;
  }
  GameUI* ui = nullptr;
  Text* score = nullptr;
  std::shared_ptr<PlaySession> session;  // handed down to the display
};

TEST_F(GameUITest, ScoreLineByPlayKind) {
  struct Case {
    GameMode mode;
    bool bot;
    bool autoPlay;
    float speed;
    const char* expected;
  };
  // The score shown is the stored 1000000 plus the running 234567. Portrait breaks the line after
  // the speed, and landscape joins it with a bar. Where bot and auto play are both on, the bot
  // line wins. A speed of 1.25 shows as x1.3.
  const Case cases[] = {
      {GameMode::FreePlay, false, false, 1.0f,
       "Kit | Night Run | Speed:x1\nScore:1,234,567 | Misses:3 | Accuracy:97.5% | Rating:FC"},
      {GameMode::FreePlayLandscape, false, false, 1.5f,
       "Kit | Night Run | Speed:x1.5 | Score:1,234,567 | Misses:3 | Accuracy:97.5% | Rating:FC"},
      {GameMode::FreePlay, false, true, 1.0f,
       "<color=#00ff00>AUTO PLAY</color>\nKit | Night Run | Speed:x1\nScore:1,234,567 | Misses:3 | Accuracy:97.5% | "
       "Rating:FC"},
      {GameMode::FreePlay, true, true, 1.25f, "BOT PLAY\nKit | Night Run | Speed:x1.3"},
      {GameMode::PracticeFreePlay, false, false, 2.0f, "PRACTICE MODE\nKit | Night Run | Speed:x2"},
  };
  for (const Case& c : cases) {
    level->gameMode = c.mode;
    level->isBotPlay = c.bot;
    level->currentScore = 1000000;
    host->scoreInfo = {234567, 3, 97.5f, c.speed, "FC", c.autoPlay};
    ui->UpdateScoreInfo();
    EXPECT_EQ(score->text, c.expected) << static_cast<int>(c.mode);
  }
}

TEST_F(GameUITest, FormatScoreGroupsThousands) {
  EXPECT_EQ(GameUI::FormatScore(0), "0");
  EXPECT_EQ(GameUI::FormatScore(999), "999");
  EXPECT_EQ(GameUI::FormatScore(1234567), "1,234,567");
}

TEST_F(GameUITest, TranslatedTemplateIsUsedUnlessItsPlaceholdersDoNotFit) {
  level->isBotPlay = true;
  host->scoreInfo.speedRate = 1;
  std::string translation;
  std::vector<std::string> asked;
  // Records each request, so the test can tell a reused template from one that was asked for
  // again.
  PlayScreenServices::translateContent = [&](const std::string& t) {
    asked.push_back(t);
    return translation;
  };
  // A translation may reorder the placeholders or leave some out, as the values are matched by
  // index and not by position.
  translation = "CHOI TU DONG\n{4} - {3} x{5:0.#}";
  ui->UpdateScoreInfo();
  EXPECT_EQ(score->text, "CHOI TU DONG\nNight Run - Kit x1");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "BOT PLAY\n{3} | {4} | Speed:x{5:0.#}");
  // Later updates reuse the translated template.
  host->scoreInfo.speedRate = 2;
  ui->UpdateScoreInfo();
  EXPECT_EQ(score->text, "CHOI TU DONG\nNight Run - Kit x2");
  // Still one request after two updates: the translated template is kept, and only the values in
  // it change.
  EXPECT_EQ(asked.size(), 1u);
  host->scoreInfo.speedRate = 1;
  // The settings closed on another language: the line is rewritten at once.
  translation = "JEU AUTO\n{3} x{5:0.#}";
  // Closing the settings drops the kept template and rewrites the line without waiting for the
  // next score update.
  ui->ApplySetting();
  EXPECT_EQ(score->text, "JEU AUTO\nKit x1");

  // Bot play formats only {0}..{5}: a {7} is not expected there.
  for (const char* bad : {"BOT {7}", "BOT {3", "BOT {x}"}) {
    translation = bad;
    ui->ApplySetting();  // the settings closed: the language may have changed
    ui->UpdateScoreInfo();
    EXPECT_EQ(score->text, "BOT PLAY\nKit | Night Run | Speed:x1") << bad;
  }
}

TEST_F(GameUITest, HudVisibilityFollowsSettings) {
  auto* timeBar = Create("TimeBar");
  timeBar->AddComponent<FakeTimeBar>();
  auto* health = Create("Health");
  health->AddComponent<HealthBar>();
  auto* other = Create("Combo");
  ui->listStartGame = {timeBar, health, other};
  struct Case {
    int hud, songLength;
    bool versus;
    bool time, hp, line;
  };
  // Row by row: everything on; HUD off, which hides both bars and the line; song length off, which
  // hides the time bar alone; versus, which hides the score line alone. The combo object stays
  // visible in all four.
  const Case cases[] = {
      {1, 1, false, true, true, true},
      {0, 1, false, false, false, false},
      {1, 0, false, false, true, true},
      {1, 1, true, true, true, false},
  };
  for (const Case& c : cases) {
    Settings::SetInt("is_show_hud", c.hud);
    Settings::SetInt("is_show_song_length", c.songLength);
    host->versus = c.versus;
    ui->ApplyHudVisibility();
    EXPECT_EQ(timeBar->activeSelf(), c.time);
    EXPECT_EQ(health->activeSelf(), c.hp);
    EXPECT_TRUE(other->activeSelf());
    EXPECT_EQ(score->gameObject()->activeSelf(), c.line);
  }
}

TEST_F(GameUITest, ApplySettingShowsFpsAndResetsVolumes) {
  std::vector<bool> fps;
  PlayScreenServices::showFpsCounter = [&](bool on) { fps.push_back(on); };
  Settings::SetInt("is_show_hud", 0);
  ui->ApplySetting();
  // The whole list is compared, so this also proves that the counter is told exactly once.
  EXPECT_EQ(fps, std::vector<bool>{false});
  EXPECT_TRUE(Called("SetVolume(voice,1.0)"));
  EXPECT_TRUE(Called("SetVolume(inst,1.0)"));
}

// The count-in, sampled in the middle of each beat.
class CountInTest : public GameUITest {
 protected:
  void SetUp() override {
    GameUITest::SetUp();
    // Steps of a hundredth of a second are far shorter than the shortest beat used here, so a
    // sample lands in the beat it is meant for.
    SetFrameStep(0.01);
    holder = Create("CountDown");
    for (const char* n : {"go", "set", "ready"}) {
      auto* s = Create(n, holder->transform());
      s->AddComponent<Image>();
      ui->listCountDown.push_back(s);
    }
  }
  // Joins the names of all the visible sprites. Two on screen at once would read "readyset", so a
  // match with one name also proves that the others are hidden. Slots without a sprite are
  // skipped.
  std::string Shown(IntroData* d) {
    std::string out;
    for (auto* s : {d->firstSprite.get(), d->readySprite.get(), d->setSprite.get(), d->goSprite.get()})
      if (s != nullptr && s->activeSelf()) out += s->name;
    return out;
  }
  GameObject* holder = nullptr;
};

TEST_F(CountInTest, BuiltInCountInTakesFourBeatsAtTheSongTempo) {
  ui->gStartGameCountDown = holder;
  host->bpm = 120;
  ui->StartGameCount();
  RunFrame();
  IntroData* d = ui->introData.get();
  ASSERT_NE(d, nullptr);
  // The holder had no IntroData of its own. The built-in count-in puts one there and fills it from
  // listCountDown.
  EXPECT_EQ(d, holder->GetComponent<IntroData>());
  EXPECT_EQ(Shown(d), "");  // the first beat has only the sound for three
  std::vector<std::string> seen;
  for (int beat = 1; beat < 4; ++beat) {
    // At 120 beats a minute a beat lasts half a second. After the first frame the samples fall at
    // 0.51, 1.01 and 1.51 seconds, just inside beats two, three and four.
    RunSeconds(0.5);
    seen.push_back(Shown(d));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"ready", "set", "go"}));
  // Brings the time to 2.11 seconds, past the fourth beat's end at 2.0, when the holder hides and
  // the routine stops.
  RunSeconds(0.6);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_FALSE(ui->countInRoutine.IsRunning());
  // Pure float arithmetic, independent of the display: the quotient comes out one float step above
  // 0.5.
  EXPECT_EQ(60.000004f / 120.0f, 0.50000006f);
}

TEST_F(CountInTest, SongWithoutTempoCountsInAt120) {
  ui->gStartGameCountDown = holder;
  // A tempo of zero would give a beat without a usable length. At the 120 used in its place, 0.75
  // seconds is in the second beat, and 2.25 is past the end.
  host->bpm = 0;
  ui->StartGameCount();
  RunSeconds(0.75);
  EXPECT_EQ(Shown(ui->introData.get()), "ready");
  RunSeconds(1.5);
  EXPECT_FALSE(ui->countInRoutine.IsRunning());
}

TEST_F(CountInTest, MapCountInWithFirstSpriteHasASilentFirstBeat) {
  auto* map = Create("Map")->AddComponent<MapData>();
  map->transform()->localScale = Vector3(2, 2, 2);
  host->map = map;
  host->bpm = 60;
  auto* asset = Create("MapIntro", map->transform());
  auto* d = asset->AddComponent<IntroData>();
  // The map is scaled by 2, so the count-in's local scale has to become (4, 6, 8) / 2 = (2, 3, 4)
  // to keep its intended size on screen.
  d->originScale = Vector3(4, 6, 8);
  Ref<GameObject>* slots[] = {&d->firstSprite, &d->readySprite, &d->setSprite, &d->goSprite};
  const char* names[] = {"first", "ready", "set", "go"};
  for (int i = 0; i < 4; ++i) {
    auto* s = Create(names[i], asset->transform());
    s->AddComponent<SpriteRenderer>();
    *slots[i] = s;
  }
  d->intro3Clip = AudioClip::Create("three", 10, 1, 1000);
  d->intro2Clip = AudioClip::Create("two", 10, 1, 1000);
  d->intro1Clip = AudioClip::Create("one", 10, 1, 1000);
  d->introGoClip = AudioClip::Create("go", 10, 1, 1000);
  map->introAsset = asset;
  ui->StartGameCount();
  RunFrame();
  // The asset already sits under the map, so it is used where it is and not copied.
  EXPECT_EQ(ui->introData.get(), d);
  EXPECT_EQ(asset->transform()->localScale, Vector3(2, 3, 4));
  std::vector<std::string> seen{Shown(d)};
  // With a first sprite the count-in takes five beats, one second each at 60. The samples fall
  // just after 1, 2, 3 and 4 seconds, and nothing is visible in the opening beat.
  for (int beat = 1; beat < 5; ++beat) {
    RunSeconds(1.0);
    seen.push_back(Shown(d));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"", "first", "ready", "set", "go"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"SFX clip three", "SFX clip two", "SFX clip one", "SFX clip go"}));
  // Reaches 5.11 seconds, just past the fifth beat, when the asset is hidden again.
  RunSeconds(1.1);
  EXPECT_FALSE(asset->activeSelf());
}

TEST_F(CountInTest, UnplacedCountInIsCopiedUnderTheMapEachTime) {
  auto* map = Create("Map")->AddComponent<MapData>();
  host->map = map;
  // Created without the map as its parent, which is the difference from the test above. The
  // display must show a copy under the map and leave this template alone.
  auto* asset = Create("Template");
  asset->AddComponent<IntroData>()->readySprite = Create("r", asset->transform());
  map->introAsset = asset;
  ui->StartGameCount();
  RunFrame();
  IntroData* first = ui->introData.get();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first->gameObject(), asset);
  EXPECT_EQ(first->transform()->parent(), map->transform());
  ui->StartGameCount();
  RunFrame();
  // A second count-in makes a fresh copy, so nothing left over from the first run carries into it.
  EXPECT_NE(ui->introData.get(), first);
}

TEST_F(CountInTest, PauseFreezesTheCountInAndResumeRestartsIt) {
  ui->gStartGameCountDown = holder;
  auto* pause = Create("Pause");
  pause->SetActive(false);
  ui->StartGameCount();
  RunSeconds(1.25);  // the set sprite's beat
  IntroData* d = ui->introData.get();
  EXPECT_EQ(Shown(d), "set");
  calls.clear();
  ui->OnPauseButtonClick(pause);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The time scale is zero, so these five seconds move no game time and the sprite of the third
  // beat stays up.
  RunSeconds(5);
  EXPECT_EQ(Shown(d), "set");
  // No advert opens, so there is no closing to wait for and the game resumes within the click.
  ads.plainShown = false;
  ui->OnPauseScreenPlayButtonClick(pause);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"PauseGame", "showBanner", "StopBGM", "ShowAdsAndLoading(main)",
                                             "ResumeGame", "hideBanner"}));
  // The controller's resume starts the count-in again.
  ui->StartGameCount();
  // 0.75 seconds after the restart "ready" is up again. Had the count gone on from where it was
  // paused, "set" or something later would show.
  RunSeconds(0.75);
  EXPECT_EQ(Shown(d), "ready");
}

TEST_F(GameUITest, ResumeWaitsForAShownAdvertToClose) {
  ads.plainShown = true;
  // A null pause screen is accepted here. With an advert on show the resume is parked in
  // pendingClose, and it must run once when the advert closes, so that the song doesn't play
  // behind it.
  ui->OnPauseScreenPlayButtonClick(nullptr);
  EXPECT_FALSE(Called("ResumeGame"));
  ASSERT_TRUE(ads.pendingClose);
  ads.pendingClose();
  EXPECT_EQ(CountOf("ResumeGame"), 1);
}

TEST_F(GameUITest, ExitFromPauseGoesHomeAndClearsTheCustomSong) {
  // The time scale is global and the pause left it at zero. Leaving has to restore it, or the home
  // screen would open frozen.
  Time::set_timeScale(0);
  level->isCustomSong = true;
  ui->OnPauseScreenExitButtonClick();
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Called("GoToHome"));
  EXPECT_FALSE(level->isCustomSong);
}

TEST_F(GameUITest, StartAndEndAnimationsHideAndRestoreThePlayField) {
  auto* skip = Create("Skip");
  ui->gButtonSkip = skip;
  auto* hud = Create("Hud");
  ui->listStartGame = {hud, score->gameObject()};
  auto* tap = Create("Tap");
  tap->transform()->localPosition = Vector3(1, 2, 3);
  host->tapAreas[0] = tap->transform();
  ui->StartAnimation();
  EXPECT_TRUE(skip->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_FALSE(tap->activeSelf());
  // ApplySetting normally applies the HUD settings, but between StartAnimation and EndAnimation it
  // must not bring the HUD back. The two volume calls at the head of the expected list come from
  // here.
  ui->ApplySetting();  // the settings closed over the pause of a story's opening dialogue
  EXPECT_FALSE(hud->activeSelf()) << "the HUD waits for the song";
  EXPECT_FALSE(score->gameObject()->activeSelf());
  ui->EndAnimation();
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_TRUE(tap->activeSelf());
  // Only the height changes, from 2 to -10; x and z keep their values. The host is then asked to
  // move the tap areas into place.
  EXPECT_EQ(tap->transform()->localPosition, Vector3(1, -10, 3));
  EXPECT_TRUE(score->gameObject()->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"SetVolume(voice,1.0)", "SetVolume(inst,1.0)",
                                             "UpdateTapAreaPosition(0.5)", "hideBanner"}));
}

TEST_F(GameUITest, SkipTutorialAndPauseButtonsBeforeTheFirstFrame) {
  auto* skipTutorial = Create("SkipTutorial");
  auto* pause = Create("Pause");
  ui->gButtonSkipTutorial = skipTutorial;
  ui->buttonPause = pause;
  // Song id, story mode and the run's tutorial flag are all set to bring up the skip button and
  // hide pause. The second Start changes the mode and clears the flag, and the skip button goes.
  level->listSong[0]->id = "tutorial";
  level->gameMode = GameMode::StoryMode;
  PlayerDataStore::ThisRun().tutorialPlay = true;
  ui->Start();
  EXPECT_TRUE(skipTutorial->activeSelf());
  EXPECT_FALSE(pause->activeSelf());
  PlayerDataStore::ThisRun().tutorialPlay = false;
  level->gameMode = GameMode::FreePlay;
  ui->Start();
  EXPECT_FALSE(skipTutorial->activeSelf());
}

// --- end of play ---

class EndScreensTest : public GameUITest {
 protected:
  // Both offers start closed, so whichever is open after a call was opened by that call.
  void SetUp() override {
    GameUITest::SetUp();
    replay = Create("Replay");
    replayAuto = Create("ReplayAuto");
    replay->SetActive(false);
    replayAuto->SetActive(false);
    ui->gReplayScreen = replay;
    ui->gReplayAutoScreen = replayAuto;
  }
  // Reading the answer also closes both offers, which resets the screen for the next case in a
  // table.
  std::string Opened() {
    std::string out = replay->activeSelf() ? "replay" : (replayAuto->activeSelf() ? "auto" : "none");
    replay->SetActive(false);
    replayAuto->SetActive(false);
    return out;
  }
  GameObject* replay = nullptr;
  GameObject* replayAuto = nullptr;
};

TEST_F(EndScreensTest, RevivalOfferCases) {
  struct Case {
    const char* what;
    bool practice;
    bool offeredBefore;
    int runs;
    float songTime;
    bool adReady;
    int dialogType;
    const char* opened;
    bool offeredAfter;
  };
  // The automatic offer needs everything at once: no practice, a song time past the limit, a
  // rewarded advert ready, dialog type 0, and either an earlier offer this run or a high enough
  // run count. With runs 2 and no earlier offer the plain one opens and the run is marked; with
  // runs 4 the automatic one opens and the mark stays unset.
  const Case cases[] = {
      {"practice", true, false, 1, 40, true, 0, "replay", false},
      {"early app run", false, false, 2, 40, true, 0, "replay", true},
      {"run past the limit", false, false, 4, 40, true, 0, "auto", false},
      {"second death of the run", false, true, 2, 40, true, 0, "auto", true},
      {"within the song limit", false, true, 9, 5, true, 0, "replay", true},
      {"no rewarded ad", false, true, 9, 40, false, 0, "replay", true},
      {"other dialog type", false, true, 9, 40, true, 1, "replay", true},
  };
  for (const Case& c : cases) {
    level->gameMode = c.practice ? GameMode::PracticeFreePlay : GameMode::FreePlay;
    // These inputs live in process-wide state, so each case writes all of them and inherits
    // nothing from the row before.
    PlayerDataStore::ThisRun().freeRevivalUsed = c.offeredBefore;
    Settings::SetInt("number_time_play_game", c.runs);
    songTime = c.songTime;
    ads.rewardedInterstitialReady = c.adReady;
    GameConfig::REPLAY_DIALOG_TYPE = c.dialogType;
    ui->ShowReplayScreen();
    EXPECT_EQ(Opened(), c.opened) << c.what;
    EXPECT_EQ(PlayerDataStore::ThisRun().freeRevivalUsed, c.offeredAfter) << c.what;
  }
}

TEST_F(EndScreensTest, RevivalAdvertOutcomes) {
  std::vector<std::string> popup;
  PlayScreenServices::showCommonPopup = [&](const std::string& t, const std::string& m, const std::string& b,
                                            std::function<void()>) {
    popup = {t, m, b};
  };
  PlayScreenServices::translateKey = [](const std::string& key, const std::string& def) {
    // Only the button's key has a translation. The title and message show their defaults, which
    // proves that the fallback text is passed along.
    return key == "text_3014" ? "Dong y" : def;
  };

  replay->SetActive(true);
  ads.rewardedOutcome = RecordingScreenAds::Outcome::Failed;
  ui->ShowAdsRewardToRevival();
  EXPECT_EQ(popup, (std::vector<std::string>{"Error", "No ads or network is not available, please try again later",
                                             "Dong y"}));
  // A failed advert costs the player nothing: the offer stays open for another try, and just the
  // loading screen is taken away.
  EXPECT_TRUE(replay->activeSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"ShowRewardedAd(hide loading)", "EndLoading(0.5)"}));

  calls.clear();
  ads.rewardedOutcome = RecordingScreenAds::Outcome::Success;
  replayAuto->SetActive(true);
  ui->ShowAdsRewardToRevival();
  EXPECT_EQ(Opened(), "none");
  // Success closes both kinds of offer and revives with full health before the loading screen
  // ends.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"ShowRewardedAd(hide loading)", "Revival(full)", "EndLoading(0.5)", "StopBGM"}));

  calls.clear();
  ads.rewardedOutcome = RecordingScreenAds::Outcome::Skipped;
  ui->ShowAdsRewardToRevival();
  // A skipped advert counts as turning the offer down, so the play goes to game over.
  EXPECT_EQ(calls, (std::vector<std::string>{"ShowRewardedAd(hide loading)", "gameOver", "EndLoading(0.5)"}));
}

// The failed advert's message speaks of the offer it was tapped on: when the
// offer goes (its count ran out into the result), the message goes too, once,
// and only while it is still the one shown.
TEST_F(EndScreensTest, AFailedAdvertsMessageGoesWithItsOffer) {
  std::vector<std::string> hidden;
  int shown = 0;
  PlayScreenServices::showCommonPopup = [&](const std::string&, const std::string&, const std::string&,
                                            std::function<void()>) { ++shown; };
  PlayScreenServices::hideCommonPopup = [&](const std::string& message) { hidden.push_back(message); };
  // This component ties the message to the offer: closing the object it sits on is what takes the
  // message away.
  replayAuto->AddComponent<ReplayGame>();
  replayAuto->SetActive(true);
  ads.rewardedOutcome = RecordingScreenAds::Outcome::Failed;
  ui->ShowAdsRewardToRevival();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(hidden.empty()) << "the offer stays open, its message over it";
  replayAuto->SetActive(false);
  EXPECT_EQ(hidden, std::vector<std::string>{"No ads or network is not available, please try again later"});
  replayAuto->SetActive(true);
  replayAuto->SetActive(false);
  EXPECT_EQ(hidden.size(), 1u) << "a later closing of the offer hides nothing more";

  // Told late, after the offer's count already ended the play: no message comes over the result.
  ui->ShowAdsRewardToRevival();
  EXPECT_EQ(shown, 1);
}

TEST_F(EndScreensTest, GameOverScreenWithoutPanelGoesStraightToTheRevivalCheck) {
  // gGameOver was never set, so there is no panel whose Next button could lead on, and the display
  // asks for the revival check itself.
  ui->ShowGameOverScreen(nullptr);
  EXPECT_EQ(calls, std::vector<std::string>{"CheckAndShowRevivalPopup"});
}

TEST_F(EndScreensTest, GameOverScreenStoresTheStartBeforeOpeningAndKeepsTheScoreLine) {
  auto* map = Create("Map")->AddComponent<MapData>();
  auto* player = Create("Player")->AddComponent<Character>();
  player->transform()->set_position(Vector3(-2, 1, 0));
  map->myPlayer = player;
  host->map = map;
  auto* panel = Create("GameOver");
  // Kept closed so that ShowGameOverScreen does the opening, after it has stored the player's
  // position.
  panel->SetActive(false);
  auto* controller = panel->AddComponent<GameOverController>();
  auto* picture = Create("Picture", panel->transform());
  controller->charSprite = picture->transform();
  controller->btnNext = Create("Next", panel->transform())->transform();
  ui->gGameOver = panel;
  auto* hud = Create("Hud");
  ui->listStartGame = {hud, score->gameObject()};
  replay->SetActive(true);

  ui->ShowGameOverScreen(nullptr);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(replay->activeSelf());
  EXPECT_EQ(controller->charPosStart, Vector3(-2, 1, 0));
  // The picture already stands at the player's place. Had the panel opened first, it would have
  // started from the old charPosStart.
  EXPECT_EQ(picture->transform()->position(), Vector3(-2, 1, 0));  // the opening read it
  EXPECT_FALSE(hud->activeSelf());
  // The score line is in listStartGame like the HUD object, yet it is left visible while the rest
  // is hidden.
  EXPECT_TRUE(score->gameObject()->activeSelf());
}

TEST_F(EndScreensTest, CustomAnimatorReplacesTheScreensAnimator) {
  auto* panel = Create("GameOver");
  panel->SetActive(false);
  auto* controller = panel->AddComponent<GameOverController>();
  controller->charPosStart = Vector3(5, 5, 5);
  ui->gGameOver = panel;
  auto* custom = Create("CustomDeath");
  custom->SetActive(false);
  auto* anim = custom->AddComponent<Animator>();
  ui->ShowGameOverScreen(anim);
  EXPECT_EQ(controller->animator.get(), anim);
  EXPECT_TRUE(custom->activeSelf());
  // This test gives the host no map and so no player position to store. The start set by hand must
  // survive.
  EXPECT_EQ(controller->charPosStart, Vector3(5, 5, 5));
}

TEST_F(EndScreensTest, RetryAndHomeWaitForTheConfirmAnimation) {
  auto* panel = Create("GameOver");
  panel->AddComponent<GameOverController>();
  ui->gGameOver = panel;
  SetFrameStep(0.02);
  ui->OnBtnReplayClick();
  // Retry stops the music, plays the confirm sound and prepares the next level at once. The reload
  // itself comes between 0.06 and 0.16 seconds later, which leaves time for the confirm animation.
  EXPECT_EQ(calls, (std::vector<std::string>{"StopBGM", "SFX gameOverEnd@-1.0", "StartLoadNextLevel"}));
  RunSeconds(0.06);
  EXPECT_FALSE(Called("ReplayLevel"));
  RunSeconds(0.1);
  EXPECT_TRUE(Called("ReplayLevel"));

  calls.clear();
  ui->OnBtnHomeClick();
  // Home gives the same first response but prepares no level, as none will be played.
  EXPECT_EQ(calls, (std::vector<std::string>{"StopBGM", "SFX gameOverEnd@-1.0"}));
  RunSeconds(0.16);
  EXPECT_EQ(calls.back(), "GoToHome");
}

TEST_F(EndScreensTest, ResultAndWeekClearPanels) {
  auto* result = Create("Result");
  auto* week = Create("Week");
  result->SetActive(false);
  week->SetActive(false);
  ui->gGameResult = result;
  ui->gWeekClear = week;
  auto* tap = Create("Tap");
  host->tapAreas[0] = tap->transform();
  ui->ShowResultScreen();
  EXPECT_TRUE(result->activeSelf());
  // The tap areas go away with the result, so play input no longer sits on the screen.
  EXPECT_FALSE(tap->activeSelf());
  ui->ShowWeekClearScreen();
  EXPECT_TRUE(week->activeSelf());
  // The week clear panel replaces the result rather than covering it. Across both calls the advert
  // is asked for just once.
  EXPECT_FALSE(result->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"ShowAdsAndLoading"});
}

}  // namespace
}  // namespace game
