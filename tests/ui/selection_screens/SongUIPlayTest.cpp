// A free-play row's ways out of the list, pressed on the rows of the real
// scene: play, the unlock by rewarded ads and by coins, the download ahead
// and an advertised song's store page.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/store/PlayerDataStore.h"
#include "content/delivery/DownloadManager.h"
#include "content/songs/SongServices.h"
#include "engine/testing/SlotRestore.h"
#include "platform/nativekit/NativeKit.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SongDownloaderDouble.h"
#include "tests/ui/selection_screens/FreePlayFixture.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/selection_screens/PracticeSongUI.h"
#include "ui/selection_screens/SongListServices.h"

namespace game::test {
namespace {

// Brings charts in after a few frames, or fails to.
class ChartDownloads : public game::test::SongDownloaderDouble {
 public:
  // Read when the wait ends, so a test can still change the result while a download is running.
  bool succeed = true;
  std::vector<std::string> loaded;
  int started = 0;
  // This is a plain function that returns a coroutine, so the start is counted at the call itself,
  // before any frame of the download has run.
  Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool, bool, std::function<void(float)>) override {
    ++started;
    return Run(std::move(song));
  }
  // A failed download raises no error and calls nothing back. The absence of the song here is its
  // only sign.
  bool IsLoaded(const Song& song) override { return std::find(loaded.begin(), loaded.end(), song.id) != loaded.end(); }

 private:
  // The song is taken by value, so the coroutine keeps its own share of it across the waits.
  Routine Run(std::shared_ptr<Song> song) {
    co_await NextFrame();
    co_await NextFrame();
    if (succeed) loaded.push_back(song->id);
  }
};

// The download queue's delivery, ended by the test.
class HeldDelivery : public ISongMapDelivery {
 public:
  std::vector<std::string> asked;
  // The release flag is polled once a frame and the success flag is read only after that, so a
  // test sets the result first and then lets go.
  bool release = false, succeed = true;
  Routine DownloadMap(std::shared_ptr<Song> song, bool, std::function<void()> onSuccess, std::function<void()> onFail,
                      std::function<void(float)>) override {
    asked.push_back(song->id);
    return Run(std::move(onSuccess), std::move(onFail));
  }

 private:
  // Both callbacks are moved into the coroutine, since they are needed long after DownloadMap has
  // returned.
  Routine Run(std::function<void()> onSuccess, std::function<void()> onFail) {
    while (!release) co_await NextFrame();
    // Exactly one of the two callbacks runs for each delivery.
    if (succeed) onSuccess();
    else onFail();
  }
};

class CountingCoinDisplay : public ICoinDisplay {
 public:
  int updates = 0;
  void UpdatePlayerCoin() override { ++updates; }
};

// Adds controlled downloads to the free-play scene: one double for the chart needed before play,
// another for the queue behind the download button.
class SongUIPlayTest : public FreePlayFixture {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // The tests put their own values into these two static slots, which would otherwise leak into
  // later tests.
  engine::SlotRestore keep{DownloadManager::songDelivery, SongServices::isDownloaded};
  // The base set-up runs first, and the doubles go into the slots before any test opens the scene.
  void SetUp() override {
    FreePlayFixture::SetUp();
    SceneFlowServices::downloader = charts;
    DownloadManager::songDelivery = delivery;
  }
  // Opens the list and runs one frame so that the rows are filled. Rows have to be fetched with
  // Row again afterwards.
  void Reopen() {
    Open();
    RunFrame();
  }
  // The overlay may not exist yet, and that counts as not shown.
  bool LoadingShown() {
    SceneLoading* loading = SceneLoading::Instance();
    return loading && loading->bg->activeSelf();
  }
  std::string Active() { return SceneManager::GetActiveScene().name; }

