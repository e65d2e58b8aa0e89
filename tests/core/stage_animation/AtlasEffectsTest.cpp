// Matrix decomposition and colour effects of placed instances.
#include <gtest/gtest.h>

#include <cmath>

#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/text/Format.h"
#include "tests/core/stage_animation/AtlasFixture.h"

namespace game {
namespace {

using namespace atlas_test;
using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::Vector3;

// Checks how MainAnimation turns placement matrices into position, rotation and scale, and colour
// effects into a multiplier and an offset per frame. The first tests call the conversion functions
// directly with tables of inputs and expected values. The later ones go through a loaded animation
// or ProcessSymbolInstance and read the per-frame colour tables of the resulting records, where
// comparing pointers shows that a transform is shared rather than rebuilt. Decomposition also logs
// its repairs, so those checks depend on the run-wide debug flag, which the fixture switches off
// again.
void ExpectNear(Vector3 got, Vector3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-5) << what;
  EXPECT_NEAR(got.y, want.y, 1e-5) << what;
  EXPECT_NEAR(got.z, want.z, 1e-5) << what;
}

void ExpectNear(const Color& got, const Color& want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-6) << what;
  EXPECT_NEAR(got.g, want.g, 1e-6) << what;
  EXPECT_NEAR(got.b, want.b, 1e-6) << what;
  EXPECT_NEAR(got.a, want.a, 1e-6) << what;
}

// Builds a rotation about z with uniform scale, in row-vector layout: the x axis is the first row
// and the translation sits in m30 and m31. Turn(30, 2) gives a first row of about (1.732, 1) and a
// second of (-1, 1.732). Elements not set here keep Matrix3's defaults.
Matrix3 Turn(float degrees, float scale, float tx = 0, float ty = 0) {
  const float r = degrees * 3.14159265f / 180.0f;
  Matrix3 m;
  m.m00 = scale * std::cos(r), m.m01 = scale * std::sin(r);
  m.m10 = -scale * std::sin(r), m.m11 = scale * std::cos(r);
  m.m22 = 1, m.m33 = 1;
  m.m30 = tx, m.m31 = ty;
  return m;
}

class AtlasEffectsTest : public AtlasTest {
 protected:
  void TearDown() override {
    // The flag belongs to the run, not to the fixture, so a test that sets it would otherwise
    // change what later tests log.
    PlayerDataStore::ThisRun().debugMode = false;
    AtlasTest::TearDown();
  }
};

TEST_F(AtlasEffectsTest, MatricesDecomposeIntoPositionRotationAndScale) {
  PlayerDataStore::ThisRun().debugMode = true;
  MainAnimation* p = Create("Player")->AddComponent<MainAnimation>();
  Matrix3 moved = Turn(0, 1, 5, -3);
  Matrix3 flat = Turn(0, 1);
  // A first row of length zero makes the scale 0, and dividing by it yields NaN in the other
  // parts; the expected result has them replaced by 1 for scale and 0 for rotation.
  flat.m00 = flat.m01 = flat.m02 = flat.m03 = 0;
  struct Case {
    const char* what;
    Matrix3 m;
    Vector3 position, rotation, scale;
    // Counts error lines only. The 120 degree case expects none, since its fold (180 - 120 = 60
    // degrees, or 1.0471976 radians) is reported at info level.
    size_t errors;
  } cases[] = {
      {"moved", moved, {5, -3, 0}, {0, 0, 0}, {1, 1, 1}, 0},
      {"30 degrees at twice the size", Turn(30, 2), {0, 0, 0}, {0, 0, 0.5235988f}, {2, 2, 1}, 0},
      {"120 degrees folds back with x mirrored", Turn(120, 1), {0, 0, 0}, {0, 0, 1.0471976f}, {-1, 1, 1}, 0},
      {"a zero first row", flat, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}, 4},
  };
  for (const auto& c : cases) {
    LogCapture log;
    decomposedMat d = p->ComputeDecomposedMat(c.m, "arm");
    ExpectNear(d.Position, c.position, c.what);
    ExpectNear(d.Rotation, c.rotation, c.what);
    ExpectNear(d.Scaling, c.scale, c.what);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.what;
  }
  LogCapture log;
  p->ComputeDecomposedMat(Turn(120, 1), "arm");
  const auto lines = log.Texts(LogLevel::Info);
  ASSERT_EQ(lines.size(), 1u);
  const std::string prefix = "[DEBUG] Rotation Z > 90:  -- arm -- ";
  ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
  // The logged angle is the one before folding, in degrees. It is parsed and compared with a
  // tolerance because the trigonometry does not return exactly 120.
  EXPECT_NEAR(std::stod(lines[0].substr(prefix.size())), 120.0, 1e-3);

  log.Clear();
  p->ComputeDecomposedMat(flat, "leg");
  // Each bad component gets its own line, printed before that component is repaired, so the order
  // shows the sequence: scale y becomes 1, then z; rotation x becomes 0, then y.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"[DEBUG] Invalid scale detected: (0.00, NaN, NaN) name: leg",
                                      "[DEBUG] Invalid scale detected: (0.00, 1.00, NaN) name: leg",
                                      "[DEBUG] Invalid rotation detected: (NaN, NaN, 0.00) name: leg",
                                      "[DEBUG] Invalid rotation detected: (0.00, NaN, 0.00) name: leg"}));
}

