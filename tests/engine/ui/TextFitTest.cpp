// Breaking and shrinking a label's words to a width, in the engine's even
// advance (half the type size a letter): the fewest, evened lines; the
// label's own breaks kept; a word too long for the width whole; the largest
// type that fits; the largest type that keeps a text to so many lines;
// best fit's size for a box, wrapped or on one line.
#include "engine/ui/TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

TEST_F(TextFitTest, ATextTooLongIsCutAtALetterWithAMarkAfterItsLeadKeptWhole) {
  struct Case {
    const char* lead;
    const char* text;
    float room;  // 10 units a letter, the mark one letter
    const char* cut;
  };
  const Case cases[] = {
      {"", "short words", 110, "short words"},                                 // fits
      {"", "short words", 80, "short w\u2026"},                                // as wide as the room
      {"", "short words", 70, "short\u2026"},                                  // no space before the mark
      {"[AD]", "abcdef", 70, "[AD]ab\u2026"},                                  // the lead whole
      {"", "\u00e9\u00e9\u00e9\u00e9\u00e9", 40, "\u00e9\u00e9\u00e9\u2026"},  // a letter of two bytes never split
      {"", "abc", 5, "\u2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = Label("kept", 20);
    EXPECT_EQ(CutToWidth(*label, c.lead, c.text, c.room), c.cut);
    EXPECT_EQ(label->text, "kept");
  }
}

TEST_F(TextFitTest, LinesKeepTheLargestTypeThatBreaksIntoSoManyLines) {
  struct Case {
    float room;
    int size;
    const char* broken;
  };
  // Half the size a letter: at 15 the first three words are 105 wide.
  const Case cases[] = {{1000, 20, "aaaa bbbb cccc dddd eeee"},
                        {100, 14, "aaaa bbbb cccc\ndddd eeee"},
                        // None keeps it to two: the smallest, on as many lines as it takes.
                        {40, 10, "aaaa\nbbbb\ncccc\ndddd\neeee"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.room);
    Text* label = Label("aaaa bbbb cccc dddd eeee", 20);
    ShrinkToFitBox(*label, 10);
    EXPECT_EQ(BreakToLines(*label, c.room, 2, 20, 10), c.size);
    EXPECT_EQ(label->fontSize, c.size);
    // Best fit grows it no larger again over the lines set at that size.
    EXPECT_EQ(label->resizeTextMaxSize, c.size);
    EXPECT_EQ(label->text, c.broken);
  }
}

TEST_F(TextFitTest, BestFitTakesTheLargestSizeWhoseLinesFitTheBox) {
  struct Case {
    const char* what;
    const char* text;
    float width, height;  // the box, canvas units
    int smallest;
    HorizontalWrapMode wrap;
    VerticalWrapMode cut;
    int size;
  };
  constexpr auto kWrap = HorizontalWrapMode::Wrap;
  constexpr auto kOneLine = HorizontalWrapMode::Overflow;
  constexpr auto kCut = VerticalWrapMode::Truncate;
  constexpr auto kFlows = VerticalWrapMode::Overflow;
  // At size s a letter is s/2 wide and a line s tall; sizes 40 down.
  const Case cases[] = {
      {"fits at the largest", "short words", 300, 100, 10, kWrap, kCut, 40},
      // Two lines of "aaaa bbbb" at 20 (90 wide, 40 tall); at 21 they are 42 tall.
      {"two lines filling the height", "aaaa bbbb cccc dddd", 100, 40, 6, kWrap, kCut, 20},
      {"one line's height: all on one line", "aaaa bbbb cccc dddd", 100, 20, 6, kWrap, kCut, 10},
      {"its own breaks kept", "first\nsecond", 200, 40, 6, kWrap, kCut, 20},
      {"nothing fits: the smallest", "aaaa bbbb cccc dddd", 10, 10, 12, kWrap, kCut, 12},
      // A word wider than the box stays whole, so the width decides.
      {"a long word", "supercalifragilistic", 100, 200, 6, kWrap, kCut, 10},
      {"lines may pass the foot: the width alone", "aaaa bbbb cccc dddd", 100, 10, 6, kWrap, kFlows, 40},
      {"one line label: its width", "ABCDEFGHIJ", 150, 100, 6, kOneLine, kCut, 30},
      {"one line label: its height", "ABCDEFGHIJ", 400, 25, 6, kOneLine, kCut, 26},
      {"markup is not measured", "<b>ABCDEFGHIJ</b>", 150, 100, 6, kOneLine, kCut, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Text* label = Label(c.text, 40);
    label->horizontalOverflow = c.wrap;
    label->verticalOverflow = c.cut;
    ShrinkToFitBox(*label, c.smallest);
    const float wrapWidth = c.wrap == kWrap ? c.width : 0;
    const int size =
        BestFitSize(*label, c.width, c.height, [&](int s) { return EvenAdvanceLayout(*label, s, wrapWidth); });
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(label->fontSize, 40) << "the label keeps its own size";
    // Without best fit the label is drawn at its own size, fitting or not.
    label->resizeTextForBestFit = false;
    EXPECT_EQ(BestFitSize(*label, c.width, c.height, [&](int s) { return EvenAdvanceLayout(*label, s, wrapWidth); }),
              40);
  }
}

TEST_F(TextFitTest, BestFitMeasuresInTheLayoutItIsGivenBetweenItsBounds) {
  Text* label = Label("any words", 26);
  ShrinkToFitBox(*label, 14);
  EXPECT_EQ(label->resizeTextMaxSize, 26);
  EXPECT_EQ(label->resizeTextMinSize, 14);
  // A layout whose lines grow one unit taller a size: 17 units fit 17.
  std::vector<int> asked;
  auto layout = [&](int s) {
    asked.push_back(s);
    return LaidText{10, static_cast<float>(s)};
  };
  EXPECT_EQ(BestFitSize(*label, 100, 16, layout), 17);  // within a unit of the foot
  EXPECT_EQ(asked.front(), 26);
  EXPECT_EQ(BestFitSize(*label, 100, 5, layout), 14);
  EXPECT_GE(*std::min_element(asked.begin(), asked.end()), 14) << "no size under the smallest is laid out";
  // A smallest above the label's own size: the label's own.
  ShrinkToFitBox(*label, 40);
  EXPECT_EQ(BestFitSize(*label, 100, 5, layout), 26);
}

}  // namespace
}  // namespace engine