  std::shared_ptr<ChartDownloads> charts = std::make_shared<ChartDownloads>();
  std::shared_ptr<HeldDelivery> delivery = std::make_shared<HeldDelivery>();
};

TEST_F(SongUIPlayTest, ThreeRewardedAdsUnlockTheSongAndEachOneGrantsAPlay) {
  SetCatalogue({MakeSong("s")});
  for (int ad = 1; ad <= 3; ++ad) {
    SCOPED_TRACE(ad);
    // Each granted play leaves for the game scene, so the list is opened again before the next
    // advertisement.
    Reopen();
    SongUI* row = Row(0);
    ASSERT_FALSE(row->isUnlocked);
    // Three advertisements are needed, so the label reads x3, x2 and x1 on the three passes.
    EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(4 - ad));
    int selected = 0;
    row->onClickSong = [&] { ++selected; };
    TapRow(row, "UnlockByAds");
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, "s"), ad);
    if (ad < 3) {
      // The label counts down on the same row at once, before the scene changes: x2 after the
      // first advertisement and x1 after the second.
      EXPECT_EQ(row->numAdsRemainText->text, "x" + std::to_string(3 - ad));
      EXPECT_TRUE(toasts.empty());
    } else {
      EXPECT_TRUE(row->unlockGroup->activeSelf());
      EXPECT_EQ(toasts, std::vector<std::string>{"Unlocked successfully"});
    }
    RunSeconds(1);
    EXPECT_EQ(Active(), SceneController::SCENE_GAME) << "every rewarded ad grants a play";
  }
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "s"));
  const auto events = analytics->DesignEventIds();
  EXPECT_EQ(std::count(events.begin(), events.end(), "FreePlay:WatchAds:s"), 3);
  // The advertisement's event is last and the play's event comes directly before it.
  EXPECT_EQ(events.back(), "FreePlay:WatchAds:s");
  EXPECT_EQ(events[events.size() - 2], "FreePlay:PlaySong:s") << "the play is reported before the ad";
}

TEST_F(SongUIPlayTest, UnlockAdThatIsMissingOrSkippedCountsNothing) {
  SetCatalogue({MakeSong("s")});
  struct Case {
    ScriptedAds::Rewarded answer;
    std::vector<std::string> toasts;
  };
  // A missing advertisement is explained with a toast, while a skipped one passes in silence.
  // Neither may count, start a play or leave the overlay up.
  for (const Case& c :
       {Case{ScriptedAds::Rewarded::NoAds, {"No ads or network is not available, please try again later"}},
        Case{ScriptedAds::Rewarded::Skip, {}}}) {
    toasts.clear();
    ads->rewarded = c.answer;
    Reopen();
    TapRow(Row(0), "UnlockByAds");
    RunSeconds(1);
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::FreePlay, "s"), 0);
    EXPECT_EQ(Active(), FreePlayScene::kSceneName);
    EXPECT_FALSE(LoadingShown());
  }
}

TEST_F(SongUIPlayTest, CoinUnlockNeedsTheWholePriceWhenPressedAndAgainWhenCharged) {
  auto song = MakeSong("c");
  // The chart is not in the build, so it has to be fetched. This opens the gap between the press
  // and the charge that the test relies on.
  song->isIncludeInBuild = false;
  song->NumCoinUnlockRuntime = -1;  // the configured 120
  song->unlockType = SongUnlockType::ALL;
  SetCatalogue({song});
  Reopen();
  SongUI* row = Row(0);
  ASSERT_TRUE(row->unlockByCoinObject->activeSelf());
  EXPECT_EQ(row->numCoinNeedText->text, "120");
  int selected = 0;
  row->onClickSong = [&] { ++selected; };

  // One coin short of 120, so the press is refused before the row is selected or a chart is
  // requested.
  PlayerDataStore::SetPlayerCoin(119);
  TapRow(row, "UnlockByCoin");
  EXPECT_EQ(toasts, std::vector<std::string>{"Not enough coin!"});
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(charts->started, 0) << "no preparation";

  // Spent elsewhere while the chart came in: nothing is charged.
  toasts.clear();
  // Exactly the price is enough to pass the first check, and the balance then drops to 50 before
  // the second one.
  PlayerDataStore::SetPlayerCoin(120);
  TapRow(row, "UnlockByCoin");
  EXPECT_EQ(selected, 1);
  PlayerDataStore::SetPlayerCoin(50);
  RunSeconds(1);
  EXPECT_EQ(toasts, std::vector<std::string>{"Not enough coin!"});
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 50);
  EXPECT_FALSE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "c"));
  EXPECT_FALSE(LoadingShown());

  toasts.clear();
  auto coins = std::make_shared<CountingCoinDisplay>();
  // Declared before the slot is changed, so that the earlier display is what comes back when the
  // test ends.
  const engine::SlotRestore keepCoins(SongListServices::coinDisplay);
  SongListServices::coinDisplay = coins;
  PlayerDataStore::SetPlayerCoin(120);
  TapRow(row, "UnlockByCoin");
  // The press was accepted, but after 0.3 seconds the coins must still be there. The next second
  // covers the charge and the change of scene.
  RunSeconds(0.3);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 120) << "charged only once the chart is ready";
  RunSeconds(1);
  EXPECT_EQ(PlayerDataStore::GetPlayerCoin(), 0);
  EXPECT_EQ(coins->updates, 1) << "the balances on screen follow the charge";
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "c"));
  {
    // The spend and the song in one save as the row shows it unlocked.
    const auto& disk = settings().committed();
    // Reads the committed settings rather than the live ones. A missing key gives -1, so a stored
    // balance of 0 can't be confused with one that was never written.
    auto stored = [&](const std::string& key) { return disk.count(key) ? disk.at(key).intValue : -1; };
    EXPECT_EQ(stored("PlayerCoin"), 0);
    EXPECT_EQ(stored("unlock_song_FreePlay_c"), 1);
  }
  EXPECT_EQ(toasts, std::vector<std::string>{"Unlocked successfully"});
  EXPECT_EQ(Active(), SceneController::SCENE_GAME);
}

