// The presenter draws the engine's state: cameras, sprites and canvases,
// checked pixel by pixel on a software renderer in memory.
#include "platform/desktop/DesktopPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/platform/desktop/Offscreen.h"
#include "tests/platform/desktop/WindowFixture.h"

namespace platform::test {
namespace {

using namespace engine;

const Color32 kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kWhite(255, 255, 255), kBlack(0, 0, 0);

// How a checker of single black and white pixels, 64 x 64, is drawn 20
// pixels across about (100, 50) of a 200 x 100 screen: the texels a screen
// pixel stands for average to grey, which plain filtering misses, reading a
// few of them and showing black and white specks.
enum class SmallChecker { Quad, Turned, Wedge };

// The objects made, to destroy after.
std::vector<GameObject*> ShowSmallChecker(SmallChecker how) {
  auto tex = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) tex->SetPixel32(x, y, (x + y) % 2 ? kWhite : kBlack);
  tex->Apply();
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = Color(1, 0, 0);
  if (how == SmallChecker::Wedge) {
    // A radial fill all but a sliver round: a fan of triangles, not a quad.
    auto* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    auto* go = GameObject::CreateUI("pie", canvas->transform());
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = Vector2(0, 0);
    rt->anchoredPosition = Vector2(100, 50);
    rt->sizeDelta = Vector2(20, 20);
    auto* image = go->AddComponent<Image>();
    image->sprite = Sprite::Create(tex, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 100);
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    image->set_fillAmount(0.97f);  // the gap over its middle
    return {cam->gameObject(), canvas};
  }
  auto* go = GameObject::Create("checker");
  if (how == SmallChecker::Turned) go->transform()->set_localEulerAngles(Vector3(0, 0, 30));
  // ppu 32 at 10 pixels a unit.
  go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 32);
  return {cam->gameObject(), go};
}

// Pixels of the checker's lower middle (clear of a turned corner and of the
// wedge's gap) farther from grey than the filters' rounding.
int SpecksOfSmallChecker(const std::function<Color32(int, int)>& at) {
  int specks = 0;
  for (int y = 51; y < 57; ++y)
    for (int x = 94; x < 106; ++x) specks += !Near(at(x, y), Color32(128, 128, 128), 12);
  return specks;
}

class PresenterTest : public EngineTest {
 protected:
  // 200 x 100 pixels; a camera of size 5 shows 20 x 10 world units, 10 pixels each.
  void SetUp() override {
    EngineTest::SetUp();
    offscreen_ = std::make_unique<Offscreen>(200, 100);
  }
  void TearDown() override {
    offscreen_.reset();
    EngineTest::TearDown();
  }
  Offscreen& screen() { return *offscreen_; }
  std::unique_ptr<Offscreen> offscreen_;

  Camera* MakeCamera(const std::string& name, float depth, Color background) {
    auto* cam = GameObject::Create(name)->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->depth = depth;
    cam->backgroundColor = background;
    return cam;
  }

  // A 16 x 16 texture in four colours: red, green along the bottom, blue,
  // white along the top; ppu pixels make one world unit.
  static std::shared_ptr<Sprite> Quadrants(float unitsAcross = 1) {
    auto tex = std::make_shared<Texture2D>(16, 16);
    tex->filterMode = FilterMode::Point;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) tex->SetPixel32(x, y, y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite));
    tex->Apply();
    return Sprite::Create(tex, Rect(0, 0, 16, 16), Vector2(0.5f, 0.5f), 16 / unitsAcross);
  }

  SpriteRenderer* MakeSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vector3 at) {
    auto* go = GameObject::Create(name);
    go->transform()->localPosition = at;
    auto* r = go->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }

  GameObject* MakeCanvas() {
    auto* go = GameObject::CreateUI("Canvas");
    go->AddComponent<Canvas>();
    return go;
  }

  static void Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
  }
};

TEST_F(PresenterTest, CamerasClearTheirPartByDepthAndDrawOnlyTheirLayers) {
  LayerMask::Define(9, "PresenterTestLayer");
  Camera* front = MakeCamera("front", 1, Color(0, 0, 1));
  front->rect = Rect(0.5f, 0, 0.5f, 1);  // right half
  front->cullingMask = 1 << 9;
  Camera* back = MakeCamera("back", 0, Color(1, 0, 0));
  back->cullingMask = 1;  // Default only
  (void)back;
  // A sprite on layer 9 at the right half's centre is drawn by the front camera only.
  auto* r = MakeSprite("s", Quadrants(6), Vector3(0, 0, 0));
  r->gameObject()->layer = 9;
  RunFrames(1);
  screen().Draw();
  EXPECT_COLOR(screen().At(10, 50), kRed) << "the back camera clears the whole screen";
  EXPECT_COLOR(screen().At(60, 10), kRed) << "and draws no sprite of layer 9";
  // The front camera (drawn later for its greater depth) clears its half blue,
  // then draws the 6 x 6 unit sprite centred in its view: 60 x 60 pixels
  // around (150, 50).
  EXPECT_COLOR(screen().At(190, 95), kBlue) << "outside the sprite";
  EXPECT_COLOR(screen().At(140, 40), kRed);
  EXPECT_COLOR(screen().At(160, 40), kGreen);
  EXPECT_COLOR(screen().At(140, 60), kBlue);
  EXPECT_COLOR(screen().At(160, 60), kWhite);
  EXPECT_EQ(screen().presenter().lastFrame().cameras, 2);
  EXPECT_EQ(screen().presenter().lastFrame().sprites, 1);
}

