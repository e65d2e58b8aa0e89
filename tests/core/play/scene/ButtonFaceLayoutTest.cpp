// A dressed button's label fitted to its face, in the engine's even advance
// (half the type size a letter, widened by 1.4 for bold letters): smaller
// down to two thirds of its size, then its words on two lines, else one line
// smaller still.
#include "core/play/scene/ButtonFaceLayout.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {
using namespace engine;

class ButtonFaceLayoutTest : public EngineTest {};

TEST_F(ButtonFaceLayoutTest, ALongLabelShrinksThenBreaksThenShrinksFurther) {
  struct Case {
    const char* text;
    float height;
    int size;
    bool twoLines;
  };
  // A face 300 wide leaves 276 for the label: 0.7 units a letter per type size.
  const Case cases[] = {
      {"PLAY", 80, 36, false},
      {"ACHIEVEMENTS", 80, 32, false},                              // 12 letters: 32 is the largest within the room
      {"ABCDEFGHIJKLMNOPQRST", 80, 19, false},                      // one word: past two thirds, down to 19
      {"AAAAAAAAAA BBBBBBBBBB", 80, 26, true},                      // two lines, as high as the face allows
      {"AAAAAAAAAA BBBBBBBBBB", 40, 18, false},                     // too low a face for two lines
      {"ABCDEFGHIJKLMNOPQRSTABCDEFGHIJKLMNOPQRST", 80, 12, false},  // no smaller than 12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" on a face ") + std::to_string(c.height) + " high");
    GameObject* button = GameObject::CreateUI("Button");
    Text* label = GameObject::CreateUI("Label", button->transform())->AddComponent<Text>();
    label->text = c.text;
    auto* layout = button->AddComponent<ButtonFaceLayout>();
    layout->label = label;
    layout->size = Vector2(300, c.height);
    layout->fontSize = 36;
    layout->Lay();
    EXPECT_EQ(label->fontSize, c.size);
    EXPECT_EQ(label->horizontalOverflow == HorizontalWrapMode::Wrap, c.twoLines);
    EXPECT_EQ(label->text, c.text);
    const float width = static_cast<RectTransform*>(label->transform())->sizeDelta.x;
    if (c.size > 12) {
      EXPECT_LE(width, 276) << "the label's rect stays on the face";
    }
    if (!c.twoLines) {
      EXPECT_FLOAT_EQ(width, label->preferredWidth() * 1.4f);
    }
  }
}

// In the window's fonts the label is given a slack beyond its measure: the
// usual slack sets a word one size smaller on a narrow face (a boost bar's)
// than the little it asks there.
TEST_F(ButtonFaceLayoutTest, AFaceOfLittleSlackKeepsALongWordAtItsSize) {
  // About what the fonts measure of a bold SPECTRE: 5.1 units per type size.
  TextLabel::SetWidthMeasure([](const TextLabel& label) { return 5.1f * static_cast<float>(label.fontSize); });
  struct Case {
    float slack;
    int size;
  };
  // A face 110 wide with 1 unit at each side leaves 108.
  const Case cases[] = {{0.1f, 19}, {0.04f, 20}, {0, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE("slack " + std::to_string(c.slack));
    GameObject* button = GameObject::CreateUI("Button");
    Text* label = GameObject::CreateUI("Label", button->transform())->AddComponent<Text>();
    label->text = "SPECTRE";
    auto* layout = button->AddComponent<ButtonFaceLayout>();
    layout->label = label;
    layout->size = Vector2(110, 64);
    layout->fontSize = 20;
    layout->sideMargin = 1;
    layout->fontSlack = c.slack;
    layout->Lay();
    EXPECT_EQ(label->fontSize, c.size);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(label->transform())->sizeDelta.x,
                    label->preferredWidth() * (1 + c.slack));
  }
  TextLabel::SetWidthMeasure(nullptr);
}

}  // namespace
}  // namespace game
