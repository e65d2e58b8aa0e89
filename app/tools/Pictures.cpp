/*
 * Paints the tool's pictures in code: characters, icons, count-in words, notes, theme previews and
 * stage scenery. The shapes and the text all end in Canvas::Blend, which clips and mixes one
 * pixel, while Paste copies pixels straight over. Each picture is built back to front, dark
 * outline before fill, so the order of the calls is part of the result. Canvas rows run from the
 * top down until EncodePNG flips them for the texture. Pictures with a fine factor keep their
 * coordinates in the coarse grid and go through Fine, which scales them.
 */
#include "app/tools/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/tools/SongPlan.h"
#include "engine/image/Texture2D.h"
#include "engine/text/PixelFont.h"

namespace content {

using engine::Color32;

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Color32(0, 0, 0, 0)) {}

// Lays a colour over the pixel with straight, not premultiplied, alpha. Pixels outside the canvas
// are dropped and coverage is clamped, so the shapes may pass positions and values beyond the
// range.
void Canvas::Blend(int x, int y, Color32 c, float coverage) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float a = std::clamp(coverage, 0.0f, 1.0f) * (c.a / 255.0f);
  if (a <= 0) return;
  Color32& d = px_[static_cast<size_t>(y) * w_ + x];
  float da = d.a / 255.0f;
  float oa = a + da * (1 - a);
  auto mix = [&](uint8_t s, uint8_t t) {
    // Dividing by the resulting alpha keeps the transparent black of an empty canvas out of soft
    // edges: white at half coverage on an empty pixel stays 255 in each channel with alpha 128,
    // instead of turning grey.
    float v = (s * a + t * da * (1 - a)) / (oa > 0 ? oa : 1);
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  d = Color32(mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(std::lround(oa * 255)));
}

// The right and bottom edges are exclusive, so rectangles that share a coordinate meet without
// overlapping; one with x1 <= x0 or y1 <= y0 draws nothing.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Color32 c) {
  for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(w_, x1); ++x) Blend(x, y, c);
}

void Canvas::FillEllipse(float cx, float cy, float rx, float ry, Color32 c) {
  if (rx <= 0 || ry <= 0) return;
  float edge = 1.0f / std::min(rx, ry);
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      // Measured from the pixel's centre and scaled by the radii, so d is 1 on the outline. The
      // smaller radius turns the rest into pixels: on a circle of radius 10, a centre 9.5 away is
      // fully covered, 10 away half and 10.5 away not at all. Flat ellipses get a softer edge at
      // their long ends.
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float d = std::sqrt(dx * dx + dy * dy);
      Blend(x, y, c, (1.0f - d) / edge + 0.5f);
    }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Color32 c) {
  float r = thickness * 0.5f;
  float vx = x1 - x0, vy = y1 - y0;
  float len2 = vx * vx + vy * vy;
  for (int y = static_cast<int>(std::min(y0, y1) - r - 1); y <= static_cast<int>(std::max(y0, y1) + r + 1); ++y)
    for (int x = static_cast<int>(std::min(x0, x1) - r - 1); x <= static_cast<int>(std::max(x0, x1) + r + 1); ++x) {
      float px = x + 0.5f - x0, py = y + 0.5f - y0;
      // The nearest point of the segment, as a share of its length. The clamp gives the line round
      // ends, and a line of zero length becomes a dot instead of a division by zero.
      float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
      float dx = px - t * vx, dy = py - t * vy;
      Blend(x, y, c, r - std::sqrt(dx * dx + dy * dy) + 0.5f);
    }
}

namespace {

// Goes from a at t = 0 to b at t = 1, alpha included: 200 to 100 at 0.25 gives 175. Keep t within
// 0..1, as the results are cast to bytes without a clamp.
Color32 Mix(Color32 a, Color32 b, float t) {
  auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
  return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a));
}

const Color32 kInk(24, 20, 36, 255);
const Color32 kMissTint(85, 40, 193, 255);
const Color32 kWhite(250, 250, 250, 255);

}  // namespace