TEST_F(SongUIPlayTest, PlayOfAShippedSongStartsAtOnceAndAFailedDownloadShowsThePopupInstead) {
  auto shipped = MakeSong("in");
  auto remote = MakeSong("far");
  remote->isIncludeInBuild = false;
  SetCatalogue({shipped, remote});
  // Both songs are unlocked so that their rows offer the play button.
  PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, "in", 1);
  PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, "far", 1);
  Reopen();
  // The download will end without the song being loaded, which must lead to the popup and not to
  // the game scene.
  charts->succeed = false;
  TapRow(Row(1), "UnlockGroup/Play");
  EXPECT_TRUE(LoadingShown()) << "the overlay covers the download";
  RunSeconds(1.5);
  EXPECT_EQ(popup->shows, 1);
  EXPECT_NE(popup->message.find("sId: far"), std::string::npos);
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(Active(), FreePlayScene::kSceneName);
  EXPECT_EQ(ads->interstitials, 1) << "an interstitial beside the download";

  TapRow(Row(0), "UnlockGroup/Play");
  // The count is still 1 from the failed song, so this tap added no download, and the next check
  // shows that it added no interstitial either.
  EXPECT_EQ(charts->started, 1) << "a shipped song needs no download";
  EXPECT_EQ(ads->interstitials, 1);
  RunSeconds(1);
  EXPECT_EQ(Active(), SceneController::SCENE_GAME);
  // The level controller holds the current song as an index into its list, so the id is looked up
  // through it.
  EXPECT_EQ(level->listSong[static_cast<size_t>(level->currentSongId)]->id, "in");
}

TEST_F(SongUIPlayTest, ARecycledRowIsLeftAloneWhenItsOldSongsDownloadEnds) {
  auto a = MakeSong("a");
  auto b = MakeSong("b");
  for (auto& s : {a, b}) s->isIncludeInBuild = false;
  SetCatalogue({a, b});
  // Reports every song as not downloaded, which makes the rows show their download button.
  SongServices::isDownloaded = [](const Song&) { return false; };
  Reopen();
  SongUI* row = Row(0);
  GameObject* download = row->downloadButton->gameObject();
  ASSERT_TRUE(download->activeSelf());
  TapRow(row, "Download");
  ASSERT_EQ(popup->title, "DOWNLOAD SONG");
  popup->buttons[0].second();  // Yes: the ad, then the download
  GameObject* spinner = row->downloadButton->iconLoading.get();
  EXPECT_TRUE(spinner->activeSelf());
  // The first delivery is still held, so this second request for the same song must not reach the
  // queue's delivery again.
  TapRow(row, "Download");
  popup->buttons[0].second();
  RunFrames(2);
  EXPECT_EQ(delivery->asked, std::vector<std::string>{"a"}) << "queued once";
  // The row moves on to another song before the download ends.
  row->SetInfo("1", b, 0, 3, false, false, 3);
  // The delivery for a ends while the row already shows b. Its callback must notice the change, or
  // it would hide a button that b still needs.
  delivery->release = true;
  RunFrames(3);
  EXPECT_TRUE(download->activeSelf()) << "b is still to download";

  // The same song: a finished download hides the button, a failed one the spinner only.
  delivery->release = false;
  TapRow(row, "Download");
  popup->buttons[0].second();
  delivery->release = true;
  RunFrames(3);
  EXPECT_FALSE(download->activeSelf());
  row->SetInfo("1", a, 0, 3, false, false, 3);
  // The finished download has hidden the button, so it is switched on by hand to give the failing
  // case a visible button to keep.
  download->SetActive(true);
  delivery->release = false;
  delivery->succeed = false;
  TapRow(row, "Download");
  popup->buttons[0].second();
  delivery->release = true;
  RunFrames(3);
  EXPECT_TRUE(download->activeSelf());
  EXPECT_FALSE(spinner->activeSelf());
}

