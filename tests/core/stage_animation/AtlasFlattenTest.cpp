// Flattening of layers, keyframes, sprites and symbol instances into named
// records, and the layouts of graphics and movie clips over their spans.
#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "tests/core/stage_animation/AtlasFixture.h"

namespace game {
namespace {

using namespace atlas_test;

// Loads without any supplied sprites, because names, depths and frame tables are laid out from the
// timelines alone. The expected record names are built by joining: main name, layer name, then
// "_", symbol name, instance name and a running number for a placed symbol.
class AtlasFlattenTest : public AtlasTest {
 protected:
  MainAnimation* LoadOk(const J& animation) {
    MainAnimation* p = Load(animation);
    // An expectation and not an assertion, since a function that returns a value cannot use
    // ASSERT; the test goes on with the player after a failure.
    EXPECT_TRUE(p->isInitialised()) << p->initError();
    return p;
  }
  // x of the sprite record's position at each frame it has.
  std::vector<std::pair<int, float>> Xs(const std::string& record) {
    std::vector<std::pair<int, float>> out;
    for (const auto& [f, t] : Record(record).transformByFrame) out.emplace_back(f, t->Position.x);
    return out;
  }
};

// Depth grows away from the viewer. The front layer starts at 1 and its elements are walked from
// the last to the first, so b gets 1 and a gets 2. The count then stands at 3, one more is added
// between layers, and the back layer starts at 4 with d, followed by c at 5.
TEST_F(AtlasFlattenTest, DepthsRunBackToFrontWithinKeyframesAndFrontToBackOverLayers) {
  LoadOk(AnimationOf("Main", {LayerOf("front", {KeyAt(0, 10, {SpriteUse("a"), SpriteUse("b")})}),
                              LayerOf("back", {KeyAt(0, 10, {SpriteUse("c"), SpriteUse("d")})})}));
  EXPECT_EQ(Record("Mainfrontb").depthByFrame.at(0), 1) << "the last element is in front";
  EXPECT_EQ(Record("Mainfronta").depthByFrame.at(9), 2);
  EXPECT_EQ(Record("Mainbackd").depthByFrame.at(0), 4) << "the first layer took 1 + 2, then one more";
  EXPECT_EQ(Record("Mainbackc").depthByFrame.at(5), 5);
  EXPECT_EQ(FramesOf(Record("Mainbackc").spriteByFrame), Range(0, 9));
  EXPECT_EQ(Record("Mainfront").depthByFrame.at(0), 1);
  // startDepth is the negated depth at which the layer begins: 1 gives -1 here and 4 gives -4 for
  // the layer behind.
  EXPECT_EQ(Record("Mainfront").startDepth, -1);
  EXPECT_EQ(Record("Mainback").startDepth, -4);
  EXPECT_EQ(Record("Main").depthByFrame.at(0), 0);
  // Layers are listed in file order, whereas a layer's own children below are listed in the order
  // they were walked, last element first.
  EXPECT_EQ(Record("Main").childNames, (std::vector<std::string>{"Mainfront", "Mainback"}));
  EXPECT_EQ(Record("Mainfront").childNames, (std::vector<std::string>{"Mainfrontb", "Mainfronta"}));
  // Records are entered as they are finished; the main one last.
  EXPECT_EQ(player_->LayerStateObjDICT.Keys(),
            (std::vector<std::string>{"Mainfrontb", "Mainfronta", "Mainfront", "Mainbackd", "Mainbackc", "Mainback",
                                      "Main"}));
  // Each record's object hangs under its parent's, the main one under the player.
  EXPECT_EQ(Record("Main").sceneObject->transform()->parent(), player_->transform());
  EXPECT_EQ(Record("Mainbackc").sceneObject->transform()->parent(), Record("Mainback").sceneObject->transform());
  EXPECT_EQ(Record("Mainbackc").sceneObject->name, "Mainbackc");
  // Only the record that shows a sprite has a renderer; the layer record above it merely groups.
  EXPECT_NE(Record("Mainbackc").spriteRenderer, nullptr);
  EXPECT_EQ(Record("Mainback").spriteRenderer, nullptr);
}

// The running number at the end of an instance's name restarts with each keyframe. Two arms in the
// first keyframe become arm1 and arm2; the single arm in the second is arm1 again, so arm1 covers
// frames 0 to 3 and arm2 only 0 and 1.
TEST_F(AtlasFlattenTest, InstancesOfOneNameCountUpPerKeyframeAndExtendTheirRecord) {
  J limb = SymbolOf("Limb", {LayerOf("bone", {KeyAt(0, 1, {SpriteUse("bone")})})});
  LoadOk(AnimationOf("Hero",
                     {LayerOf("Body", {KeyAt(0, 2, {Placed("Limb", "arm"), Placed("Limb", "arm")}),
                                       KeyAt(2, 2, {Placed("Limb", "arm")})})},
                     {limb}));
  LayerStateObj& first = Record("HeroBody_Limbarm1");
  LayerStateObj& second = Record("HeroBody_Limbarm2");
  EXPECT_EQ(FramesOf(first.depthByFrame), Range(0, 3)) << "the next keyframe's instance is the first one again";
  EXPECT_EQ(FramesOf(second.depthByFrame), Range(0, 1));
  EXPECT_EQ(first.depthByFrame.at(0), 1);
  // The first instance takes depth 1, and its one-frame symbol runs twice in the two-frame span,
  // taking one depth per pass, which leaves 4 for the next instance.
  EXPECT_EQ(second.depthByFrame.at(0), 4) << "after the first instance and its symbol's two passes";
  // Depths used up inside symbols do not carry over to the next keyframe: it starts at 1 + 2 = 3,
  // counting only the two elements placed directly.
  EXPECT_EQ(first.depthByFrame.at(2), 3) << "the second keyframe starts after the first's two elements";
  EXPECT_EQ(first.symbolDuration, 1);
  EXPECT_EQ(first.parentObj, &Record("HeroBody"));
  EXPECT_EQ(first.ownerLayer, &Record("HeroBody"));
  // Colour is inherited from the nearest enclosing instance. An instance placed on a main layer
  // has none above it, so the main record is its owner; a layer inside the symbol is owned by the
  // instance.
  EXPECT_EQ(first.colorOwner, &Record("Hero"));
  EXPECT_EQ(Record("HeroBody").childNames, (std::vector<std::string>{"HeroBody_Limbarm1", "HeroBody_Limbarm2"}));
  EXPECT_EQ(Record("HeroBody_Limbarm1bone").colorOwner, &first);
  EXPECT_EQ(Record("HeroBody_Limbarm1bone").parentObj, &first);
  // The one-frame symbol is looped, so its sprite fills these four frames through four passes, two
  // in each keyframe.
  EXPECT_EQ(FramesOf(Record("HeroBody_Limbarm1bone_bone1bone").spriteByFrame), Range(0, 3));
}

// A main keyframe begins where the previous one of its layer ended, so positions come from summed
// durations. The second keyframe says index 8 but begins at 12, after the first one's 12 frames.
TEST_F(AtlasFlattenTest, MainKeyframesLieBackToBackAndLabelTheirFirstFrame) {
  MainAnimation* p =
      LoadOk(AnimationOf("Main", {LayerOf("l", {KeyAt(0, 12, {SpriteUse("a")}), KeyAt(8, 2, {SpriteUse("b")}, "jump")}),
                                  LayerOf("m", {KeyAt(0, 3, {}, "jump")})}));
  EXPECT_EQ(FramesOf(Record("Mainlb").spriteByFrame), Range(12, 13)) << "the index is not consulted";
  // Layers are read in order, so "jump" is first set to 12 by layer l and then to 0 by layer m.
  // FrameLevel keeps an entry for each labelled keyframe, duplicates included.
  EXPECT_EQ(p->FrameLabelDICT.at("jump"), 0) << "a later keyframe of the label replaces it";
  EXPECT_EQ(p->FrameLevel, (std::vector<std::string>{"jump", "jump"}));
  // This load makes q the current player, so the Record call below reads q. Its first keyframe has
  // no elements and still moves the next one on by 12 frames.
  MainAnimation* q = LoadOk(AnimationOf("Main", {LayerOf("l", {KeyAt(0, 12, {}), KeyAt(0, 1, {}, "jump")})}));
  EXPECT_EQ(q->FrameLabelDICT.at("jump"), 12);
  EXPECT_TRUE(Record("Mainl").childNames.empty()) << "a keyframe without elements shows nothing";
}

// The mask layer and the layer it clips each hold a plain sprite and a looping symbol, because the
// mask type and the clipped role have to reach sprites at both levels.
TEST_F(AtlasFlattenTest, MaskLayersRecordMaskSpritesAndClippedLayersTheirRole) {
  const std::string cover = "cover";
  J blob = SymbolOf("Blob", {LayerOf("in", {KeyAt(0, 1, {SpriteUse("blob")})})});
  J glint = SymbolOf("Glint", {LayerOf("in", {KeyAt(0, 1, {SpriteUse("glint")})})});
  LoadOk(AnimationOf("Main",
                     {LayerOf("cover", {KeyAt(0, 2, {SpriteUse("shape"), Placed("Blob", "")})}, "Clipper"),
                      LayerOf("fur", {KeyAt(0, 2, {SpriteUse("tuft"), Placed("Glint", "")})}, "", &cover)},
                     {blob, glint}));
  LayerStateObj& shape = Record("Maincovershape");
  // A mask sprite goes into its own frame table and leaves the ordinary one empty, so code that
  // reads spriteByFrame never meets it.
  EXPECT_EQ(FramesOf(shape.maskSpriteByFrame), Range(0, 1));
  EXPECT_TRUE(shape.spriteByFrame.empty());
  EXPECT_EQ(shape.spriteRenderer, nullptr) << "mask sprites are not shown";
  // A symbol on the mask layer takes its type: its sprites are mask sprites too.
  EXPECT_EQ(Record("Maincover_Blob1in").layerType, "Clipper");
  EXPECT_EQ(FramesOf(Record("Maincover_Blob1in_blob1blob").maskSpriteByFrame), Range(0, 1));

  LayerStateObj& fur = Record("Mainfur");
  EXPECT_EQ(fur.clippedBy, "cover");
  EXPECT_EQ(fur.maskRole, "Clippedby");
  // The mask is found by its record name, the main name followed by the Clipped_by text: "Main" +
  // "cover".
  EXPECT_EQ(fur.clipperObj, &Record("Maincover"));
  // The mask layer starts at 1 and its two elements bring the depth to 3; one more between layers
  // starts fur at 4, and fur's two elements bring it to 6.
  EXPECT_EQ(Record("Maincover").clipDepth, -6) << "minus the depth after the last layer it clips";
  LayerStateObj& tuft = Record("Mainfurtuft");
  EXPECT_EQ(tuft.maskRole, "Clippedby");
  EXPECT_EQ(tuft.clippedBy, "cover");
  EXPECT_EQ(FramesOf(tuft.spriteByFrame), Range(0, 1));
  // Inside a symbol on the clipped layer the role comes down too.
  EXPECT_EQ(Record("Mainfur_Glint1in").maskRole, "Clippedby");
  EXPECT_EQ(Record("Mainfur_Glint1in_glint1glint").maskRole, "Clippedby");
  EXPECT_EQ(Record("Mainfur_Glint1").clippedBy, "cover");
}

// A bitmap instance yields two records, the instance and a sprite record named after it with the
// sprite's name appended. No symbol called "Pic" is defined; for an instance without a bitmap that
// would make Init fail.
TEST_F(AtlasFlattenTest, BitmapInstanceShowsItsSpriteUnderTheInstanceRecord) {
  J half = {{"mode", "Alpha"}, {"alphaMultiplier", 0.5}};
  J bitmap = BitmapUse("Pic", "x", "eye");
  bitmap["SYMBOL_Instance"]["color"] = half;
  LoadOk(AnimationOf("Main", {LayerOf("Sheet", {KeyAt(0, 3, {bitmap})})}));
  LayerStateObj& instance = Record("MainSheet_Picx1");
  LayerStateObj& eye = Record("MainSheet_Picx1eye");
  EXPECT_EQ(eye.spriteKind, "bitmap");
  EXPECT_EQ(eye.colorOwner, &instance);
  EXPECT_EQ(eye.parentObj, &instance);
  EXPECT_EQ(eye.ownerLayer, &Record("MainSheet"));
  EXPECT_EQ(FramesOf(eye.spriteByFrame), Range(0, 2));
  // The sprite takes its instance's depth instead of the next free one, so a bitmap uses up a
  // single depth.
  EXPECT_EQ(eye.depthByFrame.at(1), instance.depthByFrame.at(1));
  // Pointers are compared because the colour is shared between the two records, not computed
  // twice: a change through one is seen through the other.
  EXPECT_EQ(eye.colorByFrame.at(2).get(), instance.colorByFrame.at(2).get()) << "the same transform object";
  EXPECT_FLOAT_EQ(eye.colorByFrame.at(2)->colorMultiplier.a, 0.5f);
  EXPECT_EQ(instance.childNames, (std::vector<std::string>{"MainSheet_Picx1eye"}));
  EXPECT_EQ(instance.symbolDuration, 0) << "a bitmap's symbol need not exist";
}

// Each main layer tests one layout, and spans that start after frame 0 show that symbol frames are
// shifted to the keyframe's start. Sprite names differ by layout: looping and play-once graphics
// add "_foot1" before the sprite's name, while single-frame graphics and movie clips append the
// name directly.
TEST_F(AtlasFlattenTest, SymbolLayoutsOverTheInstanceSpan) {
  J pose = SymbolOf("Pose", {LayerOf("pose", {KeyAt(0, 2, {SpriteUse("sit")}), KeyAt(2, 4, {SpriteUse("stand")})})});
  J jump = SymbolOf("Jump", {LayerOf("j", {KeyAt(0, 4, {SpriteUse("up")})})});
  // The same sprite is placed at x 0 and then at x 1, so the position at a main frame reveals
  // which of the symbol's keyframes was laid there.
  J step = SymbolOf("Step", {LayerOf("s", {KeyAt(0, 2, {SpriteUse("foot", 0)}), KeyAt(2, 2, {SpriteUse("foot", 1)})})});
  J clip =
      SymbolOf("Clip", {LayerOf("swing", {KeyAt(0, 3, {SpriteUse("arm", 0)}), KeyAt(3, 3, {SpriteUse("arm", 1)})})});
  LoadOk(AnimationOf("Main",
                     {LayerOf("single", {KeyAt(0, 5, {Placed("Pose", "p", "graphic", "singleframe", 3)})}),
                      LayerOf("once", {KeyAt(0, 3, {}), KeyAt(3, 10, {Placed("Jump", "", "graphic", "playonce", 1)})}),
                      LayerOf("late", {KeyAt(0, 6, {Placed("Jump", "", "graphic", "playonce", 3)})}),
                      LayerOf("zero", {KeyAt(0, 10, {Placed("Step", "", "graphic", "playonce", 0)})}),
                      LayerOf("loop", {KeyAt(0, 10, {}), KeyAt(10, 10, {Placed("Step", "", "graphic", "loop", 1)})}),
                      LayerOf("clip", {KeyAt(0, 4, {Placed("Clip", "c", "movieclip", "")}),
                                       KeyAt(4, 4, {Placed("Clip", "c", "movieclip", "")})})},
                     {pose, jump, step, clip}));
  // Single frame: the keyframe holding first frame 3 for the whole span.
  EXPECT_EQ(FramesOf(Record("Mainsingle_Posep1posestand").spriteByFrame), Range(0, 4));
  // Has is used here because Record would report the absence that this line expects as a failure.
  EXPECT_FALSE(Has("Mainsingle_Posep1posesit"));
  // Play once from the start: the 4 frames of the symbol, then nothing.
  EXPECT_EQ(FramesOf(Record("Mainonce_Jump1j_up1up").spriteByFrame), Range(3, 6));
  // Play once from frame 3: the keyframe's frames from there on.
  EXPECT_EQ(FramesOf(Record("Mainlate_Jump1j_up1up").spriteByFrame), Range(0, 1));
  // First frame 0: the first keyframe runs one frame longer.
  EXPECT_EQ(Xs("Mainzero_Step1s_foot1foot"),
            (std::vector<std::pair<int, float>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}));
  // Loop: passes back to back over frames 10 to 19.
  EXPECT_EQ(Xs("Mainloop_Step1s_foot1foot"),
            (std::vector<std::pair<int, float>>{
                {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 0}, {15, 0}, {16, 1}, {17, 1}, {18, 0}, {19, 0}}));
  // A layer inside a symbol gets a depth only where a placing starts, not at each loop pass and
  // not at each frame as its instance does.
  EXPECT_EQ(FramesOf(Record("Mainloop_Step1s").depthByFrame), std::vector<int>{10});
  // Movie clip: the second placing resumes at clip frame 4 and stores where it stops.
  EXPECT_EQ(Xs("Mainclip_Clipc1swingarm"),
            (std::vector<std::pair<int, float>>{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}, {6, 0}, {7, 0}}));
  // The clip is 6 frames long. The first placing shows clip frames 0 to 3 and stores 4; the second
  // shows 4, 5, 0 and 1 and stores (4 + 4) mod 6 = 2. The position is kept under the name of the
  // layer inside the clip.
  EXPECT_EQ(player_->MovieClipFrameDICT.at("Mainclip_Clipc1swing"), 2);
  EXPECT_EQ(FramesOf(Record("Mainclip_Clipc1swing").depthByFrame), (std::vector<int>{0, 4}));
}