void Canvas::Text(const std::string& s, int x, int y, int scale, Color32 c) {
  using engine::PixelFont;
  // One glyph a byte, as TextWidth counts them: plain ASCII only.
  std::vector<PixelFont::Glyph> glyphs;
  // Looks up the whole word before drawing any of it. The bytes from 0x80 up are refused because a
  // UTF-8 letter takes several of them and would break the one-glyph-a-byte spacing.
  for (char ch : s) {
    const auto g = static_cast<unsigned char>(ch) < 0x80 ? PixelFont::Find(static_cast<char32_t>(ch)) : std::nullopt;
    // A word drawn without its letters ships as a blank card: stop the tool instead.
    if (!g) {
      std::fprintf(stderr, "Canvas::Text: the pixel font has no glyph '%c' for \"%s\"\n", ch, s.c_str());
      std::abort();
    }
    glyphs.push_back(*g);
  }
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // One empty font column, scaled like the rest, separates the letters.
    const int gx = x + static_cast<int>(i) * (PixelFont::kWidth + 1) * scale;
    // Bit 0x10 of a row is its leftmost column; each set bit becomes a square of scale by scale
    // pixels.
    for (int row = 0; row < PixelFont::kHeight; ++row)
      for (int col = 0; col < PixelFont::kWidth; ++col)
        if (glyphs[i].body[static_cast<size_t>(row)] & (0x10 >> col))
          FillRect(gx + col * scale, y + row * scale, gx + (col + 1) * scale, y + (row + 1) * scale, c);
  }
}

// Replaces the pixels with the source's, alpha included, so transparent parts of the source erase
// what was there. What falls outside the canvas is skipped.
void Canvas::Paste(const Canvas& src, int x, int y) {
  for (int sy = 0; sy < src.h_; ++sy)
    for (int sx = 0; sx < src.w_; ++sx) {
      int dx = x + sx, dy = y + sy;
      if (dx >= 0 && dy >= 0 && dx < w_ && dy < h_) px_[static_cast<size_t>(dy) * w_ + dx] = src.At(sx, sy);
    }
}

std::vector<uint8_t> Canvas::EncodePNG() const {
  engine::Texture2D tex(w_, h_);
  std::vector<Color32> rows(px_.size());
  for (int y = 0; y < h_; ++y)  // the texture's row 0 is the bottom one
    std::copy_n(px_.begin() + static_cast<std::ptrdiff_t>(y) * w_, w_,
                rows.begin() + static_cast<std::ptrdiff_t>(h_ - 1 - y) * w_);
  tex.SetPixels32(rows);
  return tex.EncodeToPNG();
}

CharacterLook StageLook(const std::string& name) {
  CharacterLook look;
  look.name = name;
  if (name == "hero") {
    look.body = Color32(49, 132, 232, 255);
    look.accent = Color32(250, 250, 250, 255);
    look.skin = Color32(255, 214, 170, 255);
    look.facesLeft = true;  // the player stands on the right, facing the opponent
    look.height = 0.95f;
  } else if (name == "pal") {
    look.body = Color32(246, 196, 48, 255);
    look.accent = Color32(236, 92, 160, 255);
    look.skin = Color32(255, 224, 190, 255);
    look.height = 0.85f;
  } else {
    // Any other name gets this look, the tallest one; an unknown name is not an error.
    look.body = Color32(206, 52, 72, 255);
    look.accent = Color32(40, 40, 48, 255);
    look.skin = Color32(238, 196, 160, 255);
    look.height = 1.05f;
  }
  return look;
}

// Scales and rounds the corners, not the width and height, so rectangles that share an edge still
// share it at a fractional scale.
void Fine::FillRect(int x0, int y0, int x1, int y1, Color32 col) const {
  const auto at = [this](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * k)); };
  c.FillRect(at(x0), at(y0), at(x1), at(y1), col);
}