TEST_F(AtlasEffectsTest, EulerAnglesFallBackWhenTheTiltIsPastOneRadian) {
  Matrix3 q;
  q.m02 = -1;  // y = asin(1) > 1 radian
  // With both elements at 1, x is atan2(1, 1), a quarter of pi, while the fallback leaves z at 0.
  q.m10 = 1, q.m11 = 1;
  Vector3 e = MainAnimation::ConvertToEulerAngles(q);
  EXPECT_NEAR(e.y, 1.5707964f, 1e-6);
  EXPECT_NEAR(e.x, std::atan2(1.0f, 1.0f), 1e-6);
  EXPECT_EQ(e.z, 0);
}

TEST_F(AtlasEffectsTest, EveryEffectBecomesOneMultiplierAndOffsetInEitherKeySet) {
  MainAnimation* p = Create("Player")->AddComponent<MainAnimation>();
  struct Case {
    const char* what;
    Colour c;  // long keys
    Color multiplier, offset;
  } cases[] = {
      {"alpha",
       [] {
         // Alpha touches only the alpha multiplier; the colour channels stay at 1 and the offsets
         // at 0.
         Colour c;
         c.mode = "Alpha";
         c.alphaMultiplier = 0.5f;
         return c;
       }(),
       {1, 1, 1, 0.5f},
       {0, 0, 0, 0}},
      {"advanced",
       [] {
         // Offsets are given on a 255 scale and come out divided by it, sign kept: 255 becomes 1
         // and -255 becomes -1.
         Colour c;
         c.mode = "Advanced";
         c.RedMultiplier = 1, c.greenMultiplier = 0.5f, c.blueMultiplier = 0.5f, c.alphaMultiplier = 1;
         c.redOffset = 255, c.AlphaOffset = -255;
         return c;
       }(),
       {1, 0.5f, 0.5f, 1},
       {1, 0, 0, -1}},
      {"tint",
       [] {
         // The multiplier is 1 - 0.5 and the offset is the tint colour times 0.5, so green 0x80
         // gives 128 / 255 * 0.5 = 64 / 255. Alpha is left alone.
         Colour c;
         c.mode = "Tint";
         c.tintColor = "#FF8000";
         c.tintMultiplier = 0.5f;
         return c;
       }(),
       {0.5f, 0.5f, 0.5f, 1},
       {0.5f, 64.0f / 255, 0, 0}},
      {"tint with blanks around the digits",
       [] {
         // The first character is skipped whatever it is, and the rest is read in pairs: " F" is
         // 15, "80" is 128 and " 0" is 0.
         Colour c;
         c.mode = "Tint";
         c.tintColor = "x F80 0";
         c.tintMultiplier = 1;
         return c;
       }(),
       {0, 0, 0, 1},
       {15.0f / 255, 128.0f / 255, 0, 0}},
      {"darker",
       [] {
         // Darkening only scales: 1 - 0.25 = 0.75, with no offset.
         Colour c;
         c.mode = "Brightness";
         c.brightness = -0.25f;
         return c;
       }(),
       {0.75f, 0.75f, 0.75f, 1},
       {0, 0, 0, 0}},
      {"brighter",
       [] {
         // Brightening scales by the same 0.75 but adds 0.25, which moves each colour channel
         // towards 1.
         Colour c;
         c.mode = "Brightness";
         c.brightness = 0.25f;
         return c;
       }(),
       {0.75f, 0.75f, 0.75f, 1},
       {0.25f, 0.25f, 0.25f, 0}},
      {"no such effect",
       [] {
         // An unknown mode gives an all-zero transform, not the identity, and its alphaMultiplier
         // is ignored.
         Colour c;
         c.mode = "Glow";
         c.alphaMultiplier = 0.5f;
         return c;
       }(),
       {0, 0, 0, 0},
       {0, 0, 0, 0}},
  };
  // The same effects in the short key set.
  auto shortly = [](const Colour& l) {
    // Only the short fields are filled, so a conversion that read the long ones would miss the
    // expected values. An unknown mode name passes through unchanged.
    Colour s;
    s.M = l.mode == "Alpha"        ? "CA"
          : l.mode == "Advanced"   ? "AD"
          : l.mode == "Tint"       ? "T"
          : l.mode == "Brightness" ? "CBRT"
                                   : l.mode;
    s.TC = l.tintColor, s.TM = l.tintMultiplier, s.RM = l.RedMultiplier, s.GM = l.greenMultiplier,
    s.BM = l.blueMultiplier;
    s.AM = l.alphaMultiplier, s.RO = l.redOffset, s.GO = l.greenOffset, s.BO = l.blueOffset, s.AO = l.AlphaOffset;
    s.BRT = l.brightness;
    return s;
  };
  auto convert = [p](const Colour& c) {
    const std::string& m = p->shortKeys ? c.M : c.mode;
    if (m == (p->shortKeys ? "CA" : "Alpha")) return p->AlphaToAdvanced(c);
    if (m == (p->shortKeys ? "AD" : "Advanced")) return p->Advanced(c);
    if (m == (p->shortKeys ? "T" : "Tint")) return p->TintToAdvanced(c);
    if (m == (p->shortKeys ? "CBRT" : "Brightness")) return p->BrightnessToAdvanced(c);
    return ColorTransform{};
  };
  for (bool shortKeys : {false, true}) {
    p->shortKeys = shortKeys;
    for (const auto& c : cases) {
      const ColorTransform t = convert(shortKeys ? shortly(c.c) : c.c);
      const std::string what = std::string(c.what) + (shortKeys ? " (short keys)" : " (long keys)");
      ExpectNear(t.colorMultiplier, c.multiplier, what);
      ExpectNear(t.colorOffset, c.offset, what);
    }
    // A field of the other key set is not read.
    Colour wrongSet;
    // Both key sets carry a different alpha here, so the result tells which one was read.
    wrongSet.alphaMultiplier = 0.3f;
    wrongSet.AM = 0.7f;
    EXPECT_FLOAT_EQ(p->AlphaToAdvanced(wrongSet).colorMultiplier.a, shortKeys ? 0.7f : 0.3f);
  }
  // Multipliers multiply; the own offset is scaled by the outer multiplier before the outer offset
  // is added. Red gives 0.1 * 0.5 + 0 = 0.05; with the arguments swapped it would be 0.1.
  ColorTransform own{{0.5f, 1, 1, 0.5f}, {0.1f, 0, 0, 0}};
  ColorTransform outer{{0.5f, 0.5f, 1, 0.5f}, {0, 0.2f, 0, 0.1f}};
  ColorTransform b = MainAnimation::BlendColor(own, outer);
  ExpectNear(b.colorMultiplier, {0.25f, 0.5f, 1, 0.25f}, "blend multiplier");
  ExpectNear(b.colorOffset, {0.05f, 0.2f, 0, 0.1f}, "own offset first, then the outer effect");
}

