#include <gtest/gtest.h>

#include <set>

#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

struct RowView : public CopyableComponent<RowView, RecycledCellView> {
  std::string shown;
  int refreshes = 0;
  void RefreshCellView() override { ++refreshes; }
};

// 50 rows of 100 with 10 between; a list 300 high.
struct Source : public CopyableComponent<Source, Behaviour>, IRecycledListDataSource {
  RowView* rowTemplate = nullptr;
  int count = 50;
  int made = 0;
  int GetNumberOfCells(RecycledList*) override { return count; }
  float GetCellViewSize(RecycledList*, int) override { return 100; }
  RecycledCellView* GetCellView(RecycledList* list, int dataIndex, int) override {
    auto* v = static_cast<RowView*>(list->GetCellView(rowTemplate));
    v->shown = "row " + std::to_string(dataIndex);
    ++made;
    return v;
  }
};

class RecycledListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* view = GameObject::CreateUI("Scroller");
    dynamic_cast<RectTransform*>(view->transform())->sizeDelta = {400, 300};
    auto* content = GameObject::CreateUI("Content", view->transform());
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = dynamic_cast<RectTransform*>(content->transform());
    scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
    list = view->AddComponent<RecycledList>();
    list->scrollRect = scroll;
    list->spacing = 10;
    list->lookAhead = 50;
    auto* tmplGo = GameObject::CreateUI("Row");
    tmplGo->SetActive(false);
    rowTemplate = tmplGo->AddComponent<RowView>();
    source = view->AddComponent<Source>();
    source->rowTemplate = rowTemplate;
    list->set_Delegate(source);
  }
  std::set<int> Shown() const {
    std::set<int> s;
    for (auto* v : list->ActiveCellViews()) s.insert(v->dataIndex);
    return s;
  }
  ScrollRect* scroll = nullptr;
  RecycledList* list = nullptr;
  RowView* rowTemplate = nullptr;
  Source* source = nullptr;
};

TEST_F(RecycledListTest, ShowsOnlyVisibleCellsAndReusesViews) {
  RunFrame();  // a source set before the first update loads then
  EXPECT_EQ(list->NumberOfCells(), 50);
  EXPECT_FLOAT_EQ(list->ScrollSize(), 50 * 100 + 49 * 10 - 300);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2, 3}));  // 0..350 with the look-ahead (row 3 starts at 330)
  auto* first = list->GetCellViewAtDataIndex(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(static_cast<RowView*>(first)->shown, "row 1");
  auto* rt = dynamic_cast<RectTransform*>(first->transform());
  EXPECT_FLOAT_EQ(rt->anchoredPosition.y, -110);
  EXPECT_FLOAT_EQ(rt->sizeDelta.y, 100);

  std::set<const RecycledCellView*> views;
  for (int step = 0; step < 40; ++step) {
    list->set_scrollPosition(static_cast<float>(step) * 97);
    for (auto* v : list->ActiveCellViews()) views.insert(v);
    EXPECT_LE(list->ActiveCellViews().size(), 5u);
  }
  EXPECT_LE(views.size(), 6u);  // a handful of views served every row
  EXPECT_GT(source->made, 30);
  EXPECT_FALSE(rowTemplate->gameObject()->activeSelf());  // the template itself is never used
  for (auto* v : list->ActiveCellViews()) {
    EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_EQ(static_cast<RowView*>(v)->shown, "row " + std::to_string(v->dataIndex));
  }
  EXPECT_GE(list->recycledCount(), 1u);
}

TEST_F(RecycledListTest, JumpsImmediatelyAndAnimated) {
  list->ReloadData();
  list->JumpToDataIndex(20);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 20 * 110 - 10);  // spacing in front counted
  EXPECT_EQ(list->firstVisibleIndex(), 19);                // the gap's edge touches row 19
  list->JumpToDataIndex(20, 0, 0, false);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 2200);
  EXPECT_EQ(list->firstVisibleIndex(), 20);
  EXPECT_TRUE(Shown().count(20));
  list->JumpToDataIndex(49);
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->ScrollSize());

  SetFrameStep(0.1);
  std::vector<bool> scrolling;
  list->scrollingChanged.Add([&](RecycledList*, bool on) { scrolling.push_back(on); });
  bool done = false;
  list->JumpToDataIndex(0, 0, 0, true, RecycledList::TweenType::linear, 0.5f, [&] { done = true; });
  RunFrames(2);
  EXPECT_TRUE(list->isTweening());
  EXPECT_NEAR(list->scrollPosition(), list->ScrollSize() * 0.6f, 1.0f);
  RunFrames(4);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
  EXPECT_EQ(scrolling, (std::vector<bool>{true, false}));
  EXPECT_EQ(list->StartDataIndex(), 0);
}

// A finger's drag or fling moves the view through the scroll rect: the list
// says it started, and stopped only once the view rests without speed.
TEST_F(RecycledListTest, ScrollRectMovesRaiseScrollingEvents) {
  RunFrame();
  std::vector<bool> scrolling;
  list->scrollingChanged.Add([&](RecycledList*, bool on) { scrolling.push_back(on); });
  RunFrames(2);
  EXPECT_TRUE(scrolling.empty());  // at rest: nothing said
  scroll->content->anchoredPosition = {0, 1200};
  scroll->velocity = {0, 50};  // still gliding
  RunFrame();
  EXPECT_EQ(scrolling, (std::vector<bool>{true}));
  EXPECT_EQ(list->StartDataIndex(), 10);
  scroll->velocity = {};
  RunFrames(2);
  EXPECT_EQ(scrolling, (std::vector<bool>{true, false}));
  RunFrames(2);
  EXPECT_EQ(scrolling.size(), 2u);
}

