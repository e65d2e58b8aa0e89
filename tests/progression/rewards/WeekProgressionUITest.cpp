// The week map over a catalogue of 25 one-song weeks: the window of ten
// weeks from the current one, the lines drawn a frame after loading (detour
// lanes when the first following week is not the neighbour, none from the
// last node), the marks and selection of each refresh with the scroll it
// makes, and the clear and unlock animations.
#include "progression/rewards/WeekProgressionUI.h"

#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "tests/core/play/level/LevelFixture.h"

namespace game {
namespace {

using namespace engine;

class WeekProgressionUITest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    std::vector<SongSpec> specs;
    // Week w holds the one song "s" plus w and has the id "w" plus w, so ids in the tests map
    // straight to week numbers.
    for (int w = 0; w < 25; ++w) specs.push_back({"s" + std::to_string(w), "w" + std::to_string(w)});
    level = MakeController(Catalogue(specs));
    level->SetGameMode(GameMode::StoryMode);
  }

  // Builds the scroll view and node template by hand around a new map. The current week is set
  // first, because the window of nodes starts from it when the map loads.
  WeekProgressionUI* Map(int currentWeek) {
    level->currentWeek = currentWeek;
    GameObject* go = GameObject::CreateUI("WeekMap");
    // Kept inactive while it is put together: activating it starts the component, which needs the
    // scroll view, container and template in place.
    go->SetActive(false);
    auto* map = go->AddComponent<WeekProgressionUI>();
    GameObject* view = GameObject::CreateUI("Viewport", go->transform());
    auto* scroll = view->AddComponent<ScrollRect>();
    // The 600 is the strip width from which the node positions are worked out in the placement
    // test.
    static_cast<RectTransform*>(view->transform())->sizeDelta = Vector2(600, 300);
    GameObject* content = GameObject::CreateUI("Content", view->transform());
    scroll->viewport = static_cast<RectTransform*>(view->transform());
    scroll->content = static_cast<RectTransform*>(content->transform());
    scroll->vertical = false;
    map->scrollRect = scroll;
    map->weekContainer = content->transform();
    // The template hangs under the map, not under the content, so the container's child count is
    // the number of nodes made.
    GameObject* node = GameObject::CreateUI("Node", go->transform());
    WeekProgressionItem::BuildTemplate(*node);
    node->SetActive(false);
    map->weekItemTemplate = node->GetComponent<WeekProgressionItem>();
    go->SetActive(true);
    RunFrame();  // the map starts
    return map;
  }

  // Week numbers in node order, so comparing the lists checks both the window and its order.
  static std::vector<int> Weeks(const WeekProgressionUI& map) {
    std::vector<int> out;
    for (const auto& n : map.weekItems) out.push_back(n->week);
    return out;
  }
  // Zero points means that no line is drawn on that lane.
  static size_t PointCount(const WeekProgressionItem& node, size_t lane) {
    return node.linePaths.at(lane)->points.size();
  }

  LevelController* level = nullptr;
};

// The window ends after ten weeks or at the last week of the catalogue: from 20 only 20 to 24 are
// left, five nodes.
TEST_F(WeekProgressionUITest, ListsAtMostTenWeeksFromTheCurrentOneAndLoadsOnce) {
  struct Case {
    int current, first, last;
  };
  for (const Case& c : {Case{3, 3, 12}, Case{20, 20, 24}, Case{0, 0, 9}}) {
    WeekProgressionUI* map = Map(c.current);
    std::vector<int> want;
    for (int w = c.first; w <= c.last; ++w) want.push_back(w);
    EXPECT_EQ(Weeks(*map), want) << c.current;
    // The earlier maps of this loop still exist; the static reference follows the newest.
    EXPECT_EQ(WeekProgressionUI::ins.get(), map);
    map->LoadWeekProgression();
    EXPECT_EQ(map->weekItems.size(), want.size()) << "a second load makes no more nodes";
    EXPECT_EQ(map->weekContainer->childCount(), static_cast<int>(want.size()));
  }
}

// Weeks 23 and 24 stand half a step either side of the middle at 300. From week 20 there are five
// nodes, so the first takes the middle and the last stands four steps on.
TEST_F(WeekProgressionUITest, NodesThatFitStandWholeInTheStripsMiddleElseTheFirstStandsThere) {
  // The strip is 600 wide: two nodes fit, five do not.
  struct Case {
    int current;
    float firstX, lastX;
  };
  const float step = WeekProgressionUI::kNodeSpacing;
  for (const Case& c : {Case{23, 300 - step / 2, 300 + step / 2}, Case{20, 300, 300 + 4 * step}}) {
    WeekProgressionUI* map = Map(c.current);
    ASSERT_FALSE(map->weekItems.empty());
    EXPECT_FLOAT_EQ(map->weekItems.front()->transform()->localPosition.x, c.firstX) << c.current;
    EXPECT_FLOAT_EQ(map->weekItems.back()->transform()->localPosition.x, c.lastX) << c.current;
    auto* content = static_cast<RectTransform*>(map->weekContainer.get());
    // For two nodes the sum is 600, just the strip's width, so there is nothing to scroll; for
    // five it is 600 plus four steps, which lets the last node reach the middle too.
    EXPECT_FLOAT_EQ(content->sizeDelta.x, c.lastX + c.firstX) << "as much room after the last node as before the first";
  }
}

