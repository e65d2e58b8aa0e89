// The song option panel as the game ships it (its scene, the catalogue's
// songs, the play scene it starts): which play button shows, what the
// options hand to the play, the advertisement unlock and the download.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/delivery/DownloadManager.h"
#include "content/songs/SongServices.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/session/RunningPlay.h"
#include "core/play/ui/SongOptionPopup.h"
#include "core/play/ui/SongOptionScenes.h"
#include "core/results/ResultScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "engine/ui/EventSystem.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SongDownloaderDouble.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// One value for each of the three callbacks that a rewarded advert can end in.
enum class AdOutcome { Reward, NoAds, Skipped };

// Answers each request before returning, so a test can check the result straight after the click.
// The counters go up before the callback runs.
class RecordingAds : public game::test::SceneAdsDouble {
 public:
  AdOutcome outcome = AdOutcome::Reward;
  int interstitials = 0;
  int rewarded = 0;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    ++interstitials;
    if (cb) cb(false);  // none on screen: the caller goes on at once
  }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()> onNoAds, std::function<void()> onSkipped,
                      bool) override {
    ++rewarded;
    // All three operands are of the same type, so this binds to the chosen callback without
    // copying it. An empty one is skipped.
    const auto& then = outcome == AdOutcome::Reward ? onReward : outcome == AdOutcome::NoAds ? onNoAds : onSkipped;
    if (then) then();
  }
};

// Keeps only the latest question shown; nothing is answered until a test calls Press.
class RecordingPopup : public game::test::PopupDouble {
 public:
  std::string title, message;
  Buttons buttons;
  int hides = 0;
  void ShowWithIcon(const std::string& t, const std::string& m, const Buttons& b, bool) override {
    title = t;
    message = m;
    buttons = b;
  }
  void Hide() override { ++hides; }
  void Press(const std::string& caption) {
    // Walks a copy of the buttons, because an action may show another popup and so replace the
    // list in the middle of the loop. A caption that matches no button does nothing, so tests
    // check the effect of the press.
    for (auto& [text, action] : Buttons(buttons))
      if (text == caption && action) action();
  }
};

class RecordingDownloader : public game::test::SongDownloaderDouble {
 public:
  std::vector<std::string> asked;
  // The song is taken by value, so the coroutine shares ownership and the song outlives the wait.
  // The request is noted before the wait, and nothing is really fetched.
  Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool, bool, std::function<void(float)>) override {
    asked.push_back(song->id);
    co_await NextFrame();  // a download takes its time
  }
  // Answers no for every song, so a song never counts as loaded already.
  bool IsLoaded(const Song&) override { return false; }
};

// The members are public because the case tables hold lambdas that call Click through a reference
// to this class. A test body belongs to a derived class and could not reach protected members that
// way.
class SongOptionPopupTest : public engine::EngineTest {
 public:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // The download test fills this slot with a lambda that refers to an entry of its local table,
  // which is gone once that test ends.
  engine::SlotRestore keep{SongServices::isDownloaded};
  void SetUp() override {
    EngineTest::SetUp();
    // A static initialiser runs once per process, so the loaders are registered a single time
    // although SetUp runs for each test and again for each table case.
    static const bool loaders = [] {
      RegisterImageLoaders();
      AudioClip::RegisterResourceLoader();
      return true;
    }();
    (void)loaders;
    // Sixty frames make a second, so the limits written as 60 * 20 below stand for 20 seconds.
    SetFrameStep(1.0 / 60.0);
    RegisterPlayScene();
    RegisterResultScene();
    RegisterLoadingTemplates();
    SongOptionScenes::Register();
    // Chooses the song for the option scene, so it has to be set before Open loads that scene.
    // TearDown clears it because it is static and would carry over.
    SongOptionScenes::songId = "echo-bloom";
    // Fresh doubles for each case of a table, too.
    ads = std::make_shared<RecordingAds>();
    popup = std::make_shared<RecordingPopup>();
    downloader = std::make_shared<RecordingDownloader>();
    toasts.clear();
    SceneFlowServices::ads = ads;
    SceneFlowServices::popup = popup;
    SceneFlowServices::downloader = downloader;
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
  }
  void TearDown() override {
    SongOptionScenes::songId.clear();
    EngineTest::TearDown();
  }

