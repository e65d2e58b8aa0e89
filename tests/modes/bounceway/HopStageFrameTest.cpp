// The hop stage camera's view for a window's shape: the singers' rectangle
// whole inside the window, under the top band, as large as the window allows.
#include "modes/bounceway/HopStageFrame.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;

struct Shape {
  const char* name;
  float width, height, top;
};

// Where the view draws a world point, in pixels from the window's top-left.
Vector2 Pixel(const HopStageView& v, const Shape& s, float x, float y) {
  const float perUnit = s.height / (2 * v.size);
  return {s.width / 2 + (x - v.centre.x) * perUnit, s.height / 2 - (y - v.centre.y) * perUnit};
}

TEST(HopStageFrameTest, TheFrameStandsWholeUnderTheBandAsLargeAsTheWindowLetsIt) {
  // Two singers 2.6 apart turned to in turn, as a 9:16 map gives them.
  const Rect frame(-2.1f, -1.2f, 4.2f, 2.45f);
  const Shape shapes[] = {
      {"tall", 450, 800, 94},        {"wide", 800, 450, 94},       {"tall, many pixels", 1080, 1920, 225},
      {"near square", 620, 560, 94}, {"very wide", 2000, 400, 60}, {"very tall", 300, 1400, 60}};
  constexpr float e = HopStageFrame::kEdge, slack = 0.01f;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(s.name);
    const auto view = HopStageFrame::Fit(frame, {s.width, s.height}, s.top);
    ASSERT_TRUE(view);
    // A chart's zoom of the whole room keeps the frame inside.
    for (float zoom : {1.0f, HopStageFrame::kZoomRoom}) {
      HopStageView zoomed = *view;
      zoomed.size /= zoom;
      const Vector2 a = Pixel(zoomed, s, frame.xMin(), frame.yMax()), b = Pixel(zoomed, s, frame.xMax(), frame.yMin());
      EXPECT_GE(a.x, -slack) << "left, zoom " << zoom;
      EXPECT_LE(b.x, s.width + slack) << "right, zoom " << zoom;
      EXPECT_GE(a.y, s.top - slack) << "top under the band, zoom " << zoom;
      EXPECT_LE(b.y, s.height + slack) << "bottom, zoom " << zoom;
    }
    // Unzoomed: the margins kept, the frame's room under the band, and its height within its share.
    const Vector2 a = Pixel(*view, s, frame.xMin(), frame.yMax()), b = Pixel(*view, s, frame.xMax(), frame.yMin());
    EXPECT_GE(a.x, e - slack);
    EXPECT_LE(b.x, s.width - e + slack);
    EXPECT_GE(a.y, s.top + e - slack);
    EXPECT_LE(b.y - a.y, HopStageFrame::kMostOfHeight * s.height + slack);
    // As large as allowed: at the most zoom it meets the side margins or the window's foot, or it takes its share.
    const Vector2 c =
        Pixel(HopStageView{view->size / HopStageFrame::kZoomRoom, view->centre}, s, frame.xMax(), frame.yMin());
    const bool byWidth = std::abs(c.x - (s.width - e)) < 0.5f, byFoot = std::abs(c.y - (s.height - e)) < 0.5f;
    const bool byShare = std::abs(b.y - a.y - HopStageFrame::kMostOfHeight * s.height) < 0.5f;
    EXPECT_TRUE(byWidth || byFoot || byShare) << (b.x - a.x) << " x " << (b.y - a.y) << " px";
  }
}

TEST(HopStageFrameTest, NoViewWithoutAWindowOrAFrameOrRoomUnderTheBand) {
  const Rect frame(-2, -1, 4, 2);
  EXPECT_FALSE(HopStageFrame::Fit(frame, {0, 0}, 0));
  EXPECT_FALSE(HopStageFrame::Fit(frame, {450, 800}, 800)) << "a band over the whole window";
  EXPECT_FALSE(HopStageFrame::Fit(Rect(0, 0, 0, 2), {450, 800}, 94)) << "a frame without width";
  EXPECT_TRUE(HopStageFrame::Fit(frame, {450, 800}, 94));
}

}  // namespace
}  // namespace game
