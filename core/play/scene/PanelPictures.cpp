#include "core/play/scene/PanelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "core/play/scene/PlayTemplates.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameRun.h"
#include "engine/time/EngineLoop.h"

namespace game {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Sprite;
using engine::Texture2D;
using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kIconPixels = 96;

// Drawn when first shown (a panel few players open costs nothing). A w x h
// picture painted `fine` pixels a unit keeps its size in units.
std::shared_ptr<Sprite> Make(const std::string& name, int w, int h, std::function<Color(int, int)> paint,
                             int fine = 1) {
  auto tex = Texture2D::Painted(w, h, std::move(paint));
  tex->name = name;
  auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Vector2(0.5f, 0.5f),
                               100.0f * static_cast<float>(fine));
  if (sprite) sprite->name = name;
  return sprite;
}

// How a picture's pixels a unit follow the window's fineness.
enum class Follows { Window, Icon, Never };

// The 96-pixel icons stand at most about a quarter of a unit each: finer
// only once the window shows a unit past four pixels.
int IconFine(int fine) { return (fine + 3) / 4; }

int FineFor(Follows follows, int fine) {
  switch (follows) {
    case Follows::Window: return fine;
    case Follows::Icon: return IconFine(fine);
    case Follows::Never: break;
  }
  return 1;
}

struct Panel {
  std::shared_ptr<Sprite> sprite;
  Follows follows = Follows::Never;
  int fine = 0;  // the pixels a unit it was painted at
  std::function<std::shared_ptr<Sprite>(int)> make;
};

// Painted once a run (GameRun): a new run, or a test, paints its own.
struct PanelsOfRun {
  std::map<std::string, Panel> cache;
  int fine = 0;  // the window's fineness the pictures were last fitted to
};

// Paints the panel again at `fine` into the sprite its holders already
// share, so every face on show, and every one kept for later, turns finer.
void Repaint(Panel& panel, int fine) {
  if (panel.fine == fine) return;
  if (auto fresh = panel.make(fine)) panel.sprite->TakePicture(*fresh);
  panel.fine = fine;
}

// Once a frame: when the window's fineness changes, pictures nobody holds
// are let go and those held are painted again (lazily, when next drawn).
void FollowWindowFineness() {
  auto& run = engine::GameRun::Part<PanelsOfRun>();
  const int fine = PanelPictures::Fineness();
  if (fine == run.fine) return;
  run.fine = fine;
  for (auto it = run.cache.begin(); it != run.cache.end();) {
    if (it->second.sprite.use_count() == 1) {
      it = run.cache.erase(it);
      continue;
    }
    Repaint(it->second, FineFor(it->second.follows, fine));
    ++it;
  }
}

std::shared_ptr<Sprite> CachedPanel(const std::string& key, Follows follows,
                                    const std::function<std::shared_ptr<Sprite>(int)>& make) {
  static const int hook = engine::EngineLoop::AddHook(engine::FrameStage::BeginFrame, FollowWindowFineness);
  (void)hook;
  Panel& slot = engine::GameRun::Part<PanelsOfRun>().cache[key];
  const int fine = FineFor(follows, PanelPictures::Fineness());
  if (!slot.sprite) {
    slot = Panel{make(fine), follows, fine, make};
    if (!slot.sprite) return nullptr;
  }
  Repaint(slot, fine);
  return slot.sprite;
}

// Share of a pixel's 4 x 4 samples for which inside(x, y) holds, in pixel units.
template <class Inside>
float Coverage(int x, int y, Inside inside) {
  int hits = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx)
      if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
  return hits / 16.0f;
}

// The same share for a shape given by a distance (negative inside) that
// changes by at most one a pixel moved: every sample lies within 0.54 of
// the pixel's centre, so away from the edge one reading settles it.
template <class Distance>
float CoverageByDistance(int x, int y, Distance distance) {
  const float d = distance(x + 0.5f, y + 0.5f);
  if (d <= -0.6f) return 1;
  if (d >= 0.6f) return 0;
  return Coverage(x, y, [&](float px, float py) { return distance(px, py) <= 0; });
}

