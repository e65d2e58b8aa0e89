// The result screen's bar and list keep every button and row inside their
// space and apart, however many the play leaves to show.
#include <gtest/gtest.h>

#include <set>

#include "core/play/scene/PanelLooks.h"
#include "core/results/ResultLayouts.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "ui/selection_screens/SongUI.h"

namespace game {
namespace {

using namespace engine;

// The helpers compare world rectangles, so items under different parents can be measured against
// each other. Bounds are checked with a slack of 0.01 to absorb float rounding.
class ResultLayoutsTest : public EngineTest {
 protected:
  // A screen-sized root with an area of the given size in its middle.
  GameObject* Area(Vector2 size) {
    GameObject* root = GameObject::CreateUI("Root");
    static_cast<RectTransform*>(root->transform())->sizeDelta = Vector2(720, 1280);
    GameObject* area = GameObject::CreateUI("Area", root->transform());
    static_cast<RectTransform*>(area->transform())->sizeDelta = size;
    return area;
  }
  static Rect Box(GameObject* go) { return RectGeometry::WorldRect(static_cast<RectTransform*>(go->transform())); }
  static bool Within(const Rect& outer, const Rect& r) {
    const float e = 0.01f;
    return r.x >= outer.x - e && r.xMax() <= outer.xMax() + e && r.y >= outer.y - e && r.yMax() <= outer.yMax() + e;
  }
  // Two rectangles are apart as soon as one axis separates them. Edges that merely touch count as
  // apart.
  static bool Apart(const Rect& a, const Rect& b) {
    return a.xMax() <= b.x + 0.01f || b.xMax() <= a.x + 0.01f || a.yMax() <= b.y + 0.01f || b.yMax() <= a.y + 0.01f;
  }
  static void ExpectInsideAndApart(GameObject* area, const std::vector<GameObject*>& items) {
    const Rect space = Box(area);
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_TRUE(Within(space, Box(items[i]))) << items[i]->name;
      // Starting at i + 1 checks each pair once and never an item against itself.
      for (size_t j = i + 1; j < items.size(); ++j) EXPECT_TRUE(Apart(Box(items[i]), Box(items[j]))) << i << ", " << j;
    }
  }
};

TEST_F(ResultLayoutsTest, TheBarSpreadsTheShownButtonsInOrderAndSkipsHiddenOnes) {
  // Three buttons of 160 take 480 of the 680 and fit as drawn. Five would take 800 and seven 1120,
  // so those rows must be set narrower to stay inside.
  for (int n : {1, 3, 5, 7}) {
    SCOPED_TRACE(n);
    GameObject* bar = Area({680, 124});
    auto* row = bar->AddComponent<ButtonRow>();
    std::vector<GameObject*> shown;
    for (int i = 0; i < n; ++i) {
      // One hidden sibling stands before each shown button, so the bar for 7 has 14 children. Were
      // they given room, the shown ones would no longer sit centred.
      GameObject* hidden = GameObject::CreateUI("hidden", bar->transform());
      hidden->SetActive(false);
      GameObject* b = GameObject::CreateUI("b" + std::to_string(i), bar->transform());
      static_cast<RectTransform*>(b->transform())->sizeDelta = Vector2(160, 124);
      shown.push_back(b);
    }
    row->Arrange();
    ExpectInsideAndApart(bar, shown);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LT(Box(shown[i - 1]).x, Box(shown[i]).x) << "sibling order";
    // Centred: as much room on either side.
    const Rect space = Box(bar);
    // The room left of the first button must equal the room right of the last. This relies on
    // shown being in left to right order, which the loop above has checked.
    EXPECT_NEAR(Box(shown.front()).x - space.x, space.xMax() - Box(shown.back()).xMax(), 0.01f);
    EXPECT_LE(Box(shown.front()).width, 160.01f) << "never wider than the button is drawn";
  }
}

TEST_F(ResultLayoutsTest, TheListKeepsAnyNumberOfRowsInsideItsSpace) {
  struct Case {
    int rows;
    int columns;
    // How many rows stay active, which may be fewer than were added: 23 rows in 446 keep 12, six
    // lines of two, and 4 rows in 70 keep one line of two.
    int shown;
    float height = 446;
  };
  // A list a banner leaves short takes two columns of rows it can still read,
  // and no more lines than stay that tall (a rating question over the buttons
  // leaves a 480x854 result one line).
  for (Case c : {Case{1, 1, 1}, Case{4, 1, 4}, Case{5, 2, 5}, Case{10, 2, 10}, Case{23, 2, 12}, Case{4, 2, 4, 206},
                 Case{1, 1, 1, 60}, Case{1, 1, 1, 50}, Case{4, 2, 2, 70}}) {
    SCOPED_TRACE(::testing::Message() << c.rows << " rows in " << c.height);
    GameObject* area = Area({664, c.height});
    // Made without a parent, so it is not a child of the area and takes no part in the row checks.
    GameObject* header = GameObject::CreateUI("header");
    auto* list = area->AddComponent<SongRowList>();
    list->header = Ref<GameObject>(header);
    // Arranged once before there are any rows, to see the empty list hide its header. The second
    // call below must bring it back.
    list->Arrange();
    EXPECT_FALSE(header->activeSelf()) << "no rows, no header";
    std::vector<GameObject*> rows;
    for (int i = 0; i < c.rows; ++i) {
      GameObject* go = GameObject::CreateUI("row" + std::to_string(i), area->transform());
      auto* song = go->AddComponent<SongUI>();
      song->songNameTxt = GameObject::CreateUI("name", go->transform())->AddComponent<Text>();
      song->singerTxt = GameObject::CreateUI("singer", go->transform())->AddComponent<Text>();
      song->songNameTxt->text = "A Rather Long Song Name";
      song->singerTxt->text = "hero";
      song->gNewIcon = GameObject::CreateUI("new", go->transform());
      GameObject::CreateUI("word", song->gNewIcon->transform())->AddComponent<Text>()->text = "NEW";
      song->isUnlocked = true;
      rows.push_back(go);
    }
    list->Arrange();
    EXPECT_TRUE(header->activeSelf());
    std::vector<GameObject*> shown;
    for (GameObject* r : rows)
      if (r->activeSelf()) shown.push_back(r);
    // An assert, not an expect: the loops below index shown up to c.shown and would run past its
    // end if the count were off.
    ASSERT_EQ(static_cast<int>(shown.size()), c.shown);
    for (int i = 0; i < c.shown; ++i)
      EXPECT_EQ(shown[static_cast<size_t>(i)], rows[static_cast<size_t>(i)]) << "in order";
    ExpectInsideAndApart(area, shown);
    // Counts columns as distinct left edges. The set compares floats exactly, so rows of one
    // column must share the very same x, not just a near one.
    std::set<float> lefts;
    for (GameObject* r : shown) lefts.insert(Box(r).x);
    EXPECT_EQ(static_cast<int>(lefts.size()), c.columns);
    EXPECT_LE(Box(rows.front()).height, list->rowHeight + 0.01f);
    // The bound is the smaller of the two: a list shorter than minRowHeight has to give its one
    // row the whole height, and no more can be asked of it.
    EXPECT_GE(Box(rows.front()).height, std::min(c.height, list->minRowHeight) - 0.01f) << "tall enough to read";
    // The texts stay inside their row.
    for (GameObject* r : shown) {
      auto* song = r->GetComponent<SongUI>();
      for (Text* t : {song->songNameTxt.get(), song->singerTxt.get()})
        EXPECT_TRUE(Within(Box(r), Box(t->gameObject())));
      // Measured after Arrange, with the font size it left, so the pill and its word are judged as
      // they will be drawn.
      Text* word = song->gNewIcon->GetComponentInChildren<Text>();
      EXPECT_GE(Box(song->gNewIcon.get()).height + 0.01f, word->fontSize) << "the new mark's pill holds its word";
      Text* name = song->songNameTxt.get();
      EXPECT_LE(BoldWidth(name->text, name->fontSize), Box(name->gameObject()).width)
          << "a long name is set smaller to fit";
    }
  }
}

TEST_F(ResultLayoutsTest, ASingerShowsWholeOrGivesWayToALockedRowsPrices) {
  // Two narrow columns, as a wide window's result leaves them.
  for (float width : {440.0f, 1200.0f}) {
    SCOPED_TRACE(width);
    // Four rows in two columns, so at 440 a row has at most 220 for its texts and price, and at
    // 1200 at most 600.
    GameObject* area = Area({width, 206});
    auto* list = area->AddComponent<SongRowList>();
    std::vector<SongUI*> rows;
    for (int i = 0; i < 4; ++i) {
      GameObject* go = GameObject::CreateUI("row" + std::to_string(i), area->transform());
      auto* song = go->AddComponent<SongUI>();
      song->songNameTxt = GameObject::CreateUI("name", go->transform())->AddComponent<Text>();
      song->singerTxt = GameObject::CreateUI("singer", go->transform())->AddComponent<Text>();
      song->gNewIcon = GameObject::CreateUI("new", go->transform());
      song->unlockByCoinObject = GameObject::CreateUI("coins", go->transform());
      // The other rows have the price object too, but switched off, so it is the object's active
      // state and not its presence that marks a row as sold.
      song->unlockByCoinObject->SetActive(i == 0);  // the first row is sold for coins
      song->songNameTxt->text = "First Steps";
      song->singerTxt->text = i == 0 ? "Coach Lumi" : "Rival";
      rows.push_back(song);
    }
    list->Arrange();
    for (size_t i = 0; i < rows.size(); ++i) {
      Text* singer = rows[i]->singerTxt.get();
      if (i > 0) {
        EXPECT_TRUE(singer->enabled()) << "an open row names its singer";
      }
      // A singer that is switched off needs no check. One that is on must fit its box at the size
      // chosen, so a cut name fails for the priced row as well.
      if (singer->enabled()) {
        EXPECT_LE(BoldWidth(singer->text, singer->fontSize), Box(singer->gameObject()).width + 0.01f) << i;
      }
    }
    // Expects the priced row's singer off at 440 and on at 1200.
    EXPECT_EQ(rows[0]->singerTxt->enabled(), width > 1000) << "in a narrow row the price takes the singer's line";
  }
}

TEST_F(ResultLayoutsTest, RowsSetAsideForWantOfRoomComeBackWhenTheListGrows) {
  GameObject* area = Area({664, 446});
  auto* list = area->AddComponent<SongRowList>();
  std::vector<GameObject*> rows;
  for (int i = 0; i < 5; ++i) {
    rows.push_back(GameObject::CreateUI("row" + std::to_string(i), area->transform()));
    // These rows carry a bare SongUI with no text or icon set, so Arrange also has to cope with
    // empty fields.
    rows.back()->AddComponent<SongUI>();
  }
  rows[4]->SetActive(false);  // hidden by the screen itself: the list leaves it so
  auto* rect = static_cast<RectTransform*>(area->transform());
  // The result's buttons take a rating question, then lose it again.
  for (auto [height, shown] : {std::pair{446.0f, 4}, {70.0f, 2}, {150.0f, 4}, {446.0f, 4}}) {
    SCOPED_TRACE(::testing::Message() << "height " << height);
    rect->sizeDelta.y = height;
    // The same list is arranged at each height, so it must tell the rows it set aside itself from
    // the one it found hidden. At 70 rows 2 and 3 go, and at 150 they return.
    list->Arrange();
    // The expected count never exceeds 4, so i < shown also asserts that row 4 stays off at every
    // height.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)]->activeSelf(), i < shown) << i;
  }
}

TEST_F(ResultLayoutsTest, AListLeftNoRoomShowsNoRowUntilItHasRoomAgain) {
  // Starts with a height of 0, the first case below, so the list meets having no room before it
  // has ever shown a row.
  GameObject* area = Area({520, 0});
  GameObject* header = GameObject::CreateUI("header");
  auto* list = area->AddComponent<SongRowList>();
  list->header = Ref<GameObject>(header);
  for (int i = 0; i < 2; ++i)
    GameObject::CreateUI("row" + std::to_string(i), area->transform())->AddComponent<SongUI>();
  auto* rect = static_cast<RectTransform*>(area->transform());
  // Heights a banner and a prompt over the buttons may leave, and whether rows show there.
  for (auto [height, shown] : {std::pair{0.0f, false}, {30.0f, false}, {60.0f, true}, {200.0f, true}, {10.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << "height " << height);
    rect->sizeDelta.y = height;
    list->Arrange();
    EXPECT_EQ(header->activeSelf(), shown);
    // Child 0 is the first row, as the header lies outside the area. The check is on what can be
    // seen and tapped, not on activeSelf, so the list is free in how it hides the row.
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(area->transform()->GetChild(0)->gameObject()) > 0, shown);
    EXPECT_EQ(CanvasGroup::BlocksRaycasts(area->transform()->GetChild(0)->gameObject()), shown)
        << "a hidden row takes no tap";
  }
}

}  // namespace
}  // namespace game
