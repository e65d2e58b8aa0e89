#include "app/tools/FreePlayContent.h"

#include <algorithm>
#include <cmath>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;

uint8_t Mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

Color32 Mix(Color32 a, Color32 b, float t) {
  return Color32(Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t));
}

// How much of pixel (x, y) lies inside a w x h box with corners of radius r
// (one sample per pixel centre, softened over a pixel at the edge).
float Inside(int x, int y, int w, int h, float r) {
  const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
  const float cx = std::clamp(px, r, static_cast<float>(w) - r), cy = std::clamp(py, r, static_cast<float>(h) - r);
  const float d = std::hypot(px - cx, py - cy);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

// A rounded card, `top` fading to `bottom`, with a rim of `rimWidth` in `rim`
// and an accent bar down its left side.
Canvas Card(int w, int h, float radius, Color32 top, Color32 bottom, Color32 rim, int rimWidth, Color32 accent,
            int accentWidth) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float outer = Inside(x, y, w, h, radius);
      if (outer <= 0) continue;
      const float inner = Inside(x - rimWidth, y - rimWidth, w - 2 * rimWidth, h - 2 * rimWidth,
                                 std::max(1.0f, radius - static_cast<float>(rimWidth)));
      Color32 fill = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(h - 1));
      if (x < accentWidth + rimWidth) fill = accent;
      c.Blend(x, y, Mix(rim, fill, inner), outer);
    }
  return c;
}

}  // namespace

// The rows stand 660 units wide, three pixels a unit in a 4K window: drawn
// three times finer than their units, they keep their corners and rims crisp
// there instead of stretched soft.
constexpr int kRowFine = 3;

std::vector<ContentFile> FreePlayFiles() {
  constexpr int k = kRowFine;
  const Canvas row = Card(660 * k, 136 * k, 26 * k, Color32(86, 60, 150, 255), Color32(44, 28, 92, 255),
                          Color32(170, 150, 240, 255), 3 * k, Color32(255, 206, 80, 255), 10 * k);
  const Canvas notice = Card(660 * k, 100 * k, 22 * k, Color32(54, 36, 90, 255), Color32(36, 22, 66, 255),
                             Color32(255, 206, 80, 255), 3 * k, Color32(255, 120, 60, 255), 6 * k);
  return {{"ui/freeplay/song-row.png", row.EncodePNG()}, {"ui/freeplay/notice-row.png", notice.EncodePNG()}};
}

}  // namespace content
