// Reading animation and sprite-map files, the sprite table, durations, and
// what a failed or repeated Init leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/store/PlayerDataStore.h"
#include "core/stage_animation/AtlasFileReader.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "tests/core/stage_animation/AtlasFixture.h"

namespace game {
namespace {

using namespace atlas_test;
using engine::LogCapture;
using engine::LogLevel;

// Tests here look at what Init reads and what it leaves behind, not at the layout of frames.
class AtlasLoadingTest : public AtlasTest {
 protected:
  void TearDown() override {
    // The debug flag belongs to the run and not to the player, so it would carry over into later
    // tests. Resetting it here also covers a test that an assertion ends early.
    PlayerDataStore::ThisRun().debugMode = false;
    AtlasTest::TearDown();
  }
  // The player holds nothing from a failed Init.
  void ExpectEmpty(const MainAnimation& p) {
    // Covers each table that Init fills as well as the scene. The main record's object hangs
    // directly under the player and the others beneath it, so a child count of 0 means that no
    // part of that tree is still attached.
    EXPECT_FALSE(p.isInitialised());
    EXPECT_TRUE(p.LayerStateObjDICT.empty());
    EXPECT_TRUE(p.SpriteDICT.empty());
    EXPECT_TRUE(p.SymbolTimelineDICT.empty());
    EXPECT_TRUE(p.FrameLabelDICT.empty());
    EXPECT_EQ(p.MainTimeline.TimelineDuration, 0);
    EXPECT_EQ(p.gameObject()->transform()->childCount(), 0) << "record objects left behind";
  }
};

// The choice rests on the long animation's timeline alone. An empty layer list is enough to make
// the file long; a missing or null timeline makes it short, as does a file with only a long symbol
// dictionary. Short is therefore the result for an empty object too.
TEST_F(AtlasLoadingTest, KeySetIsLongOnlyWhenTheLongAnimationHasATimeline) {
  struct Case {
    const char* text;
    bool shortKeys;
  } cases[] = {
      {R"({"ANIMATION": {"SYMBOL_name": "A", "TIMELINE": {"LAYERS": []}}})", false},
      {R"({"ANIMATION": {"SYMBOL_name": "A"}, "AN": {"SN": "B", "TL": {"L": []}}})", true},
      {R"({"AN": {"SN": "B", "TL": {"L": []}}, "SYMBOL_DICTIONARY": {"Symbols": []}})", true},
      {R"({"ANIMATION": {"TIMELINE": null}, "AN": {"SN": "B"}})", true},
      {R"({})", true},
  };
  for (const auto& c : cases) {
    auto parsed = AtlasFileReader::ReadAnimation(c.text);
    ASSERT_TRUE(parsed.ok()) << c.text;
    EXPECT_EQ(parsed->UsesShortKeys(), c.shortKeys) << c.text;
    MainAnimation* p = LoadText(c.text);
    ASSERT_TRUE(p->isInitialised()) << c.text << ": " << p->initError();
    // The reader and the player are both checked, since the player later picks its fields by its
    // own flag.
    EXPECT_EQ(p->shortKeys, c.shortKeys) << c.text;
  }
  // A short file's main symbol comes from "SN", the long fields ignored.
  EXPECT_EQ(LoadText(cases[1].text)->mainSceneObject->objName, "B");
}

// A value of the wrong kind is no error; the field keeps its default. Keys are matched by name
// regardless of the key set, which is why the long "Clipped_by" is read from a layer that
// otherwise uses short keys.
TEST_F(AtlasLoadingTest, RecordsFillByExactKeysAndKeepDefaultsForWrongKinds) {
  auto parsed = AtlasFileReader::ReadAnimation(R"({"AN": {"SN": "Main", "TL": {"L": [
      {"LN": "", "LT": "Clp", "Clipped_by": "", "FR": [
        {"I": 2.9, "DU": "5", "zDepth": 1.5, "E": [{"ASI": {"N": "eye", "POS": {"x": 3, "y": -4}}}, 7]},
        {"I": 1e12, "DU": -1e12, "N": "jump"}]}]}}, "MD": {"FRT": 30, "framerate": 99}})");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const Layer& layer = parsed->AN->TL->L.at(0);
  EXPECT_EQ(layer.LN, "");
  EXPECT_EQ(layer.LT, "Clp");
  // Presence and content are separate facts here. The assertion comes first because the next line
  // dereferences the optional.
  ASSERT_TRUE(layer.Clipped_by.has_value()) << "an empty Clipped_by is still present";
  EXPECT_EQ(*layer.Clipped_by, "");
  EXPECT_FALSE(layer.Layer_type.has_value());
  const Frame& k = layer.FR.at(0);
  EXPECT_EQ(k.I, 2) << "truncated toward zero";
  EXPECT_EQ(k.DU, 0) << "a text is no number";
  EXPECT_FLOAT_EQ(k.zDepth, 1.5f);
  EXPECT_FALSE(k.N.has_value()) << "the label is optional";
  ASSERT_EQ(k.E.size(), 2u) << "an element that is no object keeps its place";
  EXPECT_EQ(k.E[0].ASI->N, "eye");
  EXPECT_EQ(k.E[0].ASI->POS, engine::Vector3(3, -4, 0));
  EXPECT_FALSE(k.E[1].ASI.has_value());
  // 1e12 lies far outside the range of int, and converting such a double directly is undefined in
  // C++, so the value has to be limited before the conversion.
  EXPECT_EQ(layer.FR.at(1).I, INT32_MAX) << "clamped";
  EXPECT_EQ(layer.FR.at(1).DU, INT32_MIN);
  EXPECT_EQ(*layer.FR.at(1).N, "jump");
  EXPECT_FLOAT_EQ(parsed->MD->FRT, 30);

  // The metadata holds both rates, 30 under the short key and 99 under the long one; the player
  // takes the one that matches the file's key set.
  MainAnimation* p = LoadText(R"({"AN": {"SN": "Main"}, "MD": {"FRT": 30, "framerate": 99}})");
  EXPECT_FLOAT_EQ(p->framerate, 30) << "the short key set's rate";
}