  // A stored 0 marks the song as locked for this one mode; the tests take a song without the key
  // as unlocked. Called before Open, so the panel finds the value when it appears.
  void Lock() { Settings::SetInt("SongOption-FreePlay-echo-bloom", 0); }
  // Returns the panel after one frame, or null if there is none. It uses EXPECT because the ASSERT
  // macros cannot be used in a function that returns a value, so callers check the pointer
  // themselves.
  SongOptionPopup* Open() {
    EXPECT_TRUE(SceneManager::LoadSceneNow(SongOptionScenes::kSongOptionScene));
    RunFrame();
    SongOptionPopup* p = SongOptionPopup::ins.get();
    EXPECT_NE(p, nullptr);
    if (p) {
      EXPECT_TRUE(p->song && p->song->id == "echo-bloom");
    }
    return p;
  }
  // A press on the panel's widget of that name, through the event system.
  void Click(const std::string& name) {
    Transform* found = popupObject()->transform()->Find(name);
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the click not made.
    ASSERT_NE(found, nullptr) << name;
    EventSystem::PointerClick(found->gameObject());
  }
  // This and the two checks below follow the shared instance without a check, so they need a
  // successful Open first.
  GameObject* popupObject() const { return SongOptionPopup::ins->container.get(); }
  bool PlayShown() const { return SongOptionPopup::ins->buttonPlay->activeSelf(); }
  bool AdsShown() const { return SongOptionPopup::ins->buttonPlayByAds->activeSelf(); }
  std::string Scene() const { return SceneManager::GetActiveScene().name; }
  // The default limit of 120 frames is two seconds. It returns as soon as the scene is active.
  bool RunToScene(const std::string& name, int frames = 120) {
    return RunUntil([&] { return Scene() == name; }, frames);
  }

  std::shared_ptr<RecordingAds> ads;
  std::shared_ptr<RecordingPopup> popup;
  std::shared_ptr<RecordingDownloader> downloader;
  std::vector<std::string> toasts;
};

// Ten ways of touching the options are each tried on a locked and an unlocked song. An option that
// is changed and then changed back must count as default, so it is the present values that matter
// and not whether something was pressed.
TEST_F(SongOptionPopupTest, AnOptionAwayFromItsDefaultOnALockedSongAsksForAnAdvertisement) {
  struct Case {
    const char* name;
    std::function<void(SongOptionPopupTest&)> change;
    bool custom;
  };
  const std::vector<Case> cases{
      {"defaults", [](SongOptionPopupTest&) {}, false},
      {"opponent", [](SongOptionPopupTest& t) { t.Click("character2"); }, true},
      {"opponent, then player again",
       [](SongOptionPopupTest& t) {
         t.Click("character2");
         t.Click("character1");
       },
       false},
      {"notes up", [](SongOptionPopupTest& t) { t.Click("noteUp"); }, true},
      {"bot play", [](SongOptionPopupTest& t) { t.Click("botPlay"); }, true},
      {"bot play twice",
       [](SongOptionPopupTest& t) {
         t.Click("botPlay");
         t.Click("botPlay");
       },
       false},
      {"hard", [](SongOptionPopupTest& t) { t.Click("difficultyNext"); }, true},
      {"hard, then normal again",
       [](SongOptionPopupTest& t) {
         t.Click("difficultyNext");
         t.Click("difficultyPrev");
       },
       false},
      {"a start time", [](SongOptionPopupTest&) { SongOptionPopup::ins->startTime->Type("5"); }, true},
      {"an end time", [](SongOptionPopupTest&) { SongOptionPopup::ins->endTime->Type("9"); }, true},
  };
  for (bool locked : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (locked ? ", locked" : ", unlocked"));
      // The framework has already run SetUp, so each case tears that down first and sets up anew.
      // The calls stay paired, and the framework's own TearDown closes the last case.
      TearDown();
      SetUp();
      if (locked) Lock();
      SongOptionPopup* p = Open();
      ASSERT_TRUE(p);
      c.change(*this);
      const bool needsAds = locked && c.custom;
      // Custom options are reported whether or not the song is locked; only the choice of button
      // and the guide text depend on both.
      EXPECT_EQ(p->HasCustomOptions(), c.custom);
      EXPECT_EQ(PlayShown(), !needsAds);
      EXPECT_EQ(AdsShown(), needsAds);
      EXPECT_EQ(p->guideText->text, needsAds ? "Watch an ads to unlock all feature" : "");
    }
}

