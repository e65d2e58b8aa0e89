#include "app/tools/SelectionContent.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/tools/ContentBuilder.h"
#include "app/tools/Pictures.h"
#include "engine/json/JsonNode.h"

namespace content {

namespace {

using engine::Color32;

// A rounded card: fill, then a rim `rim` pixels wide.
Canvas Card(int w, int h, int radius, Color32 fill, Color32 rim, int rimWidth) {
  Canvas c(w, h);
  auto inside = [&](int x, int y, int inset) {
    const int r = std::max(radius - inset, 0);
    const int x0 = inset + r, x1 = w - 1 - inset - r, y0 = inset + r, y1 = h - 1 - inset - r;
    const int cx = std::clamp(x, x0, x1), cy = std::clamp(y, y0, y1);
    const float dx = static_cast<float>(x - cx), dy = static_cast<float>(y - cy);
    return x >= inset && y >= inset && x < w - inset && y < h - inset && dx * dx + dy * dy <= float(r * r);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y, 0)) continue;
      c.Blend(x, y, inside(x, y, rimWidth) ? fill : rim);
    }
  return c;
}

// The same card drawn `k` times as fine, its edges and the rim's inner edge
// blended by their share of each pixel: the rows stretch over wide windows'
// tiles, where the hard-edged small one shows steps along its corners.
Canvas FineCard(int w, int h, int radius, Color32 fill, Color32 rim, int rimWidth, int k) {
  const int W = w * k, H = h * k;
  Canvas c(W, H);
  // Inside the rounded box drawn `inset` picture pixels in, at a point in picture pixels.
  auto inside = [&](float x, float y, float inset) {
    const float r = std::max(static_cast<float>(radius) - inset, 0.0f);
    const float x0 = inset + r, x1 = static_cast<float>(w) - inset - r;
    const float y0 = inset + r, y1 = static_cast<float>(h) - inset - r;
    if (x < inset || y < inset || x > w - inset || y > h - inset) return false;
    const float dx = x - std::clamp(x, x0, x1), dy = y - std::clamp(y, y0, y1);
    return dx * dx + dy * dy <= r * r;
  };
  constexpr int kSamples = 4;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      int inBox = 0, inFill = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float px = (static_cast<float>(x) + (sx + 0.5f) / kSamples) / static_cast<float>(k);
          const float py = (static_cast<float>(y) + (sy + 0.5f) / kSamples) / static_cast<float>(k);
          if (!inside(px, py, 0)) continue;
          ++inBox;
          if (inside(px, py, static_cast<float>(rimWidth))) ++inFill;
        }
      if (inBox == 0) continue;
      // The samples' colours averaged with their opacity, so a clear fill leaves the rim's edge clear too.
      const float nf = static_cast<float>(inFill), nr = static_cast<float>(inBox - inFill);
      const float wf = nf * fill.a, wr = nr * rim.a, sum = wf + wr;
      if (sum <= 0) continue;
      auto channel = [&](uint8_t f, uint8_t r) { return static_cast<uint8_t>(std::lround((f * wf + r * wr) / sum)); };
      const Color32 mixed(channel(fill.r, rim.r), channel(fill.g, rim.g), channel(fill.b, rim.b),
                          static_cast<uint8_t>(std::lround(sum / (kSamples * kSamples))));
      c.Blend(x, y, mixed);
    }
  return c;
}

// The badges (lock, star, coin, voice) are drawn on a 64-px grid and stand
// up to 72 units: over 200 pixels in a 4K window, so they ship this much finer.
constexpr int kBadgeFine = 4;

Canvas Lock() {
  Canvas canvas(64 * kBadgeFine, 64 * kBadgeFine);
  const Fine c{canvas, kBadgeFine};
  const Color32 body(236, 226, 255, 255), dark(70, 50, 120, 255);
  // The shackle: two posts and a bar over the body.
  c.Line(20, 30, 20, 14, 6, body);
  c.Line(44, 30, 44, 14, 6, body);
  c.Line(20, 10, 44, 10, 6, body);
  c.FillRect(12, 28, 52, 60, body);
  c.FillEllipse(32, 42, 5, 5, dark);
  c.FillRect(30, 42, 34, 52, dark);
  return canvas;
}

Canvas Star(Color32 color) {
  Canvas canvas(64 * kBadgeFine, 64 * kBadgeFine);
  const Fine c{canvas, kBadgeFine};
  // Five points around the centre, filled as triangles by thick lines.
  const float pi = 3.14159265f;
  for (int i = 0; i < 5; ++i) {
    const float a = -pi / 2 + i * 2 * pi / 5;
    c.Line(32, 34, 32 + 28 * std::cos(a), 34 + 28 * std::sin(a), 9, color);
  }
  c.FillEllipse(32, 34, 13, 13, color);
  return canvas;
}

