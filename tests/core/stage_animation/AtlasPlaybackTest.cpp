// Frame playback within the play range, rotated sprites, named states on
// the engine's animator, and the main timeline's scale.
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/render/Animator.h"
#include "tests/core/stage_animation/AtlasFixture.h"

namespace game {
namespace {

using namespace atlas_test;
using engine::LogCapture;
using engine::LogLevel;

// Both helpers depend on one rule of playback: UpdateTimeline shows currentFrame first and moves
// on afterwards.
class AtlasPlaybackTest : public AtlasTest {
 protected:
  // Debug mode belongs to the state behind ThisRun(), not to this fixture, so it is switched off
  // here for tests that leave it on or stop early.
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    AtlasTest::TearDown();
  }
  // One sprite per frame: the record Mainl<i> shows only at frame i.
  MainAnimation* Frames(int count, int timelineDuration = 0) {
    std::vector<J> keys;
    std::vector<std::string> names;
    // Keyframe i starts at frame i and lasts one frame, so three keyframes cover frames 0 to 2
    // with the sprites f0, f1 and f2.
    for (int i = 0; i < count; ++i) {
      names.push_back("f" + std::to_string(i));
      keys.push_back(KeyAt(i, 1, {SpriteUse(names.back())}));
    }
    J a = AnimationOf("Main", {LayerOf("l", keys)});
    // Zero means that no duration is stated, and the timeline stays as AnimationOf wrote it.
    if (timelineDuration) a["ANIMATION"]["TIMELINE"]["TimelineDuration"] = timelineDuration;
    MainAnimation* p = Load(a, names);
    // An ASSERT would not compile in a function that returns a value, so a failed load is recorded
    // here and the caller still gets the player.
    EXPECT_TRUE(p->isInitialised()) << p->initError();
    return p;
  }
  // The frames UpdateTimeline shows on successive calls.
  std::vector<int> Play(MainAnimation* p, int calls) {
    std::vector<int> shown;
    for (int i = 0; i < calls; ++i) {
      // Read before the call, because the call shows this frame and then advances. Reading
      // afterwards would list the frames one step late: 2, 3, 4 instead of 5, 2, 3 for the range 2
      // to 5.
      shown.push_back(p->currentFrame);
      p->UpdateTimeline(0.1f);
    }
    return shown;
  }
  // Puts every state on layer 0 in the order given. The order matters: an animator that has not
  // been told to play anything reports the first name, which is how a test can tell that it was
  // left alone.
  std::shared_ptr<engine::AnimatorController> States(std::vector<std::string> names) {
    auto c = std::make_shared<engine::AnimatorController>();
    for (auto& n : names) {
      engine::AnimatorState s;
      s.name = n;
      s.motion = std::make_shared<engine::AnimationClip>(n, 1.0f);
      c->layers[0].states.push_back(s);
    }
    return c;
  }
};

TEST_F(AtlasPlaybackTest, UpdateTimelineShowsOneFrameACallWithinThePlayRange) {
  // The range wraps to start after the end frame or the timeline's last frame, whichever comes
  // first. With 8 frames and an end of 20, playback from 6 gives 6, 7, 0, 1. A stated duration of
  // 5 over 3 keyframes still plays frames 3 and 4, although no sprite is keyed there.
  struct Case {
    const char* what;
    int frames, timeline, start, end, from;
    std::vector<int> shown;
  } cases[] = {
      {"start and end 0 hold frame 0", 10, 0, 0, 0, 0, {0, 0, 0}},
      {"past the end back to the start", 10, 0, 2, 5, 5, {5, 2, 3, 4, 5, 2}},
      {"the timeline's end comes first", 8, 0, 0, 20, 6, {6, 7, 0, 1}},
      {"a stated duration longer than the keyframes", 3, 5, 0, 9, 2, {2, 3, 4, 0}},
  };
  for (const auto& c : cases) {
    MainAnimation* p = Frames(c.frames, c.timeline);
    p->startFrame = c.start;
    p->endFrame = c.end;
    p->currentFrame = c.from;
    // The expected list also sets the number of calls, so a longer list is all it takes to follow
    // a case further.
    EXPECT_EQ(Play(p, static_cast<int>(c.shown.size())), c.shown) << c.what;
  }
  // Each call puts that frame's sprite and depth on the record's renderer.
  MainAnimation* p = Frames(4);
  // Two calls must reach frame 1, which a range ending at 0 would never do.
  p->endFrame = 3;
  p->UpdateTimeline(0);
  p->UpdateTimeline(0);
  // Frame 0's sprite is still on its renderer after frame 1 was shown: moving on does not take the
  // old sprite off.
  EXPECT_EQ(Record("Mainlf0").spriteRenderer->sprite->name, "f0");
  EXPECT_EQ(Record("Mainlf1").spriteRenderer->sprite->name, "f1");
  // The sorting order is the negated depth, so frame 1's sprite at depth 2 gets -2 and deeper
  // sprites draw further back.
  EXPECT_EQ(Record("Mainlf1").spriteRenderer->sortingOrder, -2) << "each main keyframe starts deeper";
  EXPECT_EQ(Record("Mainlf2").spriteRenderer->sprite, nullptr) << "not shown yet";
  EXPECT_EQ(Record("Mainlf2").spriteRenderer->sortingOrder, 0);
}

TEST_F(AtlasPlaybackTest, RotatedRegionsFlipBothWaysAndStayFlipped) {
  // "a" + "bc" and "ab" + "c" name one record, which shows a rotated sprite
  // at frame 0 and a plain one at frame 1.
  J a = AnimationOf("Main", {LayerOf("a", {KeyAt(0, 1, {SpriteUse("bc")}), KeyAt(1, 1, {})}),
                             LayerOf("ab", {KeyAt(0, 1, {}), KeyAt(1, 1, {SpriteUse("c")})})});
  MainAnimation* p = LoadText(a.dump(), SpriteMapOf({{"bc", true}, {"c", false}}).dump(), {"bc", "c"});
  ASSERT_TRUE(p->isInitialised()) << p->initError();
  p->endFrame = 1;
  PlayerDataStore::ThisRun().debugMode = true;
  // Capturing starts after the load, so the exact list below holds playback lines only.
  LogCapture log;
  engine::SpriteRenderer* r = Record("Mainabc").spriteRenderer.get();
  p->UpdateTimeline(0);
  EXPECT_EQ(r->sprite->name, "bc");
  EXPECT_TRUE(r->flipX);
  EXPECT_TRUE(r->flipY);
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"[DEBUG] Rotated Mainabc bc", "[DEBUG] Sorting Order Mainabc 1"}))
      << "sprites outside any instance have no colour entries";
  p->UpdateTimeline(0);
  EXPECT_EQ(r->sprite->name, "c");
  EXPECT_TRUE(r->flipX) << "flips are never cleared";
  EXPECT_TRUE(r->flipY);
  // The order is set anew with each sprite shown, unlike the flips: it was -1 at frame 0.
  EXPECT_EQ(r->sortingOrder, -3);

  PlayerDataStore::ThisRun().debugMode = false;
  log.Clear();
  // With the range 0 to 1 this third call is back at frame 0, whose rotated sprite logged two
  // lines the first time. The empty log therefore comes from the flag and not from a frame with
  // nothing to report.
  p->UpdateTimeline(0);
  EXPECT_TRUE(log.Lines().empty()) << "playback logs only in debug mode";
}

