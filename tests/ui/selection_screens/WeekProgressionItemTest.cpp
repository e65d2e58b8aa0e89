// A week node from its template: the marks shown by their alpha, the icon
// fitted to its sprite, the lines on straight and detour lanes coloured by
// the next week's lock, and the selection scale of a recycled cell.
#include "ui/selection_screens/WeekProgressionItem.h"

#include <gtest/gtest.h>

#include "engine/image/Texture2D.h"
#include "tests/core/play/level/LevelFixture.h"

namespace game {
namespace {

using namespace engine;

// Each test builds nodes under one strip object with the real template builder, feeds them through
// SetInfo and reads the resulting components directly. The line test draws from one node to
// another and compares a lane's points and segment colour with the places the nodes were given.
// The selection test changes a field by hand and needs a refresh before the view shows it. Nodes
// are children of the strip, so their local places can be compared with each other.
class WeekProgressionItemTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    parent_ = GameObject::CreateUI("Strip");
  }
  // BuildTemplate has to run before the lookup at the end, since the object is created bare and
  // gets its WeekProgressionItem there. Nodes differ only in x, so the length of a line between
  // two of them is the difference of their x values.
  WeekProgressionItem* Node(const std::string& name, float x) {
    GameObject* go = GameObject::CreateUI(name, parent_->transform());
    WeekProgressionItem::BuildTemplate(*go);
    WeekProgressionItem::PlaceAt(go->transform(), Vector3(x, 0, 0));
    return go->GetComponent<WeekProgressionItem>();
  }
  static std::vector<Vector3> Points(const WeekProgressionItem& node, size_t lane) {
    return node.linePaths.at(lane)->points;
  }
  // Call this only for a lane that has been drawn, because front() needs at least one used
  // segment.
  static Color LineColor(const WeekProgressionItem& node, size_t lane) {
    return node.linePaths.at(lane)->segmentPool.usedItems.front()->GetComponent<Image>()->color;
  }
  GameObject* parent_ = nullptr;
};

TEST_F(WeekProgressionItemTest, MarksFollowTheFlagsAndTheIconTakesItsSpritesShape) {
  WeekProgressionItem* node = Node("Node", 0);
  struct Case {
    bool unlocked, cleared;
    float lockAlpha, clearAlpha;
  };
  // One node goes through all the cases, so each pass must also undo the last: the lock mark goes
  // to 1 in the second case and has to return to 0 in the third.
  for (const Case& c : {Case{true, false, 0, 0}, Case{false, false, 1, 0}, Case{true, true, 0, 1}}) {
    node->SetInfo(4, "w4", nullptr, "Week four", c.unlocked, c.cleared);
    EXPECT_EQ(node->lockIcon->color.a, c.lockAlpha) << c.unlocked << c.cleared;
    EXPECT_EQ(node->clearIcon->color.a, c.clearAlpha) << c.unlocked << c.cleared;
  }
  EXPECT_EQ(node->week, 4);
  EXPECT_EQ(node->weekId, "w4");
  EXPECT_EQ(node->weekName->text, "Week four");

  auto* icon = static_cast<RectTransform*>(node->weekIcon->transform());
  // This is the box the icon is fitted into. The 200 by 100 sprite further down has a ratio of 2,
  // so the width stays 80 and the height becomes 80 / 2 = 40.
  icon->sizeDelta = Vector2(80, 80);
  node->SetInfo(4, "w4", nullptr, "", true, false);
  EXPECT_EQ(icon->sizeDelta, Vector2(80, 80)) << "no sprite keeps the size";
  EXPECT_FALSE(node->weekIcon->enabled()) << "and shows no blank plate";
  WeekInfo record;
  record.week = 7;
  record.weekId = "w7";
  record.weekName = "Seven";
  record.iconOP = Sprite::Create(std::make_shared<Texture2D>(200, 100), Rect(0, 0, 200, 100), Vector2(0.5f, 0.5f));
  // The other icon is square, so picking it by mistake would also show as a height of 80.
  record.iconMyPlayer = Sprite::Create(std::make_shared<Texture2D>(10, 10), Rect(0, 0, 10, 10), Vector2(0.5f, 0.5f));
  node->SetInfo(record, true, false);
  EXPECT_EQ(node->weekIcon->sprite, record.iconOP) << "the node shows the opponent's icon";
  EXPECT_TRUE(node->weekIcon->enabled());
  EXPECT_FLOAT_EQ(icon->sizeDelta.x, 80);
  EXPECT_FLOAT_EQ(icon->sizeDelta.y, 40);
  EXPECT_EQ(node->weekInfo.weekId, "w7");
}