TEST_F(PresenterTest, SpritesLandWhereTheCameraPutsThemWithFlipTintAndOrder) {
  MakeCamera("cam", 0, Color(0, 0, 0));
  // 1 x 1 unit at world (2, 1): 10 x 10 pixels around screen (120, 60).
  auto* plain = MakeSprite("plain", Quadrants(), Vector3(2, 1, 0));
  auto* flipped = MakeSprite("flipped", Quadrants(), Vector3(-5, -2, 0));
  flipped->flipX = true;
  auto* tinted = MakeSprite("tinted", Quadrants(), Vector3(-8, 3, 0));
  tinted->color = Color(1, 1, 1, 0.5f);
  tinted->transform()->localScale = Vector3(2, 2, 1);
  // Two sprites over one another: the higher order covers the lower whatever the creation order.
  auto* top = MakeSprite("top", Quadrants(), Vector3(7, -3, 0));
  top->sortingOrder = 5;
  top->color = Color(0, 0, 0, 1);
  MakeSprite("under", Quadrants(), Vector3(7, -3, 0));
  RunFrames(1);
  screen().Draw();
  (void)plain;
  EXPECT_COLOR(screen().At(117, 57), kRed);
  EXPECT_COLOR(screen().At(123, 57), kGreen);
  EXPECT_COLOR(screen().At(117, 63), kBlue);
  EXPECT_COLOR(screen().At(123, 63), kWhite);
  EXPECT_COLOR(screen().At(113, 60), kBlack) << "nothing past the sprite's edge";
  // Mirrored: green on the left now. Centre (50, 30).
  EXPECT_COLOR(screen().At(47, 27), kGreen);
  EXPECT_COLOR(screen().At(53, 27), kRed);
  // Half alpha over black, twice the size: 20 x 20 pixels around (20, 80).
  EXPECT_COLOR_NEAR(screen().At(14, 74), Color32(128, 0, 0), 8);
  EXPECT_COLOR_NEAR(screen().At(26, 86), Color32(128, 128, 128), 8);
  EXPECT_COLOR(screen().At(170, 20), kBlack) << "the black-tinted sprite sorts above";
}

TEST_F(PresenterTest, ALargePictureTurnedShowsEachQuarterWhereItTurnsTo) {
  // 600 x 600 texels in four colours turned 30 degrees at 1500 pixels
  // across: in one piece each of the software renderer's two triangles
  // would overflow its sums and draw from the wrong texels.
  Offscreen big(2000, 2000);
  auto* cam = MakeCamera("cam", 0, Color(0, 0, 0));
  cam->orthographicSize = 1000;  // a unit a pixel, the origin at (1000, 1000)
  auto tex = std::make_shared<Texture2D>(600, 600);
  tex->filterMode = FilterMode::Point;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 600; ++x)
      tex->SetPixel32(x, y, y < 300 ? (x < 300 ? kRed : kGreen) : (x < 300 ? kBlue : kWhite));
  tex->Apply();
  auto* r = MakeSprite("turned", Sprite::Create(tex, Rect(0, 0, 600, 600), Vector2(0.5f, 0.5f), 1), Vector3(0, 0, 0));
  r->transform()->localScale = Vector3(2.5f, 2.5f, 1);
  r->transform()->set_localEulerAngles(Vector3(0, 0, 30));
  RunFrames(1);
  big.Draw();
  const float c = std::cos(0.5235988f), s = std::sin(0.5235988f);
  struct Case {
    float lx, ly;
    Color32 color;
  };
  for (const Case q : {Case{-1, -1, kRed}, Case{1, -1, kGreen}, Case{-1, 1, kBlue}, Case{1, 1, kWhite}})
    for (float d : {120.0f, 375.0f, 690.0f}) {  // near the middle, each quarter's middle, near its corner
      const float lx = q.lx * d, ly = q.ly * d;
      const int x = static_cast<int>(std::lround(1000 + lx * c - ly * s));
      const int y = static_cast<int>(std::lround(1000 + lx * s + ly * c));
      EXPECT_COLOR(big.At(x, y), q.color) << "at " << x << ", " << y;
    }
}

TEST_F(PresenterTest, NearerSpritesOfOneOrderDrawLast) {
  MakeCamera("cam", 0, Color(0, 0, 0));
  auto* nearer = MakeSprite("near", Quadrants(), Vector3(0, 0, 1));
  nearer->color = Color(0, 0, 1);
  auto* farther = MakeSprite("far", Quadrants(), Vector3(0, 0, 5));
  farther->color = Color(1, 0, 0);
  RunFrames(1);
  screen().Draw();
  EXPECT_COLOR(screen().At(103, 53), Color32(0, 0, 255));
}

TEST_F(PresenterTest, ATextureIsUploadedOnceAndAgainOnlyWhenItsPixelsChange) {
  MakeCamera("cam", 0, Color(0, 0, 0));
  auto sprite = Quadrants();
  MakeSprite("a", sprite, Vector3(0, 0, 0));
  MakeSprite("b", sprite, Vector3(3, 0, 0));
  RunFrames(1);
  screen().Draw();
  screen().Draw();
  EXPECT_EQ(screen().presenter().textures().uploads(), 1) << "two renderers, two frames, one texture";
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) sprite->sharedTexture()->SetPixel32(x, y, kWhite);
  sprite->sharedTexture()->Apply();
  screen().Draw();
  EXPECT_EQ(screen().presenter().textures().uploads(), 2);
  EXPECT_COLOR(screen().At(97, 47), kWhite) << "the new pixels are drawn";
}

