/*
 * Paints small pictures pixel by pixel and hands them out as shared sprites. A public call builds
 * a key, and the cache returns the sprite under it or runs the painter passed with the key. Arrow
 * pictures go through one painter that turns the lane to point up and blends body and rim by
 * coverage; holds, ring and square paint their pixels directly. Callers asking for the same
 * picture get the same object, so changing it changes it for all of them.
 */
#include "core/play/scene/PlayPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace game {

using engine::Color;
using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

namespace {

constexpr int kArrowPixels = 96;

// Coverage of a shape over a pixel, 4 x 4 samples, for smooth edges.
template <class Inside>
float Coverage(int x, int y, int size, Inside inside) {
  // Sample points sit at eighths 1, 3, 5 and 7 of the pixel, and the picture spans -1..1 both
  // ways. With 4 of 16 samples inside, the result is 0.25.
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const float u = ((x + (sx + 0.5f) / 4) / size) * 2 - 1, v = ((y + (sy + 0.5f) / 4) / size) * 2 - 1;
      if (inside(u, v)) ++hits;
    }
  return hits / 16.0f;
}

// An arrow pointing up in -1..1, grown outwards by `grow`.
bool UpArrow(float u, float v, float grow) {
  // A negative `grow` shrinks the shape, but the shaft's top stays at 0.1 while the head's base
  // rises to -0.1 - grow. Shrinking by more than 0.2 would therefore open a gap between them.
  const bool head = std::fabs(u) <= (0.86f - v) * 1.05f + grow && v >= -0.1f - grow && v <= 0.86f + grow;
  const bool shaft = std::fabs(u) <= 0.3f + grow && v >= -0.84f - grow && v <= 0.1f;
  return head || shaft;
}

// Turns a lane's direction into the up arrow's frame.
void ToUp(int lane, float& u, float& v) {
  const float a = u, b = v;
  // The mask wraps any lane into 0-3. For lane 0 the leftmost point (-1, 0) becomes (0, 1), the up
  // arrow's tip side.
  switch (lane & 3) {
    case 0:
      u = -b;
      v = -a;
      break;  // left
    case 1:
      u = a;
      v = -b;
      break;  // down
    case 3:
      u = b;
      v = a;
      break;         // right
    default: break;  // up
  }
}

// Drawn when first shown.
std::shared_ptr<Sprite> Make(const std::string& name, int w, int h, Vector2 pivot, float ppu,
                             std::function<Color(int, int)> paint) {
  auto tex = Texture2D::Painted(w, h, std::move(paint));
  tex->name = name;
  auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), pivot, ppu);
  if (sprite) sprite->name = name;
  return sprite;
}

std::shared_ptr<Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& make) {
  static auto* cache = new std::map<std::string, std::shared_ptr<Sprite>>;
  // The key alone identifies a picture: a second painter under a used key is never run. An empty
  // slot, new or left by a failed make, is tried again on the next call.
  auto& slot = (*cache)[key];
  if (!slot) slot = make();
  return slot;
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

std::shared_ptr<Sprite> Arrow(const std::string& name, int lane, Color fill, Color rim, float rimWidth) {
  const int n = kArrowPixels;
  // 96 pixels at 120 pixels per unit give the 0.8 unit width. The painter captures by value, so it
  // doesn't depend on this call's locals.
  return Make(name, n, n, Vector2(0.5f, 0.5f), n * 1.25f, [=](int x, int y) {
    auto inner = [&](float u, float v) {
      ToUp(lane, u, v);
      return UpArrow(u * 1.12f, v * 1.12f, -rimWidth);
    };
    auto outer = [&](float u, float v) {
      ToUp(lane, u, v);
      return UpArrow(u * 1.12f, v * 1.12f, 0);
    };
    const float all = Coverage(x, y, n, outer), core = Coverage(x, y, n, inner);
    if (all <= 0) return Color(0, 0, 0, 0);
    // A light rim round the filled body, a little darker towards the bottom.
    const float shade = 0.85f + 0.15f * (static_cast<float>(y) / n);
    Color body(fill.r * shade, fill.g * shade, fill.b * shade, fill.a);
    // The body's share of the covered area sets the mix, and total coverage sets the alpha. With
    // core 0.25 and all 0.5, the pixel is half rim, half body, at half its alpha.
    Color c = Mix(rim, body, all > 0 ? core / all : 0);
    c.a *= all;
    return c;
  });
}

}  // namespace

Color PlayPictures::LaneColor(int lane) {
  static const Color colors[4] = {Color(0.76f, 0.32f, 0.86f), Color(0.2f, 0.72f, 1.0f), Color(0.25f, 0.9f, 0.35f),
                                  Color(1.0f, 0.28f, 0.32f)};
  return colors[lane & 3];
}

