// The selection hub's touch effects, health bars and count-ins in a real
// window, each opened by a mouse click on its tab: the look every player
// owns previewed on its place, and a locked one by its picture with its
// advert offer. The pictures stay in the test's output folder.
#include <gtest/gtest.h>

#include <string>

#include "base/config/GameConfig.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/WindowFixture.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/selection/SelectionHubScene.h"

namespace platform::test {
namespace {

using namespace engine;

class PickOneListsWindowTest : public WindowInputFixture {
 public:
  void SetUp() override {
    WindowInputFixture::SetUp();
    if (HasFatalFailure()) return;
    game::GameConfig::IS_CALL_API_REQUEST = 0;  // the shipped collections, no fetch
  }
  void TearDown() override {
    game::GameConfig::IS_CALL_API_REQUEST = 1;
    WindowInputFixture::TearDown();
  }
  static game::CharacterSelect* List(const std::string& name) {
    for (game::CharacterSelect* l : Object::FindObjectsOfType<game::CharacterSelect>(true))
      if (l->gameObject()->name == name) return l;
    return nullptr;
  }
  static game::CharacterSelectCell* Cell(const std::string& id) {
    for (auto* c : Object::FindObjectsOfType<game::CharacterSelectCell>())
      if (c->characterModel == id && c->gameObject()->activeInHierarchy()) return c;
    return nullptr;
  }
};

TEST_F(PickOneListsWindowTest, EachTabShowsItsListWithThePreviewAndALockedEntrysOffer) {
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName));
  RunFrames(3);
  struct Case {
    const char* tab;
    const char* list;
    const char* locked;
    const char* shot;
  };
  const Case cases[] = {
      {"TabTouchEffects", "ListIconTouchEffect", "ember-burst", "pick-one-touch-effects"},
      {"TabHealthBars", "ListIconHealthBar", "moss-health-bar", "pick-one-health-bars"},
      {"TabCountIns", "ListIconCountDownStartGame", "ember-count", "pick-one-count-ins"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    Click(GameObject::Find(c.tab));
    ASSERT_TRUE(Until([&] { return List(c.list) && List(c.list)->gameObject()->activeInHierarchy(); }, 60));
    game::CharacterSelect* list = List(c.list);
    ASSERT_TRUE(Until([&] { return list->tCharacterShow->childCount() > 0; }, 120)) << "the owned look previewed";
    auto owned = Shoot(std::string(c.shot) + "-owned");
    ASSERT_TRUE(owned);
    game::CharacterSelectCell* locked = Cell(c.locked);
    ASSERT_NE(locked, nullptr);
    // A cell further along the row, brought whole into the list's view first.
    auto* scroll = locked->GetComponentInParent<ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    GameObject* view = scroll->gameObject();
    ASSERT_TRUE(WheelUntil(view, -1, [&] {
      const Rect cell = WorldRect(locked->gameObject()), shown = WorldRect(view);
      return cell.xMin() >= shown.xMin() - 0.5f && cell.xMax() <= shown.xMax() + 0.5f;
    }));
    Click(locked->gameObject());
    ASSERT_TRUE(Until([&] { return list->tName->text != "" && list->gButtonUnlockAds->activeSelf(); }, 60));
    EXPECT_TRUE(locked->isLock);
    EXPECT_TRUE(list->gButtonUnlockAds->activeInHierarchy()) << "FREE: an advert unlocks it";
    ASSERT_TRUE(Shoot(std::string(c.shot) + "-locked"));
  }
}

}  // namespace
}  // namespace platform::test