// Pixels of two pictures further apart than `tolerance` in any channel.
int Differences(const Texture2D& a, const Texture2D& b, int tolerance, std::string* first) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
      if (Near(p, q, tolerance)) continue;
      if (n++ == 0 && first)
        *first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(p.r) + "," +
                 std::to_string(p.g) + "," + std::to_string(p.b) + " for " + std::to_string(q.r) + "," +
                 std::to_string(q.g) + "," + std::to_string(q.b);
    }
  return n;
}

TEST_F(PresenterTest, TheSoftwareRenderersReadyCopiesShowWhatItWouldDrawItself) {
  MakeCamera("cam", 0, Color(0.1f, 0.2f, 0.3f));
  // A filtered picture of smooth colours and alphas, stretched and tinted,
  // and stretched again partly off the screen.
  auto tex = std::make_shared<Texture2D>(20, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x)
      tex->SetPixel32(x, y,
                      Color32(static_cast<uint8_t>(x * 12), static_cast<uint8_t>(y * 20),
                              static_cast<uint8_t>((x + y) * 6), static_cast<uint8_t>(120 + x * 6)));
  tex->Apply();
  auto picture = Sprite::Create(tex, Rect(0, 0, 20, 12), Vector2(0.5f, 0.5f), 10);
  auto* tinted = MakeSprite("tinted", picture, Vector3(-4.3f, 1.1f, 0));
  tinted->transform()->localScale = Vector3(2.35f, 1.7f, 1);
  tinted->color = Color(1, 0.8f, 0.6f, 0.9f);
  auto* wide = MakeSprite("wide", picture, Vector3(8.6f, -2.2f, 0));
  wide->transform()->localScale = Vector3(3.1f, 2.2f, 1);
  // A white texture stretched into a shade, partly over the clear colour alone.
  auto white = std::make_shared<Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) white->SetPixel32(x, y, kWhite);
  white->Apply();
  auto* shade = MakeSprite("shade", Sprite::Create(white, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f), 8), Vector3(-3, 0, 0));
  shade->transform()->localScale = Vector3(3, 8, 1);
  shade->color = Color(0, 0, 0, 0.35f);
  shade->sortingOrder = 1;
  RunFrames(1);
  for (int i = 0; i < 3; ++i) screen().Draw();  // a drawing that holds still gets its copies
  EXPECT_GT(screen().presenter().lastFrame().copies, 0);
  EXPECT_GT(screen().presenter().copies().made(), 0);
  const auto ready = screen().Picture();
  screen().presenter().softwareCopies = false;
  screen().Draw();
  EXPECT_EQ(screen().presenter().lastFrame().copies, 0);
  std::string first;
  EXPECT_EQ(Differences(*ready, *screen().Picture(), 2, &first), 0) << "first at " << first;

  // Mirrored, the copy is the same picture the other way round (the
  // renderer's own mirrored stretch is not filtered).
  screen().presenter().softwareCopies = true;
  wide->transform()->localPosition = Vector3(5, -2.2f, 0);  // all on the screen, right of the others
  for (int i = 0; i < 3; ++i) screen().Draw();
  const auto plain = screen().Picture();
  int left = 200, right = -1;
  for (int x = 100; x < 200; ++x)
    if (!Near(plain->GetPixel32(x, 28), screen().At(0, 0), 0)) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  ASSERT_GT(right - left, 40) << "the wide picture shows";
  wide->flipX = true;
  for (int i = 0; i < 3; ++i) screen().Draw();
  const auto mirrored = screen().Picture();
  int wrong = 0;
  for (int y = 18; y < 38; ++y)
    for (int x = left; x <= right; ++x)
      wrong += Near(mirrored->GetPixel32(x, y), plain->GetPixel32(left + right - x, y), 2) ? 0 : 1;
  EXPECT_EQ(wrong, 0);
}

// A big canvas picture turned by its scale, as the dialogue box is towards
// a speaker on the left, at its own size in a 4K screen: all of it shows in
// its rectangle, mirrored. The software renderer's triangle fill, which a
// turned quad used to reach, lost a large picture's end (and read past it).
TEST_F(PresenterTest, ABigPictureTurnedByItsScaleShowsWholeMirrored) {
  Offscreen big(3840, 2160);
  // 2000 x 760: a red band at its left, blue at its right, a white one along its top.
  auto tex = std::make_shared<Texture2D>(2000, 760);
  for (int y = 0; y < 760; ++y)
    for (int x = 0; x < 2000; ++x)
      tex->SetPixel32(x, y, y >= 700 ? kWhite : x < 60 ? kRed : x >= 1940 ? kBlue : kGreen);
  tex->Apply();
  GameObject* canvas = MakeCanvas();
  GameObject* box = GameObject::CreateUI("box", canvas->transform());
  Place(box, {0, 0}, {0, 0}, {1919.5f, 700}, {2000, 760});  // x 919.5 .. 2919.5, y 320 .. 1080
  box->AddComponent<Image>()->sprite = Sprite::Create(tex, Rect(0, 0, 2000, 760), Vector2(0.5f, 0.5f), 100);
  struct Case {
    const char* name;
    Vector3 scale;
    Color32 left, right;  // at the rectangle's sides
    int white;            // the row across its white band
  };
  const Case cases[] = {{"unturned", Vector3(1, 1, 1), kRed, kBlue, 1050},
                        {"turned across", Vector3(-1, 1, 1), kBlue, kRed, 1050},
                        {"turned upside down", Vector3(1, -1, 1), kRed, kBlue, 350}};
  const Color32 clear = big.At(10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->transform()->localScale = c.scale;
    RunFrames(1);
    big.Draw();
    for (int y : {400, 700, 1000}) {
      SCOPED_TRACE(y);
      EXPECT_COLOR(big.At(921, y), c.left);
      EXPECT_COLOR(big.At(978, y), c.left);
      EXPECT_COLOR(big.At(1000, y), kGreen);
      EXPECT_COLOR(big.At(2860, y), c.right);
      EXPECT_COLOR(big.At(2917, y), c.right);
      EXPECT_COLOR(big.At(917, y), clear) << "nothing left of it";
      EXPECT_COLOR(big.At(2922, y), clear) << "nothing right of it";
    }
    EXPECT_COLOR(big.At(1919, c.white), kWhite);
    EXPECT_COLOR(big.At(1919, 1400 - c.white), kGreen);
    EXPECT_COLOR(big.At(1919, 1083), clear) << "nothing over it";
    EXPECT_COLOR(big.At(1919, 316), clear) << "nothing under it";
  }
}

