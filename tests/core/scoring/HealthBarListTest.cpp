// The health bar list shows the bars the selected health bar holder keeps
// (the built-in list of the shipped assets); the bare custom object list
// has no collection of its own and shows nothing.
#include <gtest/gtest.h>

#include "content/resources/SelectedCustomResources.h"
#include "core/scoring/HealthBarListController.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/selection/CellMarks.h"

namespace game {
namespace {
using namespace engine;

class HealthBarListTest : public EngineTest {
 protected:
  // Builds the whole list by hand for the given controller type. The root is switched off first,
  // so the fields are filled in on an inactive object, and MakeList itself does not switch it back
  // on; the tests call Open() afterwards.
  template <class List>
  List* MakeList() {
    GameObject* root = GameObject::CreateUI("List");
    root->SetActive(false);
    auto* view = GameObject::CreateUI("Scroller", root->transform());
    // Gives the viewport a real area of 400 by 600 for the list to lay its cells out in.
    dynamic_cast<RectTransform*>(view->transform())->sizeDelta = {400, 600};
    auto* content = GameObject::CreateUI("Content", view->transform());
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = dynamic_cast<RectTransform*>(content->transform());
    scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
    list = view->AddComponent<RecycledList>();
    list->scrollRect = scroll;
    // The cell is a template standing outside the list and kept inactive; the controller receives
    // it as cellView.
    auto* cellGo = GameObject::CreateUI("Cell");
    cellGo->SetActive(false);
    auto* cell = cellGo->AddComponent<CustomObjectSelectCell>();
    cell->gLock = GameObject::CreateUI("Lock", cellGo->transform());
    cell->gSelect = GameObject::CreateUI("Select", cellGo->transform());
    cell->gInUse = GameObject::CreateUI("InUse", cellGo->transform());
    List* controller = root->AddComponent<List>();
    // This prefix starts the settings key as well: the id in use is stored under
    // "healthbar-InUseCharacter".
    controller->selectId = "healthbar-";
    controller->listSpriteDefault = {"stripe-health-bar"};
    controller->scroller = list;
    controller->cellView = cell;
    return controller;
  }
  // The cast gives null for a view that is not a CharacterSelectCell.
  CharacterSelectCell* CellAt(int index) const {
    return dynamic_cast<CharacterSelectCell*>(list->GetCellViewAtDataIndex(index));
  }
  // Set by MakeList and null before it; a second call would point it at the new list.
  RecycledList* list = nullptr;
};

TEST_F(HealthBarListTest, ShowsTheHoldersBarsWithTheirMarks) {
  // Stored before the list opens, so the marks are worked out with this id in place.
  Settings::SetString("healthbar-InUseCharacter", "MOSS-health-bar");
  auto* bars = MakeList<HealthBarListController>();
  bars->Open();
  RunFrame();
  // The bar every player owns first, then the two to unlock.
  ASSERT_EQ(bars->GetItemCount(), 3);
  EXPECT_EQ(bars->objectCollection, SelectedHealthBarResource::Instance().healthBarCollection);
  ASSERT_NE(CellAt(1), nullptr);
  EXPECT_EQ(CellAt(0)->characterModel, "default-health-bar");
  EXPECT_EQ(CellAt(1)->characterModel, "stripe-health-bar");
  EXPECT_EQ(CellAt(2)->CharacterResource().Name, "Moss");
  EXPECT_EQ(CellMarks(CellAt(1)), "---") << "the default is stored as unlocked";
  EXPECT_EQ(CellMarks(CellAt(2)), "L--") << "the stored id differs in letter case: not the one in use";
}

TEST_F(HealthBarListTest, ABareCustomObjectListShowsNothing) {
  auto* bare = MakeList<CustomObjectListController>();
  // Has to exist before Open(), or the error logged there would not be captured.
  LogCapture log;
  bare->Open();
  RunFrame();
  EXPECT_EQ(bare->GetItemCount(), 0);
  EXPECT_EQ(list->NumberOfCells(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no collection of its own"));
}

}  // namespace
}  // namespace game