TEST_F(SongOptionPopupTest, ASongRowOpensThePanelAfreshOnItsSongAndMode) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  // Leaves an option and a start time behind on purpose, so that the next opening has something to
  // clear.
  Click("noteUp");
  p->startTime->Type("12");
  p->Hide();
  EXPECT_FALSE(p->container->activeSelf());
  auto* row = GameObject::Create("SongRow")->AddComponent<SongUI>();
  row->song = LevelController::ins->GetSong("neon-stride");
  ASSERT_TRUE(row->song);
  // The mode and the note direction are separate: opening in this mode sets gameMode but leaves
  // isNoteUp off.
  row->gameMode = GameMode::FreePlayNoteUp;
  row->OnClickSongOption();
  EXPECT_TRUE(p->container->activeSelf());
  EXPECT_EQ(p->song, row->song);
  EXPECT_EQ(p->gameMode, GameMode::FreePlayNoteUp);
  EXPECT_FALSE(p->isNoteUp) << "nothing of the last opening is kept";
  EXPECT_TRUE(p->startTime->text().empty());
  EXPECT_TRUE(p->noteDownEnable->activeSelf());
}

TEST_F(SongOptionPopupTest, ACharacterWithoutAnIconLeavesItsFrameEmptyNotAWhiteSquare) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  // Reads the four frames in a fixed order: the enabled and disabled image of the first character,
  // then the same for the second.
  auto drawn = [&] {
    std::vector<bool> shown;
    for (Image* image :
         {p->character1Enable.get(), p->character1Disable.get(), p->character2Enable.get(), p->character2Disable.get()})
      shown.push_back(image->enabled());
    return shown;
  };
  auto icon = Sprite::Create(std::make_shared<Texture2D>(4, 4), Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f));
  // The songs are copies, so setting icons does not alter the song the panel was opened with.
  auto both = std::make_shared<Song>(*p->song);
  both->myCharacterIcon = both->opCharacterIcon = icon;
  auto playerOnly = std::make_shared<Song>(*both);
  playerOnly->opCharacterIcon = nullptr;
  p->Show(both, GameMode::FreePlay);
  EXPECT_EQ(drawn(), std::vector<bool>(4, true));
  p->Show(playerOnly, GameMode::FreePlay);
  // Both frames of the character without an icon are off. The extra parentheses stop the macro
  // from splitting the list at its commas.
  EXPECT_EQ(drawn(), (std::vector<bool>{true, true, false, false}));
  // Shows the song with both icons once more, because frames switched off by the last song must
  // come back on.
  p->Show(both, GameMode::FreePlay);
  EXPECT_EQ(drawn(), std::vector<bool>(4, true)) << "a reused panel draws the next song's icons";
}

