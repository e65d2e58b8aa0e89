// Every kind of song row counts an unlock advert only once one was shown and
// paid: auto play (the skill, a scripted run) counts none it did not show;
// only the debug mode's auto play counts one without an advert.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "modes/bounceway/BouncewaySongUI.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "modes/shooting/ShottingGameSongUI.h"
#include "modes/versus/TwoDrummelSongUI.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/selection_screens/FreePlayScene.h"

namespace game {
namespace {

// One kind of row: how to put its component on an object, the mode it plays, and the event prefix
// expected from it.
struct RowKind {
  const char* name;
  GameMode mode;
  std::function<SongUI*(engine::GameObject&)> add;
  // The analytics event a paid advert sends, before the song id.
  const char* watchedEvent;
};

// The adverts are scripted and the analytics faked, so a test decides how each advert ends and
// then compares three things: adverts requested, adverts counted in the player's data, and events
// sent.
class UnlockAdRowsTest : public SceneFlowTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  std::shared_ptr<test::ScriptedAds> ads = std::make_shared<test::ScriptedAds>();
  // Both settings are global, so their values are taken when the fixture is built and put back in
  // TearDown.
  bool autoPlayBefore = GameConfig::AUTO_PLAY;
  int adsBefore = GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;

  platform::FakeAnalyticsService* analytics = nullptr;

  void SetUp() override {
    SceneFlowTest::SetUp();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The platform services take ownership in the next line; this pointer is only for reading what
    // was sent.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::ads = ads;
    // Toasts are replaced by a call that does nothing, so a message raised by a row needs no
    // screen.
    SceneFlowServices::showToast = [](const std::string&) {};
  }
  void TearDown() override {
    GameConfig::AUTO_PLAY = autoPlayBefore;
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = adsBefore;
    PlayerDataStore::ThisRun().debugMode = false;
    SceneFlowTest::TearDown();
  }

  // The match is on the full id, prefix and song id together, so events of other songs do not
  // count.
  long Sent(const std::string& event) const {
    const std::vector<std::string> sent = analytics->DesignEventIds();
    return std::count(sent.begin(), sent.end(), event);
  }

  static int Watched(const SongUI& row) {
    // Character test rows count adverts per character as well as per song, so the lookup needs the
    // same hero id that the row was given. Other modes, CharacterTestV2 included, count by mode
    // and song.
    if (row.gameMode == GameMode::CharacterTest)
      return PlayerDataStore::GetCharacterTestSongAdsCount(row.songID, "hero");
    return PlayerDataStore::GetSongAdsCount(row.gameMode, row.songID);
  }
};

// Each kind goes through the same steps. Skip and NoAds ask for two adverts and count none, Reward
// asks for a third and counts one, and debug mode counts a second while the number of adverts
// stays at three.
TEST_F(UnlockAdRowsTest, AutoPlayCountsNoAdvertThatWasNotShownOutsideTheDebugMode) {
  const RowKind kinds[] = {
      {"free play", GameMode::FreePlay, [](engine::GameObject& go) { return go.AddComponent<SongUI>(); },
       "FreePlay:WatchAds:"},
      {"hop", GameMode::BouncewayFreePlay, [](engine::GameObject& go) { return go.AddComponent<BouncewaySongUI>(); },
       "BouncewayFreePlay:WatchAds:"},
      {"versus", GameMode::TwoDrummel, [](engine::GameObject& go) { return go.AddComponent<TwoDrummelSongUI>(); },
       "TwoDrummelFreePlay:WatchAds:"},
      {"shooting", GameMode::FreePlayShottingGame,
       [](engine::GameObject& go) { return go.AddComponent<ShottingGameSongUI>(); }, "ShottingGameFreePlay:WatchAds:"},
      {"character test", GameMode::CharacterTest,
       [](engine::GameObject& go) {
         // This kind needs a character before the row is used, since the character's id is part of
         // both its advert count and its event.
         auto* row = go.AddComponent<CharacterTestSongUI>();
         CharacterData who;
         who.characterID = "hero";
         row->SetCurrentCharacter(who);
         return row;
       },
       "CharacterTest:WatchAds:hero:"},
      {"character test 2", GameMode::CharacterTestV2,
       [](engine::GameObject& go) { return go.AddComponent<CharacterTestSongUIV2>(); },
       "ShottingGameFreePlay:WatchAds:"},
  };
  // Shipped songs take the configured count (the character test's rows read it).
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 5;
  auto* level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  engine::Transform* area = engine::GameObject::CreateUI("Area")->transform();
  int n = 0;
  for (const RowKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto song = std::make_shared<Song>();
    // Every kind gets a fresh song id, from locked-song-1 upwards, so counts and events start from
    // zero. It matters most for the shooting and character test 2 rows, which share one event
    // prefix.
    song->id = song->songName = "locked-song-" + std::to_string(++n);
    // The controller's lists are replaced with the one song, so the row and the level agree on
    // what exists.
    level->allSongs = level->listSong = {song};
    SongUI* row = FreePlayScene::BuildSongRow(area, "Row", kind.add);
    ASSERT_NE(row, nullptr);
    row->gameObject()->SetActive(true);
    row->gameMode = kind.mode;
    row->SetInfo("1", song, 0, 5, false, false, 5);
    // The test means something only for a locked row, so it stops here if the song came out
    // unlocked.
    ASSERT_FALSE(row->isUnlocked);
    // The scripted adverts are shared by all kinds, so the tally is cleared for each row.
    ads->rewardedShown = 0;

    GameConfig::AUTO_PLAY = true;
    // These are the two ways to end without a reward: the player leaves the advert, or there is
    // none to show.
    for (test::ScriptedAds::Rewarded unpaid : {test::ScriptedAds::Rewarded::Skip, test::ScriptedAds::Rewarded::NoAds}) {
      ads->rewarded = unpaid;
      row->ShowUnlockAd();
    }
    EXPECT_EQ(ads->rewardedShown, 2) << "auto play still asks for the advert";
    EXPECT_EQ(Watched(*row), 0) << "an advert skipped or not had is not counted";
    const std::string watched = kind.watchedEvent + song->id;
    EXPECT_EQ(Sent(watched), 0) << "no event for an advert not paid";
    // The reward is the only change from the calls above, so the count and the event that follow
    // come from it.
    ads->rewarded = test::ScriptedAds::Rewarded::Reward;
    row->ShowUnlockAd();
    EXPECT_EQ(Watched(*row), 1) << "a paid advert is counted";
    EXPECT_EQ(Sent(watched), 1) << watched;

    // Auto play is still on here; together with debug mode it grants the unlock step without
    // asking for an advert.
    PlayerDataStore::ThisRun().debugMode = true;
    row->ShowUnlockAd();
    EXPECT_EQ(ads->rewardedShown, 3) << "the debug mode's auto play shows none";
    EXPECT_EQ(Watched(*row), 2);
    // Both flags go back before the next kind is built, so its row starts under the same
    // conditions as the first.
    PlayerDataStore::ThisRun().debugMode = false;
    GameConfig::AUTO_PLAY = false;
  }
}

}  // namespace
}  // namespace game
