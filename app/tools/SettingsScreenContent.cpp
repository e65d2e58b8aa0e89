#include "app/tools/SettingsScreenContent.h"

#include <algorithm>
#include <cmath>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;

// A box with rounded corners and a border, filled to its edge.
Canvas RoundedBox(int w, int h, int radius, Color32 fill, Color32 border, int borderWidth) {
  Canvas c(w, h);
  const auto inside = [&](float x, float y, float inset) {
    const float r = static_cast<float>(radius) - inset;
    const float left = static_cast<float>(radius), right = static_cast<float>(w - radius);
    const float top = static_cast<float>(radius), bottom = static_cast<float>(h - radius);
    const float cx = std::clamp(x, left, right), cy = std::clamp(y, top, bottom);
    const float dx = x - cx, dy = y - cy;
    const float edge =
        std::min({x - inset, y - inset, static_cast<float>(w) - inset - x, static_cast<float>(h) - inset - y});
    return r > 0 ? dx * dx + dy * dy <= r * r && edge >= 0 : edge >= 0;
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
      if (!inside(px, py, 0)) continue;
      c.Blend(x, y, inside(px, py, static_cast<float>(borderWidth)) ? fill : border);
    }
  return c;
}

// Four frames of a check box side by side: the mark grows into place.
Canvas CheckStrip(bool on) {
  constexpr int side = 48;
  Canvas strip(side * 4, side);
  const Color32 ring = on ? Color32(90, 230, 140, 255) : Color32(150, 150, 170, 255);
  const Color32 plate = on ? Color32(30, 90, 60, 255) : Color32(45, 45, 60, 255);
  for (int f = 0; f < 4; ++f) {
    strip.Paste(RoundedBox(side, side, 10, plate, ring, 4), side * f, 0);
    const float grow = static_cast<float>(f + 1) / 4.0f;
    const float x0 = static_cast<float>(side * f);
    if (on) {
      // A tick: a short stroke down, a long one up.
      strip.Line(x0 + 12, 25, x0 + 12 + 8 * grow, 25 + 8 * grow, 5, ring);
      if (f >= 1) strip.Line(x0 + 20, 33, x0 + 20 + 16 * grow, 33 - 20 * grow, 5, ring);
    } else {
      const float half = 12 * grow;
      strip.Line(x0 + 24 - half, 24 - half, x0 + 24 + half, 24 + half, 4, ring);
      strip.Line(x0 + 24 - half, 24 + half, x0 + 24 + half, 24 - half, 4, ring);
    }
  }
  return strip;
}

// A right-pointing arrow in white, so the screen can tint it. It stands 40
// units tall, 120 pixels in a 4K window, so it is drawn three times finer
// than its 48-px grid.
constexpr int kArrowFine = 3;

Canvas Arrow() {
  constexpr int k = kArrowFine, side = 48 * k;
  Canvas c = RoundedBox(side, side, 12 * k, Color32(255, 255, 255, 70), Color32(255, 255, 255, 160), 2 * k);
  for (int y = 10 * k; y < 38 * k; ++y) {
    const float half = 14.0f * k - std::abs(static_cast<float>(y) + 0.5f - 24.0f * k);
    for (int x = 16 * k; x < 16 * k + static_cast<int>(half * 1.2f); ++x) c.Blend(x, y, Color32(255, 255, 255, 255));
  }
  return c;
}

}  // namespace

std::vector<ContentFile> SettingsScreenFiles() {
  const std::string dir = "ui/settings/";
  return {
      {dir + "panel.png",
       RoundedBox(350, 620, 18, Color32(24, 22, 48, 245), Color32(120, 110, 220, 255), 3).EncodePNG()},
      {dir + "row.png", RoundedBox(165, 25, 8, Color32(44, 40, 80, 255), Color32(70, 64, 120, 255), 1).EncodePNG()},
      {dir + "button.png",
       RoundedBox(165, 25, 10, Color32(80, 96, 220, 255), Color32(160, 170, 255, 255), 1).EncodePNG()},
      {dir + "checkOn.png", CheckStrip(true).EncodePNG()},
      {dir + "checkOff.png", CheckStrip(false).EncodePNG()},
      {dir + "arrow.png", Arrow().EncodePNG()},
  };
}

}  // namespace content