// Draws one frame of a stage character. The frame number only matters when odd or even: it bobs
// the idle pose and changes how wide a singing mouth opens. A miss tints the colours, lowers the
// hands and swaps the face, while the pose stays.
Canvas DrawCharacter(const CharacterLook& look, Pose pose, bool miss, int frame, int fine) {
  Canvas canvas(kFrameW * fine, kFrameH * fine);
  Fine c{canvas, static_cast<float>(fine)};
  Color32 body = miss ? Mix(look.body, kMissTint, 0.55f) : look.body;
  Color32 accent = miss ? Mix(look.accent, kMissTint, 0.55f) : look.accent;
  Color32 skin = miss ? Mix(look.skin, kMissTint, 0.4f) : look.skin;
  const float s = look.height;
  const float foot = 92;
  float bob = (pose == Pose::Idle && frame % 2 == 1) ? 2.0f : 0.0f;
  if (pose == Pose::Down) bob += 5;
  if (pose == Pose::Up) bob -= 2;
  // Scales a height from the floor line by the character's size, then adds the bob. With size 0.95
  // and no bob the head, at 30, lands at 92 - 62 * 0.95 = 33.1. The feet use foot itself, so
  // bobbing bends the body over them and doesn't lift them.
  auto Y = [&](float y) { return foot - (foot - y) * s + bob; };
  const float hipY = Y(70), chestY = Y(57), shoulderY = Y(47), headY = Y(30);

  // Legs stay on the floor.
  c.Line(32, hipY, 25, foot, 8, kInk);
  c.Line(32, hipY, 39, foot, 8, kInk);
  c.Line(32, hipY, 25, foot - 1, 5, accent);
  c.Line(32, hipY, 39, foot - 1, 5, accent);

  // Arms: where the hands go for each pose.
  float lx = 15, ly = Y(66), rx = 49, ry = Y(66);
  switch (pose) {
    case Pose::Idle: break;
    case Pose::Left: lx = 3, ly = shoulderY - 2; break;
    case Pose::Right: rx = 61, ry = shoulderY - 2; break;
    // The limit keeps the raised hand of tall characters in the frame: at size 1.05 the head is at
    // 24.9, which would put the hand at 2.9.
    case Pose::Up: rx = 42, ry = std::max(3.0f, headY - 22); break;
    case Pose::Down: lx = 11, ly = Y(84), rx = 53, ry = Y(84); break;
  }
  if (miss) ly += 6, ry += 6;  // slumped
  for (auto [hx, hy] : {std::pair{lx, ly}, std::pair{rx, ry}}) {
    // The side of the middle line the hand is on picks its shoulder, so a new pose must keep the
    // left hand below x 32 and the right one at 32 or more.
    float sx = hx < 32 ? 22.0f : 42.0f;
    c.Line(sx, shoulderY, hx, hy, 7, kInk);
    c.Line(sx, shoulderY, hx, hy, 4, body);
    c.FillEllipse(hx, hy, 3.5f, 3.5f, kInk);
    c.FillEllipse(hx, hy, 2.5f, 2.5f, skin);
  }

  // Torso and head.
  c.FillEllipse(32, chestY, 14.5f, 16 * s, kInk);
  c.FillEllipse(32, chestY, 13, 14.5f * s, body);
  c.FillRect(24, static_cast<int>(chestY), 40, static_cast<int>(chestY + 3), accent);
  c.FillEllipse(32, headY, 14.5f, 14.5f, kInk);
  c.FillEllipse(32, headY, 13, 13, skin);
  // Cap in the accent colour, brim towards where the character faces.
  c.FillEllipse(32, headY - 7, 13, 7, accent);
  float dir = look.facesLeft ? -1.0f : 1.0f;
  c.Line(32, headY - 4, 32 + dir * 16, headY - 4, 3, accent);

  // Face.
  float ex = 32 + dir * 4;
  if (miss) {
    // Crossed-out eyes, each from two strokes around a point 4 to the side of the face's middle.
    for (float off : {-4.0f, 4.0f}) {
      c.Line(ex + off - 2, headY - 1, ex + off + 2, headY + 3, 1.5f, kInk);
      c.Line(ex + off + 2, headY - 1, ex + off - 2, headY + 3, 1.5f, kInk);
    }
    // Smaller y is higher, so a middle 2 above the ends turns the mouth down.
    c.Line(ex - 4, headY + 9, ex, headY + 7, 1.5f, kInk);
    c.Line(ex, headY + 7, ex + 4, headY + 9, 1.5f, kInk);
  } else {
    c.FillEllipse(ex - 4, headY + 1, 2, 2.5f, kInk);
    c.FillEllipse(ex + 4, headY + 1, 2, 2.5f, kInk);
    if (pose == Pose::Idle) {
      c.Line(ex - 3, headY + 8, ex + 3, headY + 8, 1.5f, kInk);
    } else {
      float open = frame % 2 == 0 ? 3.5f : 2.5f;
      c.FillEllipse(ex, headY + 8, 3, open, kInk);
    }
  }
  return canvas;
}