TEST_F(SongOptionPopupTest, TimeFieldsKeepWholeSecondsOnly) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  // Typing and set_text are checked apart, since text can arrive by either way. Here "-3.5s" keeps
  // its digits and becomes "35".
  p->startTime->Type("-3.5s");  // typed: the sign and point never get in
  EXPECT_EQ(p->startTime->text(), "35");
  p->endTime->set_text("+12e4");  // pasted: cut to its digits
  EXPECT_EQ(p->endTime->text(), "124");
  // Twelve digits are cut to the first five, so the field cannot hold more than 99999.
  p->endTime->set_text("123456789012");
  EXPECT_EQ(p->endTime->text(), "12345");
  EXPECT_EQ(SongOptionPopup::ParseSeconds(""), 0);
  EXPECT_EQ(SongOptionPopup::ParseSeconds("99999"), 99999);
  // The parser has its own upper limit of 99999 and does not rely on the field having cut the
  // text. It also skips characters that are not digits, so "4x2" gives 42.
  EXPECT_EQ(SongOptionPopup::ParseSeconds("9999999999"), 99999);  // never past an int
  EXPECT_EQ(SongOptionPopup::ParseSeconds("4x2"), 42);
}

TEST_F(SongOptionPopupTest, PlayStartsTheChosenPlayAtTheCustomStartAndEndsItAtTheCustomEnd) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  LevelController* level = LevelController::ins;
  p->startTime->Type("30");
  Click("difficultyNext");
  Click("botPlay");
  // One interstitial so far, from the difficulty step; the bot play switch adds none. The count is
  // checked again after the play button.
  EXPECT_EQ(ads->interstitials, 1) << "the difficulty step offers one";
  Click("buttonPlay");
  EXPECT_EQ(level->startTimeCustom, 30);
  // The end field was left empty, which is handed on as 0.
  EXPECT_EQ(level->endTimeCustom, 0);
  EXPECT_TRUE(level->isCustomSong);
  EXPECT_TRUE(level->isBotPlay);
  EXPECT_FALSE(level->isSwapCharacter);
  EXPECT_EQ(level->gameDifficultMode, Difficulty::hard);
  EXPECT_EQ(level->gameMode, GameMode::FreePlay);
  ASSERT_TRUE(level->GetCurrentSong());
  EXPECT_EQ(level->GetCurrentSong()->id, "echo-bloom");
  EXPECT_EQ(ads->interstitials, 1) << "a new player's first plays get no interstitial";
  SceneLoading* loading = SceneLoading::Instance();
  ASSERT_TRUE(loading);
  EXPECT_TRUE(loading->content->activeSelf()) << "the loading screen covers the scene change";

  ASSERT_TRUE(RunToScene(SceneController::SCENE_GAME));
  GameController* gc = RunningPlay::Controller();
  ASSERT_TRUE(gc);
  // Waits until the play really runs, for up to 20 seconds, because the scene being active does
  // not yet mean that the song has started.
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  // The lower bound allows 0.05 seconds of slack. The upper bound of 31 shows that the play has
  // only just begun there and did not run on from somewhere later.
  EXPECT_GE(gc->musicController->GetCurrentTimePlay(), 30 - 0.05f) << "the play skips to the custom start";
  EXPECT_LT(gc->musicController->GetCurrentTimePlay(), 31);
}

TEST_F(SongOptionPopupTest, ACustomEndTimeEndsThePlayThere) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  p->startTime->Type("20");
  p->endTime->Type("32");
  Click("botPlay");
  Click("buttonPlay");
  ASSERT_TRUE(RunToScene(SceneController::SCENE_GAME));
  GameController* gc = RunningPlay::Controller();
  ASSERT_TRUE(gc);
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  // Remembers the last song time seen while the play scene was active, since the controller cannot
  // be asked once the scene has changed.
  float last = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Checked before the controller is read, so the time from the last frame of the play is
        // the one that stays. The limit of 40 seconds leaves ample room for the 12 seconds from 20
        // to 32.
        if (Scene() != SceneController::SCENE_GAME) return true;
        if (GameController* g = RunningPlay::Controller(); g && g->musicController)
          last = g->musicController->GetCurrentTimePlay();
        return false;
      },
      60 * 40));
  EXPECT_EQ(Scene(), SceneController::SCENE_GAME_RESULT);
  // Together with the line below this brackets the end: later than 31 and no more than 0.2 past
  // the 32 that was typed.
  EXPECT_GT(last, 31);
  EXPECT_LT(last, 32.2f) << "the play ends at the custom end, not the song's";
}

