#include "app/tools/HomeContent.h"

#include <cmath>

#include "app/tools/Pictures.h"

namespace content {

namespace {

using engine::Color32;

constexpr int kCardW = 320;
constexpr int kCardH = 200;
// The story screen draws a week's card 520 units wide, near 2.5 times its
// 320 pixels in a tall phone window: the cards are drawn this many times finer.
constexpr int kCardFine = 4;

// Vertical blend from top to bottom with a soft rim, kCardFine times as fine.
Canvas Card(Color32 top, Color32 bottom, Color32 rim) {
  constexpr int w = kCardW * kCardFine, h = kCardH * kCardFine, edge = 4 * kCardFine;
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) {
    const float t = static_cast<float>(y) / (h - 1);
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); };
    c.FillRect(0, y, w, y + 1, Color32(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255));
  }
  c.FillRect(0, 0, w, edge, rim);
  c.FillRect(0, h - edge, w, h, rim);
  c.FillRect(0, 0, edge, h, rim);
  c.FillRect(w - edge, 0, w, h, rim);
  return c;
}

// A row of four note arrows along the card's foot, in the lanes' colours
// (in the card's own pixels, drawn kCardFine times as fine).
void Notes(Canvas& canvas, int y) {
  const Color32 lanes[4] = {Color32(200, 80, 220, 255), Color32(60, 200, 255, 255), Color32(80, 230, 120, 255),
                            Color32(250, 70, 90, 255)};
  const Fine c{canvas, static_cast<float>(kCardFine)};
  for (int lane = 0; lane < 4; ++lane) {
    const float cx = 40.0f + 34.0f * static_cast<float>(lane);
    c.FillEllipse(cx, static_cast<float>(y), 13, 13, lanes[lane]);
    c.FillEllipse(cx, static_cast<float>(y), 6, 6, Color32(255, 255, 255, 220));
  }
}

Canvas WeekCard(const CharacterLook& look, Color32 top, Color32 bottom) {
  Canvas c = Card(top, bottom, Color32(255, 216, 90, 255));
  // The stage character stands on the card's right, twice its sheet size,
  // drawn at that size rather than its sheet's pixels doubled.
  constexpr int scale = 2 * kCardFine;
  const Canvas figure = DrawCharacter(look, Pose::Idle, false, 0, scale);
  const int left = (kCardW - 150) * kCardFine, above = -4 * kCardFine;
  for (int y = 0; y < figure.height(); ++y)
    for (int x = 0; x < figure.width(); ++x)
      if (const Color32 p = figure.At(x, y); p.a != 0) c.Blend(left + x, above + y, p);
  Notes(c, kCardH - 40);
  return c;
}

// The common popup's icons: the game's own (a note head on its disc) and
// no connection (a signal's arcs, struck through).
Canvas GameIcon() {
  constexpr int s = 128;
  Canvas c(s, s);
  c.FillEllipse(64, 64, 62, 62, Color32(255, 216, 90, 255));
  c.FillEllipse(64, 64, 56, 56, Color32(90, 30, 140, 255));
  c.FillEllipse(52, 44, 20, 15, Color32(250, 70, 150, 255));  // the note head
  c.Line(70, 44, 70, 100, 7, Color32(250, 70, 150, 255));     // its stem
  c.Line(70, 100, 92, 86, 7, Color32(250, 70, 150, 255));     // its flag
  return c;
}

Canvas NoConnectionIcon() {
  constexpr int s = 128;
  Canvas c(s, s);
  const Color32 grey(200, 196, 220, 255);
  for (const float r : {18.0f, 38.0f, 58.0f})
    for (int k = 0; k < 24; ++k) {
      // Each arc spans 100 degrees upwards around the signal's foot.
      const float a0 = (40.0f + 100.0f * static_cast<float>(k) / 24) * 3.14159265f / 180;
      const float a1 = (40.0f + 100.0f * static_cast<float>(k + 1) / 24) * 3.14159265f / 180;
      c.Line(64 + r * std::cos(a0), 24 + r * std::sin(a0), 64 + r * std::cos(a1), 24 + r * std::sin(a1), 8, grey);
    }
  c.FillEllipse(64, 24, 8, 8, grey);
  c.Line(20, 110, 108, 14, 10, Color32(250, 70, 90, 255));
  return c;
}

// The home screen stands it 480 x 240 units: three times its pixels in a 4K
// window, so it ships `fine` times as many and stays crisp there.
constexpr int kLogoFine = 3;

