#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/tweens/Tweens.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace engine {
namespace {

using testing_tweens::TweenFixture;
using SequenceTest = TweenFixture;
using Lines = std::vector<std::string>;

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandOnTheirTimes) {
  float a = 0, b = 0, c = 0, d = 0;
  auto lin = [&](float* v, float dur, const std::string& name) {
    return FloatTo(1, dur, v)->SetEase(Ease::Linear)->OnStart(Mark(name + "+"))->OnComplete(Mark(name + "-"));
  };
  auto s = Tweens::Sequence();
  s->AppendInterval(0.25f)
      ->Append(lin(&a, 0.5f, "a"))            // 0.25 .. 0.75
      ->Join(lin(&b, 0.25f, "b"))             // 0.25 .. 0.5
      ->Append(lin(&c, 0.25f, "c"))           // 0.75 .. 1.0
      ->Insert(0.125f, lin(&d, 0.125f, "d"))  // 0.125 .. 0.25
      ->AppendCallback(Mark("cb"))            // 1.0
      ->InsertCallback(0.5f, Mark("mid"))
      ->AppendInterval(0.25f);  // ends at 1.25
  s->OnComplete(Mark("seq"));
  EXPECT_FLOAT_EQ(s->Duration(), 1.25f);
  EXPECT_EQ(Tweens::ActiveCount(), 1);  // members run inside the sequence only

  Step(0.125f, 4);  // 0.5
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_FLOAT_EQ(d, 1);
  Step(0.125f, 6);  // 1.25
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(c, 1);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(events, (Lines{"d+@125", "d-@250", "a+@250", "b+@250", "b-@500", "mid@500", "a-@750", "c+@750", "c-@1000",
                           "cb@1000", "seq@1250"}));
}

TEST_F(SequenceTest, PrependIntervalMovesEverythingBack) {
  auto s = Tweens::Sequence();
  s->Append(FloatTo(1, 0.5f)->SetEase(Ease::Linear))->AppendCallback(Mark("end"))->PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s->Duration(), 0.75f);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step(0.25f);
  EXPECT_EQ(events, (Lines{"end@750"}));
}

TEST_F(SequenceTest, RestartLoopsRewindMembersAndRepeatCalls) {
  float a = 0, b = 0;
  auto s = Tweens::Sequence();
  s->AppendCallback(Mark("begin"))
      ->Append(FloatTo(1, 0.5f, &a)->SetEase(Ease::Linear))
      ->Append(FloatTo(1, 0.5f, &b)->SetEase(Ease::Linear)->OnComplete(Mark("b")));
  s->SetLoops(2)->OnStepComplete(Mark("step"))->OnComplete(Mark("seq"));
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step(0.25f);  // second cycle begins: both rewound to their start values
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FLOAT_EQ(b, 0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  Step(0.25f, 3);
  EXPECT_EQ(events, (Lines{"begin@250", "b@1000", "step@1000", "begin@1000", "b@2000", "step@2000", "seq@2000"}));
}

TEST_F(SequenceTest, RestartRewindsOverlappingMembersToTheFirstStart) {
  // Grow then shrink the same value, endlessly: every cycle must begin from
  // the first member's start, not from the later member's.
  value = 1;
  auto s = Tweens::Sequence();
  s->Insert(0, FloatTo(1.5f, 0.25f)->SetEase(Ease::Linear))
      ->Insert(0.5f, FloatTo(1, 0.25f)->SetEase(Ease::Linear))
      ->SetLoops(-1)
      ->OnStepComplete(Mark("cycle"));
  Step(0.125f, 6);  // end of cycle one (0.75)
  EXPECT_FLOAT_EQ(value, 1);
  EXPECT_EQ(events, (Lines{"cycle@750"}));
  Step(0.125f);
  EXPECT_FLOAT_EQ(value, 1.25f);
  Step(0.125f, 3);  // 0.5 into cycle two: the shrink starts from the grown value
  EXPECT_FLOAT_EQ(value, 1.5f);
  Step(0.125f);
  EXPECT_FLOAT_EQ(value, 1.25f);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  float a = 0, b = 0;
  auto s = Tweens::Sequence();
  s->Append(FloatTo(1, 0.5f, &a)->SetEase(Ease::Linear))->Append(FloatTo(1, 0.5f, &b)->SetEase(Ease::Linear));
  s->SetLoops(2, LoopType::Yoyo);
  Step(0.25f, 5);  // 1.25: back at timeline 0.75
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 0.5f);
  Step(0.25f, 2);  // timeline 0.25
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 0);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0);
  EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, KillAndCompleteCoverEveryMember) {
  float a = 0, b = 0;
  auto ta = FloatTo(1, 0.5f, &a)->SetEase(Ease::Linear)->OnComplete(Mark("a"));
  auto tb = FloatTo(1, 0.5f, &b)->SetEase(Ease::Linear)->OnComplete(Mark("b"));
  auto s = Tweens::Sequence();
  s->Append(ta)->Append(tb)->SetId("intro")->OnComplete(Mark("seq"));
  Step(0.25f);
  EXPECT_FALSE(Tweens::IsTweening("unknown"));
  EXPECT_EQ(Tweens::Complete("intro"), 1);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_EQ(events, (Lines{"a@250", "b@250", "seq@250"}));
  EXPECT_FALSE(ta->IsActive());

  events.clear();
  a = b = 0;
  auto tc = FloatTo(1, 0.5f, &a)->SetEase(Ease::Linear)->OnComplete(Mark("c"));
  auto s2 = Tweens::Sequence();
  s2->Append(tc)->SetId("outro")->OnComplete(Mark("seq"));
  Step(0.25f);
  Tweens::Kill("outro");
  EXPECT_FALSE(tc->IsActive());
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, MemberWithDestroyedTargetStopsTheWholeSequenceQuietly) {
  auto box = std::make_unique<Object>("Box");
  int writes = 0;
  auto s = Tweens::Sequence();
  s->Append(FloatTo(1, 0.5f))
      ->Append(Tweens::Float([] { return 0.0f; }, [&](float) { ++writes; }, 1, 0.5f)->SetTarget(box.get()))
      ->OnComplete(Mark("seq"))
      ->OnKill(Mark("kill"));
  Step(0.25f, 3);  // the second member started at 0.5
  EXPECT_EQ(writes, 2);
  box->MarkDestroyed();
  Step(0.25f);
  EXPECT_EQ(writes, 2);
  EXPECT_FALSE(s->IsActive());
  EXPECT_TRUE(events.empty());
}