// A clip with no stored position starts at its first frame, so after a four-frame placing the
// stored value is the span itself, reduced by the clip's length.
TEST_F(AtlasFlattenTest, MovieClipFirstPlacedStoresItsStopFrame) {
  J clip =
      SymbolOf("Clip", {LayerOf("swing", {KeyAt(0, 3, {SpriteUse("arm", 0)}), KeyAt(3, 3, {SpriteUse("arm", 1)})})});
  LoadOk(AnimationOf("Main", {LayerOf("clip", {KeyAt(0, 4, {Placed("Clip", "c", "movieclip", "")})})}, {clip}));
  EXPECT_EQ(player_->MovieClipFrameDICT.at("Mainclip_Clipc1swing"), 4) << "4 mod 6";
  EXPECT_EQ(Record("Mainclip_Clipc1").symbolDuration, 6);
}

// Layouts repeat a symbol until the span is filled, which would never end for a symbol whose pass
// covers no frames. Both kinds are placed over 1000 frames: a keyframe of duration 0 and a symbol
// without layers.
TEST_F(AtlasFlattenTest, LayoutsThatMakeNoProgressEnd) {
  J still = SymbolOf("Still", {LayerOf("s", {KeyAt(0, 0, {SpriteUse("dot")})})});
  J empty = SymbolOf("Empty", {});
  MainAnimation* p = LoadOk(AnimationOf("Main",
                                        {LayerOf("a", {KeyAt(0, 1000, {Placed("Still", "", "graphic", "loop")})}),
                                         LayerOf("b", {KeyAt(0, 1000, {Placed("Empty", "", "movieclip", "")})}),
                                         LayerOf("c", {KeyAt(0, 1000, {Placed("Empty", "", "graphic", "loop")})})},
                                        {still, empty}));
  // The sprite's record is still created, as Record would fail otherwise; it just has no frames.
  EXPECT_TRUE(Record("Maina_Still1s_dot1dot").spriteByFrame.empty());
  // The instance covers its whole span even though its symbol has nothing to show.
  EXPECT_EQ(FramesOf(Record("Mainb_Empty1").depthByFrame).size(), 1000u);
  // Clip positions are stored per layer of the symbol, so a clip without layers stores none.
  EXPECT_TRUE(p->MovieClipFrameDICT.empty());
}

