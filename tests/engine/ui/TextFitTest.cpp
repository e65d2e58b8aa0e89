// Breaking and shrinking a label's words to a width, in the engine's even
// advance (half the type size a letter): the fewest, evened lines; the
// label's own breaks kept; a word too long for the width whole; the largest
// type that fits.
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class TextFitTest : public EngineTest {
 protected:
  Text* Label(const std::string& text, int size) {
    Text* label = GameObject::CreateUI("Label")->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    return label;
  }
};

TEST_F(TextFitTest, AWideTextGoesOnTheFewestLinesOfAboutOneLength) {
  struct Case {
    const char* text;
    float room;  // 10 units a letter
    const char* broken;
  };
  const Case cases[] = {
      {"short words", 200, "short words"},
      {"short words", 110, "short words"},  // exactly as wide as the room
      {"aaaa bbbb cccc dddd", 100, "aaaa bbbb\ncccc dddd"},
      // Filled line by line it would leave "seven" alone on the second line.
      {"one two three four five six seven", 300, "one two three four\nfive six seven"},
      {"one two three four five six seven", 120, "one two\nthree\nfour five\nsix seven"},
      {"first line\nsecond line that runs long", 150, "first line\nsecond line\nthat runs long"},
      {"supercalifragilistic is long", 100, "supercalifragilistic\nis long"},
      // Markup is not measured.
      {"<b>bold</b> words", 100, "<b>bold</b> words"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + std::string(" in ") + std::to_string(c.room));
    Text* label = Label(c.text, 20);
    EXPECT_EQ(BreakToWidth(*label, c.room), c.broken);
    EXPECT_EQ(label->text, c.text) << "the label keeps its text";
  }
}

TEST_F(TextFitTest, TheWidenedMeasureDecidesAndNoLineRunsPastTheRoom) {
  Text* label = Label("Failed to restore data: your backup id may have expired long ago", 34);
  const float room = 700;
  const std::string broken = BreakToWidth(*label, room, 1.08f);
  ASSERT_NE(broken.find('\n'), std::string::npos);
  size_t start = 0, lines = 0;
  while (start <= broken.size()) {
    const size_t end = std::min(broken.find('\n', start), broken.size());
    label->text = broken.substr(start, end - start);
    EXPECT_LE(label->preferredWidth() * 1.08f, room) << label->text;
    ++lines;
    start = end + 1;
  }
  EXPECT_EQ(lines, 2u);
  // Unwidened, the same words fit one line of twice the room.
  label->text = "Failed to restore data: your backup id may have expired long ago";
  EXPECT_EQ(BreakToWidth(*label, 2 * room), label->text);
}

TEST_F(TextFitTest, TypeShrinksToTheLargestSizeThatFitsAndNoFurtherThanTheSmallest) {
  struct Case {
    float room;
    int size;
  };
  // Ten letters: five times the size wide.
  const Case cases[] = {{1000, 40}, {200, 40}, {199, 39}, {150, 30}, {10, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Text* label = Label("ABCDEFGHIJ", 8);
    EXPECT_EQ(ShrinkToWidth(*label, c.room, 40, 12), c.size);
    EXPECT_EQ(label->fontSize, c.size);
  }
}

}  // namespace
}  // namespace engine
