#include "ui/toolkit/CanvasAspect.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

class ShapePlacesTest : public engine::EngineTest {
 protected:
  static RectTransform* Child(engine::GameObject* parent, const std::string& path) {
    return static_cast<RectTransform*>(parent->transform()->Find(path));
  }
  static void Expect(RectTransform* r, Vector2 at, Vector2 size) {
    EXPECT_EQ(r->anchoredPosition.x, at.x);
    EXPECT_EQ(r->anchoredPosition.y, at.y);
    EXPECT_EQ(r->sizeDelta.x, size.x);
    EXPECT_EQ(r->sizeDelta.y, size.y);
  }
};

TEST_F(ShapePlacesTest, ChildrenTakeTheirWidePlacesInAWideWindowAndTheirOwnBackInATallOne) {
  engine::Screen::SetResolution(450, 800);
  engine::GameObject* panel = engine::GameObject::CreateUI("Panel");
  auto* row = static_cast<RectTransform*>(engine::GameObject::CreateUI("row", panel->transform())->transform());
  row->anchoredPosition = Vector2(10, -20);
  row->sizeDelta = Vector2(300, 50);
  engine::GameObject* group = engine::GameObject::CreateUI("group", panel->transform());
  auto* inner = static_cast<RectTransform*>(engine::GameObject::CreateUI("inner", group->transform())->transform());
  inner->anchoredPosition = Vector2(1, 2);
  inner->sizeDelta = Vector2(40, 40);
  panel->AddComponent<ShapePlaces>()->wide = {
      {"row", {-200, -80}, {260, 50}}, {"group/inner", {5, 6}}, {"missing", {0, 0}}};
  // A copy, as a screen's template is copied: its places go with it.
  engine::GameObject* copy = engine::Object::Instantiate(panel);
  panel->SetActive(false);
  RunFrame();
  Expect(Child(copy, "row"), {10, -20}, {300, 50});

  engine::Screen::SetResolution(800, 450);
  RunFrame();
  Expect(Child(copy, "row"), {-200, -80}, {260, 50});
  Expect(Child(copy, "group/inner"), {5, 6}, {40, 40});  // no wide size: its own kept
  Expect(Child(panel, "row"), {10, -20}, {300, 50});     // the inactive one untouched

  engine::Screen::SetResolution(450, 800);
  RunFrame();
  Expect(Child(copy, "row"), {10, -20}, {300, 50});
  Expect(Child(copy, "group/inner"), {1, 2}, {40, 40});
}

}  // namespace
}  // namespace game
