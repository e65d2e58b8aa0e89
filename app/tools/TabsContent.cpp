/*
 * Draws four small tab icons from ellipses and thick lines and returns them as PNG bytes with
 * their paths. Each picture has its own function that fills a fresh canvas, and TabPictureFiles
 * encodes them and pairs each with its name. Shapes drawn later cover earlier ones, so the order
 * of calls within a picture matters.
 */
#include "app/tools/TabsContent.h"

#include <cmath>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;

// The coordinates in the drawing functions are plain numbers laid out for this size; changing it
// alone would not scale the pictures.
constexpr int kSize = 64;
const Color32 kInk(255, 255, 255, 255);

Canvas Pin() {
  // Outlined in dark ink: the button tints pin and background alike.
  Canvas c(kSize, kSize);
  const Color32 dark(40, 34, 80, 255);
  // The dark shapes go down first and the smaller white ones over them, so a rim of 17 - 13 = 4
  // pixels stays visible round the head. The last dark ellipse then makes the hole.
  c.FillEllipse(32, 20, 17, 17, dark);
  c.Line(32, 30, 32, 61, 9, dark);
  c.FillEllipse(32, 20, 13, 13, kInk);
  c.Line(32, 32, 32, 59, 4, kInk);
  c.FillEllipse(32, 20, 5, 5, dark);
  return c;
}

Canvas Glass() {
  Canvas c(kSize, kSize);
  // A ring of short strokes, then the handle.
  for (int i = 0; i < 36; ++i) {
    // Each stroke spans 10 degrees, and 36 of them close the circle. The end of one is computed
    // just as the start of the next, so no gap opens between them.
    const float a0 = static_cast<float>(i) * 3.14159265f / 18.0f, a1 = static_cast<float>(i + 1) * 3.14159265f / 18.0f;
    c.Line(26 + 15 * std::cos(a0), 26 + 15 * std::sin(a0), 26 + 15 * std::cos(a1), 26 + 15 * std::sin(a1), 6, kInk);
  }
  c.Line(38, 38, 58, 58, 7, kInk);
  return c;
}

Canvas Star() {
  Canvas c(kSize, kSize);
  const float cx = 32, cy = 33, outer = 29, inner = 12;
  // Fan of triangles from the centre: each outline edge drawn thick enough to fill.
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, turned back a quarter turn so that the first, an outer one,
    // points up.
    const float a0 = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
    const float a1 = static_cast<float>(i + 1) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
    // Even corners lie on the outer radius and odd ones on the inner, so each edge joins a tip to
    // a notch.
    const float r0 = i % 2 == 0 ? outer : inner, r1 = i % 2 == 0 ? inner : outer;
    const float x0 = cx + r0 * std::cos(a0), y0 = cy + r0 * std::sin(a0);
    const float x1 = cx + r1 * std::cos(a1), y1 = cy + r1 * std::sin(a1);
    // Thirteen spokes run from the centre to evenly spaced points on the edge. With fewer of them
    // the gaps near the tips could outgrow the stroke width of 2.
    for (int s = 0; s <= 12; ++s) {
      const float t = static_cast<float>(s) / 12.0f;
      c.Line(cx, cy, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2, Color32(255, 214, 90, 255));
    }
  }
  return c;
}

Canvas Player() {
  Canvas c(kSize, kSize);
  c.FillEllipse(32, 20, 12, 12, kInk);
  // This ellipse would reach down to 56 + 18 = 74, past the 64 rows of the canvas, so only its
  // upper part appears, as shoulders.
  c.FillEllipse(32, 56, 24, 18, kInk);
  return c;
}

}  // namespace

// The pictures are drawn and encoded anew on each call; nothing is kept between calls.
std::vector<TabPicture> TabPictureFiles() {
  return {{"ui/tabs/pin.png", Pin().EncodePNG()},
          {"ui/tabs/search.png", Glass().EncodePNG()},
          {"ui/tabs/star.png", Star().EncodePNG()},
          {"ui/tabs/player.png", Player().EncodePNG()}};
}

}  // namespace content
