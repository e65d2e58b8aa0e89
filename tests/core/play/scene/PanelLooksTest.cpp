// A dressed button's caption takes a type that reads on its face: dark on
// faces as light as gold, white on the game's darker faces and on a face one
// sees through; only a light type has a dark shadow under it.
#include "core/play/scene/PanelLooks.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {
using namespace engine;

class PanelLooksTest : public EngineTest {};

TEST_F(PanelLooksTest, ACaptionIsDarkOnALightFaceAndWhiteOnADarkOrClearOne) {
  struct Case {
    const char* face;
    Color color;
    bool dark;
  };
  const Case cases[] = {
      {"gold", PanelColors::gold, true},
      {"lavender", PanelColors::lavender, true},
      {"white", Color::white(), true},
      {"advert", PanelColors::advert, false},
      {"go", PanelColors::go, false},
      {"muted", PanelColors::muted, false},
      {"gold seen through", Color(1, 0.85f, 0.3f, 0.2f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    GameObject* button = GameObject::CreateUI("Button");
    ButtonLook look;
    look.label = "RANKING";
    look.color = c.color;
    DressButton(button, look);
    const Text* label = button->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, c.dark ? PanelColors::cardFill : Color::white());
    const Shadow* shadow = label->gameObject()->GetComponent<Shadow>();
    EXPECT_EQ(shadow && shadow->enabled(), !c.dark);
  }
}

// A label styled again in another colour (a code that reuses a label) takes
// the shadow its new colour wants; a shadow it had keeps its look.
TEST_F(PanelLooksTest, ALabelRestyledDarkDropsItsShadowAndLightTakesItBack) {
  struct Case {
    const char* ink;
    Color color;
    bool shadowed;
  };
  const Case cases[] = {
      {"white", Color::white(), true},
      {"gold", PanelColors::gold, true},
      {"danger", PanelColors::danger, true},
      {"card fill", PanelColors::cardFill, false},
      {"plum", Color(0.2f, 0.1f, 0.3f, 1), false},
      {"black", Color(0, 0, 0, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ink);
    Text* fresh = AddLabel(GameObject::CreateUI("Face")->transform(), "Label", "Bloom", 30, TextAnchor::MiddleCenter,
                           c.color, true);
    const Shadow* first = fresh->gameObject()->GetComponent<Shadow>();
    EXPECT_EQ(first && first->enabled(), c.shadowed);

    Text* reused = AddLabel(GameObject::CreateUI("Face")->transform(), "Label", "Bloom", 30, TextAnchor::MiddleCenter,
                            Color::white(), true);
    StyleLabel(reused, 20, TextAnchor::MiddleLeft, c.color);
    const Shadow* shadow = reused->gameObject()->GetComponent<Shadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->enabled(), c.shadowed);
    EXPECT_EQ(shadow->effectDistance, Vector2(2, -2));
    StyleLabel(reused, 20, TextAnchor::MiddleLeft, Color::white());
    EXPECT_TRUE(shadow->enabled());
  }
}

}  // namespace
}  // namespace game