TEST_F(WeekProgressionUITest, LinesComeAFrameLaterOnDetourLanesWhenTheNextWeekIsNotTheNeighbour) {
  // w3 leads to w4 and w6; w5 skips to w7 and w8; w12 (the last node) leads on to w13.
  auto rel = [&](const std::string& id) -> WeekRelationship& {
    for (auto& r : level->listWeekRelationships)
      if (r.weekId == id) return r;
    throw std::runtime_error(id);
  };
  // The links are changed before the map is built, because the lines are made from them shortly
  // after it loads.
  rel("w3").nextWeeksId = {"w4", "w6"};
  rel("w5").nextWeeksId = {"w7", "w8"};
  rel("w6").nextWeeksId = {"w99", "w7"};  // a first week not on the map: no lines at all
  WeekProgressionUI* map = Map(3);
  WeekProgressionItem* w3 = map->NodeOfWeek(3);
  WeekProgressionItem* w5 = map->NodeOfWeek(5);
  ASSERT_TRUE(w3 && w5);
  EXPECT_EQ(PointCount(*w3, 0), 0u) << "not before the delayed call";
  RunFrames(2);
  // w4 is the neighbour, so its link is a straight line of two points on lane 0; w6 lies further
  // on and gets a four-point detour on lane 1.
  EXPECT_EQ(PointCount(*w3, 0), 2u);
  EXPECT_EQ(PointCount(*w3, 1), 4u);
  // Points are measured from the node itself: w6 is three nodes after w3, so the line ends three
  // steps away.
  EXPECT_FLOAT_EQ(w3->linePaths[1]->points.back().x, 3 * WeekProgressionUI::kNodeSpacing);
  // The first link of w5 already skips a node, so both go on detour lanes, w7 on lane 1 and w8 on
  // lane 2.
  EXPECT_EQ(PointCount(*w5, 0), 0u) << "lane 0 stays empty";
  EXPECT_EQ(PointCount(*w5, 1), 4u);
  EXPECT_EQ(PointCount(*w5, 2), 4u);
  // Although w7 is on the map, the missing first entry w99 stops the whole node from drawing.
  EXPECT_EQ(PointCount(*map->NodeOfWeek(6), 1), 0u);
  EXPECT_EQ(PointCount(*map->NodeOfWeek(4), 0), 2u) << "the made link to the following week";
  for (const auto& path : map->NodeOfWeek(12)->linePaths) EXPECT_TRUE(path->points.empty()) << "the last node";
  // Only the selected node's lines show.
  EXPECT_TRUE(w3->linePaths[0]->gameObject()->activeSelf());
  EXPECT_FALSE(w5->linePaths[1]->gameObject()->activeSelf());
}