TEST_F(PresenterTest, APictureShrunkManyTimesShowsTheMeanOfItsPixelsOnceItHoldsStill) {
  MakeCamera("cam", 0, Color(0, 0, 0));
  // 64 x 64 pixels drawn 8 across (ppu 80 at 10 pixels a unit): each screen
  // pixel stands for 8 x 8 of them. Stripes 2 pixels wide, and opaque white
  // pixels beside clear ones, which must not darken the white they fade.
  struct Case {
    const char* name;
    Color32 even, odd;  // the stripes' two looks
    Color32 shown;      // over the black clear colour
  };
  const Case cases[] = {{"black and white stripes", kBlack, kWhite, Color32(128, 128, 128)},
                        {"white beside clear", kWhite, Color32(0, 0, 0, 0), Color32(128, 128, 128)},
                        {"red beside clear blue", kRed, Color32(0, 0, 255, 0), Color32(128, 0, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto tex = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) tex->SetPixel32(x, y, ((x + 1) / 2) % 2 == 0 ? c.even : c.odd);
    tex->Apply();
    auto* face = MakeSprite("face", Sprite::Create(tex, Rect(0, 0, 64, 64), Vector2(0.5f, 0.5f), 80), Vector3(0, 0, 0));
    RunFrames(1);
    for (int i = 0; i < 3; ++i) screen().Draw();  // held still: drawn from its copy
    ASSERT_GT(screen().presenter().lastFrame().copies, 0);
    int off = 0;
    std::string first;
    for (int y = 47; y < 53; ++y)
      for (int x = 97; x < 103; ++x)
        if (!Near(screen().At(x, y), c.shown, 12) && off++ == 0) {
          const Color32 p = screen().At(x, y);
          first = std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
        }
    EXPECT_EQ(off, 0) << "first: " << first;
    GameObject::DestroyImmediate(face->gameObject());
  }
}

TEST_F(PresenterTest, ACheckerTurnedOrFilledRoundAtAThirdOfItsSizeShowsTheMeanGrey) {
  // Neither is a straight rectangle the ready copies could take.
  for (SmallChecker how : {SmallChecker::Turned, SmallChecker::Wedge}) {
    SCOPED_TRACE(how == SmallChecker::Turned ? "turned" : "a wedge");
    const std::vector<GameObject*> made = ShowSmallChecker(how);
    RunFrames(1);
    for (int i = 0; i < 3; ++i) screen().Draw();
    EXPECT_EQ(SpecksOfSmallChecker([&](int x, int y) { return screen().At(x, y); }), 0);
    for (GameObject* go : made) GameObject::DestroyImmediate(go);
  }
}

// Pixels of `a` outside the colours of the pixels within one of them in
// `b` (their channels' range, widened by `tolerance`): neither one of them
// nor a blend of them.
int DifferencesBeyondAPixel(const Texture2D& a, const Texture2D& b, int tolerance, std::string* first) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const Color32 p = a.GetPixel32(x, y);
      int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const Color32 q = b.GetPixel32(std::clamp(x + dx, 0, b.width() - 1), std::clamp(y + dy, 0, b.height() - 1));
          const int c[3] = {q.r, q.g, q.b};
          for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], c[k]);
            hi[k] = std::max(hi[k], c[k]);
          }
        }
      const int c[3] = {p.r, p.g, p.b};
      bool inside = true;
      for (int k = 0; k < 3; ++k) inside = inside && c[k] >= lo[k] - tolerance && c[k] <= hi[k] + tolerance;
      if (inside) continue;
      if (n++ == 0 && first)
        *first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(p.r) + "," +
                 std::to_string(p.g) + "," + std::to_string(p.b);
    }
  return n;
}

