// The road map as the game reads and shows it: which challenges are passed
// and locked from the stored flags, the links cut at load, and the tree the
// challenge screen builds with each item's lock and place in its row.
#include <gtest/gtest.h>

#include <tuple>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "online/play/MatchRecorder.h"
#include "progression/achievements/AchievementScreens.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/ChallengeController.h"
#include "progression/challenges/ChallengeRoadMap.h"

namespace game {
namespace {

ChallengeAchievementPtr Goal(const std::string& id) {
  auto goal = engine::CreateInstance<ChallengeAchievement>();
  goal->id = id;
  return goal;
}

class ChallengeRoadMapTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    engine::EngineTest::SetUp();
    ASSERT_TRUE(engine::Settings::Open(dataDir() + "/settings.db"));
  }
  void TearDown() override {
    engine::Settings::Close();
    engine::EngineTest::TearDown();
  }
  // Challenges of one goal each ("<id>-goal"), made by id as the map names them.
  ChallengePtr Make(const std::string& path) {
    ChallengePtr c = path == "challenges/quiet" ? ChallengePtr(engine::CreateInstance<EmptyChallenge>())
                                                : ChallengePtr(engine::CreateInstance<GeneralChallenge>());
    c->id = path.substr(path.find('/') + 1);
    c->challengeAchievements = {Goal(c->id + "-goal")};
    made[c->id] = c;
    return c;
  }
  std::shared_ptr<ChallengeRoadMap> Read(const std::string& json, std::vector<std::string>* errors) {
    return ChallengeRoadMap::Read(
        json, "test", [this](const std::string& p) { return Make(p); }, errors);
  }
  static void Pass(const std::string& challenge) {
    ApplicationStorageRegistry::Instance().ChallengeProgress().SetGotOver(challenge, challenge + "-goal");
  }
  std::map<std::string, ChallengePtr> made;
};

TEST_F(ChallengeRoadMapTest, PassedAndLockedFollowTheStoredFlags) {
  struct Case {
    const char* name;
    std::vector<std::string> goals;
    std::vector<std::string> passedGoals;
    int unlockAll;  // stored "UnlockAllChallengeKey"; -1: absent
    bool canPlay;
    bool passed, locked;
  };
  const Case cases[] = {
      {"no goals", {}, {}, -1, false, false, true},
      {"no goals, unlock-all 1", {}, {}, 1, false, true, false},
      {"no goals, unlock-all 2", {}, {}, 2, false, false, true},
      {"one of two passed", {"a", "b"}, {"b"}, -1, false, true, false},
      {"none passed but playable", {"a", "b"}, {}, -1, true, false, false},
      {"passed by another challenge only", {"a"}, {}, 0, false, false, true},
  };
  for (const Case& c : cases) {
    engine::Settings::DeleteAll();
    auto challenge = engine::CreateInstance<GeneralChallenge>();
    challenge->id = "c";
    for (const auto& g : c.goals) challenge->challengeAchievements.push_back(Goal(g));
    for (const auto& g : c.passedGoals) ApplicationStorageRegistry::Instance().ChallengeProgress().SetGotOver("c", g);
    ApplicationStorageRegistry::Instance().ChallengeProgress().SetGotOver("other", "a");
    if (c.unlockAll >= 0) engine::Settings::SetInt("UnlockAllChallengeKey", c.unlockAll);
    challenge->CanPlay = c.canPlay;
    EXPECT_EQ(challenge->IsGotOver(), c.passed) << c.name;
    EXPECT_EQ(challenge->Locked(), c.locked) << c.name;
  }
}

