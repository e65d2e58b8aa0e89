// The swap selector of a song row: which songs have choice 2 open, what a
// touch on a locked choice 2 asks for, and what each advert outcome leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/testing/EngineTest.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/selection/SwapCharacterSelect.h"
#include "ui/selection_screens/SongUI.h"

using namespace engine;
using game::SwapCharacterSelect;

namespace {

// Drives a SwapCharacterSelect wired by hand under a bare row, with rewarded adverts, toasts and
// analytics replaced by recorders. The advert double answers inside the call, so a test sets the
// outcome first, touches a choice, and can read the result at once through State(). The lock
// setting, the stored unlock and the song id decide whether choice 2 opens directly or asks for an
// advert. The last test hands the same selector to a SongUI and follows the choice into the
// LevelController.
enum class Outcome { Reward, NoAd, Skip };

class OutcomeAds : public game::test::SceneAdsDouble {
 public:
  Outcome outcome = Outcome::Reward;
  int asked = 0;
  // Runs neither callback, so code that waited for this kind of advert would not go on.
  void ShowAdsAndLoading(bool, std::function<void(bool)>, std::function<void()>) override {}
  void ShowRewardedAd(std::function<void()> reward, std::function<void()> noAd, std::function<void()> skip,
                      bool) override {
    ++asked;
    if (outcome == Outcome::Reward) reward();
    else if (outcome == Outcome::NoAd) noAd();
    else skip();
  }
};

class SwapCharacterSelectTest : public EngineTest {
 protected:
  // As a member it is built before SetUp replaces the static services and destroyed after
  // TearDown, so it spans the whole replacement.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    ads = std::make_shared<OutcomeAds>();
    game::SceneFlowServices::ads = ads;
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The raw pointer is taken before the move hands ownership over, and is good only while that
    // service stays installed.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    // The setting is static and the tests overwrite it; TearDown puts this value back so that an
    // unlocked 0 does not reach later tests.
    saved = game::GameConfig::IS_LOCK_SWAP_CHARACTER;
    GameObject* row = GameObject::CreateUI("Row");
    swap = row->AddComponent<SwapCharacterSelect>();
    swap->gSelect1 = GameObject::CreateUI("One", row->transform());
    swap->gSelect2 = GameObject::CreateUI("Two", row->transform());
    swap->gLockChar2 = GameObject::CreateUI("Lock", row->transform());
  }
  void TearDown() override {
    game::GameConfig::IS_LOCK_SWAP_CHARACTER = saved;
    EngineTest::TearDown();
  }
  static std::shared_ptr<game::Song> SongOf(const std::string& id) {
    auto s = std::make_shared<game::Song>();
    s->id = id;
    return s;
  }
  // "1" or "2" for the highlight, "L" while the badge shows.
  std::string State() const {
    // The "!" appears when isSwapCharacter disagrees with the highlight, so each expected string
    // without it also checks the flag. A set flag with choice 2 dark and the badge up would read
    // "1L!".
    return std::string(swap->gSelect2->activeSelf() ? "2" : "1") + (swap->gLockChar2->activeSelf() ? "L" : "") +
           (swap->isSwapCharacter != swap->gSelect2->activeSelf() ? "!" : "");
  }

  std::shared_ptr<OutcomeAds> ads;
  platform::FakeAnalyticsService* analytics = nullptr;
  std::vector<std::string> toasts;
  SwapCharacterSelect* swap = nullptr;
  int saved = 1;
};