// Number n of the array goes to row n / 4 and column n % 4, counting from 0. The translation is
// thus at 12 and 13, read as m30 and m31, the same places the fixture's long matrix uses.
TEST_F(AtlasLoadingTest, ShortMatrixArrayReadsRowByRow) {
  InstanceProperties i;
  i.M3D = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1, 99};
  Matrix3 m = i.Maxtrix_M3D();
  EXPECT_EQ(m.m30, 10);
  EXPECT_EQ(m.m31, 20);
  EXPECT_EQ(m.m32, 0);
  EXPECT_EQ(m.m33, 1) << "numbers after the 16th are ignored";
  i.M3D = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  m = i.Maxtrix_M3D();
  // With the numbers 1 to 16 each cell shows its own position plus one: m10 is at 4 and holds 5,
  // m23 is at 2 * 4 + 3 = 11 and holds 12. A column-by-column reading would swap m03 and m30.
  EXPECT_EQ(m.m03, 4);
  EXPECT_EQ(m.m10, 5);
  EXPECT_EQ(m.m23, 12);
  // Extra numbers are tolerated but missing ones are not: 15 leaves m33 without a value, and the
  // accessor throws instead of filling it in.
  i.M3D.resize(15);
  EXPECT_THROW(i.Maxtrix_M3D(), std::out_of_range);
}

// Five slots are supplied, two of them empty. The logged count includes the empty ones, the table
// does not. "ghost" has a region but no sprite, which is accepted because the region is not
// rotated; a rotated region without a sprite is an error.
TEST_F(AtlasLoadingTest, SpriteTableMarksRotatedRegionsAndCountsEmptySlots) {
  PlayerDataStore::ThisRun().debugMode = true;
  // The capture must exist before the load, as the count is logged during Init.
  LogCapture log;
  MainAnimation* p = LoadText(AnimationOf("Main", {}).dump(),
                              SpriteMapOf({{"arm", true}, {"leg", false}, {"ghost", false}, {"head", true}}).dump(),
                              {"arm", "", "leg", "", "head"});
  ASSERT_TRUE(p->isInitialised()) << p->initError();
  EXPECT_TRUE(log.Contains("[DEBUG] Sprite Count: 5"));
  // Asserted before the lookups below, because at() throws for a name that is not in the table.
  ASSERT_EQ(p->SpriteDICT.size(), 3u);
  EXPECT_TRUE(p->SpriteDICT.at("arm").isRotated);
  EXPECT_FALSE(p->SpriteDICT.at("leg").isRotated);
  EXPECT_TRUE(p->SpriteDICT.at("head").isRotated);
  EXPECT_EQ(p->SpriteDICT.at("head").spriteName, "head");
  EXPECT_EQ(p->SpriteDICT.at("head").sprite->name, "head");
}

