// The hub's strip slot: its buttons under it close up while no strip shows.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "ui/home/HubStripRoom.h"
#include "ui/toolkit/CanvasAspect.h"

namespace game {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

class HubStripRoomTest : public engine::EngineTest {
 protected:
  static RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
  // Top-anchored as the hub's pieces, centred on their place.
  static GameObject* Piece(GameObject* menu, const char* name, float y, float height) {
    GameObject* go = GameObject::CreateUI(name, menu->transform());
    Rect(go)->anchorMin = Rect(go)->anchorMax = Vector2(0.5f, 1);
    Rect(go)->pivot = Vector2(0.5f, 0.5f);
    Rect(go)->anchoredPosition = Vector2(0, y);
    Rect(go)->sizeDelta = Vector2(400, height);
    return go;
  }
  static float Y(GameObject* go) { return Rect(go)->anchoredPosition.y; }
};

// The event ending (its strip hidden) lifts the pieces under the slot by its
// room, the strip's own height and the gap under it, and leaves those above;
// the strip coming back (a later configuration) puts them back, and a trip
// through the wide layout keeps its own places.
TEST_F(HubStripRoomTest, PiecesUnderTheSlotCloseUpWhileNoStripShows) {
  Screen::SetResolution(450, 800);
  GameObject* menu = GameObject::CreateUI("Menu");
  GameObject* above = Piece(menu, "Above", -650, 120);
  GameObject* event = Piece(menu, "Event", -810, 120);
  GameObject* banner = Piece(menu, "Banner", -810, 120);
  GameObject* row = Piece(menu, "Row", -960, 100);
  GameObject* foot = Piece(menu, "Foot", -1095, 90);
  auto* places = menu->AddComponent<ShapeRects>();
  places->Add("Row", {.at = {300, -270}});
  auto* room = menu->AddComponent<HubStripRoom>();
  room->eventStrip = engine::Ref<GameObject>(event);
  room->bannerStrip = engine::Ref<GameObject>(banner);
  room->places = engine::Ref<ShapeRects>(places);
  room->TakeUnder(event);
  EXPECT_FLOAT_EQ(room->room, 160);

  event->SetActive(false);  // the banner still shows the slot's strip
  RunFrame();
  EXPECT_FALSE(room->ClosedUp());
  EXPECT_FLOAT_EQ(Y(row), -960);

  banner->SetActive(false);
  RunFrame();
  EXPECT_TRUE(room->ClosedUp());
  EXPECT_FLOAT_EQ(Y(above), -650);
  EXPECT_FLOAT_EQ(Y(row), -800);
  EXPECT_FLOAT_EQ(Y(foot), -935);
  RunFrame();
  EXPECT_FLOAT_EQ(Y(row), -800);  // closed once, not again each frame

  Screen::SetResolution(800, 450);
  RunFrame();
  EXPECT_EQ(Rect(row)->anchoredPosition, Vector2(300, -270));
  Screen::SetResolution(450, 800);
  RunFrame();
  EXPECT_FLOAT_EQ(Y(row), -800);

  event->SetActive(true);
  RunFrame();
  EXPECT_FALSE(room->ClosedUp());
  EXPECT_FLOAT_EQ(Y(row), -960);
  EXPECT_FLOAT_EQ(Y(foot), -1095);
  engine::Object::DestroyImmediate(menu);
}

}  // namespace
}  // namespace game