TEST_F(ChallengeRoadMapTest, OnlyAPlayOfTheSelectedGoalPassesAndNeverAnEmptyChallenge) {
  auto general = Make("challenges/trail");
  auto empty = Make("challenges/quiet");
  // A goal without conditions is met by any finished play.
  FinishedSongActivity finished(std::make_shared<MatchRecorder>());
  general->SelectForPlay(general->challengeAchievements[0]);
  EXPECT_TRUE(general->IsMet(finished));
  EXPECT_TRUE(general->IsGotOver());
  empty->SelectForPlay(empty->challengeAchievements[0]);
  EXPECT_FALSE(empty->IsMet(finished));
  EXPECT_FALSE(empty->IsGotOver());
  // A goal passed by an advertisement passes the empty one too.
  empty->challengeAchievements[0]->MarkGotOverByAds("quiet");
  EXPECT_TRUE(empty->IsGotOver());
}

TEST_F(ChallengeRoadMapTest, ReadingCutsLoopsAndUnknownLinksAndKeepsANodeReachedTwice) {
  std::vector<std::string> errors;
  auto map = Read(R"({"start": "start", "challenges": [
      {"path": "challenges/start", "next": ["a", "b", "c"]},
      {"path": "challenges/a", "next": ["d", "nowhere"]},
      {"path": "challenges/b", "next": ["d"]},
      {"path": "challenges/c", "next": []},
      {"path": "challenges/d", "next": ["a", "start"]}]})",
                  &errors);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->StartChallenge(), made["start"]);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("\"a\" leads to \"nowhere\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("from \"d\" back to \"a\""), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("from \"d\" back to \"start\""), std::string::npos) << errors[2];
  EXPECT_TRUE(made["d"]->NextChallenges().empty());
  EXPECT_EQ(made["a"]->NextChallenges(), std::vector<ChallengePtr>{made["d"]});
  EXPECT_EQ(made["b"]->NextChallenges(), std::vector<ChallengePtr>{made["d"]});
  EXPECT_FALSE(made["c"]->HasNextChallenge());

  // A loop the start never reaches is cut as well, and a map without its
  // start keeps no links: either would hold its challenges alive for good.
  made.clear();
  ASSERT_TRUE(Read(R"({"start": "s", "challenges": [{"path": "challenges/s"},
      {"path": "challenges/x", "next": ["y"]}, {"path": "challenges/y", "next": ["x"]}]})",
                   &errors));
  EXPECT_TRUE(made["y"]->NextChallenges().empty() || made["x"]->NextChallenges().empty());
  made.clear();
  EXPECT_FALSE(Read(R"({"start": "none", "challenges": [
      {"path": "challenges/x", "next": ["y"]}, {"path": "challenges/y", "next": ["x"]}]})",
                    &errors));
  EXPECT_FALSE(made["x"]->HasNextChallenge());
  EXPECT_FALSE(made["y"]->HasNextChallenge());

  EXPECT_FALSE(Read(R"({"start": "x", "challenges": [{"path": "challenges/a"}]})", &errors));
  EXPECT_FALSE(Read("[1]", &errors));
}