TEST_F(PresenterTest, ACameraZoomingInShowsWhatItsSpritesDrawnAtTheZoomWould) {
  Camera* cam = MakeCamera("cam", 0, Color(0.1f, 0.2f, 0.3f));
  cam->transform()->localPosition = Vector3(1.5f, -0.5f, -10);
  // A filtered picture of smooth colours across most of the view, and a
  // translucent one over it running off the view's right edge.
  auto tex = std::make_shared<Texture2D>(40, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      tex->SetPixel32(
          x, y,
          Color32(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 12), static_cast<uint8_t>(200 - x * 3), 255));
  tex->Apply();
  auto picture = Sprite::Create(tex, Rect(0, 0, 40, 20), Vector2(0.5f, 0.5f), 2.5f);
  MakeSprite("back", picture, Vector3(0, 0, 0));
  auto* over = MakeSprite("over", picture, Vector3(9, 1, 0));
  over->transform()->localScale = Vector3(0.6f, 0.5f, 1);
  over->color = Color(1, 1, 1, 0.6f);
  over->sortingOrder = 1;
  RunFrames(1);
  DesktopPresenter& presenter = screen().presenter();
  for (int i = 0; i < 3; ++i) screen().Draw();  // the size holds still: the copies are made
  EXPECT_EQ(presenter.lastFrame().zoomed, 0);

  struct Step {
    float size;
    int zoomed;  // drawn through the stretched picture
    const char* what;
  };
  const Step steps[] = {{4.4f, 1, "zooming in"},
                        {4.1f, 1, "further in"},
                        {4.1f, 0, "held still at the zoom"},
                        {4.5f, 0, "zooming out from there"},
                        {2.0f, 0, "too far in for one stretch"}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    cam->orthographicSize = step.size;
    screen().Draw();
    EXPECT_EQ(presenter.lastFrame().zoomed, step.zoomed);
    EXPECT_GT(presenter.lastFrame().sprites, 0);
    const auto drawn = screen().Picture();
    // The same frame with each sprite stretched to the zoom as drawn.
    presenter.softwareCopies = false;
    screen().Draw();
    presenter.softwareCopies = true;
    const auto direct = screen().Picture();
    // Resampled twice, the picture may differ by a few levels, and its
    // sprites' edges, rounded to pixels at another size, by a pixel.
    std::string first;
    EXPECT_EQ(DifferencesBeyondAPixel(*drawn, *direct, 10, &first), 0) << "first at " << first;
    // Put back the size of the step for the next one's stillness.
    cam->orthographicSize = step.size;
    screen().Draw();
  }
}

TEST_F(PresenterTest, QuadsInARowOnOneTextureAreOneBatch) {
  MakeCamera("cam", 0, Color(0, 0, 0))->clearFlags = CameraClearFlags::Depth;
  auto sprite = Quadrants();
  for (int i = 0; i < 5; ++i) MakeSprite("s" + std::to_string(i), sprite, Vector3(-6.0f + 3 * i, 0, 0));
  RunFrames(1);
  screen().Draw();
  EXPECT_EQ(screen().presenter().lastFrame().sprites, 5);
  EXPECT_EQ(screen().presenter().lastFrame().batches, 1);
}

TEST_F(PresenterTest, MasksShowOrHideTheSpritesThatAskForThem) {
  MakeCamera("cam", 0, Color(0, 0, 0));
  auto* mask = GameObject::Create("mask")->AddComponent<SpriteMask>();
  mask->sprite = Quadrants();  // 1 x 1 unit at the centre: pixels 95..105, 45..55
  auto* inside = MakeSprite("inside", Quadrants(4), Vector3(0, 0, 0));  // 4 x 4 units
  inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  inside->color = Color(0, 1, 0);
  auto* outside = MakeSprite("outside", Quadrants(4), Vector3(0, 0, 0));
  outside->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  outside->color = Color(0, 0, 1);
  outside->sortingOrder = -1;
  RunFrames(1);
  screen().Draw();
  // Both sprites are 4 x 4 units (80..120 x 30..70); their white quarter is the upper right.
  EXPECT_COLOR(screen().At(102, 52), Color32(0, 255, 0)) << "inside the mask: the inside sprite only";
  EXPECT_COLOR(screen().At(115, 62), Color32(0, 0, 255)) << "outside the mask: the outside sprite only";
}

TEST_F(PresenterTest, ImagesFillTheirShareAndFadeWithTheirGroups) {
  GameObject* canvas = MakeCanvas();
  GameObject* bar = GameObject::CreateUI("bar", canvas->transform());
  Place(bar, {0, 0}, {0, 0}, {100, 20}, {100, 10});  // 50..150 x 15..25
  auto* fill = bar->AddComponent<Image>();
  fill->color = Color(1, 0, 0);
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->set_fillAmount(0.25f);
  GameObject* right = GameObject::CreateUI("right", canvas->transform());
  Place(right, {1, 1}, {1, 1}, {-10, -10}, {20, 20});  // the top-right corner, whatever the screen
  right->AddComponent<Image>()->color = Color(0, 1, 0);
  GameObject* faded = GameObject::CreateUI("faded", canvas->transform());
  Place(faded, {0, 1}, {0, 1}, {10, -10}, {20, 20});
  faded->AddComponent<Image>()->color = Color(1, 1, 1);
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  GameObject* pie = GameObject::CreateUI("pie", canvas->transform());
  Place(pie, {0, 0}, {0, 0}, {180, 20}, {20, 20});  // 170..190 x 10..30
  auto* radial = pie->AddComponent<Image>();
  radial->type = ImageType::Filled;
  radial->fillMethod = FillMethod::Radial360;
  radial->fillOrigin = 2;  // from the top, clockwise: a quarter covers the upper right
  radial->set_fillAmount(0.25f);
  radial->color = Color(0, 0, 1);
  RunFrames(1);
  screen().Draw();
  EXPECT_COLOR(screen().At(55, 20), kRed);
  EXPECT_COLOR(screen().At(73, 20), kRed);
  EXPECT_COLOR(screen().At(77, 20), kBlack) << "a quarter of 100 pixels ends at 75";
  EXPECT_COLOR(screen().At(190, 90), kGreen);
  EXPECT_COLOR_NEAR(screen().At(10, 90), Color32(128, 128, 128), 8);
  EXPECT_COLOR(screen().At(185, 25), kBlue);
  EXPECT_COLOR(screen().At(175, 25), kBlack);
  EXPECT_COLOR(screen().At(185, 15), kBlack);

  // A bigger screen: the anchored corner follows.
  Offscreen wide(300, 150);
  RunFrames(1);
  wide.Draw();
  EXPECT_COLOR(wide.At(290, 140), kGreen);
}