TEST_F(SongOptionPopupTest, NotesUpStartTheNoteUpFreePlayWhateverModeOpenedThePanel) {
  // The note-up stage is not part of this build: a marker stands for it.
  SceneManager::Register(SceneController::SCENE_GAME_NOTE_UP, [] { GameObject::Create("NoteUpMarker"); });
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  // Opens in story mode, so the mode expected below can only come from the note direction chosen
  // on the panel.
  p->Show(p->song, GameMode::StoryMode);
  Click("noteUp");
  Click("buttonPlay");
  EXPECT_EQ(LevelController::ins->gameMode, GameMode::FreePlayNoteUp);
  EXPECT_TRUE(RunToScene(SceneController::SCENE_GAME_NOTE_UP));
  // The registration outlives the test, so the marker is taken out again.
  SceneManager::Unregister(SceneController::SCENE_GAME_NOTE_UP);
}

TEST_F(SongOptionPopupTest, AStageMissingFromTheBuildEndsTheLoadingWithItsFailure) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  // Removes the scene itself instead of counting on earlier tests to have left it unregistered.
  SceneManager::Unregister(SceneController::SCENE_GAME_NOTE_UP);
  Click("noteUp");  // the note-up stage is not registered here
  // Created before the click, so that an error logged during the click is caught too.
  LogCapture log;
  Click("buttonPlay");
  RunFrames(30);
  // The failed change leaves the option scene active, with the failure shown on the loading screen
  // and the name of the absent scene in the log.
  EXPECT_EQ(Scene(), SongOptionScenes::kSongOptionScene);
  ASSERT_TRUE(SceneLoading::Instance());
  EXPECT_TRUE(SceneLoading::Instance()->isFailShown());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GameDownToUp"));
}

TEST_F(SongOptionPopupTest, PlaysPastTheFirstFewGoThroughAnInterstitial) {
  for (int plays : {1, 2, 5}) {
    SCOPED_TRACE(plays);
    TearDown();
    SetUp();
    // Written after SetUp and before the panel opens, so the press on the button sees this number
    // of earlier plays.
    Settings::SetInt("number_time_play_game", plays);
    ASSERT_TRUE(Open());
    Click("buttonPlay");
    EXPECT_TRUE(RunToScene(SceneController::SCENE_GAME));
    // The expected count follows the constant, so the test still holds if the limit moves. At or
    // above it there is one interstitial, below it none; the play starts either way.
    EXPECT_EQ(ads->interstitials, plays >= GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS ? 1 : 0);
  }
}

TEST_F(SongOptionPopupTest, NoPlayWithoutTheReward) {
  // Both the lock and a changed difficulty are needed to bring up the advert button, so the test
  // arranges both before pressing it.
  Lock();
  ads->outcome = AdOutcome::NoAds;
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  Click("difficultyNext");
  ASSERT_TRUE(AdsShown());
  LogCapture log;
  Click("buttonPlayByAds");
  RunFrames(30);
  EXPECT_EQ(ads->rewarded, 1);
  EXPECT_EQ(Scene(), SongOptionScenes::kSongOptionScene);
  // Nothing of the choice has reached the level controller, no advert is counted and the song
  // stays locked, so the player can simply try again.
  EXPECT_FALSE(LevelController::ins->isCustomSong);
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, "echo-bloom"), 0);
  EXPECT_FALSE(PlayerDataStore::IsSongOptionUnlocked(GameMode::FreePlay, "echo-bloom"));
  EXPECT_TRUE(log.Contains("No ads avaiable now"));
  EXPECT_FALSE(SceneLoading::Instance()->content->activeSelf());
  EXPECT_EQ(toasts, std::vector<std::string>{"No ads or network is not available, please try again later"});

  // Watched to the end: counted, unlocked for the song and mode, played.
  ads->outcome = AdOutcome::Reward;
  // The same panel is pressed again without reopening, so a refused advert must leave the button
  // working. The count below is 1 because only the rewarded one counts.
  Click("buttonPlayByAds");
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, "echo-bloom"), 1);
  EXPECT_TRUE(PlayerDataStore::IsSongOptionUnlocked(GameMode::FreePlay, "echo-bloom"));
  EXPECT_FALSE(Settings::HasKey("SongOption-StoryMode-echo-bloom")) << "kept per mode";
  // The difficulty chosen before the failed attempt is still the one that gets played.
  EXPECT_EQ(LevelController::ins->gameDifficultMode, Difficulty::hard);
  EXPECT_TRUE(RunToScene(SceneController::SCENE_GAME));
}

