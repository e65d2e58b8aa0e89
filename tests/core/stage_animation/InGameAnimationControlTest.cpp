/*
 * Checks the marker that remembers which animations of a sequence were shown, then the clip lookup
 * by name and the character load routine. The marker's isPlayed flag links the first two tests:
 * BeginShow sets it, ShouldShowInSequence answers from it, and SkipUnplayed sets it along a list
 * until an object may not be skipped. Objects are made afresh for each case, so no flag carries
 * over from one to the next.
 */
#include <gtest/gtest.h>

#include "core/stage_animation/CharacterAnimationLookup.h"
#include "core/stage_animation/InGameAnimationControl.h"
#include "engine/render/AnimatorController.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class InGameAnimationControlTest : public engine::EngineTest {
 protected:
  // Makes one marked object per entry, in the same order, so an index into canIgnore is also an
  // index into the list and into the result of Played.
  std::vector<Ref<GameObject>> List(std::vector<bool> canIgnore) {
    std::vector<Ref<GameObject>> out;
    for (size_t i = 0; i < canIgnore.size(); ++i) {
      auto* go = Create("Anim" + std::to_string(i));
      go->AddComponent<InGameAnimationControl>()->canIgnore = canIgnore[i];
      out.emplace_back(go);
    }
    return out;
  }
  static std::vector<bool> Played(const std::vector<Ref<GameObject>>& list) {
    std::vector<bool> out;
    for (const auto& go : list) out.push_back(go->GetComponent<InGameAnimationControl>()->isPlayed);
    return out;
  }
};

TEST_F(InGameAnimationControlTest, ShowMarksOnceAndAddsAMissingMarker) {
  auto* go = Create("Intro");
  // Asked before any marker exists: an object without one counts as not yet shown.
  EXPECT_TRUE(InGameAnimationControl::ShouldShowInSequence(go));
  EXPECT_TRUE(InGameAnimationControl::BeginShow(go));
  auto* marker = go->GetComponent<InGameAnimationControl>();
  ASSERT_NE(marker, nullptr);
  // A marker added by BeginShow is skippable by default.
  EXPECT_TRUE(marker->canIgnore);
  EXPECT_TRUE(marker->isPlayed);
  EXPECT_FALSE(InGameAnimationControl::BeginShow(go));  // shown once only
  EXPECT_FALSE(InGameAnimationControl::ShouldShowInSequence(go));
}

TEST_F(InGameAnimationControlTest, SkipStopsAtTheFirstUnskippableAnimation) {
  struct Case {
    std::vector<bool> canIgnore;
    std::vector<bool> playedBefore;
    // Index of the first object that is both unplayed and unskippable, or the list's size when
    // there is none. For skippable flags true, false, true with nothing played, object 0 is
    // marked, object 1 stops the walk and object 2 stays unplayed.
    size_t stop;
    std::vector<bool> playedAfter;
  };
  const std::vector<Case> cases = {
      {{true, false, true}, {false, false, false}, 1, {true, false, false}},
      {{true, true, true}, {false, false, false}, 3, {true, true, true}},
      // A played object that cannot be skipped is passed over.
      {{true, false, true}, {false, true, false}, 3, {true, true, true}},
      {{false, true}, {false, false}, 0, {false, false}},
  };
  for (const auto& c : cases) {
    auto list = List(c.canIgnore);
    for (size_t i = 0; i < list.size(); ++i)
      list[i]->GetComponent<InGameAnimationControl>()->isPlayed = c.playedBefore[i];
    EXPECT_EQ(InGameAnimationControl::SkipUnplayed(list), c.stop);
    EXPECT_EQ(Played(list), c.playedAfter);
  }
}

TEST_F(InGameAnimationControlTest, HasAnimationMatchesWholeCaseSensitiveClipNames) {
  auto* go = Create("Hero");
  auto* animator = go->AddComponent<engine::Animator>();
  EXPECT_FALSE(CharacterAnimationLookup::HasAnimation(animator, "Idle"));  // no controller
  auto controller = std::make_shared<engine::AnimatorController>();
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = "Idle";
  controller->AddState("Idle", clip);
  // A state without a clip: a search that finds no match has to get past it without reading a name
  // from it.
  controller->AddState("Empty", nullptr);
  animator->set_runtimeAnimatorController(controller);
  EXPECT_TRUE(CharacterAnimationLookup::HasAnimation(animator, "Idle"));
  EXPECT_FALSE(CharacterAnimationLookup::HasAnimation(animator, "idle"));
  EXPECT_FALSE(CharacterAnimationLookup::HasAnimation(animator, "Idl"));
  EXPECT_FALSE(CharacterAnimationLookup::HasAnimation(animator, ""));
  EXPECT_FALSE(CharacterAnimationLookup::HasAnimation(nullptr, "Idle"));
}

TEST_F(InGameAnimationControlTest, LoadingCharacterResourcesTakesOneFrame) {
  auto routine = CharacterAnimationLookup::LoadCharacterResource();
  // True means the routine is waiting at its one yield; the second call runs it to its end.
  EXPECT_TRUE(routine.MoveNext());
  EXPECT_FALSE(routine.MoveNext());
}

}  // namespace
}  // namespace game
