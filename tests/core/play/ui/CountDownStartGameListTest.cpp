// The count-in list as the game ships it (its scene over the count-in store):
// one 280-long cell per resource, the in-use one selected, and the selected
// cell tracked whichever view the list reuses for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/resources/SelectedCustomResources.h"
#include "core/play/ui/CountDownStartGameListController.h"
#include "core/play/ui/SongOptionScenes.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/ui/selection/CellMarks.h"

namespace game {
namespace {
using namespace engine;

// Opens the real list scene over a store the test controls. Downloads and settings have to be in
// place before OpenList, because the list reads them as it opens.
class CountDownStartGameListTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A function-local static runs its initializer once per process, so the loaders are registered
    // one time however many tests use this fixture.
    static const bool loaders = (RegisterImageLoaders(), true);
    (void)loaders;
    SongOptionScenes::Register();
    // Nothing listed: neither a download nor the built-in looks.
    Store() = std::make_shared<CountDownStartGameCollection>();
  }
  void TearDown() override {
    // The store hangs off a singleton that outlives the test, so entries left in it would show up
    // in the next one.
    Store().reset();
    EngineTest::TearDown();
  }
  // Returns the singleton's own pointer by reference, which lets SetUp swap in a new collection
  // and TearDown drop it.
  static std::shared_ptr<CountDownStartGameCollection>& Store() {
    return SelectedCountDownStartGameResource::Instance().countDownStartGameCollection;
  }
  static void Download(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
      auto r = std::make_shared<CountDownStartGameResource>();
      r->id = id;
      // The name differs from the id, so a check on "Count pixel" can't pass by reading the id.
      r->Name = "Count " + id;
      Store()->collection.push_back(r);
    }
  }
  void OpenList() {
    ASSERT_TRUE(SceneManager::LoadSceneNow(SongOptionScenes::kCountInListScene));
    // One frame lets the scene's components start before the controller and its list are looked
    // up.
    RunFrame();
    controller = Object::FindObjectOfType<CountDownStartGameListController>();
    ASSERT_NE(controller, nullptr);
    list = controller->scroller.get();
    ASSERT_NE(list, nullptr);
  }
  // Null when no view shows that index at the moment, since the list keeps views only for part of
  // its data.
  CharacterSelectCell* CellAt(int index) const {
    return dynamic_cast<CharacterSelectCell*>(list->GetCellViewAtDataIndex(index));
  }

  CountDownStartGameListController* controller = nullptr;
  RecycledList* list = nullptr;
};

// One scaler sizes each canvas: a second would fight it over the scale.
TEST_F(CountDownStartGameListTest, EachSongOptionCanvasHasOneScaler) {
  for (const char* scene : {SongOptionScenes::kCountInListScene, SongOptionScenes::kSongOptionScene}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
    RunFrame();
    // `true` takes in inactive canvases too, and the check for an empty result keeps the loop from
    // passing without testing anything.
    const auto canvases = Object::FindObjectsOfType<Canvas>(true);
    ASSERT_FALSE(canvases.empty());
    for (Canvas* canvas : canvases)
      EXPECT_EQ(canvas->gameObject()->GetComponents<CanvasScaler>().size(), 1u) << canvas->gameObject()->name;
  }
}

TEST_F(CountDownStartGameListTest, ShowsEveryResourceOnTheOneInUse) {
  Download({"default-count-down-start-game", "drum", "pixel", "choir", "bell"});
  // "pixel" is the third id, hence data index 2 in the checks below. The unlock key is the prefix
  // with the id joined straight on.
  Settings::SetString("countdown-InUseCharacter", "pixel");
  Settings::SetInt("countdown-UnlockCharacterpixel", 1);
  OpenList();

  EXPECT_EQ(controller->GetItemCount(), 5);
  EXPECT_EQ(list->NumberOfCells(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(controller->GetCellViewSize(list, i), 280);
  EXPECT_EQ(controller->previewId, "pixel");
  ASSERT_NE(CellAt(2), nullptr) << "the list opens on the count-in in use";
  EXPECT_EQ(CellAt(2)->CharacterResource().Name, "Count pixel");
  // The unlocked count-in in use reads "-SU". Its neighbour "choir", which has no unlock setting,
  // reads "L--" further down.
  EXPECT_EQ(CellMarks(CellAt(2)), "-SU");
  EXPECT_EQ(controller->lastCellSelected.get(), CellAt(2));

  // Away and back: the views are reused, and the one showing "pixel" is held.
  list->set_scrollPosition(list->ScrollSize());
  RunFrame();
  list->set_scrollPosition(0);
  RunFrame();
  controller->scroller->JumpToDataIndex(2);
  RunFrame();
  CharacterSelectCell* shown = CellAt(2);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->characterModel, "pixel");
  // The controller has to hold whichever view shows index 2 now. The view selected at first may by
  // this time be showing another count-in.
  EXPECT_EQ(controller->lastCellSelected.get(), shown);
  // The neighbour is checked only if it has a view, as the jump promises just index 2.
  if (CharacterSelectCell* other = CellAt(3)) {
    EXPECT_EQ(CellMarks(other), "L--");
  }
}

TEST_F(CountDownStartGameListTest, NothingDownloadedListsTheShippedCountInAndAnEmptyStoreNone) {
  OpenList();
  // The store was empty before opening, yet one cell appears: the shipped count-in takes the place
  // of missing downloads.
  ASSERT_EQ(list->NumberOfCells(), 1);
  ASSERT_NE(CellAt(0), nullptr);
  EXPECT_EQ(CellAt(0)->characterModel, "default-count-down-start-game");
  EXPECT_NE(CellAt(0)->sprite, nullptr) << "the shipped count-in's own picture";
  EXPECT_EQ(CellMarks(CellAt(0)), "-SU");

  Store()->collection.clear();
  // The list is told to count again after the collection is emptied, and it must accept zero
  // cells.
  list->ReloadData();
  EXPECT_EQ(controller->GetItemCount(), 0);
  EXPECT_EQ(list->NumberOfCells(), 0);
}

}  // namespace
}  // namespace game
