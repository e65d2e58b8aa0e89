/*
 * Checks the touch effect list from opening to selection: which entry it scrolls to, how each cell
 * is marked, and what a locked entry previews. The fixture builds the scroller, a cell template
 * and the controller under an inactive root. Download fills the shared collection, Settings holds
 * the unlocked and in-use ids under the controller's prefix, and OpenList then builds the cells.
 * Collection and settings have to be in place before the list is opened. The collection is held by
 * a singleton, so TearDown clears it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/resources/SelectedCustomResources.h"
#include "core/taps/TouchEffectListController.h"
#include "core/taps/TouchEffectSelectCell.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ScrollRect.h"
#include "tests/ui/selection/CellMarks.h"

using namespace engine;
using game::CharacterSelectCell;
using game::TouchEffectCollection;
using game::TouchEffectListController;
using game::TouchEffectResource;

namespace {

// A list 300 high over effects of 280: the in-use entry must be scrolled to.
class TouchEffectListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = GameObject::CreateUI("TouchEffectList");
    // Kept inactive so that the controller does not wake before its scroller, template and ids are
    // assigned below.
    root->SetActive(false);
    auto* view = GameObject::CreateUI("Scroller", root->transform());
    dynamic_cast<RectTransform*>(view->transform())->sizeDelta = {400, 300};
    auto* content = GameObject::CreateUI("Content", view->transform());
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = dynamic_cast<RectTransform*>(content->transform());
    // The view serves as its own viewport, so its height of 300 is the visible part of the list.
    scroll->viewport = dynamic_cast<RectTransform*>(view->transform());
    list = view->AddComponent<RecycledList>();
    list->scrollRect = scroll;

    auto* cellGo = GameObject::CreateUI("Cell");
    // The template stays hidden and outside the root; the list shows copies of it.
    cellGo->SetActive(false);
    auto* cell = cellGo->AddComponent<game::TouchEffectSelectCell>();
    cell->gLock = GameObject::CreateUI("Lock", cellGo->transform());
    cell->gSelect = GameObject::CreateUI("Select", cellGo->transform());
    cell->gInUse = GameObject::CreateUI("InUse", cellGo->transform());

    controller = root->AddComponent<TouchEffectListController>();
    // This prefix starts the settings keys the tests use, as in "toucheffect-InUseCharacter", and
    // an unlock key also ends with the effect's id.
    controller->selectId = "toucheffect-";
    controller->listSpriteDefault = {"fire"};
    controller->scroller = list;
    controller->cellView = cell;
  }
  void TearDown() override {
    // The singleton outlives the fixture, so a collection left here would reach the next test.
    game::SelectedTouchEffectResource::Instance().touchEffectCollection = nullptr;
    EngineTest::TearDown();
  }

  static void Download(const std::vector<std::string>& ids) {
    auto c = std::make_shared<TouchEffectCollection>();
    for (const auto& id : ids) {
      auto effect = std::make_shared<TouchEffectResource>();
      effect->id = id;
      effect->Name = "Effect " + id;
      c->collection.push_back(effect);
    }
    game::SelectedTouchEffectResource::Instance().touchEffectCollection = c;
  }
  void OpenList() {
    controller->Open();
    // The frame lets the list lay out its cells, so CellAt is used only after it.
    RunFrame();
  }
  CharacterSelectCell* CellAt(int index) const {
    // The cast gives null for a null view or one of another type, which is why tests assert on the
    // result before reading it.
    return dynamic_cast<CharacterSelectCell*>(list->GetCellViewAtDataIndex(index));
  }
  // Three characters, for lock, selection and in use, with a dash for each mark that is off: "-SU"
  // is unlocked, selected and in use.
  static std::string Marks(const CharacterSelectCell* c) { return CellMarks(c); }

  GameObject* root = nullptr;
  RecycledList* list = nullptr;
  TouchEffectListController* controller = nullptr;
};

TEST_F(TouchEffectListTest, OpensOnTheEffectInUseWithItsMarks) {
  Download({"fire", "ice", "spark"});
  Settings::SetString("toucheffect-InUseCharacter", "ice");
  Settings::SetInt("toucheffect-UnlockCharacterice", 1);
  OpenList();

  EXPECT_EQ(Settings::GetInt("toucheffect-UnlockCharacterfire"), 1);  // defaults are stored as unlocked
  EXPECT_EQ(controller->previewId, "ice");
  EXPECT_EQ(list->NumberOfCells(), 3);
  EXPECT_FLOAT_EQ(controller->GetCellViewSize(list, 2), 280);
  // Three entries of 280 make 840; less the 300 in view, the list can scroll by 540.
  EXPECT_FLOAT_EQ(list->ScrollSize(), 3 * 280 - 300);
  // The entry at index 1 starts at 1 * 280, within the limit of 540, so it can sit right at the
  // top.
  EXPECT_FLOAT_EQ(list->scrollPosition(), 280);  // jumped to "ice"

  const std::vector<std::string> ids{"fire", "ice", "spark"};
  // "fire" is unlocked as a default, "ice" by the setting above, and "spark" by neither, so only
  // the last shows a lock.
  const std::vector<std::string> marks{"---", "-SU", "L--"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ids[i]);
    CharacterSelectCell* cell = CellAt(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell, controller->cellView.get());  // a copy, not the template
    EXPECT_EQ(cell->characterModel, ids[i]);
    EXPECT_EQ(cell->CharacterResource().Name, "Effect " + ids[i]);
    EXPECT_EQ(Marks(cell), marks[i]);
  }
  EXPECT_EQ(controller->lastCellSelected.get(), CellAt(1));
}

TEST_F(TouchEffectListTest, SelectingACellMovesTheSelectionNotTheEffectInUse) {
  Download({"fire", "ice", "spark"});
  // No unlock is stored for "ice", so it can be in use and locked at once.
  Settings::SetString("toucheffect-InUseCharacter", "ice");
  OpenList();

  // A click moves the preview and the selection mark, but the stored in-use id must stay the same
  // even after it.
  CellAt(2)->OnClick();
  EXPECT_EQ(controller->previewId, "spark");
  EXPECT_EQ(controller->lastCellSelected.get(), CellAt(2));
  EXPECT_EQ(Marks(CellAt(1)), "L-U");  // still in use, never unlocked here
  EXPECT_EQ(Marks(CellAt(2)), "LS-");
  EXPECT_EQ(Settings::GetString("toucheffect-InUseCharacter"), "ice");

  // Shown again after scrolling away: straight back to the selected entry.
  list->set_scrollPosition(0);
  root->SetActive(false);
  root->SetActive(true);
  // The entry at index 2 starts at 560, beyond the limit, so the position stops at 540.
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->ScrollSize());  // "spark" is last: as far as the list goes
  ASSERT_NE(CellAt(2), nullptr);                                // a reused view, filled again
  EXPECT_EQ(CellAt(2)->characterModel, "spark");
  EXPECT_EQ(Marks(CellAt(2)), "LS-");
}

TEST_F(TouchEffectListTest, ALockedEntryIsPreviewedByItsAvatarWithTheWayToGetIt) {
  Download({"fire", "ice"});
  // "ice" comes from an event: its record forbids an advert's unlock.
  game::SelectedTouchEffectResource::Instance().touchEffectCollection->collection[1]->canUnlockByAds = false;
  auto* avatar = GameObject::CreateUI("Avatar", root->transform())->AddComponent<Image>();
  auto* area = GameObject::CreateUI("PreviewArea", root->transform());
  auto* guide = GameObject::CreateUI("Guide", root->transform())->AddComponent<Text>();
  // The avatar, preview area and guide are optional: the other tests open the list without them.
  // Here they are set before opening.
  controller->imgCharacterAvatar = avatar;
  controller->tCharacterShow = area->transform();
  controller->guideText = guide;
  OpenList();
  EXPECT_TRUE(guide->text.empty());

  CharacterSelectCell* locked = CellAt(1);
  ASSERT_TRUE(locked && locked->isLock);
  // The picture is given to the cell directly, so the check below can tell that the avatar shows
  // that very sprite. At 8 by 4 it is not square, a shape that would distort if its aspect were
  // not kept.
  locked->sprite = Sprite::Create(std::make_shared<Texture2D>(8, 4), Rect(0, 0, 8, 4), Vector2(0.5f, 0.5f));
  locked->OnClick();
  RunFrame();  // the preview waits a physics step after letting go of the unused assets
  EXPECT_TRUE(avatar->gameObject()->activeSelf());
  EXPECT_FALSE(area->activeSelf());
  EXPECT_EQ(avatar->sprite, locked->sprite);
  EXPECT_TRUE(avatar->preserveAspect);
  EXPECT_EQ(guide->text, "This item is received from event only!");
  EXPECT_TRUE(CellAt(0)->canUnlockByAds) << "a record that says nothing may be unlocked by an advert";

  // The flag is changed on the cell, not on the downloaded record, and the next click goes by the
  // cell's value.
  locked->canUnlockByAds = true;
  // With this off, a locked entry uses the preview area rather than the avatar, so the two swap
  // visibility. The guide text depends on the advert flag instead.
  controller->isShowAvatarWhenLocked = false;
  locked->OnClick();
  RunFrame();
  EXPECT_FALSE(avatar->gameObject()->activeSelf());
  EXPECT_TRUE(area->activeSelf()) << "the loaded object's place instead";
  EXPECT_TRUE(guide->text.empty()) << "an advert unlocks it";

  controller->isShowAvatarWhenLocked = true;
  locked->OnClick();
  RunFrame();
  // The avatar has to be visible first, or the check after deactivation would prove nothing.
  ASSERT_TRUE(avatar->gameObject()->activeSelf());
  root->SetActive(false);
  EXPECT_FALSE(avatar->gameObject()->activeSelf()) << "leaving the screen hides the avatar";
}

TEST_F(TouchEffectListTest, EmptyMissingOrUnknownSelectionStartsAtTheTop) {
  struct Case {
    const char* name;
    bool downloaded;
    std::vector<std::string> ids;
    std::string inUse;
    int cells;
  };
  const std::vector<Case> cases{
      {"not downloaded", false, {}, "ice", 0},
      {"empty", true, {}, "ice", 0},
      {"in-use id not in the collection", true, {"fire", "ice", "spark"}, "gone", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh engine and list. Together with the framework's own SetUp before the
    // body and TearDown after it, the calls stay paired.
    TearDown();
    SetUp();
    if (c.downloaded) Download(c.ids);
    else game::SelectedTouchEffectResource::Instance().touchEffectCollection = nullptr;
    // Written after SetUp, so the setting belongs to the fixture this case opens.
    Settings::SetString("toucheffect-InUseCharacter", c.inUse);
    // Created after the rebuild, so the error count covers only the opening of the list.
    LogCapture log;
    OpenList();
    EXPECT_EQ(controller->GetItemCount(), c.cells);
    EXPECT_EQ(list->NumberOfCells(), c.cells);
    // With no cells there is no first index, and the list reports -1 instead of 0.
    EXPECT_EQ(list->StartDataIndex(), c.cells ? 0 : -1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    // No entry matches the stored id, so no cell counts as selected, even in the case with three
    // cells.
    EXPECT_FALSE(controller->lastCellSelected.IsSet());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  }
}

}  // namespace