TEST_F(WeekProgressionItemTest, LinesRunStraightOnLaneZeroAndThroughBothBendsOnADetourLane) {
  LevelController* level = ThreeWeeks();
  level->SetGameMode(GameMode::StoryMode);
  level->SetWeekUnlockStatus(GameMode::StoryMode, 1, 1);
  level->SetWeekUnlockStatus(GameMode::StoryMode, 2, 0);
  WeekProgressionItem* from = Node("From", 0);
  WeekProgressionItem* open = Node("Open", 240);
  WeekProgressionItem* closed = Node("Closed", 480);
  // The flags agree with the level's stored status, week 1 open and week 2 closed, so the colours
  // below hold whichever of the two is read.
  open->SetInfo(1, "wb", nullptr, "", true, false);
  closed->SetInfo(2, "wc", nullptr, "", false, false);

  from->DrawLine(*open, 0);
  EXPECT_EQ(Points(*from, 0), (std::vector<Vector3>{Vector3(0, 0, 0), Vector3(240, 0, 0)}));
  EXPECT_EQ(LineColor(*from, 0), WeekProgressionItem::kOpenLineColor);

  from->DrawLine(*closed, 2);
  const Vector3 bend = from->points[2]->transform()->localPosition;
  // A zero bend would fold the detour onto the straight line and make the next check meaningless.
  // The second bend is the first one moved by the distance to the target, 480.
  ASSERT_NE(bend, Vector3());
  EXPECT_EQ(Points(*from, 2), (std::vector<Vector3>{Vector3(), bend, bend + Vector3(480, 0, 0), Vector3(480, 0, 0)}));
  EXPECT_EQ(LineColor(*from, 2), WeekProgressionItem::kClosedLineColor);
  EXPECT_TRUE(Points(*from, 1).empty());

  // The distance form draws the same shape to a point on the right, without clearing first.
  from->DrawLine(100, 0, false);
  // Lane 0 still holds its two points from the first draw, as drawing lane 2 did not clear it, and
  // two more are appended.
  EXPECT_EQ(Points(*from, 0).size(), 4u);
  EXPECT_EQ(Points(*from, 0).back(), Vector3(100, 0, 0));
  EXPECT_EQ(LineColor(*from, 0), WeekProgressionItem::kClosedLineColor);
  from->DisableAllLine();
  for (size_t lane = 0; lane < from->linePaths.size(); ++lane) EXPECT_TRUE(Points(*from, lane).empty());
}

TEST_F(WeekProgressionItemTest, ARecycledCellShowsItsSelectionAndATapOutsideTheModListDoesNothing) {
  WeekProgressionItem* node = Node("Node", 0);
  node->isSelected = true;
  node->RefreshCellView();
  EXPECT_FLOAT_EQ(node->container->localScale.x, 1.1f);
  EXPECT_TRUE(node->border->activeSelf());
  node->isSelected = false;
  // The second refresh must take back both the scale and the border, or a reused cell would keep
  // the look of the week it showed before.
  node->RefreshCellView();
  EXPECT_FLOAT_EQ(node->container->localScale.x, 1.0f);
  EXPECT_FALSE(node->border->activeSelf());
  EXPECT_FLOAT_EQ(node->transform()->localScale.x, 1.0f) << "only the face scales";
  EXPECT_TRUE(node->button->Press());
}

}  // namespace
}  // namespace game