TEST_F(AtlasPlaybackTest, NamedStatesHideThePlayersSpritesAndReachTheAnimator) {
  MainAnimation* p = Frames(2);
  p->endFrame = 1;
  // Puts a sprite on show first, so that there is something for PlayAnimation to hide.
  p->UpdateTimeline(0);
  auto* child = Create("Character", p->transform());
  auto* animator = child->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(States({"Prepare", "Ehh", "Yay"}));
  p->PlayAnimation("Yay");
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Yay");
  for (const char* name : {"Mainlf0", "Mainlf1"}) EXPECT_FALSE(Record(name).spriteRenderer->enabled()) << name;
  EXPECT_TRUE(p->spritesHidden());
  // This call reaches frame 1, whose renderer has had no sprite until now. It must stay disabled
  // even as its frame comes up.
  p->UpdateTimeline(0);
  EXPECT_FALSE(Record("Mainlf1").spriteRenderer->enabled()) << "hiding is one-way";

  // An animator on the player's own object is the one played.
  MainAnimation* q = Frames(1);
  auto* own = q->gameObject()->AddComponent<engine::Animator>();
  own->set_runtimeAnimatorController(States({"Prepare", "Ehh"}));
  auto* below = Create("Below", q->transform())->AddComponent<engine::Animator>();
  below->set_runtimeAnimatorController(States({"Prepare", "Ehh"}));
  q->PlayAnimation("Ehh");
  EXPECT_EQ(own->GetCurrentAnimatorStateInfo(0).name, "Ehh");
  // Still on its first state, so the call went to one animator and not to every animator in the
  // hierarchy.
  EXPECT_EQ(below->GetCurrentAnimatorStateInfo(0).name, "Prepare");
  EXPECT_FALSE(Record("Mainlf0").spriteRenderer->enabled());

  // With no animator anywhere only the sprites go.
  MainAnimation* lone = Frames(1);
  lone->PlayAnimation("Yay");
  EXPECT_TRUE(lone->spritesHidden());
}

TEST_F(AtlasPlaybackTest, ClipPlayRewindsAndAppliesTheMainScale) {
  J a = AnimationOf("Main", {LayerOf("l", {KeyAt(0, 4, {SpriteUse("f0")})})});
  // The zero in y is deliberate: it shows that a zero component leaves an axis alone instead of
  // flattening it.
  a["ANIMATION"]["TIMELINE"]["DecomposedMatrix"] = {{"Position", {{"x", 0}, {"y", 0}, {"z", 0}}},
                                                    {"Rotation", {{"x", 0}, {"y", 0}, {"z", 0}}},
                                                    {"Scaling", {{"x", 2}, {"y", 0}, {"z", 1}}}};
  MainAnimation* p = Load(a, {"f0"});
  ASSERT_TRUE(p->isInitialised());
  p->startFrame = 1;
  p->endFrame = 3;
  // Placed at the end of the range, so that the rewind to startFrame is visible as 3 going to 1.
  p->currentFrame = 3;
  Record("Main").sceneObject->transform()->localScale = engine::Vector3(1, 3, 5);
  EXPECT_EQ(p->GetScaling(), engine::Vector3(2, 0, 1));
  p->PlayAnimation("cheer", nullptr);
  EXPECT_EQ(p->currentFrame, 1);
  // From (1, 3, 5) and a main scale of (2, 0, 1), x becomes 2, y keeps its 3 because the scale
  // there is 0, and z stays 5.
  EXPECT_EQ(Record("Main").sceneObject->transform()->localScale, engine::Vector3(2, 3, 5));

  // No main matrix: the scale stays all zero and nothing is scaled.
  MainAnimation* q = Load(AnimationOf("Main", {LayerOf("l", {KeyAt(0, 4, {SpriteUse("f0")})})}), {"f0"});
  EXPECT_EQ(q->GetScaling(), engine::Vector3(0, 0, 0));
  q->PlayAnimation("cheer", nullptr);
  EXPECT_EQ(Record("Main").sceneObject->transform()->localScale, engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace game