// Each of these would recurse without end, use too much memory or overflow a frame number, so Init
// has to stop with an error. The entry limit counts table entries and not frames: 600000 frames is
// below 2000000 and passes it only because each frame takes several. The last case ends at 10 +
// 2147483647, which an int cannot hold, and its end must be checked before its frames are laid
// out, or the entry limit would be reported instead.
TEST_F(AtlasFlattenTest, SelfContainingDeepAndHugeAnimationsAreErrors) {
  struct Case {
    J animation;
    std::string error;
  } cases[] = {
      {AnimationOf("Main", {LayerOf("l", {KeyAt(0, 2, {Placed("Spin", "s")})})},
                   {SymbolOf("Spin", {LayerOf("in", {KeyAt(0, 1, {Placed("Spin", "again")})})})}),
       "Atlas animation hero-wave: symbol \"Spin\" contains itself (placed as \"Mainl_Spins1in_Spinagain1\")"},
      {AnimationOf("Main", {LayerOf("l", {KeyAt(0, 2, {Placed("A", "")})})},
                   {SymbolOf("A", {LayerOf("in", {KeyAt(0, 1, {Placed("B", "")})})}),
                    SymbolOf("B", {LayerOf("in", {KeyAt(0, 1, {Placed("A", "")})})})}),
       "Atlas animation hero-wave: symbol \"A\" contains itself"},
      {AnimationOf("Main", {LayerOf("l", {KeyAt(0, 600000, {SpriteUse("a")})})}),
       "Atlas animation hero-wave: the timelines lay out more than 2000000 frame entries"},
      {AnimationOf("Main", {LayerOf("l", {KeyAt(0, 600000, {Placed("Tick", "")})})},
                   {SymbolOf("Tick", {LayerOf("t", {KeyAt(0, 1, {})})})}),
       "Atlas animation hero-wave: the timelines lay out more than 2000000 frame entries"},
      {AnimationOf("Main", {LayerOf("l", {KeyAt(0, 10, {}), KeyAt(0, INT32_MAX, {SpriteUse("a")})})}),
       "Atlas animation hero-wave: a keyframe lies beyond frame 2147483647"},
  };
  for (auto& c : cases) {
    MainAnimation* p = Load(c.animation);
    EXPECT_FALSE(p->isInitialised());
    // rfind with position 0 can match only at the start, so this is a prefix test; an expected
    // text may stop before the part that names the placing.
    EXPECT_EQ(p->initError().rfind(c.error, 0), 0u) << p->initError();
    EXPECT_TRUE(p->LayerStateObjDICT.empty());
  }
  // Symbols inside symbols, deeper than the player follows.
  std::vector<J> chain;
  // S0 to S39 each place the next symbol and S40 exists but is empty. No symbol contains itself
  // and none is missing, so the nesting limit is the only rule this chain breaks.
  for (int i = 0; i < 40; ++i)
    chain.push_back(
        SymbolOf("S" + std::to_string(i), {LayerOf("in", {KeyAt(0, 1, {Placed("S" + std::to_string(i + 1), "")})})}));
  chain.push_back(SymbolOf("S40", {}));
  MainAnimation* deep = Load(AnimationOf("Main", {LayerOf("l", {KeyAt(0, 1, {Placed("S0", "")})})}, chain));
  EXPECT_NE(deep->initError().find("symbols nest deeper than 32 levels"), std::string::npos) << deep->initError();
}

}  // namespace
}  // namespace game