// Mood 1 is the unhappy face, with greyed skin and slanted eyes, and mood 2 the open smile; any
// other value gives the calm face with a straight mouth.
Canvas DrawIcon(const CharacterLook& look, int mood, int fine) {
  Canvas canvas(kIconSize * fine, kIconSize * fine);
  Fine c{canvas, static_cast<float>(fine)};
  Color32 skin = mood == 1 ? Mix(look.skin, Color32(120, 120, 130, 255), 0.5f) : look.skin;
  c.FillEllipse(24, 26, 19, 19, kInk);
  c.FillEllipse(24, 26, 17, 17, skin);
  c.FillEllipse(24, 15, 17, 9, look.accent);
  float dir = look.facesLeft ? -1.0f : 1.0f;
  float ex = 24 + dir * 4;
  if (mood == 1) {
    c.Line(ex - 8, 24, ex - 3, 26, 2, kInk);
    c.Line(ex + 3, 26, ex + 8, 24, 2, kInk);
    c.Line(ex - 5, 37, ex, 34, 2, kInk);
    c.Line(ex, 34, ex + 5, 37, 2, kInk);
  } else {
    c.FillEllipse(ex - 5, 26, 2.5f, 3, kInk);
    c.FillEllipse(ex + 5, 26, 2.5f, 3, kInk);
    if (mood == 2) {
      c.FillEllipse(ex, 35, 6, 4, kInk);
      // Skin over the upper half of the mouth, down to y 35, leaves only the lower half of the
      // ellipse as a grin; it has to come after the ellipse.
      c.FillRect(static_cast<int>(ex - 6), 30, static_cast<int>(ex + 7), 35, skin);
    } else {
      c.Line(ex - 4, 35, ex + 4, 35, 2, kInk);
    }
  }
  return canvas;
}

Canvas DrawCountIn(const std::string& text) {
  return DrawCountIn(text, text == "GO!" ? Color32(255, 214, 64, 255) : kWhite);
}

// The 8 pixels of margin on each side leave room for the outline, which is the word stamped in ink
// at 25 offsets of up to 2 pixels. The fill goes on last, or the ink would cover it.
Canvas DrawCountIn(const std::string& text, Color32 fill) {
  const int scale = 8;
  int w = Canvas::TextWidth(text, scale) + 16, h = 7 * scale + 16;
  Canvas c(w, h);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) c.Text(text, 8 + dx, 8 + dy, scale, kInk);
  c.Text(text, 8, 8, scale, fill);
  return c;
}

// The count-in's way at half the scale: nine ink stamps up to 1 pixel off, inside a margin of 2.
Canvas DrawComboDigit(char digit, Color32 fill) {
  const std::string text(1, digit);
  const int scale = 4;
  Canvas c(Canvas::TextWidth(text, scale) + 4, 7 * scale + 4);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) c.Text(text, 2 + dx, 2 + dy, scale, kInk);
  c.Text(text, 2, 2, scale, fill);
  return c;
}