TEST_F(SequenceTest, RejectsTweensThatAlreadyRunOrBelongElsewhere) {
  LogCapture log;
  auto running = FloatTo(1, 1);
  Step(0.25f);
  auto member = FloatTo(1, 1);
  auto first = Tweens::Sequence();
  first->Append(member)->Append(running);
  auto second = Tweens::Sequence();
  second->Append(member);
  EXPECT_FLOAT_EQ(first->Duration(), 1);
  EXPECT_FLOAT_EQ(second->Duration(), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(running->IsActive());
  EXPECT_FALSE(running->IsNested());
}

TEST_F(SequenceTest, MemberDelaysAndLoopsCountInTheirSlot) {
  auto s = Tweens::Sequence();
  s->Append(FloatTo(1, 0.25f)->SetEase(Ease::Linear)->SetDelay(0.25f)->SetLoops(2))->AppendCallback(Mark("after"));
  EXPECT_FLOAT_EQ(s->Duration(), 0.75f);
  Step(0.125f, 3);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step(0.125f, 2);  // second loop of the member, rewound
  EXPECT_FLOAT_EQ(value, 0.5f);
  Step(0.125f);
  EXPECT_EQ(events, (Lines{"after@750"}));
}

// A reset from a callback (the engine going down mid-frame) while the
// runner steps and while a sequence completes: the tweens it drops stay
// whole until nothing of theirs runs any more, and none moves again.
TEST_F(SequenceTest, AResetFromACallbackLeavesTheRunningTweensWhole) {
  float a = 0, b = 0, c = 0;
  Tweens::Sequence()
      ->Append(FloatTo(1, 1, &a)->SetEase(Ease::Linear)->OnUpdate([] { Tweens::Reset(); }))
      ->Join(FloatTo(1, 1, &b)->SetEase(Ease::Linear));
  FloatTo(1, 1, &c)->SetEase(Ease::Linear);
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0);  // the reset came first
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(a, 0.25f);

  auto s = Tweens::Sequence();
  s->Append(FloatTo(1, 0.5f, &b))->AppendCallback([] { Tweens::Reset(); })->Append(FloatTo(1, 0.5f, &c));
  s->Complete();
  EXPECT_FLOAT_EQ(b, 1);
  EXPECT_FLOAT_EQ(c, 0);
  EXPECT_FALSE(s->IsActive());
}

// A kept sequence leaves the runner once complete, alive; a replay runs it
// from its start as a new one would: start values read anew, its calls and
// OnComplete again. Killed, it cannot be replayed.
TEST_F(SequenceTest, AKeptSequenceReplaysAsIfJustMade) {
  float a = 0, b = 0;
  auto s = Tweens::Sequence();
  s->SetId("kept");
  s->SetKeptForReplay();
  s->Append(FloatTo(1, 0.5f, &a)->SetEase(Ease::Linear)->OnStart(Mark("a+")))
      ->AppendCallback(Mark("mid"))
      ->Append(FloatTo(2, 0.5f, &b)->SetEase(Ease::Linear));
  s->OnComplete(Mark("done"));
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_TRUE(s->IsActive());
  EXPECT_TRUE(s->IsIdle());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(Tweens::IsTweening("kept"));
  Step(0.25f);

  a = 0.5f;  // the replay starts from where the values stand now
  b = 0;
  ASSERT_TRUE(s->Replay());
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  EXPECT_TRUE(Tweens::IsTweening("kept"));
  Step(0.25f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(b, 2);
  EXPECT_EQ(events, (Lines{"a+@250", "mid@500", "done@1000", "a+@1500", "mid@1750", "done@2250"}));

  // A replay while it runs starts it over.
  ASSERT_TRUE(s->Replay());
  Step(0.25f);
  ASSERT_TRUE(s->Replay());
  Step(0.25f, 2);
  EXPECT_EQ(events.back(), "mid@3000");
  EXPECT_EQ(std::count(events.begin(), events.end(), "a+@2750"), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 1);

  s->Kill();
  EXPECT_FALSE(s->Replay());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
