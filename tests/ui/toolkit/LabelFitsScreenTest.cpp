// A label's type set smaller while its words would run past its rect or the
// screen's edge, and back to its designed size when the room comes back; in
// the engine's even advance (half the type size a letter).
#include "ui/toolkit/LabelFitsScreen.h"

#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"

namespace game {
namespace {
using namespace engine;

class LabelFitsScreenTest : public EngineTest {
 protected:
  void TearDown() override {
    Screen::SetResolution(450, 800);
    EngineTest::TearDown();
  }
  // A label 600 units wide in a canvas of one pixel a unit, centred `x` pixels from the left edge
  // (or made in the canvas `in`).
  Text* Label(const std::string& words, float x, TextAnchor alignment = TextAnchor::MiddleCenter,
              GameObject* in = nullptr) {
    GameObject* canvas = in;
    if (!canvas) {
      canvas = GameObject::CreateUI("Canvas");
      canvas->AddComponent<Canvas>();
    }
    GameObject* go = GameObject::CreateUI("Title", canvas->transform());
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->anchorMin = rect->anchorMax = Vector2(0, 0.5f);
    rect->anchoredPosition = Vector2(x, 0);
    rect->sizeDelta = Vector2(600, 80);
    Text* label = go->AddComponent<Text>();
    label->text = words;
    label->fontSize = 56;
    label->alignment = alignment;
    go->AddComponent<LabelFitsScreen>();
    RunFrames(2);
    return label;
  }
};

TEST_F(LabelFitsScreenTest, TheTypeShrinksUntilTheWordsStandInsideTheRectAndTheScreen) {
  Screen::SetResolution(1000, 600);
  struct Case {
    std::string words;
    float x;  // the rect's centre, pixels from the screen's left edge
    TextAnchor alignment;
    int size;  // 1.1 times half the size a letter, within the room
  };
  const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
  const Case cases[] = {
      {"SHORT", 500, TextAnchor::MiddleCenter, 56},
      // Twenty letters at 56 run 616 units, widened: the rect's 600 takes 54.
      {twenty, 500, TextAnchor::MiddleCenter, 54},
      // Centred 200 pixels from the left edge: 2 * (200 - 6) of room.
      {twenty, 200, TextAnchor::MiddleCenter, 35},
      // Left aligned, the rect whole on the screen: its width.
      {twenty, 400, TextAnchor::MiddleLeft, 54},
      // The rect runs past the right edge: the part left of it, 600 to 994.
      {twenty, 900, TextAnchor::MiddleRight, 35},
      {twenty, 900, TextAnchor::MiddleLeft, 35},
      // No room at all: the smallest size.
      {twenty, 30, TextAnchor::MiddleCenter, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words + " at " + std::to_string(c.x));
    Text* label = Label(c.words, c.x, c.alignment);
    EXPECT_EQ(label->fontSize, c.size);
    if (c.size > 16) {
      EXPECT_LE(label->preferredWidth() * 1.1f, label->GetComponent<LabelFitsScreen>()->Room());
    }
  }
}

TEST_F(LabelFitsScreenTest, TheDesignedSizeComesBackWithTheRoomAndALongerWordShrinksAgain) {
  Screen::SetResolution(500, 600);
  Text* label = Label("ABCDEFGHIJKLMNOPQRST", 250);
  EXPECT_EQ(label->fontSize, 44);  // 2 * 244 units of room
  Screen::SetResolution(1200, 600);
  auto* rect = static_cast<RectTransform*>(label->transform());
  rect->anchoredPosition = Vector2(600, 0);
  RunFrames(2);
  EXPECT_EQ(label->fontSize, 54) << "the rect's own width holds it back";
  label->text = "TEN";
  RunFrame();
  EXPECT_EQ(label->fontSize, 56);
  label->text = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  RunFrame();
  EXPECT_EQ(label->fontSize, 43);
}

// Moved under a canvas a camera draws, the label fits as one made there does.
TEST_F(LabelFitsScreenTest, ALabelMovedToAnotherCanvasFitsWhereItStandsNow) {
  Screen::SetResolution(1000, 600);
  GameObject* camera = GameObject::Create("WorldCamera");
  camera->transform()->set_position({0, 0, -10});
  auto* seen = GameObject::CreateUI("Seen");
  auto* canvas = seen->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  // A pixel a unit, the world's origin at the screen's centre.
  canvas->worldCamera = camera->AddComponent<Camera>();
  canvas->worldCamera->orthographicSize = 300;
  const int made = Label("ABCDEFGHIJKLMNOPQRST", 30, TextAnchor::MiddleCenter, seen)->fontSize;
  EXPECT_EQ(made, 54);
  Text* moved = Label("ABCDEFGHIJKLMNOPQRST", 30);
  ASSERT_EQ(moved->fontSize, 16) << "at the overlay's left edge there is no room";
  moved->transform()->SetParent(seen->transform(), false);
  RunFrames(2);
  EXPECT_EQ(moved->fontSize, made);
}

}  // namespace
}  // namespace game
