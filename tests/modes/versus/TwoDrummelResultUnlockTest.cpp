// The versus result's unlock: each paid advert is counted for the song; the
// one that reaches the price unlocks it and records it among the unlocks,
// every paid one is reported and replays; an advert not had counts nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/results/ResultServices.h"
#include "engine/testing/EngineTest.h"
#include "modes/versus/TwoDrummelGameResult.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/core/results/ResultServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {

// Drives the versus result panel's unlock button with a rewarded advert that answers at once, so
// each click is settled before the next line runs. The fixture puts this advert service, a
// recording analytics service and a toast collector into the shared services. The test then clicks
// three times, once without an advert and twice with one, and reads the outcome from the stored
// advert count, the unlock list, the sent events and the toasts.
class AnsweringAds : public IResultAds {
 public:
  bool paid = true;
  void ShowAdsAndLoading(bool, std::function<void(bool)> onDone) override {
    if (onDone) onDone(false);
  }
  void HoldAppOpenAds() override {}
  void ShowBanner(const std::string&) override {}
  void ShowRewardedAd(std::function<void()> onRewarded, std::function<void()> onFailed, bool) override {
    if (paid && onRewarded) onRewarded();
    if (!paid && onFailed) onFailed();
  }
};

class TwoDrummelResultUnlockTest : public engine::EngineTest {
 protected:
  testing::ResultServicesRestore keepResults;
  testing::SceneFlowServicesRestore keepSceneFlow;
  std::shared_ptr<AnsweringAds> ads = std::make_shared<AnsweringAds>();
  // Not owned: PlatformServices takes the object in SetUp, so this pointer is good only while that
  // installation stands.
  platform::FakeAnalyticsService* analytics = nullptr;
  std::vector<std::string> toasts;
  // Read when the fixture is built, before a test body changes the shared price; TearDown puts it
  // back so that later tests see the old value.
  int adsBefore = GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;

  void SetUp() override {
    EngineTest::SetUp();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // Taken before the move below, which leaves fake empty.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    ResultServices::ads = ads;
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
  }
  void TearDown() override {
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = adsBefore;
    EngineTest::TearDown();
  }
  long Sent(const std::string& event) const {
    // Held in a local so that begin and end belong to one vector, even if the getter returns a
    // fresh one per call.
    const std::vector<std::string> sent = analytics->DesignEventIds();
    return std::count(sent.begin(), sent.end(), event);
  }
};

TEST_F(TwoDrummelResultUnlockTest, ThePaidAdvertThatReachesThePriceUnlocksAndRecordsTheSong) {
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
  auto* level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  auto song = std::make_shared<Song>();
  song->id = song->songName = "locked-duel";
  level->listSong = level->allSongs = {song};
  level->currentSongId = 0;
  // One advert is already counted against a price of 3, so the first paid click gives 2 and stays
  // locked, and the second gives 3 and unlocks.
  PlayerDataStore::SetSongAdsCount(GameMode::TwoDrummel, song->id, 1);
  // The total is shared state and need not start at zero, so the checks compare against this
  // reading.
  const int unlocksBefore = GameStatic::getTotalNumberSongUnlock();
  auto* panel = engine::GameObject::Create("TwoDrummelGameResult")->AddComponent<TwoDrummelGameResult>();

  ads->paid = false;
  panel->OnClickBtnUnlockAndReplay();
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::TwoDrummel, song->id), 1) << "no advert, nothing counted";
  EXPECT_EQ(Sent("FreePlay:WatchAds:locked-duel"), 0);

  ads->paid = true;
  panel->OnClickBtnUnlockAndReplay();
  EXPECT_EQ(PlayerDataStore::GetSongAdsCount(GameMode::TwoDrummel, song->id), 2);
  EXPECT_FALSE(PlayerDataStore::IsSongUnlocked(GameMode::TwoDrummel, *song)) << "one advert short";
  EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), unlocksBefore);
  panel->OnClickBtnUnlockAndReplay();
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::TwoDrummel, *song));
  EXPECT_EQ(GameStatic::getTotalNumberSongUnlock(), unlocksBefore + 1);
  const std::vector<std::string> last = GameStatic::getListLastSongsUnlock();
  EXPECT_NE(std::find(last.begin(), last.end(), "locked-duel"), last.end());
  EXPECT_EQ(Sent("FreePlay:WatchAds:locked-duel"), 2) << "every paid advert is reported";
  EXPECT_EQ(std::count(toasts.begin(), toasts.end(), "Unlocked successfully"), 1);
}

}  // namespace
}  // namespace game