// A nested canvas keeping its own sorting order stands among the other
// canvases at that order, where taps find it, not in its parent's place.
TEST_F(PresenterTest, ANestedCanvasWithItsOwnOrderIsDrawnAtThatOrder) {
  GameObject* low = MakeCanvas();
  GameObject* layer = GameObject::CreateUI("layer", low->transform());
  Place(layer, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* sorting = layer->AddComponent<Canvas>();
  sorting->overrideSorting = true;
  sorting->sortingOrder = 10;
  GameObject* red = GameObject::CreateUI("red", layer->transform());
  Place(red, {0, 0}, {0, 0}, {60, 50}, {40, 40});  // 40..80
  red->AddComponent<Image>()->color = Color(1, 0, 0);
  // Half see-through over the black: drawn once, not in its parent's place as well.
  GameObject* veil = GameObject::CreateUI("veil", layer->transform());
  Place(veil, {0, 0}, {0, 0}, {20, 20}, {20, 20});
  veil->AddComponent<Image>()->color = Color(1, 0, 0, 0.5f);
  GameObject* high = MakeCanvas();
  high->GetComponent<Canvas>()->sortingOrder = 5;
  GameObject* blue = GameObject::CreateUI("blue", high->transform());
  Place(blue, {0, 0}, {0, 0}, {80, 50}, {40, 40});  // 60..100
  blue->AddComponent<Image>()->color = Color(0, 0, 1);
  GameObject* green = GameObject::CreateUI("green", low->transform());
  Place(green, {0, 0}, {0, 0}, {150, 50}, {20, 20});
  green->AddComponent<Image>()->color = Color(0, 1, 0);
  RunFrames(1);
  screen().Draw();
  EXPECT_COLOR(screen().At(70, 50), kRed) << "the layer (10) over the canvas at 5";
  EXPECT_COLOR(screen().At(90, 50), kBlue);
  EXPECT_COLOR(screen().At(150, 50), kGreen) << "the parent canvas still draws the rest";
  EXPECT_COLOR_NEAR(screen().At(20, 20), Color32(128, 0, 0), 8) << "drawn once";
  // Without its own order the layer is its parent's again, under the one at 5.
  sorting->overrideSorting = false;
  RunFrames(1);
  screen().Draw();
  EXPECT_COLOR(screen().At(70, 50), kBlue);
  EXPECT_COLOR(screen().At(50, 50), kRed);
}

// Where a label's ink lands: the box around its non-black pixels.
struct Ink {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, red = 0, green = 0;
  bool any() const { return x1 >= 0; }
};
Ink FindInk(const Offscreen& s, int w, int h) {
  Ink ink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color32 c = s.At(x, y);
      if (c.r < 60 && c.g < 60 && c.b < 60) continue;
      ink.x0 = std::min(ink.x0, x);
      ink.x1 = std::max(ink.x1, x);
      ink.y0 = std::min(ink.y0, y);
      ink.y1 = std::max(ink.y1, y);
      if (c.r > 150 && c.g < 90) ++ink.red;
      if (c.g > 150 && c.r < 90) ++ink.green;
    }
  return ink;
}

TEST_F(PresenterTest, TextsDrawTheirColourTagsInsideTheirRectAsAligned) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  Place(go, {0, 0}, {0, 0}, {100, 50}, {180, 80});  // 10..190 x 10..90
  auto* label = go->AddComponent<Text>();
  label->text = "<color=#ff0000>RED</color> GREEN";
  label->color = Color(0, 1, 0);
  label->fontSize = 20;
  label->alignment = TextAnchor::UpperLeft;
  RunFrames(1);
  screen().Draw();
  Ink ink = FindInk(screen(), 200, 100);
  ASSERT_TRUE(ink.any());
  EXPECT_GE(ink.x0, 10);
  EXPECT_LE(ink.x1, 190);
  EXPECT_GE(ink.y0, 10);
  EXPECT_LE(ink.y1, 90);
  EXPECT_LT(ink.x0, 20) << "upper left";
  EXPECT_GT(ink.y1, 80);
  EXPECT_GT(ink.red, 20);
  EXPECT_GT(ink.green, 20);
  // The red run comes first on the line.
  int firstRed = 1 << 30, firstGreen = 1 << 30;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 100; ++y) {
      Color32 c = screen().At(x, y);
      if (c.r > 150 && c.g < 90) firstRed = std::min(firstRed, x);
      if (c.g > 150 && c.r < 90) firstGreen = std::min(firstGreen, x);
    }
  EXPECT_LT(firstRed, firstGreen);

  label->alignment = TextAnchor::LowerRight;
  screen().Draw();
  Ink moved = FindInk(screen(), 200, 100);
  EXPECT_GT(moved.x1, 180) << "lower right";
  EXPECT_LT(moved.y0, 20);
  EXPECT_EQ(screen().text().piecesDrawn(), 2) << "each run drawn once, then taken from the cache";
}

// Words go to the next line; a word wider than the whole line (an address)
// is cut where the line is full, letters whole, when the label asks for it,
// and else keeps whole past the edge.
TEST_F(PresenterTest, LongTextWrapsInsideItsWidth) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  Place(go, {0, 0}, {0, 0}, {100, 50}, {100, 90});  // 50..150 x 5..95
  auto* label = go->AddComponent<Text>();
  label->fontSize = 16;
  label->verticalOverflow = engine::VerticalWrapMode::Overflow;
  struct Case {
    const char* text;
    bool cut, inside;
  };
  for (const Case& c : {Case{"one two three four five six", false, true},
                        Case{"http://127.0.0.1:8080/characters/glim/Idle.gif", true, true},
                        Case{"an élan-déjà-étéàéèùâêîôûçëïüÿæœ word", true, true},
                        Case{"http://127.0.0.1:8080/characters/glim/Idle.gif", false, false}}) {
    SCOPED_TRACE(std::string(c.text) + (c.cut ? " cut" : " whole"));
    label->text = c.text;
    label->cutsLongWords = c.cut;
    RunFrames(1);
    screen().Draw();
    Ink ink = FindInk(screen(), 200, 100);
    ASSERT_TRUE(ink.any());
    EXPECT_GE(ink.x0, 50);
    if (c.inside) {
      EXPECT_LE(ink.x1, 150);
      EXPECT_GT(ink.y1 - ink.y0, 40) << "several lines";
    } else {
      EXPECT_GT(ink.x1, 150) << "the address whole on its line";
    }
  }
}