TEST_F(AtlasEffectsTest, NestedInstancesCombineWithTheirEnclosingEffect) {
  J half = {{"mode", "Alpha"}, {"alphaMultiplier", 0.5}};
  J inner = SymbolOf("Inner", {LayerOf("in", {KeyAt(0, 1, {SpriteUse("dot")})})});
  J outer = SymbolOf("Outer", {LayerOf("out", {KeyAt(0, 2, {Placed("Inner", "i", "graphic", "loop", 1, half)})})});
  J plain = SymbolOf("Plain", {LayerOf("p", {KeyAt(0, 2, {SpriteUse("dot")})})});
  MainAnimation* p =
      Load(AnimationOf(
               "Main",
               {LayerOf("l", {KeyAt(0, 2, {Placed("Outer", "o", "graphic", "loop", 1, half), Placed("Plain", "n")})})},
               {inner, outer, plain}),
           {"dot"});
  ASSERT_TRUE(p->isInitialised()) << p->initError();
  LayerStateObj& o = Record("Mainl_Outero1");
  LayerStateObj& i = Record("Mainl_Outero1out_Inneri1");
  EXPECT_FLOAT_EQ(o.colorByFrame.at(0)->colorMultiplier.a, 0.5f);
  // The inner instance's 0.5 is multiplied by the 0.5 of the instance around it.
  EXPECT_FLOAT_EQ(i.colorByFrame.at(1)->colorMultiplier.a, 0.25f);
  EXPECT_EQ(Record("Mainl_Outero1out_Inneri1in_dot1dot").colorByFrame.at(1).get(), i.colorByFrame.at(1).get())
      << "a sprite shares its owner's transform";
  // Without an effect and without an enclosing one: the identity.
  const ColorTransform& none = *Record("Mainl_Plainn1").colorByFrame.at(0);
  EXPECT_EQ(none, ColorTransform::Identity());
  // Compares addresses: even the identity is one object shared by the instance and its sprite.
  EXPECT_EQ(Record("Mainl_Plainn1p_dot1dot").colorByFrame.at(0).get(), &none);
  EXPECT_TRUE(Record("Mainl").colorByFrame.empty());
  EXPECT_TRUE(Record("Main").colorByFrame.empty()) << "the main record's table stays empty";
}