// The cases follow a load from parsing through the sprite table to the flattening. Two pairs mark
// neighbouring checks: "#FF80" has 5 characters and fails on length, while "#FFG000" has the
// required 7 and fails on the letter G; a matrix of 3 numbers and one left out altogether, counted
// as 0, are both reported as too short.
TEST_F(AtlasLoadingTest, EveryBadInputEndsInitWithOneErrorNamingFileAndItemAndLeavesItEmpty) {
  const std::string clip = "mask";
  struct Case {
    std::string animation;
    std::string spriteMap;
    std::vector<std::string> sprites;
    std::string error;  // the whole error line starts so
  } cases[] = {
      {"{\"ANIMATION\": ", SpriteMapOf({}).dump(), {}, "Atlas animation hero-wave: JSON parse error at line 1"},
      {"[1, 2]", SpriteMapOf({}).dump(), {}, "Atlas animation hero-wave: the JSON text is not an object"},
      {AnimationOf("Main", {}).dump(), "{oops", {}, "Atlas animation hero-wave-spritemap: JSON parse error"},
      {AnimationOf("Main", {}).dump(),
       SpriteMapOf({}).dump(),
       {"arm", "arm"},
       "Atlas animation hero-wave-spritemap: sprite \"arm\" is supplied twice"},
      {AnimationOf("Main", {}).dump(),
       SpriteMapOf({{"arm", true}}).dump(),
       {"leg"},
       "Atlas animation hero-wave-spritemap: rotated region \"arm\" matches no supplied sprite"},
      {AnimationOf("Main", {LayerOf("body", {KeyAt(0, 2, {Placed("Limb", "arm")})})}).dump(),
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: instance \"Mainbody_Limbarm1\" places symbol \"Limb\", which the symbol "
       "dictionary lacks"},
      {AnimationOf("Main", {LayerOf("fur", {KeyAt(0, 1, {SpriteUse("tuft")})}, "", &clip)}).dump(),
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: layer \"Mainfur\" is clipped by a missing mask layer \"Mainmask\""},
      {R"({"AN": {"SN": "M", "TL": {"L": [{"LN": "a", "FR": [{"I": 0, "DU": 1, "E": [{"SI": {"SN": "S", "M3D": [1, 0, 0]}}]}]}]}},
          "SD": {"S": [{"SN": "S", "TL": {"L": []}}]}})",
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: instance \"Ma_S1\": M3D holds 3 numbers"},
      {R"({"AN": {"SN": "M", "STI": {"SI": {"SN": "M"}}}})",
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: the stage instance: M3D holds 0 numbers"},
      {AnimationOf(
           "Main",
           {LayerOf("skin", {KeyAt(0, 1,
                                   {Placed("Face", "f", "graphic", "loop", 1,
                                           {{"mode", "Tint"}, {"tintColor", "#FF80"}, {"tintMultiplier", 1}})})})},
           {SymbolOf("Face", {})})
           .dump(),
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: tint colour \"#FF80\" is shorter than 7 characters"},
      {AnimationOf(
           "Main",
           {LayerOf("skin", {KeyAt(0, 1,
                                   {Placed("Face", "f", "graphic", "loop", 1,
                                           {{"mode", "Tint"}, {"tintColor", "#FFG000"}, {"tintMultiplier", 1}})})})},
           {SymbolOf("Face", {})})
           .dump(),
       SpriteMapOf({}).dump(),
       {},
       "Atlas animation hero-wave: tint colour \"#FFG000\" is not a hexadecimal colour"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so the count of one error below cannot include lines from an
    // earlier case.
    LogCapture log;
    MainAnimation* p = LoadText(c.animation, c.spriteMap, c.sprites);
    // Exactly one, so a failure deep inside is not reported again by the code above it. It is an
    // assertion because the next line reads the first text.
    ASSERT_EQ(log.Count(LogLevel::Error), 1u) << c.error;
    const std::string line = log.Texts(LogLevel::Error)[0];
    EXPECT_EQ(line.rfind(c.error, 0), 0u) << line;
    EXPECT_EQ(p->initError(), line);
    ExpectEmpty(*p);
    // An empty player does nothing when played.
    p->UpdateTimeline(0);
    // Neither call has a result to check; what counts is that both return on a player without
    // records or a main timeline.
    p->HideAllSceneObjects();
  }
}

