/*
 * Checks that played intros are remembered as integers in Settings, under "gameintro-" followed by
 * the url exactly as written, letter case included.
 */
#include <gtest/gtest.h>

#include "content/storage/GameIntroStorage.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::Settings;

struct Intro {
  std::string url;
  int startTime = 0;
  int endTime = 0;
};

class GameIntroStorageTest : public engine::EngineTest {
 protected:
  GameIntroStorage store;
};

TEST_F(GameIntroStorageTest, MarkStoresOneUnderTheUrlKey) {
  Intro a{"https://cdn/intro.mp4"}, same{"https://cdn/intro.mp4"}, upper{"https://cdn/INTRO.mp4"};
  EXPECT_FALSE(store.HasPlayed(a));
  store.MarkPlayed(a, 7);
  EXPECT_EQ(Settings::GetInt("gameintro-https://cdn/intro.mp4"), 1);
  EXPECT_TRUE(store.HasPlayed(same));
  EXPECT_FALSE(store.HasPlayed(upper));
  // An empty url is accepted like another one and lands under the bare prefix.
  store.MarkPlayed(Intro{""}, 0);
  EXPECT_EQ(Settings::GetInt("gameintro-"), 1);
  EXPECT_TRUE(store.CollectBackupData().empty());
}

TEST_F(GameIntroStorageTest, AnyNonZeroCountsAsPlayed) {
  struct Case {
    int stored;
    bool played;
  } cases[] = {{2, true}, {-1, true}, {0, false}};
  // 2 and -1 read as played, so the test is for non-zero, not for 1.
  for (auto c : cases) {
    Settings::SetInt("gameintro-u", c.stored);
    EXPECT_EQ(store.HasPlayed(std::string("u")), c.played) << c.stored;
  }
  // DeleteValue takes the whole key, prefix included, while HasPlayed takes the bare url.
  store.DeleteValue("gameintro-u");
  EXPECT_FALSE(store.HasPlayed(std::string("u")));
}

}  // namespace
}  // namespace game