TEST_F(PresenterTest, WithoutItsFontTheFrameStillDrawsAndTextsAreLeftOut) {
  Offscreen noFont(200, 100, "/nonexistent/fonts");
  EXPECT_FALSE(noFont.text().ready());
  EXPECT_NE(noFont.text().problem().find("fonts-dejavu-core"), std::string::npos);
  GameObject* canvas = MakeCanvas();
  GameObject* box = GameObject::CreateUI("box", canvas->transform());
  Place(box, {0, 0}, {0, 0}, {20, 20}, {20, 20});
  box->AddComponent<Image>()->color = Color(0, 1, 0);
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  go->AddComponent<Text>()->text = "hello";
  RunFrames(1);
  noFont.Draw();
  EXPECT_COLOR(noFont.At(20, 20), kGreen);
  EXPECT_EQ(noFont.presenter().lastFrame().texts, 0);
}

TEST_F(PresenterTest, AFontNamedByAFontFileIsDrawnInThatFace) {
  const std::string face = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (!std::filesystem::is_regular_file(face)) GTEST_SKIP() << "fonts-wqy-microhei is not installed";
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  Place(go, {0, 0}, {0, 0}, {100, 50}, {200, 100});
  auto* label = go->AddComponent<Text>();
  label->text = "Wide lines";
  label->fontSize = 24;
  auto inkWidth = [&](std::shared_ptr<engine::Font> font) {
    label->font = std::move(font);
    RunFrames(1);
    screen().Draw();
    Ink ink = FindInk(screen(), 200, 100);
    EXPECT_TRUE(ink.any());
    return ink.x1 - ink.x0;
  };
  const int builtIn = inkWidth(nullptr);
  EXPECT_NE(inkWidth(std::make_shared<engine::Font>(face)), builtIn);
  EXPECT_EQ(inkWidth(std::make_shared<engine::Font>("/nonexistent/face.ttf")), builtIn) << "a missing face falls back";
}

// The darkest ink of each column and of each row of what a white label drew
// on black in the box from (x, y), w x h pixels, from its first inked one to
// its last: a thin stem's column, a letter's foot row.
struct InkProfile {
  std::vector<int> columns, rows;
};
InkProfile ProfileInk(const Offscreen& s, int x, int y, int w, int h) {
  InkProfile p;
  p.columns.assign(static_cast<size_t>(w), 0);
  p.rows.assign(static_cast<size_t>(h), 0);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const int v = s.At(x + i, y + j).r;
      p.columns[static_cast<size_t>(i)] = std::max(p.columns[static_cast<size_t>(i)], v);
      p.rows[static_cast<size_t>(j)] = std::max(p.rows[static_cast<size_t>(j)], v);
    }
  auto trim = [](std::vector<int>& v) {
    v.erase(v.begin(), std::find_if(v.begin(), v.end(), [](int i) { return i > 0; }));
    while (!v.empty() && v.back() == 0) v.pop_back();
  };
  trim(p.columns);
  trim(p.rows);
  return p;
}

// A label whose rect falls a fraction off the pixel grid (a screen scaled
// down to stand above the banner) draws every column and row of its letters
// as on a whole pixel: no stem of an "l" left faint or gone. How far from the
// corner it stands matters too: the farther, the coarser its edges' numbers.
TEST_F(PresenterTest, TextAFractionOffThePixelGridKeepsEveryStem) {
  Offscreen wide(400, 200);
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  auto* label = go->AddComponent<Text>();
  label->text = "Song length";
  label->color = Color(1, 1, 1);
  label->alignment = TextAnchor::UpperLeft;
  label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  constexpr int kW = 160, kH = 40;
  auto drawAt = [&](float x, float y, int bx, int by) {
    Place(go, {0, 0}, {0, 0}, {x + kW / 2.0f, y + kH / 2.0f}, {kW, kH});
    RunFrames(1);
    wide.Draw();
    return ProfileInk(wide, bx - 1, by - 1, kW + 2, kH + 2);
  };
  struct Corner {
    int x, y;
  };
  for (int size : {11, 14, 18})
    for (Corner at : {Corner{5, 20}, Corner{150, 120}, Corner{227, 60}, Corner{60, 136}}) {
      label->fontSize = size;
      const InkProfile whole = drawAt(static_cast<float>(at.x), static_cast<float>(at.y), at.x, at.y);
      ASSERT_FALSE(whole.columns.empty()) << size;
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
          const float dx = 0.1f * static_cast<float>(i) + 0.03f, dy = 0.1f * static_cast<float>(j) + 0.07f;
          SCOPED_TRACE("size " + std::to_string(size) + " at " + std::to_string(at.x + dx) + ", " +
                       std::to_string(at.y + dy));
          const InkProfile off = drawAt(static_cast<float>(at.x) + dx, static_cast<float>(at.y) + dy, at.x, at.y);
          ASSERT_EQ(off.columns.size(), whole.columns.size());
          ASSERT_EQ(off.rows.size(), whole.rows.size());
          for (size_t k = 0; k < whole.columns.size(); ++k)
            ASSERT_NEAR(off.columns[k], whole.columns[k], 3) << "column " << k;
          for (size_t k = 0; k < whole.rows.size(); ++k) ASSERT_NEAR(off.rows[k], whole.rows[k], 3) << "row " << k;
        }
    }
}