// The number of plays decides: none is shown at a count of 1, and one is shown at 2.
TEST_F(SongUIPlayTest, FromTheSecondPlayAnInterstitialComesBeforeThePlayScene) {
  SetCatalogue({MakeSong("i")});
  PlayerDataStore::SetSongUnlocked(GameMode::FreePlay, "i", 1);
  struct Case {
    int plays;
    int interstitials;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 1}}) {
    SCOPED_TRACE(c.plays);
    // The counter is cleared on each pass, so the expected numbers belong to that pass alone.
    ads->interstitials = 0;
    ads->interstitialShown = true;
    PlayerDataStore::SetNumTimePlayGame(c.plays);
    Reopen();
    TapRow(Row(0), "UnlockGroup/Play");
    RunSeconds(1);
    EXPECT_EQ(ads->interstitials, c.interstitials);
    EXPECT_EQ(Active(), SceneController::SCENE_GAME) << "after the advertisement closes";
  }
}

TEST_F(SongUIPlayTest, DebugAutoPlayCountsAnAdWithoutShowingOneAndReloadsTheListOnUnlock) {
  // Only the testers' auto play counts one without an advert (rows of every kind: UnlockAdRowsTest).
  GameConfig::AUTO_PLAY = true;
  PlayerDataStore::ThisRun().debugMode = true;
  // A single counted advertisement is now enough, so one tap unlocks the song.
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 1;
  SetCatalogue({MakeSong("u"), MakeSong("v")});
  Reopen();
  SongUI* row = Row(0);
  TapRow(row, "UnlockByAds");
  EXPECT_EQ(ads->rewardedShown, 0);
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, "u"));
  EXPECT_TRUE(toasts.empty()) << "no message and no play";
  RunSeconds(1);
  EXPECT_EQ(Active(), FreePlayScene::kSceneName);
  // The row is fetched again instead of using the old pointer, because the unlock refills the
  // list.
  EXPECT_TRUE(Row(0)->isUnlocked) << "the list was filled again";
  EXPECT_FALSE(LoadingShown());
  // Put back by hand. The checks above are EXPECTs, which do not leave the test when they fail, so
  // this line is still reached.
  PlayerDataStore::ThisRun().debugMode = false;
}

TEST_F(SongUIPlayTest, PracticeRowsPlayAsPractice) {
  SetCatalogue({MakeSong("p")});
  // The mode is set before the list opens, since it decides which kind of row is created. The
  // unlock below is stored under the same mode.
  level->gameMode = GameMode::PracticeFreePlay;
  PlayerDataStore::SetSongUnlocked(GameMode::PracticeFreePlay, "p", 1);
  Reopen();
  SongUI* row = Row(0);
  ASSERT_NE(row, nullptr) << ShownIds().size();
  ASSERT_NE(dynamic_cast<PracticeSongUI*>(row), nullptr) << row->TypeName() << " " << row->gameObject()->name;
  TapRow(row, "UnlockGroup/Play");
  RunSeconds(1);
  EXPECT_EQ(Active(), SceneController::SCENE_GAME);
  const auto events = analytics->DesignEventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "PracticeFreePlay:PlaySong:p"), events.end());
}

TEST_F(SongUIPlayTest, AdvertisedSongOpensOnlyWebOrStoreAddresses) {
  struct Case {
    std::string url;
    bool opens;
  };
  for (const Case& c : {Case{"https://example.com/song", true}, Case{"market://details?id=song", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}}) {
    // The kit is shared by all cases, so its list of opened addresses is emptied before each one.
    auto& kit = platform::PlatformServices::nativeKit();
    kit.openedUrls.clear();
    auto advertised = MakeSong("ad");
    advertised->songType = SongType::ADS;
    advertised->songAdsUrl = c.url;
    // Called without a row. The scheme decides: https and market are passed on to the device,
    // while file and javascript are dropped.
    SongUI::OpenAdvertisedSongLink(*advertised);
    EXPECT_EQ(kit.openedUrls.size(), c.opens ? 1u : 0u) << c.url;
  }
}

}  // namespace
}  // namespace game::test