Canvas Coin() {
  Canvas canvas(64 * kBadgeFine, 64 * kBadgeFine);
  const Fine c{canvas, kBadgeFine};
  c.FillEllipse(32, 32, 29, 29, Color32(200, 140, 20, 255));
  c.FillEllipse(32, 32, 23, 23, Color32(255, 214, 70, 255));
  c.FillRect(28, 18, 36, 46, Color32(200, 140, 20, 255));
  return canvas;
}

Canvas Voice(bool on) {
  Canvas canvas(64 * kBadgeFine, 64 * kBadgeFine);
  const Fine c{canvas, kBadgeFine};
  const Color32 ink = on ? Color32(120, 240, 160, 255) : Color32(150, 140, 170, 255);
  c.FillRect(10, 24, 24, 40, ink);
  for (int i = 0; i < 16; ++i) c.Line(24, 24 - i * 0.6f, 38, 10 - i * 0.2f, 2, ink);
  c.FillRect(24, 12, 38, 52, ink);
  if (on) {
    c.Line(46, 22, 50, 32, 3, ink);
    c.Line(50, 32, 46, 42, 3, ink);
  } else {
    c.Line(44, 20, 58, 44, 4, Color32(255, 80, 90, 255));
  }
  return canvas;
}

Canvas Floor() {
  Canvas c(256, 48);
  for (int ring = 0; ring < 4; ++ring)
    c.FillEllipse(128, 24, 124.0f - ring * 22, 22.0f - ring * 4,
                  Color32(static_cast<uint8_t>(60 + ring * 30), static_cast<uint8_t>(40 + ring * 20), 140, 255));
  return c;
}

// The character test mode's catalogue: the demo songs every test character sings.
ContentFile CharacterTestCatalogue() {
  struct Entry {
    const char* id;
    const char* name;
    const char* singer;
    const char* op;
  };
  engine::OrderedJson songs = engine::OrderedJson::array();
  for (const Entry& e :
       {Entry{"neon-stride", "Neon Stride", "Rival", "rival"}, Entry{"echo-bloom", "Echo Bloom", "Pal", "pal"}}) {
    songs.push_back({{"name", e.name},
                     {"songName", e.name},
                     {"singer", e.singer},
                     {"id", e.id},
                     {"week", 1},
                     {"myCharacterIcon", AvatarIconPath("hero")},
                     {"opCharacterIcon", AvatarIconPath(e.op)},
                     {"isIncludeInBuild", true},
                     {"unlockType", 0}});
  }
  engine::OrderedJson doc = {{"listSong", songs}};
  const std::string text = doc.dump(1, '\t') + "\n";
  return {"SongDataCharacterTest.json", std::vector<uint8_t>(text.begin(), text.end())};
}

}  // namespace

std::vector<ContentFile> SelectionScreenFiles() {
  const std::string dir = "ui/selection/";
  std::vector<ContentFile> files;
  auto add = [&](const std::string& name, const Canvas& c) { files.emplace_back(dir + name + ".png", c.EncodePNG()); };
  constexpr int kTileFine = 3;
  // Three times as fine: the tiles and the chosen one's rim stand large in a wide window, three pixels a
  // unit in a 4K one.
  add("row", FineCard(320, 120, 22, Color32(52, 40, 92, 255), Color32(120, 100, 200, 255), 4, kTileFine));
  add("row-selected", FineCard(320, 120, 22, Color32(0, 0, 0, 0), Color32(255, 216, 76, 255), 8, kTileFine));
  // The maps' cards are taller than the heroes' tiles: a card of their own shape keeps its rim even.
  add("map-row", FineCard(320, 270, 22, Color32(52, 40, 92, 255), Color32(120, 100, 200, 255), 4, kTileFine));
  add("map-row-selected", FineCard(320, 270, 22, Color32(0, 0, 0, 0), Color32(255, 216, 76, 255), 8, kTileFine));
  // The character test's tiles, near square: the wide row's card stretched onto them squashed its corners.
  add("test-tile", FineCard(215, 190, 22, Color32(52, 40, 92, 255), Color32(120, 100, 200, 255), 4, kTileFine));
  // Its song rows, long and low: the 320 x 120 row stretched sideways onto them drew its corners long.
  add("test-song-row", FineCard(640, 90, 22, Color32(52, 40, 92, 255), Color32(120, 100, 200, 255), 4, kTileFine));
  add("panel", Card(320, 200, 26, Color32(28, 16, 56, 248), Color32(158, 132, 242, 255), 5));
  add("tab", Card(200, 72, 30, Color32(80, 60, 150, 255), Color32(190, 170, 255, 255), 4));
  add("lock", Lock());
  add("in-use", Star(Color32(255, 216, 76, 255)));
  add("coin", Coin());
  add("voice-on", Voice(true));
  add("voice-off", Voice(false));
  add("floor", Floor());
  files.push_back(CharacterTestCatalogue());
  return files;
}

}  // namespace content