TEST_F(ChallengeRoadMapTest, TheScreenBuildsOneItemPerPathWithItsOwnLock) {
  auto map = Read(R"({"start": "start", "challenges": [
      {"path": "challenges/start", "next": ["a", "b", "c"]},
      {"path": "challenges/a", "next": ["d"]},
      {"path": "challenges/b", "next": ["d"]},
      {"path": "challenges/c"},
      {"path": "challenges/d"}]})",
                  nullptr);
  ASSERT_TRUE(map);
  Pass("start");
  Pass("a");
  ChallengeController* screen = nullptr;
  BuildScene("Map", [&] {
    engine::GameObject* area = engine::GameObject::CreateUI("Area");
    screen = AchievementScreens::BuildChallengeMapScreen(area->transform(), "", nullptr);
    screen->challengeRoadMap = map;
  });
  screen->Show();
  RunFrame();
  struct Seen {
    std::string id;
    bool locked;
    bool left, right, bottom;
  };
  std::vector<Seen> seen;
  for (const auto& ref : screen->items) {
    ChallengeItemController* item = ref.get();
    ASSERT_TRUE(item);
    seen.push_back({item->Id(), item->lockObject->activeSelf(), item->left->color.a == 1.0f,
                    item->right->color.a == 1.0f, item->bottom->activeSelf()});
  }
  // Depth first: a's branch before b's; d once under a (passed: open) and once under b (not passed: locked).
  const std::vector<std::tuple<std::string, bool, bool, bool, bool>> want = {
      {"start", false, false, false, true}, {"a", false, false, true, true},  {"d", false, false, false, false},
      {"b", false, true, true, true},       {"d", true, false, false, false}, {"c", false, true, false, false}};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    const auto& [id, locked, left, right, bottom] = want[i];
    EXPECT_EQ(seen[i].id, id) << i;
    EXPECT_EQ(seen[i].locked, locked) << id << " " << i;
    EXPECT_EQ(seen[i].left, left) << id << " " << i;
    EXPECT_EQ(seen[i].right, right) << id << " " << i;
    EXPECT_EQ(seen[i].bottom, bottom) << id << " " << i;
  }
  // The map's last walk wins: d was last reached from the locked b.
  EXPECT_FALSE(made["d"]->CanPlay);
  EXPECT_EQ(screen->items[1]->left->color.a, ChallengeItemController::kHiddenAlpha);
  // Each item shows its goal as a tile.
  EXPECT_TRUE(screen->items[0]->challengeAchievementContainer->Find("TaskItem:start-goal"));
  // A goal tapped on a copy of d opens the panel with that copy's lock.
  ChallengeAchievementDetail* panel = screen->challengeAchievementDetail.get();
  ASSERT_TRUE(panel);
  for (const size_t i : {size_t{2}, size_t{4}}) {
    ChallengeItemController* copy = screen->items[i].get();
    copy->OnGoalTapped(copy->challenge->challengeAchievements[0]);
    EXPECT_EQ(panel->challenge, made["d"]) << i;
    EXPECT_EQ(panel->locked, i == 4) << i;
  }
}

TEST_F(ChallengeRoadMapTest, BackFromAPlayTheMapScrollsToWhereItsTaskWasTapped) {
  auto map = Read(R"({"start": "start", "challenges": [{"path": "challenges/start", "next": ["a"]},
      {"path": "challenges/a", "next": ["b"]}, {"path": "challenges/b"}]})",
                  nullptr);
  auto open = [&] {
    ChallengeController* screen = nullptr;
    BuildScene("Map", [&] {
      engine::GameObject* area = engine::GameObject::CreateUI("Area");
      screen = AchievementScreens::BuildChallengeMapScreen(area->transform(), "", nullptr);
      screen->challengeRoadMap = map;
      screen->rowHeight = 1500;  // taller than any screen: the map scrolls
    });
    screen->Show();
    RunFrame();
    return screen;
  };
  ChallengeController* first = open();
  engine::ScrollRect* scroll = first->scrollContainer.get();
  const float top = scroll->verticalNormalizedPosition();
  // Before any challenge play the map stays where the layout puts it.
  RunFrames(70);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), top);
  scroll->set_verticalNormalizedPosition(0.35f);
  // The player taps b's task: the map keeps its scroll, the panel opens on it.
  ChallengeItemController* b = first->items.back().get();
  b->OnGoalTapped(b->challenge->challengeAchievements[0]);
  EXPECT_FLOAT_EQ(BaseChallenge::VerticalMapScrollValue(), 0.35f);
  EXPECT_EQ(first->challengeAchievementDetail->challenge, made["b"]);
  made["b"]->SelectForPlay(made["b"]->challengeAchievements[0]);
  ChallengeController* again = open();
  EXPECT_GT(again->scrollContainer->verticalNormalizedPosition(), 0.9f) << "it scrolls, it does not jump";
  RunFrames(70);  // the scroll takes a second
  EXPECT_NEAR(again->scrollContainer->verticalNormalizedPosition(), 0.35f, 0.01f);
}

}  // namespace
}  // namespace game
