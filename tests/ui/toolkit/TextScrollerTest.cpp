// The marquee: how long a pass takes each way, where it starts, how the
// copies of the text are made once per run, the overflow test, and what
// stopping and changing the text do to a running pass.
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "ui/toolkit/TextScroller.h"

namespace game {
namespace {
using namespace engine;

class TextScrollerTest : public EngineTest {
 protected:
  TextScroller* scroller = nullptr;
  Text* text = nullptr;
  RectTransform* rect = nullptr;
  // Builds a scrolling label under a canvas. With autoStart false nothing moves until a test asks
  // for it.
  void Make(bool autoStart, const std::string& label = "A NAME") {
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::CreateUI("txtSongName", canvas->transform());
    text = go->AddComponent<Text>();
    text->text = label;
    rect = static_cast<RectTransform*>(go->transform());
    rect->sizeDelta = Vector2(100, 40);
    // Set before Init, which remembers this place as the one Stop returns to.
    go->transform()->localPosition = Vector3(5, 7, 0);
    scroller = go->AddComponent<TextScroller>();
    scroller->uiText = text;
    scroller->auToStart = autoStart;
    // uiText is assigned after AddComponent, so the flag is cleared to make Init do its work again
    // with the text and the place known.
    scroller->isInitialised = false;
    scroller->Init();
  }
};

TEST_F(TextScrollerTest, APassRunsFromOneEdgeToTheOtherAt200UnitsASecond) {
  Make(false);
  struct Case {
    bool right;
    float offset, speed, from, to, seconds;
  };
  // Moving right, a 300 wide text goes from -300 to 1080: 1380 units at 200 a second take 6.9 s,
  // or 3.45 at speed 2. Moving left it starts at 1080 + 100 = 1180 and covers 1480 units in 7.4 s.
  // The last case shows that the offset has no effect when moving right.
  for (const Case& c : {Case{true, 0, 1, -300, 1080, 6.9f}, Case{false, 100, 1, 1180, -300, 7.4f},
                        Case{true, 0, 2, -300, 1080, 3.45f}, Case{true, 50, 1, -300, 1080, 6.9f}}) {
    scroller->moveRight = c.right;
    scroller->offsetX = c.offset;
    scroller->speed = c.speed;
    const TextScroller::Pass p = scroller->PassFor(300, 1080);
    EXPECT_FLOAT_EQ(p.from, c.from);
    EXPECT_FLOAT_EQ(p.to, c.to);
    EXPECT_NEAR(p.seconds, c.seconds, 1e-4);
  }
}

TEST_F(TextScrollerTest, OverflowIsMoreThanTheBoxAndItsTolerance) {
  Make(false);
  const float width = text->preferredWidth();
  // A width of zero would make the comparisons below meaningless, so the test ends here.
  ASSERT_GT(width, 0);
  rect->sizeDelta.x = width;
  EXPECT_FALSE(scroller->IsOverflow()) << "exactly as wide";
  rect->sizeDelta.x = width - 1;
  EXPECT_TRUE(scroller->IsOverflow());
  // The box of width - 1 plus a tolerance of 1 equals the text's width, and equal is not overflow.
  scroller->offsetOverflow = 1;
  EXPECT_FALSE(scroller->IsOverflow());
}

TEST_F(TextScrollerTest, CopiesAreMadeOncePerRunAndStopPutsTheTextBack) {
  Make(false, "AB");
  // The number is the total, the original included, joined by spaces: 3 turns "AB" into "AB AB
  // AB".
  scroller->numberTextDupplicate = 3;
  RunFrames(5);
  EXPECT_EQ(text->text, "AB") << "nothing moves without a start";
  EXPECT_FALSE(scroller->runningPass());
  scroller->OnTextChange();
  EXPECT_EQ(text->text, "AB AB AB");
  ASSERT_TRUE(scroller->runningPass());
  const float start = rect->anchoredPosition.x;
  // The start is measured with the copies already in the text; the width of a single "AB" would
  // leave part of it showing at the edge.
  EXPECT_FLOAT_EQ(start, -text->preferredWidth());
  RunFrames(30);
  EXPECT_GT(rect->anchoredPosition.x, start);
  EXPECT_EQ(text->text, "AB AB AB") << "passes add no copies";
  scroller->Stop();
  EXPECT_FALSE(scroller->runningPass());
  EXPECT_EQ(rect->localPosition, Vector3(5, 7, 0));
  RunFrames(30);
  EXPECT_EQ(rect->localPosition, Vector3(5, 7, 0)) << "a killed pass starts no other";
  scroller->Init();
  // Stands for a label caught away from its place when Init runs again. Init must not take (1, 1)
  // as the place to return to.
  rect->localPosition = Vector3(1, 1, 0);
  scroller->Init();
  scroller->Stop();
  EXPECT_EQ(rect->localPosition, Vector3(5, 7, 0)) << "the first remembered place stays";
}

TEST_F(TextScrollerTest, TheNextPassStartsWhenOneEnds) {
  Make(true, "AB");
  // 50 x 200 is 10000 units a second, so a pass of 1000 units takes 0.1 s.
  scroller->speed = 50;  // a short pass
  RunFrames(2);
  ASSERT_TRUE(scroller->runningPass());
  const TextScroller::Pass p = scroller->PassFor(text->preferredWidth(), static_cast<float>(Screen::width()));
  // Converts the pass to frames at 60 a second; the 3 extra cover the fraction cut off by the cast
  // and the handover to the next pass.
  RunFrames(static_cast<int>(p.seconds * 60) + 3);
  // A pass that ended with no successor would leave the label standing at p.to.
  EXPECT_LT(rect->anchoredPosition.x, p.to) << "a new pass began from the start";
  EXPECT_EQ(text->text, "AB");
}

}  // namespace
}  // namespace game