// Signed distance to a w x h box centred on (cx, cy) with corners of radius r.
float RoundBoxDistance(float x, float y, float cx, float cy, float w, float h, float r) {
  const float qx = std::fabs(x - cx) - (w / 2 - r), qy = std::fabs(y - cy) - (h / 2 - r);
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

Color Grey(float v, float a) { return Color(v, v, v, a); }

// The icons in -1..1 (v up).
bool InPolygon(float u, float v, const std::vector<Vector2>& p) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > v) != (p[j].y > v) && u < (p[j].x - p[i].x) * (v - p[i].y) / (p[j].y - p[i].y) + p[i].x) in = !in;
  }
  return in;
}

bool RightTriangle(float u, float v, float left, float right, float half) {
  return u >= left && u <= right && std::fabs(v) <= half * (right - u) / (right - left);
}

std::vector<Vector2> StarPoints(float outer, float inner) {
  std::vector<Vector2> p;
  for (int i = 0; i < 10; ++i) {
    const float a = kPi / 2 + i * kPi / 5, r = i % 2 == 0 ? outer : inner;
    p.emplace_back(r * std::cos(a), r * std::sin(a) - 0.05f);
  }
  return p;
}

const std::vector<Vector2> kStar = StarPoints(0.92f, 0.4f), kStarHole = StarPoints(0.6f, 0.26f);

bool IconShape(PanelPictures::Icon icon, float u, float v) {
  using Icon = PanelPictures::Icon;
  const float r = std::hypot(u, v);
  switch (icon) {
    case Icon::Pause: return std::fabs(v) <= 0.62f && std::fabs(std::fabs(u) - 0.3f) <= 0.17f;
    case Icon::Play: return RightTriangle(u, v, -0.5f, 0.72f, 0.7f);
    case Icon::Next:
      return (u >= -0.72f && u <= 0.05f && std::fabs(v) <= 0.17f) || RightTriangle(u, v, -0.05f, 0.76f, 0.6f);
    case Icon::Skip: return RightTriangle(u, v, -0.8f, 0.05f, 0.6f) || RightTriangle(u, v, 0.0f, 0.85f, 0.6f);
    case Icon::Replay: {
      // A ring open at the top right, its arrow head pointing along it.
      const float a = std::atan2(v, u);
      const bool ring = std::fabs(r - 0.55f) <= 0.15f && !(a > 0.15f && a < 1.2f);
      const float hx = u - 0.62f, hy = v - 0.1f;  // head at the ring's open end, pointing up
      const bool head = hy >= -0.05f && hy <= 0.45f && std::fabs(hx) <= 0.34f * (0.45f - hy) / 0.5f;
      return ring || head;
    }
    case Icon::Home: {
      const bool roof = v >= 0.05f && v <= 0.8f && std::fabs(u) <= 0.85f * (0.8f - v) / 0.75f;
      const bool body = std::fabs(u) <= 0.55f && v >= -0.75f && v < 0.1f;
      const bool door = std::fabs(u) <= 0.16f && v >= -0.75f && v <= -0.25f;
      return roof || (body && !door);
    }
    case Icon::Heart: {
      const float x = u * 1.2f, y = v * 1.25f + 0.15f;
      const float k = x * x + y * y - 1;
      return k * k * k - x * x * y * y * y <= 0;
    }
    case Icon::Advert: {
      // A screen with a play mark cut out of it.
      const bool screen = std::fabs(u) <= 0.82f && std::fabs(v) <= 0.6f;
      return screen && !RightTriangle(u, v, -0.22f, 0.38f, 0.32f);
    }
    case Icon::Lock: {
      const bool shackle = v >= 0.0f && std::fabs(std::hypot(u, v - 0.15f) - 0.4f) <= 0.12f;
      const bool body = std::fabs(u) <= 0.62f && v >= -0.8f && v <= 0.1f;
      const bool hole = std::hypot(u, v + 0.3f) <= 0.14f || (std::fabs(u) <= 0.06f && v >= -0.6f && v <= -0.3f);
      return shackle || (body && !hole);
    }
    case Icon::Star: return InPolygon(u, v, kStar);
    case Icon::StarHollow: return InPolygon(u, v, kStar) && !InPolygon(u, v, kStarHole);
    case Icon::Coin:
      return r <= 0.8f && !(std::fabs(r - 0.58f) <= 0.06f) && !(std::fabs(u) <= 0.09f && std::fabs(v) <= 0.34f);
    case Icon::Podium:
      return (std::fabs(u) <= 0.24f && v >= -0.75f && v <= 0.55f) ||
             (u >= -0.82f && u <= -0.34f && v >= -0.75f && v <= 0.1f) ||
             (u >= 0.34f && u <= 0.82f && v >= -0.75f && v <= -0.2f);
    case Icon::Download: {
      // An arrow pointing down into an open tray.
      const bool shaft = std::fabs(u) <= 0.14f && v >= -0.05f && v <= 0.82f;
      const bool head = v >= -0.5f && v <= 0.05f && std::fabs(u) <= 0.5f * (v + 0.5f) / 0.55f;
      const bool floor = std::fabs(u) <= 0.8f && v >= -0.82f && v <= -0.66f;
      const bool sides = std::fabs(u) >= 0.64f && std::fabs(u) <= 0.8f && v >= -0.82f && v <= -0.3f;
      return shaft || head || floor || sides;
    }
    case Icon::Ghost: {
      // A dome on a body whose hem waves in three scallops, two eyes cut out.
      const bool dome = v >= 0.1f && std::hypot(u, v - 0.1f) <= 0.62f;
      const float hem = -0.58f - 0.2f * std::fabs(std::cos(u * 3.0f * 3.14159265f / 1.24f));
      const bool body = std::fabs(u) <= 0.62f && v < 0.1f && v >= hem;
      const bool eyes = std::hypot(std::fabs(u) - 0.24f, v - 0.16f) <= 0.12f;
      return (dome || body) && !eyes;
    }
  }
  return false;
}