TEST_F(SwapCharacterSelectTest, ChoiceTwoIsOpenByConfigurationStoredUnlockOrTheBuiltInSongs) {
  struct Case {
    const char* song;
    int lockConfig;
    int stored;  // under "IsUnlockChar2" + song id; -99: nothing stored
    bool open;
  };
  // With the lock on, a stored value opens choice 2 from 1 upwards: 0 and -3 stay locked, 1 and 2
  // open. "Tutorial" stays locked while "tutorial" opens, so the built-in ids match by exact case.
  const Case cases[] = {
      {"echo-bloom", 0, -99, true}, {"echo-bloom", 1, -99, false}, {"echo-bloom", 1, 0, false},
      {"echo-bloom", 1, -3, false}, {"echo-bloom", 1, 1, true},    {"echo-bloom", 1, 2, true},
      {"tutorial", 1, 0, true},     {"neon-stride", 1, -99, true}, {"Tutorial", 1, -99, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.song) + " lock " + std::to_string(c.lockConfig) + " stored " + std::to_string(c.stored));
    // Rows with -99 write nothing, so without this wipe they could read an unlock left under the
    // same key.
    Settings::DeleteAll();
    game::GameConfig::IS_LOCK_SWAP_CHARACTER = c.lockConfig;
    if (c.stored != -99) Settings::SetInt(std::string("IsUnlockChar2") + c.song, c.stored);
    ads->asked = 0;
    swap->Init(SongOf(c.song));
    EXPECT_EQ(State(), c.open ? "1" : "1L");
    // A reward would unlock the row at the first touch; NoAd keeps a locked row locked for the
    // SwapCharacter step below.
    ads->outcome = Outcome::NoAd;
    swap->SelectChar2();
    EXPECT_EQ(State(), c.open ? "2" : "1L");
    EXPECT_EQ(ads->asked, c.open ? 0 : 1);
    swap->SwapCharacter();
    EXPECT_EQ(State(), c.open ? "1" : "1L") << "back to choice 1 without a check, or still asking";
  }
}

// Both failures come before the reward, so the unlock checked later can only come from the reward.
// Nothing here sets the lock, so the test needs it on by default.
TEST_F(SwapCharacterSelectTest, TheAdvertOutcomesUnlockOrTellThePlayer) {
  swap->Init(SongOf("echo-bloom"));
  ads->outcome = Outcome::NoAd;
  swap->SelectChar2();
  ads->outcome = Outcome::Skip;
  swap->SelectChar2();
  EXPECT_EQ(toasts, (std::vector<std::string>{SwapCharacterSelect::kNoAdsText, SwapCharacterSelect::kSkippedText}));
  EXPECT_EQ(State(), "1L");
  EXPECT_EQ(Settings::GetInt("IsUnlockChar2echo-bloom"), 0);

  ads->outcome = Outcome::Reward;
  swap->SelectChar2();
  EXPECT_EQ(State(), "2");
  EXPECT_EQ(Settings::GetInt("IsUnlockChar2echo-bloom"), 1);
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"SwapCharacter:Unlock:echo-bloom"});

  swap->Init(SongOf("echo-bloom"));  // a refill returns to choice 1; the unlock stays
  EXPECT_EQ(State(), "1");
  swap->SelectChar2();
  EXPECT_EQ(State(), "2");
  // The three are one NoAd, one Skip and one Reward; the touch after the refill adds none.
  EXPECT_EQ(ads->asked, 3) << "no second advert after the unlock";
}

TEST_F(SwapCharacterSelectTest, FillingASongRowReturnsItsSelectorToChoiceOne) {
  game::GameConfig::IS_LOCK_SWAP_CHARACTER = 0;
  auto* row = swap->gameObject()->AddComponent<game::SongUI>();
  row->swapCharacterSelect = swap;
  auto song = SongOf("echo-bloom");
  row->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_EQ(swap->song, song);
  swap->SelectChar2();
  EXPECT_EQ(State(), "2");
  // The same song again: a refill resets the choice even when the song has not changed.
  row->SetInfo("1", song, 0, 0, false, true, 0);
  EXPECT_EQ(State(), "1");

  auto* level = GameObject::Create("LevelController")->AddComponent<game::LevelController>();
  swap->SelectChar2();
  row->CopySwapChoiceToLevel();
  EXPECT_TRUE(level->isSwapCharacter) << "the play takes the row's choice";
  swap->SelectChar1();
  // The second copy must clear a flag that is already set, not merely leave it alone.
  row->CopySwapChoiceToLevel();
  EXPECT_FALSE(level->isSwapCharacter);
}

}  // namespace
