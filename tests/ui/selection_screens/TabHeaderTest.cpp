// The one selection rule of every tab row and toggle: a group keeps one
// header selected once its headers have started; a header alone toggles.
#include "ui/selection_screens/TabHeader.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/config/GameConfig.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class TabHeaderTest : public EngineTest {
 protected:
  // A header with one selected-only object, an unselected-only object and a label.
  static TabHeader* Header(const char* name, Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* h = go->AddComponent<TabHeader>();
    h->listObjActive = {Ref<GameObject>(GameObject::CreateUI("on", go->transform()))};
    h->objInActive = GameObject::CreateUI("off", go->transform());
    h->text = GameObject::CreateUI("label", go->transform())->AddComponent<Text>();
    return h;
  }
  // Selected state and look agree, and the look is the selected or plain one.
  static void ExpectLook(const TabHeader* h, bool selected) {
    EXPECT_EQ(h->active, selected) << h->gameObject()->name;
    EXPECT_EQ(h->listObjActive[0]->activeSelf(), selected);
    EXPECT_EQ(h->objInActive->activeSelf(), !selected);
    EXPECT_EQ(h->text->color, selected ? GameConfig::mainColor : Color::white());
  }
};

TEST_F(TabHeaderTest, SelectingOneHeaderOfAGroupClearsTheOthers) {
  GameObject* bar = GameObject::CreateUI("Bar");
  bar->AddComponent<TabController>();
  TabHeader* a = Header("a", bar->transform());
  TabHeader* b = Header("b", bar->transform());
  RunFrame();
  a->setActive(true);
  ExpectLook(a, true);
  ExpectLook(b, false);
  b->setActive(true);
  ExpectLook(a, false);
  ExpectLook(b, true);
  // Deselecting touches nobody else.
  b->setActive(false);
  ExpectLook(a, false);
  ExpectLook(b, false);
}

TEST_F(TabHeaderTest, AnAlreadySelectedHeaderLeavesItsGroupAlone) {
  GameObject* bar = GameObject::CreateUI("Bar");
  bar->AddComponent<TabController>();
  TabHeader* a = Header("a", bar->transform());
  TabHeader* b = Header("b", bar->transform());
  // Selected before they started: neither knows the bar yet.
  a->setActive(true);
  b->setActive(true);
  ExpectLook(a, true);
  ExpectLook(b, true);
  RunFrame();
  a->setActive(true);  // selected already: b stays selected too
  ExpectLook(a, true);
  ExpectLook(b, true);
}

TEST_F(TabHeaderTest, GroupsOnlyReachTheHeadersTheyGathered) {
  GameObject* bar = GameObject::CreateUI("Bar");
  auto* controller = bar->AddComponent<TabController>();
  TabHeader* a = Header("a", bar->transform());
  RunFrame();
  TabHeader* late = Header("late", bar->transform());
  RunFrame();
  late->setActive(true);
  a->setActive(true);
  ExpectLook(late, true);  // gathered before it was added: not cleared
  controller->Init();
  a->setActive(false);
  a->setActive(true);
  ExpectLook(late, false);
  EXPECT_EQ(controller->tabHeaders.size(), 2u);
}

TEST_F(TabHeaderTest, AHeaderWithoutAGroupOrPartsIsAPlainToggle) {
  TabHeader* alone = Header("alone", nullptr);
  RunFrame();
  alone->setActive(true);
  alone->setActive(false);
  alone->setActive(true);
  ExpectLook(alone, true);
  // No objects and no label: only the state is kept.
  auto* bare = GameObject::CreateUI("bare")->AddComponent<TabHeader>();
  RunFrame();
  bare->setActive(true);
  EXPECT_TRUE(bare->active);
  // A group whose list is empty clears nobody.
  GameObject* bar = GameObject::CreateUI("Bar");
  auto* controller = bar->AddComponent<TabController>();
  TabHeader* x = Header("x", bar->transform());
  TabHeader* y = Header("y", bar->transform());
  RunFrame();
  controller->tabHeaders.clear();
  x->setActive(true);
  y->setActive(true);
  ExpectLook(x, true);
  ExpectLook(y, true);
}

}  // namespace
}  // namespace game