TEST_F(AtlasEffectsTest, EnclosingTableDecidesWhatAnInstanceWithoutOwnEffectGets) {
  MainAnimation* p = Load(AnimationOf("Main", {}));
  ASSERT_TRUE(p->isInitialised());
  LayerStateObj owner, layer;
  // The enclosing table has an entry for frame 5 only, so the frames around it show what happens
  // when there is none.
  owner.colorByFrame[5] = std::make_shared<ColorTransform>(ColorTransform{{1, 1, 1, 0.5f}, {0.2f, 0, 0, 0}});
  layer.colorOwner = &owner;
  Element plainElement, glowingElement;
  plainElement.SYMBOL_Instance.emplace();
  plainElement.SYMBOL_Instance->SYMBOL_name = "Pic";
  plainElement.SYMBOL_Instance->bitmap.name = "eye";
  // Copied before the colour is added, so plainElement stays without an effect.
  glowingElement = plainElement;
  glowingElement.SYMBOL_Instance->color.emplace();
  glowingElement.SYMBOL_Instance->color->mode = "Glow";

  p->ProcessSymbolInstance(plainElement, 0, 4, 3, "X", layer, 1);
  LayerStateObj& x = Record("X");
  EXPECT_EQ(FramesOf(x.colorByFrame), std::vector<int>{5}) << "frames the enclosing table lacks get no entry";
  EXPECT_EQ(x.colorByFrame.at(5).get(), owner.colorByFrame.at(5).get());
  EXPECT_EQ(FramesOf(Record("Xeye").colorByFrame), std::vector<int>{5});

  // The unknown effect is all zeros, yet blending still adds the enclosing offset: 0 * 1 + 0.2 =
  // 0.2 at frame 5. Unlike the plain element, one with its own effect also gets an entry at frame
  // 6, where the enclosing table has none.
  p->ProcessSymbolInstance(glowingElement, 0, 5, 2, "Y", layer, 1);
  LayerStateObj& y = Record("Y");
  ASSERT_EQ(FramesOf(y.colorByFrame), (std::vector<int>{5, 6}));
  ExpectNear(y.colorByFrame.at(5)->colorMultiplier, {0, 0, 0, 0}, "an unknown effect inside the enclosing one");
  ExpectNear(y.colorByFrame.at(5)->colorOffset, {0.2f, 0, 0, 0}, "keeps the enclosing offset");
  ExpectNear(y.colorByFrame.at(6)->colorOffset, {0, 0, 0, 0}, "frame 6 blends with the identity");
}

}  // namespace
}  // namespace game