const char* IconName(PanelPictures::Icon icon) {
  static const char* names[] = {"pause", "play", "replay",     "home", "next",   "heart",    "advert", "skip",
                                "lock",  "star", "starHollow", "coin", "podium", "download", "ghost"};
  return names[static_cast<int>(icon)];
}

}  // namespace

int PanelPictures::Fineness() {
  const int w = engine::Screen::width(), h = engine::Screen::height();
  if (w <= 0 || h <= 0) return 1;
  // What a 450 x 800 canvas, the screens' own, shows a unit at: the most any
  // of the game's canvases does, so a picture on one made for 1080 x 1920 is
  // painted finer than it needs and drawn smaller.
  const double shown = std::sqrt(w / 450.0 * (h / 800.0));
  // A hair over a whole number stays on it.
  return std::clamp(static_cast<int>(std::ceil(shown - 0.02)), 1, kMostFine);
}

namespace {

// A w x h box with rounded corners of `radius` (in units, painted k pixels to
// one); each pixel inside takes `paint`'s colour (given its place and its
// distance to the edge, in pixels), its alpha times the share it covers.
std::shared_ptr<Sprite> RoundBox(const std::string& name, int w, int h, int radius, int k,
                                 std::function<Color(int x, int y, float d)> paint) {
  const int fw = w * k, fh = h * k, fr = radius * k;
  return Make(
      name, fw, fh,
      [=](int x, int y) {
        auto box = [&](float px, float py) { return RoundBoxDistance(px, py, fw / 2.0f, fh / 2.0f, fw, fh, fr); };
        const float cover = CoverageByDistance(x, y, box);
        if (cover <= 0) return Color(0, 0, 0, 0);
        Color c = paint(x, y, box(x + 0.5f, y + 0.5f));
        c.a *= cover;
        return c;
      },
      k);
}

}  // namespace

std::shared_ptr<Sprite> PanelPictures::Button(int w, int h, int radius) {
  const std::string name = "button" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(radius);
  return CachedPanel(name, Follows::Window, [=](int k) {
    const float fh = static_cast<float>(h * k);
    return RoundBox(name, w, h, radius, k, [=](int, int y, float d) {
      const float t = (y + 0.5f) / fh;  // 0 at the bottom
      float shade = 0.8f + 0.2f * t;
      if (t > 0.55f) shade += 0.06f;                             // the upper half catches the light
      if (y < 6 * k) shade = 0.62f;                              // a lip under the face
      if (d > -3.0f * k) shade = std::min(1.0f, shade + 0.12f);  // a light edge
      return Grey(std::min(shade, 1.0f), 1);
    });
  });
}

