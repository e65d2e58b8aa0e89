// A dressed button's caption takes a type that reads on its face: dark on
// faces as light as gold, white on the game's darker faces and on a face one
// sees through.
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
  }
}

}  // namespace
}  // namespace game