TEST_F(SongOptionPopupTest, DownloadAsksWatchesAndReportsTheOutcome) {
  struct Case {
    const char* name;
    AdOutcome ad;
    bool downloaded;
    std::string toast;
    size_t downloads;
  };
  const std::vector<Case> cases{
      {"downloaded", AdOutcome::Reward, true, "Downloaded successfully", 1},
      {"download failed", AdOutcome::Reward, false, "Download failed", 1},
      {"no advertisement", AdOutcome::NoAds, false, "No ads or network is not available, please try again later", 0},
      {"advertisement skipped", AdOutcome::Skipped, false, "This ad is skipped", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ads->outcome = c.ad;
    // This answer alone separates the first two cases: the downloader double behaves the same in
    // both, and the toast follows what this slot says about the song.
    SongServices::isDownloaded = [&c](const Song&) { return c.downloaded; };
    SongOptionPopup* p = Open();
    ASSERT_TRUE(p);
    auto offline = std::make_shared<Song>(*p->song);
    // Set on a copy, which makes it a song that does not come with the build while the panel's own
    // song stays as it was.
    offline->isIncludeInBuild = false;
    p->Show(offline, GameMode::FreePlay);
    // Switched on by hand, so the last check of the case can tell a button that was hidden after
    // success from one that was never visible.
    p->downloadButton->gameObject()->SetActive(true);
    p->DownloadSong();
    EXPECT_EQ(popup->title, "DOWNLOAD SONG");
    EXPECT_EQ(popup->message, "Watch an ads to download song and play it offline? Thank for support us!");
    popup->Press("Yes");
    // Pressing the button closes the question once, whatever the advert then brings.
    EXPECT_EQ(popup->hides, 1);
    // The downloader double waits one frame, so the toast cannot be expected at once; five frames
    // leave some room.
    RunFrames(5);
    EXPECT_EQ(downloader->asked.size(), c.downloads);
    EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
    EXPECT_EQ(p->downloadButton->gameObject()->activeSelf(), !c.downloaded);
  }
  // "No" only closes the question.
  TearDown();
  SetUp();
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  p->DownloadSong();
  popup->Press("No");
  // The question is closed and no rewarded advert is requested.
  EXPECT_EQ(popup->hides, 1);
  EXPECT_EQ(ads->rewarded, 0);
}

// The popup's difficulty picker: its arrows and the shown name wrap round the
// four difficulties, the level controller follows each step, each step offers
// one interstitial, and a picker that opens shows the level's difficulty.
TEST_F(SongOptionPopupTest, TheDifficultyPickerWrapsAndTheLevelFollowsIt) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  SelectMode* mode = p->selectMode.get();
  ASSERT_TRUE(mode);
  ASSERT_EQ(mode->listDifficultMode.size(), 4u);
  // Collects the indexes of all active objects, so comparing with a single index also proves that
  // the other three are hidden.
  auto shown = [mode] {
    std::vector<int> on;
    for (size_t i = 0; i < mode->listDifficultMode.size(); ++i)
      if (mode->listDifficultMode[i]->activeSelf()) on.push_back(static_cast<int>(i));
    return on;
  };
  struct Case {
    Difficulty from;
    const char* press;
    Difficulty to;
  };
  // Covers both ends of the ring, hell to easy and easy to hell. A value outside the four, 7 here,
  // goes to easy in either direction instead of being used as an index.
  const Case cases[] = {
      {Difficulty::normal, "difficultyNext", Difficulty::hard},
      {Difficulty::hell, "difficultyNext", Difficulty::easy},
      {Difficulty::easy, "difficultyPrev", Difficulty::hell},
      {Difficulty::hard, "difficultyPrev", Difficulty::normal},
      {Difficulty::hell, "difficulty", Difficulty::easy},  // a tap on the shown one steps on
      {static_cast<Difficulty>(7), "difficultyNext", Difficulty::easy},
      {static_cast<Difficulty>(7), "difficultyPrev", Difficulty::easy},
  };
  int told = 0;
  mode->onValueChanged = [&told] { ++told; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.press) + " from " + std::to_string(static_cast<int>(c.from)));
    // Sets the start of the step directly; the counters are read just afterwards, so the checks
    // below measure this one click.
    mode->currentDifficultMode = c.from;
    const int adsBefore = ads->interstitials, toldBefore = told;
    Click(c.press);
    EXPECT_EQ(mode->currentDifficultMode, c.to);
    EXPECT_EQ(LevelController::ins->gameDifficultMode, c.to);
    EXPECT_EQ(shown(), std::vector<int>{static_cast<int>(c.to)});
    EXPECT_EQ(ads->interstitials, adsBefore + 1);
    EXPECT_EQ(told, toldBefore + 1);
  }
  // Written without the update: neither the look nor the level changes.
  mode->currentDifficultMode = Difficulty::hell;
  // The last table case ended on easy, so index 0 is still displayed although the field now says
  // hell.
  EXPECT_EQ(shown(), std::vector<int>{0});
  EXPECT_EQ(LevelController::ins->gameDifficultMode, Difficulty::easy);
  // Without ads a step still tells the owner.
  mode->canShowAds = false;
  const int adsBefore = ads->interstitials;
  Click("difficultyNext");
  EXPECT_EQ(ads->interstitials, adsBefore);
  // The step starts from hell, the value written directly above, and wraps to easy even with
  // adverts turned off.
  EXPECT_EQ(mode->currentDifficultMode, Difficulty::easy);
  // Opening again shows the level's difficulty and tells the owner even unchanged.
  LevelController::ins->gameDifficultMode = Difficulty::hard;
  told = 0;
  // Switching the object off and on stands for closing and opening the picker, which then reads
  // the level's value again.
  mode->gameObject()->SetActive(false);
  mode->gameObject()->SetActive(true);
  EXPECT_EQ(mode->currentDifficultMode, Difficulty::hard);
  EXPECT_EQ(shown(), std::vector<int>{2});
  // One opening tells the owner exactly once, with no click involved.
  EXPECT_EQ(told, 1);
}

// A layout with fewer objects than difficulties shows nothing for the rest.
TEST_F(SongOptionPopupTest, ADifficultyWithoutAnObjectShowsNothing) {
  SongOptionPopup* p = Open();
  ASSERT_TRUE(p);
  SelectMode* mode = p->selectMode.get();
  ASSERT_TRUE(mode);
  // Only the objects for easy and normal stay in the list, so the step from normal to hard lands
  // on index 2, just past its end.
  mode->listDifficultMode.resize(2);
  mode->currentDifficultMode = Difficulty::normal;
  Click("difficultyNext");
  // The level still follows the step: the list decides only what is displayed, not which
  // difficulties can be chosen.
  EXPECT_EQ(LevelController::ins->gameDifficultMode, Difficulty::hard);
  // Looks the objects up by path in the panel, because the shortened list no longer reaches the
  // last two.
  for (const char* name : {"EASY", "NORMAL", "HARD", "HELL"}) {
    Transform* t = popupObject()->transform()->Find(std::string("difficulty/") + name);
    ASSERT_TRUE(t) << name;
    EXPECT_FALSE(t->gameObject()->activeSelf()) << name;  // hard has no object of its own now
  }
}

}  // namespace
}  // namespace game