TEST_F(RecycledListTest, ReloadKeepsFactorAndRefreshesActiveViews) {
  list->ReloadData(0.5f);
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->ScrollSize() * 0.5f);
  list->RefreshActiveCellViews();
  for (auto* v : list->ActiveCellViews()) EXPECT_EQ(static_cast<RowView*>(v)->refreshes, 1);

  source->count = 2;  // fewer rows than fit: nothing to scroll
  list->ReloadData(1);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1}));
  source->count = 0;
  list->ReloadData();
  EXPECT_TRUE(list->ActiveCellViews().empty());
  EXPECT_EQ(list->StartDataIndex(), -1);

  list->ClearRecycled();
  RunFrame();
  EXPECT_EQ(list->recycledCount(), 0u);
}

// A resized window reshapes the view: the list starts at a whole row again,
// inside its new end, with the rows the view now reaches made.
TEST_F(RecycledListTest, ResizedViewStartsAtAWholeRow) {
  struct Case {
    float scrolled, height, wanted;
  };
  const Case cases[] = {
      {0, 150, 0},         // at rest at its start: stays there
      {1130, 150, 1090},   // row 10 (1100..1200) hidden by 30: it starts the view, its spacing in front shown
      {1180, 150, 1200},   // hidden past its middle: row 11 starts the view
      {1205, 150, 1200},   // in the gap before row 11
      {5190, 150, 5160},   // at the end of a taller view, row 47 hidden by 20: the shorter one scrolls on further
      {5190, 600, 4830},   // past the end of a taller view: the last whole row's start inside it
      {4500, 1000, 4390},  // near the end of a taller one: the last whole start inside the end
  };
  auto* view = dynamic_cast<RectTransform*>(scroll->transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scrolled) + " scrolled, the view made " + std::to_string(c.height));
    view->sizeDelta = {400, 300};
    list->ReloadData();
    RunFrame();
    scroll->content->anchoredPosition.y = c.scrolled;  // the player's own scrolling
    RunFrame();
    ASSERT_FLOAT_EQ(list->scrollPosition(), c.scrolled);
    view->sizeDelta = {400, c.height};
    RunFrame();
    EXPECT_FLOAT_EQ(list->scrollPosition(), c.wanted);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, c.wanted);
    EXPECT_LE(list->scrollPosition(), list->ScrollSize());
    const auto [first, last] = std::pair(list->StartDataIndex(), list->EndDataIndex());
    EXPECT_LE(first * 110, c.wanted);
    EXPECT_GE(last * 110 + 100, std::min(c.wanted + c.height, 5490.0f));  // the view's foot reached
  }
  // Scrolled by the player after it, the list is left where he leaves it.
  scroll->content->anchoredPosition.y = 1130;
  RunFrames(2);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 1130);
}

TEST_F(RecycledListTest, DraggingTheContentScrollsTheList) {
  list->ReloadData();
  scroll->content->anchoredPosition.y = 1100;  // as a drag moves it
  RunFrame();
  EXPECT_FLOAT_EQ(list->scrollPosition(), 1100);
  EXPECT_TRUE(Shown().count(10));
  EXPECT_FALSE(Shown().count(0));
}

TEST_F(RecycledListTest, DestroyedSourceIsNone) {
  list->ReloadData();
  Object::DestroyImmediate(source);
  EXPECT_EQ(list->Delegate(), nullptr);
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 0);
}

}  // namespace

namespace {

TEST_F(RecycledListTest, CopyUsesItsOwnSourceAndViews) {
  list->ReloadData();
  auto* copyGo = Object::Instantiate(list->gameObject());
  auto* copy = copyGo->GetComponent<RecycledList>();
  EXPECT_EQ(copy->Delegate(), static_cast<IRecycledListDataSource*>(copyGo->GetComponent<Source>()));
  EXPECT_EQ(copy->scrollRect.get(), copyGo->GetComponent<ScrollRect>());
  EXPECT_TRUE(copy->ActiveCellViews().empty());
  RunFrame();  // reloads on its first update
  EXPECT_EQ(copy->NumberOfCells(), 50);
  EXPECT_FALSE(copy->ActiveCellViews().empty());
  // The rows copied along with the content were taken into the copy's pool:
  // every row object showing there is one the copy placed.
  Transform* content = copy->scrollRect->content.get();
  int showing = 0;
  for (int i = 0; i < content->childCount(); ++i)
    if (content->GetChild(i)->gameObject()->activeSelf()) ++showing;
  EXPECT_EQ(showing, static_cast<int>(copy->ActiveCellViews().size()));
  EXPECT_EQ(content->childCount(), static_cast<int>(list->ActiveCellViews().size()));  // no new rows were needed
}

}  // namespace

namespace {

// A source that reloads its list from inside a fill, as a data change can.
struct ReloadingSource : Source {
  bool reloadOnce = true;
  RecycledCellView* GetCellView(RecycledList* list, int dataIndex, int cellIndex) override {
    if (reloadOnce) {
      reloadOnce = false;
      count = 3;
      list->ReloadData();
    }
    return Source::GetCellView(list, dataIndex, cellIndex);
  }
};

TEST_F(RecycledListTest, ReloadAskedDuringAFillWaitsForTheNextUpdate) {
  auto* src = list->gameObject()->AddComponent<ReloadingSource>();
  src->rowTemplate = rowTemplate;
  list->set_Delegate(src);
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 50);  // the running reload finished first
  RunFrame();
  EXPECT_EQ(list->NumberOfCells(), 3);
  EXPECT_EQ(Shown(), (std::set<int>{0, 1, 2}));
}

}  // namespace