namespace {

// The play's up arrow in a unit square (u across, v up, both -1..1), grown by `grow`.
bool ThemeArrow(float u, float v, float grow) {
  // The head narrows from its base at -0.1 to the tip at 0.86. A negative grow shrinks the arrow
  // for the fill inside a rim; at -0.14 the head starts at 0.04 and the shaft still ends at 0.1,
  // so the two stay joined.
  const bool head = std::fabs(u) <= (0.86f - v) * 1.05f + grow && v >= -0.1f - grow && v <= 0.86f + grow;
  const bool shaft = std::fabs(u) <= 0.3f + grow && v >= -0.84f - grow && v <= 0.1f;
  return head || shaft;
}

// The share of a pixel's 4x4 samples inside the arrow of a lane (0 left, 1 down, 2 up, 3 right).
float ArrowCoverage(int lane, float cx, float cy, float r, int x, int y, float grow) {
  int in = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      // The sample's place relative to the arrow's centre in units of r, with b pointing up
      // although canvas rows run down.
      const float a = (x + (sx + 0.5f) / 4 - cx) / r, b = (cy - (y + (sy + 0.5f) / 4)) / r;
      float u = a, v = b;
      // Turns the sample instead of the arrow, so that the lane's direction becomes v: for lane 0
      // a point at the far left, a = -1, gets v = 1, the tip's side. Lane 2 needs no turn, and
      // neither does a number outside 0..3, which draws the up arrow.
      if (lane == 0) u = -b, v = -a;
      if (lane == 1) u = -a, v = -b;
      if (lane == 3) u = b, v = a;
      in += ThemeArrow(u * 1.12f, v * 1.12f, grow) ? 1 : 0;
    }
  return in / 16.0f;
}

const Color32 kTideRim(200, 255, 245, 255);

// The tide theme's heads, as its served archive draws them.
Color32 TideHead(int lane) {
  static const Color32 lanes[4] = {Color32(120, 110, 230, 255), Color32(40, 150, 230, 255), Color32(30, 200, 170, 255),
                                   Color32(60, 120, 200, 255)};
  // The mask keeps the index inside the table: lane 4 gets the colour of lane 0.
  return lanes[lane & 3];
}

}  // namespace

Canvas DrawNoteHead(int lane, Color32 fill, Color32 rim) {
  const int size = 96;
  Canvas c(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      c.Blend(x, y, rim, ArrowCoverage(lane, 48, 48, 40, x, y, 0));
      c.Blend(x, y, fill, ArrowCoverage(lane, 48, 48, 40, x, y, -0.14f));
    }
  return c;
}

Canvas DrawNoteTarget(int lane, Color32 rim) {
  const int size = 96;
  Canvas c(size, size);
  const Color32 faint(rim.r, rim.g, rim.b, 60);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float all = ArrowCoverage(lane, 48, 48, 40, x, y, 0), core = ArrowCoverage(lane, 48, 48, 40, x, y, -0.1f);
      // The smaller arrow lies wholly inside the larger, so the difference is never negative and
      // leaves just the band between them for the rim; the inside gets the same colour at alpha
      // 60.
      c.Blend(x, y, rim, all - core);
      c.Blend(x, y, faint, core);
    }
  return c;
}