std::shared_ptr<Sprite> PanelPictures::Card(int w, int h, int radius, Color fill, Color rim) {
  const Color32 f = Color32::From(fill), e = Color32::From(rim);
  const std::string name = "card" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(radius) + "-" +
                           std::to_string(f.r) + "." + std::to_string(f.g) + "." + std::to_string(f.b) + "." +
                           std::to_string(f.a) + "-" + std::to_string(e.r) + "." + std::to_string(e.g) + "." +
                           std::to_string(e.b) + "." + std::to_string(e.a);
  return CachedPanel(name, Follows::Window, [=](int k) {
    return RoundBox(name, w, h, radius, k, [=](int, int, float d) { return d > -4.0f * k ? rim : fill; });
  });
}

std::shared_ptr<Sprite> PanelPictures::Disc(int size) {
  const std::string name = "disc" + std::to_string(size);
  return CachedPanel(name, Follows::Window, [=](int k) {
    const int fs = size * k;
    return Make(
        name, fs, fs,
        [=](int x, int y) {
          const float c = fs / 2.0f;
          const float cover =
              CoverageByDistance(x, y, [&](float px, float py) { return std::hypot(px - c, py - c) - c; });
          if (cover <= 0) return Color(0, 0, 0, 0);
          const float t = (y + 0.5f) / fs;
          const float d = c - std::hypot(x + 0.5f - c, y + 0.5f - c);
          float shade = 0.8f + 0.2f * t;
          if (d < 3.0f * k) shade = 1;
          return Grey(shade, cover);
        },
        k);
  });
}

std::shared_ptr<Sprite> PanelPictures::Ring(int size, float thickness) {
  const std::string name = "ring" + std::to_string(size) + "t" + std::to_string(static_cast<int>(thickness));
  return CachedPanel(name, Follows::Window, [=](int k) {
    const int fs = size * k;
    const float ft = thickness * static_cast<float>(k);
    return Make(
        name, fs, fs,
        [=](int x, int y) {
          const float c = fs / 2.0f, rOut = c - static_cast<float>(k);
          return Grey(1, CoverageByDistance(x, y, [&](float px, float py) {
                        return std::fabs(std::hypot(px - c, py - c) - (rOut - ft / 2)) - ft / 2;
                      }));
        },
        k);
  });
}

std::shared_ptr<Sprite> PanelPictures::IconSprite(Icon icon) {
  const std::string key = std::string("icon-") + IconName(icon);
  return CachedPanel(key, Follows::Icon, [=](int k) {
    const int n = kIconPixels * k;
    return Make(
        key, n, n,
        [=](int x, int y) {
          return Grey(
              1, Coverage(x, y, [&](float px, float py) { return IconShape(icon, px / n * 2 - 1, py / n * 2 - 1); }));
        },
        k);
  });
}

std::shared_ptr<Sprite> PanelPictures::Sign(const std::string& word, Color fill) {
  const Color32 f = Color32::From(fill);
  const std::string key =
      "sign-" + word + "-" + std::to_string(f.r) + "." + std::to_string(f.g) + "." + std::to_string(f.b);
  return CachedPanel(key, Follows::Never, [=](int) {
    constexpr int kBorder = 6;
    std::shared_ptr<Texture2D> src = WordSprite(word, fill, 12)->sharedTexture();
    const int sw = src->width(), sh = src->height();
    const int w = sw + 2 * kBorder, h = sh + 2 * kBorder;
    auto lettered = [src, sw, sh](int x, int y) {
      return x >= 0 && y >= 0 && x < sw && y < sh && src->GetPixel32(x, y).a > 0;
    };
    const Color border(0.08f, 0.04f, 0.16f, 1);
    return Make(key, w, h, [=](int x, int y) {
      const int sx = x - kBorder, sy = y - kBorder;
      if (lettered(sx, sy)) {
        // The letters lighter at the top, like the play's signs.
        const float t = static_cast<float>(sy) / sh;
        Color c = Color::Lerp(fill * 0.8f, fill, t);
        c.a = 1;
        return c;
      }
      for (int dy = -kBorder; dy <= kBorder; ++dy)
        for (int dx = -kBorder; dx <= kBorder; ++dx)
          if (dx * dx + dy * dy <= kBorder * kBorder && lettered(sx + dx, sy + dy)) return border;
      return Color(0, 0, 0, 0);
    });
  });
}

}  // namespace game
