// A label broken into even lines by its rect's width, in the engine's even
// advance (half the type size a letter): the words as given are broken again
// when the words, the type's size or the width change, never the lines it
// broke before; words that fit stand as given.
#include "engine/ui/EvenLines.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class EvenLinesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* go = GameObject::CreateUI("Blurb");
    rect = dynamic_cast<RectTransform*>(go->transform());
    rect->sizeDelta = Vector2(300, 90);
    label = go->AddComponent<Text>();
    label->fontSize = 20;  // 10 units a letter
    label->text = "one two three four five six seven";
    go->AddComponent<EvenLines>()->widen = 1;
  }
  RectTransform* rect = nullptr;
  Text* label = nullptr;
};

TEST_F(EvenLinesTest, TheGivenWordsAreBrokenAgainWheneverTheyTheTypeOrTheWidthChange) {
  struct Step {
    const char* what;
    const char* text;  // written into the label, when not null
    float width;
    int size;
    const char* shown;
  };
  const Step steps[] = {
      // Filled line by line, "seven" would stand alone under a full line.
      {"as first laid", nullptr, 300, 20, "one two three four\nfive six seven"},
      {"a wider rect takes the words as given", nullptr, 400, 20, "one two three four five six seven"},
      {"a narrower one", nullptr, 120, 20, "one two\nthree\nfour five\nsix seven"},
      {"a smaller type takes one line", nullptr, 300, 10, "one two three four five six seven"},
      {"new words keep their own break", "first line\nsecond line that runs long", 150, 20,
       "first line\nsecond line\nthat runs long"},
      {"words that fit stand as given", "short\nwords", 150, 20, "short\nwords"},
      {"the same words written again", "one two three four five six seven", 300, 20,
       "one two three four\nfive six seven"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.text) label->text = s.text;
    rect->sizeDelta.x = s.width;
    label->fontSize = s.size;
    RunFrame();
    EXPECT_EQ(label->text, s.shown);
    RunFrame();
    EXPECT_EQ(label->text, s.shown) << "a frame with nothing changed leaves the lines";
  }
}

}  // namespace
}  // namespace engine