Canvas DrawNoteTheme(NoteThemeLook look) {
  static const Color32 lanes[4] = {Color32(194, 82, 219, 255), Color32(51, 184, 255, 255), Color32(64, 230, 89, 255),
                                   Color32(255, 71, 82, 255)};
  const Color32 ember(255, 140, 51, 255);
  const int size = 96;
  Canvas c(size, size);
  for (int lane = 0; lane < 4; ++lane) {
    // Four cells of 48 pixels in two rows: lane 0 is centred on (24, 24), lane 1 on (72, 24) and
    // lane 3 on (72, 72).
    const float cx = 24.0f + 48.0f * static_cast<float>(lane % 2), cy = 24.0f + 48.0f * (lane < 2 ? 0.0f : 1.0f);
    // Ember pulls each lane 70 % towards one orange, yet the lanes stay apart: (194, 82, 219)
    // becomes (237, 123, 101).
    Color32 fill = look == NoteThemeLook::Ember ? Mix(lanes[lane], ember, 0.7f) : lanes[lane];
    Color32 rim = look == NoteThemeLook::Ember ? Color32(255, 236, 190, 255) : kWhite;
    if (look == NoteThemeLook::Tide) fill = TideHead(lane), rim = kTideRim;
    // The glow theme's targets shine round their notes.
    if (look == NoteThemeLook::Glow)
      for (int ring = 3; ring >= 1; --ring)
        c.FillEllipse(cx, cy, 12.0f + 4.0f * ring, 12.0f + 4.0f * ring,
                      Color32(fill.r, fill.g, fill.b, static_cast<uint8_t>(70 / ring)));
    // Only the lane's own cell is scanned. The arrow's radius of 20 keeps it clear of the borders,
    // so neighbours don't touch.
    for (int y = static_cast<int>(cy) - 24; y < static_cast<int>(cy) + 24; ++y)
      for (int x = static_cast<int>(cx) - 24; x < static_cast<int>(cx) + 24; ++x) {
        c.Blend(x, y, rim, ArrowCoverage(lane, cx, cy, 20, x, y, 0));
        c.Blend(x, y, fill, ArrowCoverage(lane, cx, cy, 20, x, y, -0.14f));
      }
  }
  return c;
}

Canvas DrawTouchEffect(Color32 tint) {
  const int size = 96;
  Canvas c(size, size);
  const float mid = size / 2.0f;
  // A soft glow inside, the ring round it, and four sparks flying off.
  c.FillEllipse(mid, mid, 26, 26, Color32(tint.r, tint.g, tint.b, 60));
  constexpr int kSteps = 48;
  // The ring is 48 short lines whose round ends overlap and close the joints. It looks even with
  // an opaque tint; a translucent one would build up where they overlap.
  for (int i = 0; i < kSteps; ++i) {
    const float a0 = 6.2831853f * static_cast<float>(i) / kSteps, a1 = 6.2831853f * static_cast<float>(i + 1) / kSteps;
    c.Line(mid + 30 * std::cos(a0), mid + 30 * std::sin(a0), mid + 30 * std::cos(a1), mid + 30 * std::sin(a1), 7, tint);
  }
  for (int i = 0; i < 4; ++i) {
    // The sparks sit on the diagonals, from 37 to 45 pixels out, just clear of the ring, whose
    // outer edge is at 33.5.
    const float a = 0.785398f + 1.5707963f * static_cast<float>(i);
    c.Line(mid + 37 * std::cos(a), mid + 37 * std::sin(a), mid + 45 * std::cos(a), mid + 45 * std::sin(a), 4, tint);
  }
  return c;
}

Canvas DrawComboText(Color32 tint) {
  const int size = 96;
  Canvas c(size, size);
  const std::string count = "12", word = "COMBO";
  c.Text(word, (size - Canvas::TextWidth(word, 3)) / 2 + 1, 14, 3, kInk);
  c.Text(word, (size - Canvas::TextWidth(word, 3)) / 2, 13, 3, kWhite);
  // The count large under the word, dark-edged so it reads on any cell.
  const int x = (size - Canvas::TextWidth(count, 7)) / 2, y = 40;
  c.Text(count, x + 2, y + 2, 7, kInk);
  c.Text(count, x, y, 7, tint);
  return c;
}