// A drop shadow under a pixel off its text (a screen scaled down) keeps one
// whole pixel off it wherever the label falls on the grid, instead of showing
// at some places and hiding under the letters at others; a wider one keeps
// its nearest whole pixels.
TEST_F(PresenterTest, ATextsShadowStandsWholePixelsOffItWhereverTheLabelFalls) {
  GameObject* canvas = MakeCanvas();
  GameObject* go = GameObject::CreateUI("label", canvas->transform());
  auto* label = go->AddComponent<Text>();
  label->text = "I";
  label->fontSize = 30;
  label->color = Color(0, 1, 0);
  label->alignment = TextAnchor::MiddleCenter;
  auto* shadow = go->AddComponent<Shadow>();
  shadow->effectColor = Color(1, 0, 0);
  struct Case {
    float distance;
    int pixels;
  };
  for (Case c : {Case{0.3f, 1}, Case{0.6f, 1}, Case{1.0f, 1}, Case{1.4f, 1}, Case{2.6f, 3}}) {
    shadow->effectDistance = Vector2(c.distance, -c.distance);
    for (int i = 0; i < 10; ++i) {
      const float at = 100 + 0.1f * static_cast<float>(i) + 0.05f;
      SCOPED_TRACE("shadow " + std::to_string(c.distance) + " at " + std::to_string(at));
      Place(go, {0, 0}, {0, 0}, {at, at - 50}, {60, 60});
      RunFrames(1);
      screen().Draw();
      // The rightmost column and lowest row of the letter's green and of the red shadow showing past it.
      int greenRight = -1, redRight = -1, greenBottom = 1 << 30, redBottom = 1 << 30;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
          const Color32 p = screen().At(x, y);
          if (p.g > 128) greenRight = std::max(greenRight, x), greenBottom = std::min(greenBottom, y);
          if (p.r > 128) redRight = std::max(redRight, x), redBottom = std::min(redBottom, y);
        }
      ASSERT_GE(greenRight, 0);
      EXPECT_EQ(redRight - greenRight, c.pixels);
      EXPECT_EQ(greenBottom - redBottom, c.pixels);
    }
  }
}

// The game's window with a hardware renderer, on a virtual display of the test's own.
class HardwarePresenterTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    if (HasFatalFailure()) return;
    DesktopWindow::Options o;
    o.width = 200;
    o.height = 100;
    o.vsync = false;
    o.resizable = false;
    std::string error;
    window = DesktopWindow::Open(o, &error);
    ASSERT_TRUE(window) << error;
    if (window->presenter().software()) GTEST_SKIP() << "no hardware renderer on this display";
  }
};

TEST_F(HardwarePresenterTest, SmallTexturesShareAPageDrawnAsOneBatchEachAsIfAlone) {
  auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = Color(0, 0, 0);
  cam->clearFlags = CameraClearFlags::Depth;
  // Six textures of one colour each, stretched 2.5 times and filtered: an
  // edge reading its neighbour on the page would show.
  const Color32 colours[6] = {kRed, kGreen, kBlue, kWhite, Color32(255, 255, 0), Color32(255, 0, 255)};
  for (int i = 0; i < 6; ++i) {
    auto tex = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) tex->SetPixel32(x, y, colours[i]);
    tex->Apply();
    auto* go = GameObject::Create("s" + std::to_string(i));
    go->transform()->localPosition = Vector3(-7.5f + 3 * i, 0, 0);
    go->AddComponent<SpriteRenderer>()->sprite = Sprite::Create(tex, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f), 4 / 2.5f);
  }
  RunFrames(1);
  DesktopPresenter& presenter = window->presenter();
  window->PresentNow();
  presenter.Draw();
  EXPECT_EQ(presenter.lastFrame().sprites, 6);
  EXPECT_EQ(presenter.lastFrame().batches, 1) << "one page, one batch";
  EXPECT_EQ(presenter.textures().uploads(), 6) << "each uploaded once";
  ASSERT_NE(presenter.textures().atlas(), nullptr);
  EXPECT_EQ(presenter.textures().atlas()->pages(), 1u);
  const auto shown = window->ReadPixels();
  ASSERT_TRUE(shown);
  // Each 25 pixels wide about x = 25 + 30 i; its edges as pure as its middle.
  for (int i = 0; i < 6; ++i)
    for (int x : {14 + 30 * i, 25 + 30 * i, 36 + 30 * i})
      EXPECT_COLOR(shown->GetPixel32(x, 50), colours[i]) << i << " at " << x;
}

TEST_F(HardwarePresenterTest, ACheckerDrawnAtAThirdOfItsSizeShowsTheMeanGreyHoweverItIsDrawn) {
  struct Case {
    SmallChecker how;
    const char* name;
  };
  const Case cases[] = {
      {SmallChecker::Quad, "a quad"}, {SmallChecker::Turned, "turned"}, {SmallChecker::Wedge, "a wedge"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<GameObject*> made = ShowSmallChecker(c.how);
    RunFrames(1);
    DesktopPresenter& presenter = window->presenter();
    window->PresentNow();
    presenter.Draw();
    const auto shown = window->ReadPixels();
    ASSERT_TRUE(shown);
    EXPECT_EQ(SpecksOfSmallChecker([&](int x, int y) { return shown->GetPixel32(x, y); }), 0);
    for (GameObject* go : made) GameObject::DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace platform::test