// The two halves differ in what a second Init meets: a working player, which must stay as it was,
// and a failed one, which must load as if it were new.
TEST_F(AtlasLoadingTest, SecondInitIsRefusedAndAFailedOneCanBeRetried) {
  MainAnimation* p = Load(AnimationOf("Main", {LayerOf("body", {KeyAt(0, 3, {SpriteUse("arm")})})}), {"arm"});
  ASSERT_TRUE(p->isInitialised());
  const size_t records = p->LayerStateObjDICT.Count();
  LogCapture log;
  // Called without any texts. The message still names "hero-wave", so the name comes from the
  // first Init. The refusal sets initError() while the player stays initialised, which means that
  // an error text alone does not prove a player unusable.
  EXPECT_FALSE(p->Init());
  EXPECT_EQ(p->initError(), "Atlas animation hero-wave: the player is initialised already");
  EXPECT_EQ(p->LayerStateObjDICT.Count(), records);
  EXPECT_TRUE(p->isInitialised());

  MainAnimation* q = LoadText("not json");
  ASSERT_FALSE(q->isInitialised());
  // Runs on the same component that has just failed, which works only because the failure cleared
  // everything. The map is empty and the sprite is still entered, so a sprite needs no region of
  // its own.
  EXPECT_TRUE(
      q->Init(TextNamed("hero-wave", AnimationOf("Main", {LayerOf("body", {KeyAt(0, 3, {SpriteUse("arm")})})}).dump()),
              TextNamed("map", SpriteMapOf({}).dump()), nullptr, Sprites({"arm"})))
      << q->initError();
  EXPECT_TRUE(q->LayerStateObjDICT.ContainsKey("Mainbodyarm"));
  EXPECT_EQ(q->SpriteDICT.size(), 1u);
}

// A layer lasts until its last keyframe ends and a timeline as long as its longest layer: 4 + 6 =
// 10 and 12 give 12. A duration written in the file can only raise that, so "Hold" with 30 frames
// laid out and 50 stated lasts 50.
TEST_F(AtlasLoadingTest, DurationsAreTheLastKeyframeEndsWithTheFileValueAsFloor) {
  J symbol = SymbolOf("Step", {LayerOf("a", {KeyAt(0, 4, {}), KeyAt(4, 6, {})}), LayerOf("b", {KeyAt(0, 12, {})})});
  J later = SymbolOf("Step", {LayerOf("c", {KeyAt(0, 3, {})})});
  J floor = SymbolOf("Hold", {LayerOf("a", {KeyAt(0, 30, {})})});
  floor["TIMELINE"]["TimelineDuration"] = 50;
  MainAnimation* p = Load(AnimationOf("Main", {LayerOf("x", {KeyAt(0, 7, {})})}, {symbol, floor, later}));
  ASSERT_TRUE(p->isInitialised()) << p->initError();
  EXPECT_EQ(p->MainTimeline.TimelineDuration, 7);
  EXPECT_EQ(p->SymbolTimelineDICT.at("Hold").TimelineDuration, 50);
  const TimeLine& step = p->SymbolTimelineDICT.at("Step");
  EXPECT_EQ(step.TimelineDuration, 3) << "the later symbol of a name is the one kept";
  // The layers are replaced along with the duration: the first layer is the later symbol's with 3
  // frames, not the earlier one's with 10, so the two are not merged.
  EXPECT_EQ(step.LAYERS.at(0).LayerDuration, 3);

  // The first of the two, alone, has durations 10 and 12 and 12 in all.
  MainAnimation* q = Load(AnimationOf("Main", {}, {symbol}));
  const TimeLine& t = q->SymbolTimelineDICT.at("Step");
  EXPECT_EQ(t.LAYERS.at(0).LayerDuration, 10);
  EXPECT_EQ(t.LAYERS.at(1).LayerDuration, 12);
  EXPECT_EQ(t.TimelineDuration, 12);
}

// A picture counts when its name starts with "spritemap" in lower case, ends in .png and belongs
// to a file. Of the entries made here only spritemap1.png and spritemap2.png meet all three
// conditions.
TEST_F(AtlasLoadingTest, SpriteCountListsSpritemapPicturesOnly) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(dataDir()) / "atlas";
  // The matching name is given to a directory on purpose, and creating it also creates the parent
  // directory that the files below need.
  fs::create_directories(dir / "spritemap-folder.png");
  for (const char* name : {"spritemap1.png", "spritemap2.png", "Spritemap3.png", "spritemap.json", "atlas.png"})
    std::ofstream(dir / name) << "x";
  EXPECT_EQ(MainAnimation::SpriteCount(dir.string()), 2);
  // A directory that does not exist counts as 0 and must not throw.
  EXPECT_EQ(MainAnimation::SpriteCount((dir / "missing").string()), 0);
}

}  // namespace
}  // namespace game