// Shows the bar split evenly, opponent on the left, in a 4 pixel ink frame. The heads have a
// radius of 18 and centres 34 apart, so they overlap by 2 pixels in the middle and the right one
// lies on top.
Canvas DrawHealthBarLook(Color32 opponent, Color32 player) {
  const int size = 96;
  Canvas c(size, size);
  c.FillRect(0, 36, 96, 60, kInk);
  c.FillRect(4, 40, 48, 56, opponent);
  c.FillRect(48, 40, 92, 56, player);
  for (float x : {31.0f, 65.0f}) {
    c.FillEllipse(x, 48, 18, 18, kInk);
    c.FillEllipse(x, 48, 15.5f, 15.5f, Color32(255, 220, 180, 255));
    c.FillEllipse(x - 5, 45, 2.5f, 2.5f, kInk);
    c.FillEllipse(x + 5, 45, 2.5f, 2.5f, kInk);
    c.Line(x - 5, 54, x + 5, 54, 2, kInk);
  }
  return c;
}

// The sky runs from exactly top in the first row to exactly bottom in the last. The lights are
// placed in coarse coordinates, so another fine factor gives the same scene in more detail.
Canvas DrawBackground(uint64_t seed, Color32 top, Color32 bottom, int fine) {
  // Wide enough that the stage covers the map camera's view at any aspect the
  // screen fit allows, with the focus moved onto either main character.
  const int w = 1120, h = 180;
  Canvas canvas(w * fine, h * fine);
  Fine c{canvas, static_cast<float>(fine)};
  // The sky's rows one fine pixel high, so the finer picture shows no bands.
  for (int y = 0; y < h * fine; ++y)
    canvas.FillRect(0, y, w * fine, y + 1, Mix(top, bottom, static_cast<float>(y) / (h * fine - 1)));
  Rng rng(seed);
  for (int i = 0; i < 84; ++i) {  // distant lights
    // The order of the draws from rng fixes the picture: one more or one moved shifts the lights
    // after it. Heights stay in the upper 60 %, down to 108, well above the floor at 132.
    float x = static_cast<float>(rng.Unit() * w), y = static_cast<float>(rng.Unit() * h * 0.6);
    float r = 1.0f + static_cast<float>(rng.Unit() * 2.5);
    c.FillEllipse(x, y, r, r, Color32(255, 255, 255, static_cast<uint8_t>(80 + rng.Below(120))));
  }
  const int floorY = 132;
  c.FillRect(0, floorY, w, h, Mix(bottom, kInk, 0.6f));
  const int centre = w / 2;             // the whole pixel the floor lines meet at
  // The ends run a full width past both sides so that the fan also fills the floor's outer
  // corners; what lies beyond the canvas is clipped.
  for (int x = -w; x < 2 * w; x += 32)  // floor lines towards a vanishing point
    c.Line(static_cast<float>(centre), static_cast<float>(floorY), static_cast<float>(x), static_cast<float>(h), 1,
           Mix(top, kWhite, 0.3f));
  c.Line(0, floorY, static_cast<float>(w), floorY, 2, Mix(top, kWhite, 0.5f));
  return canvas;
}

// Lit and unlit lamps share the pole, foot, cap and bulb size, so one can replace the other
// without a jump. The fixed x values are centred on 16, so they match the bulb only while kLampW
// is 32.
Canvas DrawLamp(Color32 light, bool lit) {
  Canvas c(kLampW, kLampH);
  const float cx = kLampW / 2.0f;
  c.FillRect(13, 24, 19, kLampH - 6, Mix(kInk, kWhite, 0.25f));  // pole
  c.FillRect(7, kLampH - 6, 25, kLampH, kInk);                   // foot
  if (lit) {
    for (int ring = 3; ring >= 1; --ring)
      c.FillEllipse(cx, 14, 6.0f + 3.0f * ring, 6.0f + 3.0f * ring,
                    Color32(light.r, light.g, light.b, static_cast<uint8_t>(60 / ring)));
    c.FillEllipse(cx, 14, 9, 9, light);
    c.FillEllipse(cx - 2, 11, 3, 3, kWhite);
  } else {
    c.FillEllipse(cx, 14, 9, 9, Mix(light, kInk, 0.65f));
  }
  // Drawn last in both states, since it has to cover the bottom of the bulb, which reaches down to
  // y 23.
  c.FillRect(10, 22, 22, 26, kInk);  // cap under the bulb
  return c;
}

}  // namespace content
