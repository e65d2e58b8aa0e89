// The shipped cheering-pal animation, in both key sets: the same records
// from either file, the records frame by frame, playback on its sprites, and
// damaged copies of the files that load or fail but never crash or hang.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "base/store/PlayerDataStore.h"
#include "engine/app/Application.h"
#include "engine/image/ImageResources.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "engine/resources/Resources.h"
#include "tests/core/stage_animation/AtlasFixture.h"

namespace game {
namespace {

using namespace atlas_test;
using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;
using engine::TextAsset;
using engine::Vector3;

// Both files describe the same animation, one with long JSON keys and one with abbreviated keys,
// and they share the sprite map and the sprites below.
const char* const kLong = "atlas/pal-cheer/pal-cheer-long";
const char* const kShort = "atlas/pal-cheer/pal-cheer-short";
// One path serves two assets: it is loaded as text for the regions and as a texture for the image.
const char* const kSpriteMap = "atlas/pal-cheer/pal-cheer-spritemap";
const char* const kSprites = "atlas/pal-cheer/sprites";

// Four decimals absorb small rounding differences between two loads. A tiny negative such as
// -0.00001 prints as "-0.0000", which is folded into "0.0000" so that the sign of a zero cannot
// make two texts differ.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  return s == "-0.0000" ? "0.0000" : s;
}
std::string Text(Vector3 v) { return "(" + Num(v.x) + " " + Num(v.y) + " " + Num(v.z) + ")"; }
std::string Text(const Color& c) { return "(" + Num(c.r) + " " + Num(c.g) + " " + Num(c.b) + " " + Num(c.a) + ")"; }
// Links are written as names, since the addresses of two separately loaded players can never
// match.
std::string NameOf(const LayerStateObj* r) { return r ? r->objName : "-"; }
// The key set's own texts, so two files can be compared.
std::string Plain(const std::optional<std::string>& s) {
  // A missing text becomes "-", which keeps it apart from one that is present but empty.
  if (!s) return "-";
  return *s == "Clp" ? "Clipper" : *s;
}

// Everything the flattening built, one line per record and table.
std::string Dump(const MainAnimation& p) {
  // Two players compare equal when their dumps do, so a field added to the records is compared
  // only once it is printed here. Values that keep the file's own wording, such as the layer type
  // and mask role, must be put into one form first, or the two key sets would differ by spelling
  // alone.
  std::ostringstream o;
  o << "duration " << p.MainTimeline.TimelineDuration << " rate " << p.framerate << " scale " << Text(p.GetScaling())
    << "\n";
  for (const auto& [name, r] : p.LayerStateObjDICT) {
    o << name << " kind " << r->spriteKind << " clipped " << Plain(r->clippedBy) << " type " << Plain(r->layerType)
      << " role " << (r->maskRole == "Clpb" ? "Clippedby" : r->maskRole) << " z " << Num(r->spriteZDepth) << " clip "
      << r->clipDepth << " start " << r->startDepth << " symbol " << r->symbolDuration << " parent "
      << NameOf(r->parentObj) << " owner " << NameOf(r->ownerLayer) << " colour " << NameOf(r->colorOwner)
      << " clipper " << NameOf(r->clipperObj) << "\n  children";
    for (const auto& c : r->childNames) o << " " << c;
    o << "\n  sprites";
    for (const auto& [f, s] : r->spriteByFrame) o << " " << f << ":" << s;
    o << "\n  masks";
    for (const auto& [f, s] : r->maskSpriteByFrame) o << " " << f << ":" << s;
    o << "\n  depths";
    for (const auto& [f, d] : r->depthByFrame) o << " " << f << ":" << d;
    o << "\n  transforms";
    // A frame can have an entry with no transform, printed as "-"; that is different from a frame
    // with no entry, which prints nothing.
    for (const auto& [f, t] : r->transformByFrame)
      o << " " << f << ":" << (t ? Text(t->Position) + Text(t->Rotation) + Text(t->Scaling) : "-");
    o << "\n  matrices";
    for (const auto& [f, m] : r->matrixByFrame)
      o << " " << f << ":"
        << (m ? Num(m->m00) + "," + Num(m->m01) + "," + Num(m->m10) + "," + Num(m->m11) + "," + Num(m->m30) + "," +
                    Num(m->m31)
              : "-");
    o << "\n  colours";
    // Colour entries are read without a null check, so an entry in this table must hold a
    // transform. A frame without a colour effect has no entry at all.
    for (const auto& [f, c] : r->colorByFrame) o << " " << f << ":" << Text(c->colorMultiplier) << Text(c->colorOffset);
    o << "\n";
  }
  // Labels are walked in FrameLevel's order and each is looked up in FrameLabelDICT, so the dump
  // shows both the order and the frame numbers.
  for (const auto& label : p.FrameLevel) o << "label " << label << " " << p.FrameLabelDICT.at(label) << "\n";
  for (const auto& [key, frame] : p.MovieClipFrameDICT) o << "clip " << key << " " << frame << "\n";
  return o.str();
}

class ShippedAtlasTest : public AtlasTest {
 protected:
  // The loaders and the asset path must be in place before the first LoadShipped, which reads
  // text, a texture and sprites.
  void SetUp() override {
    AtlasTest::SetUp();
    engine::RegisterImageLoaders();
    // An unset or empty variable falls back to "assets", which is relative to the directory the
    // tests run in.
    const char* env = std::getenv("RB_ASSETS");
    engine::Application::set_streamingAssetsPath(env && *env ? env : "assets");
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    AtlasTest::TearDown();
  }
  // A missing file is recorded as a failure and yields an empty text, so a caller that needs the
  // content has to check for that itself.
  std::string FileText(const std::string& path) {
    auto t = Resources::Load<TextAsset>(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->text : std::string();
  }
  // With text given, the shipped file is still loaded, but only for its name: the replacement
  // carries the same asset name, so the contents are the one thing that changes. Each call makes a
  // new player and keeps it in player_.
  MainAnimation* LoadShipped(const std::string& animationPath, const std::string* text = nullptr) {
    player_ = Create("Pal")->AddComponent<MainAnimation>();
    auto animation = Resources::Load<TextAsset>(animationPath);
    if (text) animation = TextNamed(animation->name, *text);
    player_->Init(animation, Resources::Load<TextAsset>(kSpriteMap), Resources::Load<engine::Texture2D>(kSpriteMap),
                  Resources::LoadAll<engine::Sprite>(kSprites));
    return player_;
  }
};

TEST_F(ShippedAtlasTest, BothKeySetsFlattenToTheSameRecords) {
  MainAnimation* longKeys = LoadShipped(kLong);
  ASSERT_TRUE(longKeys->isInitialised()) << longKeys->initError();
  EXPECT_FALSE(longKeys->shortKeys);
  // Taken as text before the second load, so the comparison does not depend on the first player
  // afterwards.
  const std::string fromLong = Dump(*longKeys);
  MainAnimation* shortKeys = LoadShipped(kShort);
  ASSERT_TRUE(shortKeys->isInitialised()) << shortKeys->initError();
  EXPECT_TRUE(shortKeys->shortKeys);
  EXPECT_EQ(Dump(*shortKeys), fromLong);
  // Equal dumps would also come from two empty tables, so the count is pinned as well.
  EXPECT_EQ(shortKeys->LayerStateObjDICT.Count(), 22u);
}

TEST_F(ShippedAtlasTest, RecordsFrameByFrame) {
  for (const char* file : {kLong, kShort}) {
    SCOPED_TRACE(file);
    MainAnimation* p = LoadShipped(file);
    ASSERT_TRUE(p->isInitialised()) << p->initError();
    // Records keep the mask words as their file spells them, so the expected values further down
    // depend on the key set.
    const bool s = p->shortKeys;
    // The order is part of the check: a record comes after all the records whose names extend its
    // own, which puts the root "pal_cheer" last.
    EXPECT_EQ(p->LayerStateObjDICT.Keys(), (std::vector<std::string>{"pal_cheerspark_Sparkpop1burst_spark1spark",
                                                                     "pal_cheerspark_Sparkpop1burst",
                                                                     "pal_cheerspark_Sparkpop1",
                                                                     "pal_cheerspark",
                                                                     "pal_cheerfigure_Armwave1swingarm",
                                                                     "pal_cheerfigure_Armwave1swing",
                                                                     "pal_cheerfigure_Armwave1",
                                                                     "pal_cheerfigure_Headface1eyes_Eyeslook1lookeyes",
                                                                     "pal_cheerfigure_Headface1eyes_Eyeslook1look",
                                                                     "pal_cheerfigure_Headface1eyes_Eyeslook1",
                                                                     "pal_cheerfigure_Headface1eyes",
                                                                     "pal_cheerfigure_Headface1face_head1head",
                                                                     "pal_cheerfigure_Headface1face",
                                                                     "pal_cheerfigure_Headface1",
                                                                     "pal_cheerfigure_BodyPictorso1body",
                                                                     "pal_cheerfigure_BodyPictorso1",
                                                                     "pal_cheerfigure",
                                                                     "pal_cheerglowmaskshape",
                                                                     "pal_cheerglowmask",
                                                                     "pal_cheerglowglow",
                                                                     "pal_cheerglow",
                                                                     "pal_cheer"}));
    // Eight frames, numbered 0 to 7, which is the span of every table below.
    EXPECT_EQ(p->MainTimeline.TimelineDuration, 8);
    EXPECT_FLOAT_EQ(p->framerate, 12);
    EXPECT_EQ(p->FrameLabelDICT.at("cheer"), 4);
    EXPECT_EQ(p->MovieClipFrameDICT.at("pal_cheerfigure_Armwave1swing"), 2);
    EXPECT_EQ(Text(Record("pal_cheer").transformByFrame.at(0)->Position), Text(Vector3(128, 256, 0)));
    EXPECT_TRUE(p->SpriteDICT.at("arm").isRotated);
    EXPECT_EQ(p->SpriteDICT.size(), 7u);

    // Depth of each shown sprite at every frame; an empty entry: not shown.
    struct Shown {
      const char* record;
      // Zero can stand for "no entry" because the depths of shown sprites start at 1. From frame 4
      // on the spark is gone and most sprites lie deeper, the arm going from 3 to 6, while the
      // glow stays at 12.
      std::vector<int> depths;  // frames 0 to 7, 0 where the record has no entry
    } shown[] = {
        {"pal_cheerspark_Sparkpop1burst_spark1spark", {1, 1, 1, 1, 0, 0, 0, 0}},
        {"pal_cheerfigure_Armwave1swingarm", {3, 3, 3, 3, 6, 6, 7, 7}},
        {"pal_cheerfigure_Headface1eyes_Eyeslook1lookeyes", {5, 5, 5, 5, 9, 9, 9, 9}},
        {"pal_cheerfigure_Headface1face_head1head", {6, 6, 6, 6, 10, 10, 10, 10}},
        {"pal_cheerfigure_BodyPictorso1body", {8, 8, 8, 8, 12, 12, 12, 12}},
        {"pal_cheerglowglow", {12, 12, 12, 12, 12, 12, 12, 12}},
    };
    for (const auto& e : shown) {
      const LayerStateObj& r = Record(e.record);
      for (int f = 0; f < 8; ++f) {
        // Uses find and not at, because a missing frame is an expected answer here.
        auto d = r.depthByFrame.find(f);
        EXPECT_EQ(d == r.depthByFrame.end() ? 0 : d->second, e.depths[static_cast<size_t>(f)]) << e.record << " " << f;
        // The sprite and depth tables must agree: a frame is in both or in neither.
        EXPECT_EQ(r.spriteByFrame.count(f), e.depths[static_cast<size_t>(f)] ? 1u : 0u) << e.record << " " << f;
      }
    }
    // Sprite positions follow the symbols' keyframes, in the animation's
    // pixels (four times finer than its first 100 a unit).
    auto x = [&](const char* record, int f) { return Text(Record(record).transformByFrame.at(f)->Position); };
    // The arm moves at the clip's fourth frame: y is 0 at frame 2 and -8 at frame 3. It is still
    // -8 at frame 5 and back at 0 at frame 6, where the clip starts over.
    EXPECT_EQ(x("pal_cheerfigure_Armwave1swingarm", 2), Text(Vector3(0, 0, 0)));
    EXPECT_EQ(x("pal_cheerfigure_Armwave1swingarm", 3), Text(Vector3(0, -8, 0)));
    EXPECT_EQ(x("pal_cheerfigure_Armwave1swingarm", 5), Text(Vector3(0, -8, 0))) << "the clip resumed at its frame 4";
    EXPECT_EQ(x("pal_cheerfigure_Armwave1swingarm", 6), Text(Vector3(0, 0, 0)));
    EXPECT_EQ(x("pal_cheerfigure_Headface1face_head1head", 6), Text(Vector3(0, 4, 0))) << "the head loops";
    EXPECT_EQ(x("pal_cheerspark_Sparkpop1burst_spark1spark", 3), Text(Vector3(-8, -8, 0)));
    EXPECT_EQ(x("pal_cheerfigure_Headface1eyes_Eyeslook1lookeyes", 7), Text(Vector3(12, 0, 0)))
        << "the eyes hold their second keyframe";
    // Instances: moved and turned as placed.
    const decomposedMat& arm = *Record("pal_cheerfigure_Armwave1").transformByFrame.at(7);
    EXPECT_EQ(Text(arm.Position), Text(Vector3(40, -120, 0)));
    // Rotations are in radians: 0.5236 is 30 degrees, and the spark's -0.2618 below is -15
    // degrees.
    EXPECT_EQ(Num(arm.Rotation.z), "0.5236");
    EXPECT_EQ(Text(arm.Scaling), Text(Vector3(1, 1, 1)));
    EXPECT_EQ(Num(Record("pal_cheerspark_Sparkpop1").transformByFrame.at(0)->Rotation.z), "-0.2618");
    // The raw matrix agrees with the rotation taken from it, as the sine of 30 degrees is 0.5.
    EXPECT_EQ(Num(Record("pal_cheerfigure_Armwave1").matrixByFrame.at(0)->m01), "0.5000");

    // The mask and the layer it clips.
    const LayerStateObj& shape = Record("pal_cheerglowmaskshape");
    // A sprite on a mask layer goes into the mask table for the whole timeline and leaves the
    // ordinary sprite table empty.
    EXPECT_EQ(FramesOf(shape.maskSpriteByFrame), Range(0, 7));
    EXPECT_TRUE(shape.spriteByFrame.empty());
    EXPECT_EQ(Record("pal_cheerglowmask").layerType, s ? "Clp" : "Clipper");
    // One step behind the glow it clips: that sprite has depth 12, and so a sorting order of -12.
    EXPECT_EQ(Record("pal_cheerglowmask").clipDepth, -13);
    EXPECT_EQ(Record("pal_cheerglowglow").maskRole, s ? "Clpb" : "Clippedby");
    // Compares addresses: the link must lead to the record in the table itself, not to one with
    // equal contents.
    EXPECT_EQ(Record("pal_cheerglow").clipperObj, &Record("pal_cheerglowmask"));

    // The four colour effects, the alpha one nested in itself.
    struct Tinted {
      // A shown colour is the sprite's colour times the multiplier plus the offset. Nested effects
      // multiply: the head has alpha 0.5 and the eyes, under a second 0.5, get 0.25. The body is
      // tinted halfway to #FF8000, which gives a multiplier of 0.5 and an offset of half of (255,
      // 128, 0), that is 0.5, 64/255 and 0.
      const char* record;
      int frame;
      Color multiplier, offset;
    } tinted[] = {
        {"pal_cheerspark_Sparkpop1burst_spark1spark", 2, {0.75f, 0.75f, 0.75f, 1}, {0.25f, 0.25f, 0.25f, 0}},
        {"pal_cheerfigure_Armwave1swingarm", 5, {1, 0.5f, 0.5f, 1}, {0.2f, 0, 0, 0}},
        {"pal_cheerfigure_Headface1face_head1head", 1, {1, 1, 1, 0.5f}, {0, 0, 0, 0}},
        {"pal_cheerfigure_Headface1eyes_Eyeslook1lookeyes", 6, {1, 1, 1, 0.25f}, {0, 0, 0, 0}},
        {"pal_cheerfigure_BodyPictorso1body", 0, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 64.0f / 255, 0, 0}},
    };
    for (const auto& t : tinted) {
      const ColorTransform& c = *Record(t.record).colorByFrame.at(t.frame);
      EXPECT_EQ(Text(c.colorMultiplier), Text(t.multiplier)) << t.record;
      EXPECT_EQ(Text(c.colorOffset), Text(t.offset)) << t.record;
    }
    // Outside any colour effect there is no entry, rather than a neutral one.
    EXPECT_TRUE(Record("pal_cheerglowglow").colorByFrame.empty());
    // The sprite's record and its instance's record share one colour object, so changing it
    // through either would change both.
    EXPECT_EQ(Record("pal_cheerfigure_BodyPictorso1body").colorByFrame.at(3).get(),
              Record("pal_cheerfigure_BodyPictorso1").colorByFrame.at(3).get());
  }
}

TEST_F(ShippedAtlasTest, PlaybackShowsTheFramesSpritesAndReachesAChildAnimator) {
  MainAnimation* p = LoadShipped(kShort);
  ASSERT_TRUE(p->isInitialised()) << p->initError();
  p->endFrame = 7;
  PlayerDataStore::ThisRun().debugMode = true;
  LogCapture log;
  // Six calls show frames 0 to 5 and leave currentFrame at 6, so the arm checks below describe
  // frame 5: depth 6 gives the order -6, and the logged colour is the red tint listed for that
  // frame.
  for (int i = 0; i < 6; ++i) p->UpdateTimeline(1.0f / 12);
  EXPECT_EQ(p->currentFrame, 6);
  engine::SpriteRenderer* arm = Record("pal_cheerfigure_Armwave1swingarm").spriteRenderer.get();
  EXPECT_EQ(arm->sprite->name, "arm");
  EXPECT_TRUE(arm->flipX && arm->flipY) << "the arm's region is stored rotated";
  EXPECT_EQ(arm->sortingOrder, -6);
  EXPECT_FALSE(Record("pal_cheerglowglow").spriteRenderer->flipX);
  EXPECT_TRUE(
      log.Contains("[DEBUG] Color pal_cheerfigure_Armwave1swingarm RGBA(1.000, 0.500, 0.500, 1.000) "
                   "RGBA(0.200, 0.000, 0.000, 0.000)"));
  EXPECT_TRUE(log.Contains("[DEBUG] Rotated pal_cheerfigure_Armwave1swingarm arm"));
  // These calls show frames 6, 7 and 0, which leaves frame 1 as the next.
  for (int i = 0; i < 3; ++i) p->UpdateTimeline(1.0f / 12);
  EXPECT_EQ(p->currentFrame, 1) << "after frame 7 the range starts again";

  auto* character = Create("PalCharacter", p->transform())->AddComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  for (const char* n : {"Prepare", "Ehh", "Yay"}) {
    // The states have names but no clips; the name is enough for PlayAnimation to reach one.
    engine::AnimatorState state;
    state.name = n;
    controller->layers[0].states.push_back(state);
  }
  character->set_runtimeAnimatorController(controller);
  p->PlayAnimation("Yay");
  EXPECT_EQ(character->GetCurrentAnimatorStateInfo(0).name, "Yay");
  EXPECT_FALSE(arm->enabled());
}

TEST_F(ShippedAtlasTest, DamagedFilesLoadOrFailCleanly) {
  // A fixed seed repeats the same damage on each run, so a failure can be reproduced.
  std::mt19937 random(7);
  for (const char* file : {kLong, kShort}) {
    const std::string text = FileText(file);
    ASSERT_FALSE(text.empty());
    std::vector<std::string> damaged;
    // Cuts the text at 0, 97, 194 and so on, which starts with an empty file and then breaks off
    // at many places in the JSON.
    for (size_t cut = 0; cut < text.size(); cut += 97) damaged.push_back(text.substr(0, cut));
    for (int i = 0; i < 80; ++i) {
      std::string t = text;
      std::uniform_int_distribution<size_t> at(0, t.size() - 1);
      std::uniform_int_distribution<int> ch(32, 126);
      // Overwrites one, two or three characters with printable ones, so much of the damage falls
      // inside names and numbers. The length never changes, which keeps the range of positions
      // valid.
      for (int k = 0; k < 1 + i % 3; ++k) t[at(random)] = static_cast<char>(ch(random));
      damaged.push_back(t);
    }
    // Targeted: a symbol placed in itself, huge spans, mask and matrix damage.
    auto replaced = [&](const std::string& from, const std::string& to) {
      std::string t = text;
      // The search goes on behind the inserted text. Replacing "DU": 4 with "DU": 4000000 puts the
      // pattern back in, and searching from the same position would find it for ever. A pattern
      // that a file lacks adds an unchanged copy, which must simply load.
      for (size_t p = t.find(from); p != std::string::npos; p = t.find(from, p + to.size()))
        t.replace(p, from.size(), to);
      damaged.push_back(t);
    };
    replaced("\"Eyes\"", "\"Head\"");
    replaced("\"glowmask\"", "\"nomask\"");
    replaced("\"duration\": 4", "\"duration\": 4000000");
    replaced("\"DU\": 4", "\"DU\": 4000000");
    replaced("\"DU\": 8", "\"DU\": -8");
    // Gives each matrix an empty array and moves its numbers under an unused key, so the JSON
    // still parses and the failure, if there is one, comes from the matrix itself.
    replaced("\"M3D\": [", "\"M3D\": [], \"old\": [");
    // Four hex digits in place of six, so the colour text is too short.
    replaced("\"#FF8000\"", "\"#FF80\"");
    LogCapture quiet;
    for (const std::string& t : damaged) {
      // Nothing is expected about which copies load. What counts is that each one returns and ends
      // in one of the two states checked below.
      MainAnimation* p = LoadShipped(file, &t);
      if (p->isInitialised()) {
        p->endFrame = 3;
        // Five calls over a range of four frames go past the end, so the wrap runs on damaged data
        // too.
        for (int i = 0; i < 5; ++i) p->UpdateTimeline(0);
      } else {
        // A failed load must say why and leave nothing half built: no records and no child objects
        // under the player.
        EXPECT_FALSE(p->initError().empty());
        EXPECT_TRUE(p->LayerStateObjDICT.empty());
        EXPECT_EQ(p->transform()->childCount(), 0);
      }
      // Each file yields more than eighty copies, so every player is destroyed at once rather than
      // left in the scene until the test ends.
      engine::Object::DestroyImmediate(p->gameObject());
    }
  }
}

}  // namespace
}  // namespace game