Canvas Logo(int fine = 1) {
  constexpr int w = 480, h = 240;
  Canvas canvas(w * fine, h * fine);
  const Fine c{canvas, static_cast<float>(fine)};
  // A disc with a beat ring and two crossed notes: the game's sign.
  c.FillEllipse(w / 2.0f, h / 2.0f, 110, 110, Color32(60, 30, 120, 255));
  c.FillEllipse(w / 2.0f, h / 2.0f, 96, 96, Color32(250, 90, 170, 255));
  c.FillEllipse(w / 2.0f, h / 2.0f, 80, 80, Color32(40, 20, 90, 255));
  c.Line(w / 2.0f - 50, h / 2.0f + 40, w / 2.0f + 10, h / 2.0f - 60, 10, Color32(120, 230, 255, 255));
  c.Line(w / 2.0f + 50, h / 2.0f + 40, w / 2.0f - 10, h / 2.0f - 60, 10, Color32(255, 220, 90, 255));
  c.FillEllipse(w / 2.0f - 54, h / 2.0f + 44, 20, 16, Color32(120, 230, 255, 255));
  c.FillEllipse(w / 2.0f + 54, h / 2.0f + 44, 20, 16, Color32(255, 220, 90, 255));
  for (int i = 0; i < 5; ++i) {
    const float x = 40.0f + 18.0f * static_cast<float>(i);
    c.FillRect(static_cast<int>(x), h / 2 - 8 * (i % 3 + 1), static_cast<int>(x) + 10, h / 2 + 8 * (i % 3 + 1),
               Color32(250, 90, 170, 220));
    c.FillRect(w - static_cast<int>(x) - 10, h / 2 - 8 * (i % 3 + 1), w - static_cast<int>(x), h / 2 + 8 * (i % 3 + 1),
               Color32(120, 230, 255, 220));
  }
  return canvas;
}

// The intro's frame: the logo over a stage of lane stripes.
Canvas IntroFrame() {
  constexpr int side = 640;
  Canvas c(side, side);
  const Color32 lanes[4] = {Color32(200, 80, 220, 255), Color32(60, 200, 255, 255), Color32(80, 230, 120, 255),
                            Color32(250, 70, 90, 255)};
  c.FillRect(0, 0, side, side, Color32(20, 10, 45, 255));
  for (int lane = 0; lane < 4; ++lane)
    c.FillRect(80 + lane * 130, 0, 80 + lane * 130 + 90, side,
               Color32(lanes[lane].r / 4, lanes[lane].g / 4, lanes[lane].b / 4, 255));
  for (int lane = 0; lane < 4; ++lane)
    for (int k = 0; k < 3; ++k)
      c.FillEllipse(125.0f + lane * 130.0f, 120.0f + 170.0f * static_cast<float>((k + lane) % 3), 34, 34, lanes[lane]);
  const Canvas logo = Logo();
  for (int y = 0; y < logo.height(); ++y)
    for (int x = 0; x < logo.width(); ++x) {
      const Color32 p = logo.At(x, y);
      if (p.a != 0) c.FillRect(80 + x, 200 + y, 81 + x, 201 + y, p);
    }
  return c;
}

// The intros a first start shows: the stand-in video's address and its stretch in seconds.
std::vector<uint8_t> IntroList() {
  const std::string text =
      "{\n  \"listGameIntroData\": [\n    {\"url\": \"rhythm-battle-intro\", \"startTime\": 0, \"endTime\": 4}\n  "
      "]\n}\n";
  return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace

std::vector<ContentFile> HomeScreenFiles() {
  // Each week's card shows the character who leads it: the rival his week, pal the practice.
  const CharacterLook rival = StageLook("rival");
  const CharacterLook pal = StageLook("pal");
  std::vector<ContentFile> files;
  files.emplace_back("home/logo.png", Logo(kLogoFine).EncodePNG());
  files.emplace_back("home/intro.png", IntroFrame().EncodePNG());
  files.emplace_back("home/game-intro.json", IntroList());
  files.emplace_back("ui/popup/icon-game.png", GameIcon().EncodePNG());
  files.emplace_back("ui/popup/icon-no-connection.png", NoConnectionIcon().EncodePNG());
  files.emplace_back("home/weeks/week-demo.png",
                     WeekCard(rival, Color32(90, 30, 140, 255), Color32(230, 70, 150, 255)).EncodePNG());
  files.emplace_back("home/weeks/week-tutorial.png",
                     WeekCard(pal, Color32(20, 70, 120, 255), Color32(60, 170, 200, 255)).EncodePNG());
  Canvas plain = Card(Color32(50, 40, 90, 255), Color32(90, 70, 150, 255), Color32(200, 190, 255, 255));
  Notes(plain, kCardH / 2);
  files.emplace_back("home/weeks/Default.png", plain.EncodePNG());
  return files;
}

}  // namespace content