TEST_F(WeekProgressionUITest, EachRefreshShowsLocksClearsAndTheSelectedWeekAndScrollsToIt) {
  level->SetWeekUnlockStatus(GameMode::StoryMode, 3, 1);
  level->SetWeekUnlockStatus(GameMode::StoryMode, 4, 1);
  level->SetWeekCompleteStatus(GameMode::StoryMode, 3, 1);
  WeekProgressionUI* map = Map(3);
  WeekProgressionItem* w3 = map->NodeOfWeek(3);
  WeekProgressionItem* w4 = map->NodeOfWeek(4);
  WeekProgressionItem* w5 = map->NodeOfWeek(5);
  // Icons are shown and hidden by their alpha, 1 for visible and 0 for hidden; the objects are not
  // switched off.
  EXPECT_EQ(w3->lockIcon->color.a, 0);
  EXPECT_EQ(w3->clearIcon->color.a, 1);
  EXPECT_EQ(w4->lockIcon->color.a, 0);
  EXPECT_EQ(w4->clearIcon->color.a, 0);
  EXPECT_EQ(w5->lockIcon->color.a, 1);
  EXPECT_TRUE(w3->isSelected);
  EXPECT_FLOAT_EQ(w3->container->localScale.x, 1.1f);
  ScrollRect* scroll = map->scrollRect.get();

  struct Case {
    int week;
    float duration, position;
  };
  // The nodes are weeks 3 to 12, and the position is the node's index over their count of ten:
  // week 5 is index 2, so 0.2, and week 12 is index 9, so 0.9. Week 40 has no node, so the strip
  // goes to 0 and nothing is selected.
  for (const Case& c : {Case{5, 0, 0.2f}, Case{12, 0.5f, 0.9f}, Case{40, 0, 0}}) {
    map->ScrollToWeek(c.week, c.duration);
    // The extra tenth of a second lets a timed scroll finish, and gives an immediate one some
    // frames to settle.
    RunSeconds(c.duration + 0.1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.position, 1e-3) << c.week;
    for (const auto& n : map->weekItems) {
      EXPECT_EQ(n->isSelected, n->week == c.week) << c.week << " node " << n->week;
      EXPECT_FLOAT_EQ(n->container->localScale.x, n->week == c.week ? 1.1f : 1.0f);
    }
  }
  // A week cleared while the map was away shows when it comes back.
  level->SetWeekCompleteStatus(GameMode::StoryMode, 4, 1);
  // Coming back refreshes the marks and selects the current week again; the last scroll had left
  // no node selected.
  map->gameObject()->SetActive(false);
  map->gameObject()->SetActive(true);
  EXPECT_EQ(w4->clearIcon->color.a, 1);
  EXPECT_TRUE(w3->isSelected);

  GameConfig::MAX_WEEK_SHOW_IN_GAME = 12;
  // Here the position is the week number over the configured maximum: 3 / 12 = 0.25, while 20 / 12
  // is held at 1.
  for (auto [current, position] : {std::pair{3, 0.25f}, std::pair{20, 1.0f}}) {
    level->currentWeek = current;
    map->ScrollToCurrent(0);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), position, 1e-3) << current;
  }
}

TEST_F(WeekProgressionUITest, TheUnlockAnimationClearsTheWeekThenOpensTheNextAndTheClearPulsesTheIcon) {
  level->SetWeekUnlockStatus(GameMode::StoryMode, 3, 1);
  level->SetWeekCompleteStatus(GameMode::StoryMode, 3, 1);
  level->SetWeekUnlockStatus(GameMode::StoryMode, 4, 1);
  WeekProgressionUI* map = Map(3);
  // The store already says that week 3 is cleared and week 4 open. Holding the reveal keeps the
  // old look through the refresh, so the animation has something to change.
  map->HoldReveal(3, 4);
  map->UpdateState();
  RunFrames(2);
  WeekProgressionItem* w3 = map->NodeOfWeek(3);
  WeekProgressionItem* w4 = map->NodeOfWeek(4);
  EXPECT_EQ(w3->clearIcon->color.a, 0) << "held until the reveal";
  EXPECT_EQ(w4->lockIcon->color.a, 1);
  // Set to the closed colour by hand, so that the open colour found at the end can only come from
  // the animation.
  w3->linePaths[0]->SetColor(WeekProgressionItem::kClosedLineColor);

  map->PlayAnimUnlockNextWeek();
  // Caught midway: the clear mark of week 3 is fading in while week 4 still shows its lock.
  RunSeconds(0.3);
  EXPECT_EQ(w3->lockIcon->color.a, 0);
  EXPECT_GT(w3->clearIcon->color.a, 0);
  EXPECT_EQ(w4->lockIcon->color.a, 1) << "the next week opens last";
  RunSeconds(0.4);
  EXPECT_EQ(w3->clearIcon->color.a, 1);
  EXPECT_EQ(w4->lockIcon->color.a, 0);
  // The selection has moved on: week 3 is back at plain size and week 4 has the larger one.
  EXPECT_FLOAT_EQ(w3->container->localScale.x, 1);
  EXPECT_FLOAT_EQ(w4->container->localScale.x, 1.1f);
  // Looks at the image of a drawn segment, so the colour is checked where it is seen.
  auto line = w3->linePaths[0]->segmentPool.usedItems.front()->GetComponent<Image>();
  EXPECT_EQ(line->color, WeekProgressionItem::kOpenLineColor);

  Transform* icon = w3->weekIcon->transform();
  map->PlayAnimClearWeek(3);
  // The icon ends at the size it began with, so the pulse shows only in the largest size met along
  // the way.
  float widest = 1;
  for (int f = 0; f < 30; ++f) {
    RunFrame();
    widest = std::max(widest, icon->localScale.x);
  }
  // Frames may fall just beside the peak, hence the wide tolerance around 1.5.
  EXPECT_NEAR(widest, 1.5f, 0.05f);
  EXPECT_FLOAT_EQ(icon->localScale.x, 1);
  map->PlayAnimClearWeek(40);  // not on the map: nothing
}

}  // namespace
}  // namespace game
