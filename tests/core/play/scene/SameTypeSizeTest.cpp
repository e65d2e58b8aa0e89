// Buttons of one row at one type size, in the engine's even advance (as the
// face layout's own test): each face fits its label first, then all take the
// smallest of those sizes, and again when a label's text changes.
#include "core/play/scene/SameTypeSize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {
using namespace engine;

class SameTypeSizeTest : public EngineTest {
 protected:
  ButtonFaceLayout* Face(Transform* row, const std::string& text, int designed) {
    GameObject* button = GameObject::CreateUI("Button", row);
    Text* label = GameObject::CreateUI("Label", button->transform())->AddComponent<Text>();
    label->text = text;
    auto* face = button->AddComponent<ButtonFaceLayout>();
    face->label = label;
    face->size = Vector2(300, 80);
    face->fontSize = designed;
    face->Lay();
    return face;
  }
};

TEST_F(SameTypeSizeTest, TheRowTakesTheSmallestSizeItsFacesFitAndFollowsTheirTexts) {
  GameObject* row = GameObject::CreateUI("Row");
  // On a face 300 wide "PLAY" keeps its 36, "ACHIEVEMENTS" fits at 32 and
  // twenty letters at 19 (the face layout's own figures).
  ButtonFaceLayout* play = Face(row->transform(), "PLAY", 36);
  ButtonFaceLayout* longer = Face(row->transform(), "ACHIEVEMENTS", 36);
  ButtonFaceLayout* small = Face(row->transform(), "OK", 24);
  auto* same = row->AddComponent<SameTypeSize>();
  same->faces = {play, longer, small};
  auto sizes = [&] { return std::vector<int>{play->label->fontSize, longer->label->fontSize, small->label->fontSize}; };
  same->Apply();
  EXPECT_EQ(sizes(), (std::vector<int>{24, 24, 24})) << "a face designed smaller sets the row's size";
  EXPECT_EQ(play->fontSize, 36) << "each face keeps the size it was designed at";

  struct Change {
    ButtonFaceLayout* face;
    const char* text;
    std::vector<int> sizes;
  };
  small->fontSize = 36;
  small->label->text = "GO";
  for (const Change& c : {Change{small, "GO", {32, 32, 32}}, Change{longer, "ABCDEFGHIJKLMNOPQRST", {19, 19, 19}},
                          Change{longer, "TOP", {36, 36, 36}}}) {
    SCOPED_TRACE(c.text);
    c.face->label->text = c.text;
    RunFrame();  // the faces lay themselves out for the new text, the row after them
    RunFrame();
    EXPECT_EQ(sizes(), c.sizes);
  }
  Object::DestroyImmediate(row);
}

TEST_F(SameTypeSizeTest, AFaceSwitchedOffTakesTheRowsSizeWithoutSettingIt) {
  GameObject* row = GameObject::CreateUI("Row");
  ButtonFaceLayout* play = Face(row->transform(), "PLAY", 36);
  ButtonFaceLayout* longest = Face(row->transform(), "ABCDEFGHIJKLMNOPQRST", 36);
  ButtonFaceLayout* longer = Face(row->transform(), "ACHIEVEMENTS", 36);
  auto* same = row->AddComponent<SameTypeSize>();
  same->faces = {play, longest, longer};
  auto sizes = [&] {
    return std::vector<int>{play->label->fontSize, longest->label->fontSize, longer->label->fontSize};
  };
  longest->gameObject()->SetActive(false);
  same->Apply();
  EXPECT_EQ(sizes(), (std::vector<int>{32, 19, 32})) << "the hidden face fits its own label, the row keeps its 32";
  longest->gameObject()->SetActive(true);
  RunFrame();
  EXPECT_EQ(sizes(), (std::vector<int>{19, 19, 19})) << "switched on, it stands in the row again";
  longest->gameObject()->SetActive(false);
  RunFrame();
  EXPECT_EQ(sizes(), (std::vector<int>{32, 19, 32}));
  Object::DestroyImmediate(row);
}

}  // namespace
}  // namespace game
