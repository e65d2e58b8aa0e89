// The free-play tab screen in a real window on a virtual display of the
// test's own, pressed with the window's mouse: a mod tab, its pin and the
// search. The pictures stay in the test's output folder.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/input/Screen.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/FreePlayTabsScene.h"

namespace platform::test {
namespace {

using namespace engine;

class FreePlayTabsWindowTest : public WindowInputFixture {
 public:
  static std::string Rows() {
    return GameObject::Find("FreePlayTabs")
        ->transform()
        ->Find("ScreenDock/ScreenDockFit/FreePlay/Rows")
        ->gameObject()
        ->GetComponent<Text>()
        ->text;
  }
};

TEST_F(FreePlayTabsWindowTest, TheMouseMarksAModTabPinsItAndSearches) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::FreePlayTabsScene::kSceneName));
  Frame();
  Frame();
  ASSERT_TRUE(Shoot("free-play-tabs-start"));
  auto* strip = Object::FindObjectOfType<game::FreePlayTabHeaderControllerNew>();
  ASSERT_TRUE(strip);
  // The catalogue's first mod tab follows Player Info, ALL, NEW, Favorite and the two separators.
  ASSERT_GE(strip->listTabDataShown.size(), 7u);
  const std::string modId = strip->listTabDataShown[6]->modId;
  strip->scroller->JumpToDataIndex(5);
  Frame();
  Click(strip->scroller->GetCellViewAtDataIndex(6)->gameObject());
  EXPECT_EQ(Rows().rfind("tab 7 " + modId + ":", 0), 0u) << Rows();
  ASSERT_TRUE(strip->pinModButton->gameObject()->activeInHierarchy());
  Click(strip->pinModButton->gameObject());
  EXPECT_EQ(game::PlayerDataStore::GetModPinStatus(game::GameMode::FreePlay, modId), 1);
  EXPECT_EQ(strip->listTabDataShown[5]->modId, modId);
  EXPECT_TRUE(strip->listTabDataShown[5]->isPinned);
  ASSERT_TRUE(Shoot("free-play-tabs-pinned"));

  Click(strip->searchButton.get());
  ASSERT_TRUE(strip->searchInputField->isFocused());
  strip->searchInputField->Type("echo");
  Frame();
  EXPECT_TRUE(strip->isSearching);
  EXPECT_EQ(Rows(), "search 'echo':\nEcho Bloom");
  ASSERT_TRUE(Shoot("free-play-tabs-search"));
}

}  // namespace
}  // namespace platform::test
