// The note box part on its own: which pool a note comes from, what a new box
// is set up as and where it is placed, and what a whole-pool return reaches.
#include "core/play/controller/NoteBoxPools.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// Checks a note box pool part by itself, with no play running. The fixture lays out four lane
// anchors at x 0 to 3 and height 2, a container, and two inactive templates, one for taps and one
// for holds. Tests either take bare objects from the pools or go through Make, which creates a
// finished box. The last box is carried from one Make to the next, so calls within a test form one
// chain and their order matters.
class NoteBoxPoolsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    container = Create("Container")->transform();
    for (int lane = 0; lane < 4; ++lane) {
      Transform* anchor = Create("Lane")->transform();
      anchor->localPosition = Vector3(static_cast<float>(lane), 2, 0);
      anchors.emplace_back(anchor);
    }
    shortNote = Template("Short");
    longNote = Template("Long");
    templates = {shortNote, longNote, nullptr, container};
  }
  // The template is switched off so that it never counts as a note itself; the pool test checks
  // that a copy taken from it comes out active.
  GameObject* Template(const std::string& name) {
    GameObject* go = Create(name);
    go->AddComponent<BoxBase>();
    go->SetActive(false);
    return go;
  }
  BoxBase* Make(float start, float length, int noteId, bool player = true, bool show = true,
                const std::string& tag = "", NoteBoxPools::Place place = {}) {
    // A test that builds its own place can leave the anchors out and still get the fixture's four
    // lanes.
    if (!place.laneAnchors) place.laneAnchors = &anchors;
    return pools.Create({data, start, length, 1.0f, player, noteId, show, tag, 0}, place, templates, nullptr, last);
  }

  NoteBoxPools pools{nullptr};
  Transform* container = nullptr;
  std::vector<Ref<Transform>> anchors;
  GameObject *shortNote = nullptr, *longNote = nullptr;
  NoteBoxPools::Templates templates;
  BoxBaseData data;
  Ref<BoxBase> last;
};

TEST_F(NoteBoxPoolsTest, NotesComeFromThePoolOfTheirKindAndTag) {
  struct Case {
    float length;
    const char* tag;
    const char* pool;  // "" plain
    bool longCopy;
  };
  // Length picks tap or hold and the tag picks the family, so a bomb of length 2 lands under the
  // key "bomb-long" and never shares objects with bomb taps.
  for (Case c : {Case{0, "", "", false}, Case{1, "", "", true}, Case{0, "bomb", "bomb", false},
                 Case{2, "bomb", "bomb-long", true}}) {
    GameObject* go = pools.Take(c.length, c.tag, 0, true, templates);
    ASSERT_NE(go, nullptr) << c.pool;
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), container);
    // The two plain pools are members and not map entries. For a tag, at() throws if Take did not
    // create the pool under the expected key.
    SceneObjectPool& pool = std::string(c.pool).empty() ? (c.length > 0 ? pools.boxSquareLongPool : pools.boxSquarePool)
                                                        : *pools.specialBoxPoolHash.at(c.pool);
    ASSERT_EQ(pool.usedItems.size(), 1u) << c.pool;
    EXPECT_EQ(pool.templateObject.get(), c.longCopy ? longNote : shortNote);
    // Every pool keeps each object's box, so frames need not look it up.
    EXPECT_EQ(NoteBoxPools::LiveBox(pool, 0), go->GetComponent<BoxBase>());
    EXPECT_EQ(&pools.Pool(c.tag, c.length > 0), &pool) << "the same pool on a second ask";
  }
  EXPECT_EQ(pools.specialBoxPoolHash.size(), 2u);

  int live = 0;
  pools.ForEachLiveBox([&](BoxBase*) { ++live; });
  // One object from each of the four cases, so the walk has to cover the plain pools as well as
  // the tagged ones.
  EXPECT_EQ(live, 4);
  pools.ReturnAll(false);
  live = 0;
  pools.ForEachLiveBox([&](BoxBase*) { ++live; });
  EXPECT_EQ(live, 0);
  EXPECT_EQ(pools.boxSquarePool.freeItems.size(), 1u) << "returned, not destroyed";
}

TEST_F(NoteBoxPoolsTest, WithoutATemplateNoBoxIsMadeButTheNoteIsSpent) {
  // Only the hold template is removed: the 0.5 s note finds nothing to copy, while the tap after
  // it still gets its box and brings the count to 2.
  templates.longNote = nullptr;
  EXPECT_EQ(Make(1, 0.5f, 0), nullptr);
  EXPECT_EQ(pools.generatedNoteCount, 1);
  EXPECT_FALSE(last) << "the chain skips the missing box";
  ASSERT_NE(Make(2, 0, 1), nullptr);
  EXPECT_EQ(pools.generatedNoteCount, 2);
}

TEST_F(NoteBoxPoolsTest, ABoxIsPlacedOnItsLaneAtItsTravelAndChainedAfterTheLast) {
  NoteBoxPools::Place falling;
  falling.parent = container;
  falling.timeOffset = 0.5;
  falling.anchorY = 2;
  falling.boxSpeed = 4;
  falling.containerShift = 1;
  // With a count of two, the first box must not be flagged as the last and the second must.
  falling.noteCount = 2;
  // Id 6 over four lanes gives lane 2, whose anchor stands at x 2. The height comes to 1.5 * 4 + 2
  // - 1 = 7.
  BoxBase* first = Make(1.0f, 0, 6, true, true, "", falling);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lane, 2) << "the lane is the note id modulo the lanes";
  // (offset + start) * speed above the anchor, less what the container is shifted.
  EXPECT_FLOAT_EQ(first->transform()->localPosition.y, (0.5f + 1.0f) * 4 + 2 - 1);
  EXPECT_FLOAT_EQ(first->transform()->localPosition.x, 2);
  EXPECT_FALSE(first->isLastBox);

  // Copied from the falling place so that only the direction differs; the same travel of 6 is now
  // subtracted, giving 2 - 6 - 1 = -5.
  NoteBoxPools::Place rising = falling;
  rising.rising = true;
  BoxBase* second = Make(1.0f, 0, 1, false, true, "", rising);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->isNoteDownToUp);
  EXPECT_FLOAT_EQ(second->transform()->localPosition.y, 2 - (0.5f + 1.0f) * 4 - 1) << "rising notes come from below";
  EXPECT_TRUE(second->isOpponent);
  EXPECT_TRUE(second->isLastBox) << "it makes up the song's note count";
  EXPECT_EQ(second->previousBox.get(), first);
  EXPECT_EQ(first->nextBox.get(), second);
  EXPECT_EQ(last.get(), second);
  EXPECT_EQ(second->boxID, 2);
}

TEST_F(NoteBoxPoolsTest, AHiddenPlayerNoteIgnoresTouchesAndANegativeIdTakesTheFirstLane) {
  // In C++ -3 % 4 is -3, which would index before the first anchor, so a negative id has to end up
  // on lane 0.
  BoxBase* hidden = Make(1, 0, -3, true, false);
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->ignoreTouch);
  EXPECT_EQ(hidden->lane, 0);
  // Despite the variable's name this box is hidden too, since show is false in both calls. The
  // side it belongs to is what decides ignoreTouch.
  BoxBase* shownOpponent = Make(2, 0, 1, false, false);
  ASSERT_NE(shownOpponent, nullptr);
  EXPECT_FALSE(shownOpponent->ignoreTouch) << "only the player's hidden notes";
}

}  // namespace
}  // namespace game