std::shared_ptr<Sprite> PlayPictures::NoteHead(int lane) {
  return Cached("note" + std::to_string(lane & 3), [lane] {
    return Arrow("note" + std::to_string(lane & 3), lane, LaneColor(lane), Color(1, 1, 1, 1), 0.14f);
  });
}

std::shared_ptr<Sprite> PlayPictures::NoteHeadPulse(int lane, int frame) {
  const int f = std::clamp(frame, 0, kPulseFrames - 1);
  const std::string key = "notePulse" + std::to_string(lane & 3) + "_" + std::to_string(f);
  return Cached(key, [key, lane, f] {
    // The rim swells and the body brightens towards the middle frame.
    const float t = 1.0f - std::fabs(f - (kPulseFrames - 1) * 0.5f) / ((kPulseFrames - 1) * 0.5f);
    return Arrow(key, lane, Mix(LaneColor(lane), Color(1, 1, 1, 1), 0.35f * t), Color(1, 0.95f, 0.8f, 1),
                 0.1f + 0.14f * t);
  });
}

std::shared_ptr<Sprite> PlayPictures::TapTarget(int lane) {
  return Cached("target" + std::to_string(lane & 3), [lane] {
    return Arrow("target" + std::to_string(lane & 3), lane, Color(0.32f, 0.34f, 0.45f, 0.75f),
                 Color(0.85f, 0.88f, 1.0f, 0.9f), 0.1f);
  });
}

std::shared_ptr<Sprite> PlayPictures::GlowTarget(int lane) {
  return Cached("glowtarget" + std::to_string(lane & 3), [lane] {
    const Color c = LaneColor(lane);
    return Arrow("glowtarget" + std::to_string(lane & 3), lane, Color(c.r, c.g, c.b, 0.6f), Color(1, 1, 1, 1), 0.16f);
  });
}

std::shared_ptr<Sprite> PlayPictures::HoldBody(int lane) {
  return Cached("hold" + std::to_string(lane & 3), [lane] {
    const Color c = LaneColor(lane);
    return Make("hold" + std::to_string(lane & 3), 16, 16, Vector2(0.5f, 0), 16, [c](int x, int) {
      // Only the two outer columns on each side fade: alpha is about 0.30, then 0.58, then the
      // full 0.85.
      const float edge = std::min(x, 15 - x) / 3.0f;
      return Color(c.r, c.g, c.b, std::min(1.0f, 0.35f + edge) * 0.85f);
    });
  });
}

std::shared_ptr<Sprite> PlayPictures::HoldBodyPulse(int lane, int frame) {
  const int f = std::clamp(frame, 0, kPulseFrames - 1);
  const std::string key = "holdPulse" + std::to_string(lane & 3) + "_" + std::to_string(f);
  return Cached(key, [key, lane, f] {
    // A light band that climbs the hold, one quarter of it a frame.
    const Color c = LaneColor(lane);
    return Make(key, 16, 16, Vector2(0.5f, 0), 16, [c, f](int x, int y) {
      const float edge = std::min(x, 15 - x) / 3.0f;
      // Sixteen rows in bands of four match the four pulse frames; changing either count means
      // changing this division.
      const bool band = y / 4 == f;
      const Color body = band ? Mix(c, Color(1, 1, 1, 1), 0.5f) : c;
      return Color(body.r, body.g, body.b, std::min(1.0f, 0.35f + edge) * 0.85f);
    });
  });
}

std::shared_ptr<Sprite> PlayPictures::HoldEnd(int lane) {
  return Cached("holdEnd" + std::to_string(lane & 3), [lane] {
    const Color c = LaneColor(lane);
    return Make("holdEnd" + std::to_string(lane & 3), 16, 16, Vector2(0.5f, 0), 16, [c](int x, int y) {
      // Half an ellipse, widest at the bottom edge and closing at the top, tested once per pixel
      // centre.
      const float dx = (x + 0.5f - 8) / 8, dy = (y + 0.5f) / 16;
      return dx * dx + dy * dy <= 1 ? Color(c.r, c.g, c.b, 0.85f) : Color(0, 0, 0, 0);
    });
  });
}

std::shared_ptr<Sprite> PlayPictures::HitRing() {
  return Cached("ring", [] {
    return Make("ring", 64, 64, Vector2(0.5f, 0.5f), 48, [](int x, int y) {
      const float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32) / 32;
      // Alpha peaks at 0.78 of the radius and reaches zero at 0.60 and 0.96, so the ring fades out
      // before the picture's edge.
      const float a = std::clamp(1 - std::fabs(d - 0.78f) / 0.18f, 0.0f, 1.0f);
      return Color(1, 1, 0.85f, a);
    });
  });
}

std::shared_ptr<Sprite> PlayPictures::White() {
  return Cached("white",
                [] { return Make("white", 8, 8, Vector2(0.5f, 0.5f), 8, [](int, int) { return Color(1, 1, 1, 1); }); });
}

}  // namespace game
