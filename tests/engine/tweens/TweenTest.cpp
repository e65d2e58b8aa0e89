/*
 * Covers the life of a single tween: when it reads its start, how delay, loops and ease shape its
 * value, and how it pauses, completes or is killed. Tweens are made through the fixture and move
 * only when Step advances the virtual clock, so values can be checked after an exact amount of
 * time. The later tests look at what surrounds a tween: look-up by id or target, destroyed
 * targets, throwing callbacks, changes made from inside an update and the release of handles.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/tweens/Tweens.h"
#include "tests/engine/tweens/TweenFixture.h"

namespace engine {
namespace {

using testing_tweens::TweenFixture;
using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsStartAtFirstUpdateAndEndsExactlyOnTheEndValue) {
  auto t = FloatTo(10, 1)->SetEase(Ease::Linear)->OnComplete(Mark("done"));
  value = 6;  // changed after creation: the tween starts from here
  // A quarter of the way from 6 to 10 is 7; a start read at creation would have given 2.5.
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 7);
  Step(0.25f, 2);
  EXPECT_FLOAT_EQ(value, 9);
  EXPECT_TRUE(t->IsPlaying());
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t->IsActive());
  // Runs on past the end to show that OnComplete does not fire again.
  Step(0.25f, 4);
  EXPECT_EQ(events, (std::vector<std::string>{"done@1000"}));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndSetEaseChangesIt) {
  float a = 0, b = 0;
  FloatTo(1, 1, &a);
  FloatTo(1, 1, &b)->SetEase(Ease::InQuad);
  // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75 and InQuad 0.5 * 0.5 = 0.25.
  Step(0.5f);
  EXPECT_FLOAT_EQ(a, 0.75f);
  EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, ZeroDurationAppliesAtFirstUpdateNotAtCreation) {
  auto t = FloatTo(5, 0)->OnComplete(Mark("done"));
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_TRUE(t->IsActive());
  Step(0);  // even a frame of no time completes it
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(events.size(), 1u);
}

// Each way of stopping is applied at the halfway value 5. A plain kill leaves it there, while
// completing, or killing with true, writes 10 and fires OnComplete.
TEST_F(TweenTest, KillStopsInPlaceWhileCompleteJumpsToTheEnd) {
  struct Case {
    const char* name;
    std::function<void(Tween&)> stop;
    float expected;
    bool completes;
  };
  const Case cases[] = {
      {"Kill", [](Tween& t) { t.Kill(); }, 5, false},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 10, true},
      {"Complete", [](Tween& t) { t.Complete(); }, 10, true},
      {"Tweens::Kill", [](Tween&) { Tweens::Kill("zoom"); }, 5, false},
      {"Tweens::Kill(true)", [](Tween&) { Tweens::Kill("zoom", true); }, 10, true},
      {"Tweens::Complete", [](Tween&) { Tweens::Complete("zoom"); }, 10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the runner so that the id matches only this row's tween.
    Tweens::Reset();
    value = 0;
    int completed = 0, killed = 0;
    auto t = FloatTo(10, 1)->SetEase(Ease::Linear)->SetId("zoom");
    t->OnComplete([&] { ++completed; })->OnKill([&] { ++killed; });
    Step(0.5f);
    c.stop(*t);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_FALSE(t->IsActive());
    Step(0.5f, 2);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(completed, c.completes ? 1 : 0);
    // OnKill fires once in every row, since a completed tween is killed as well.
    EXPECT_EQ(killed, 1);
  }
}

TEST_F(TweenTest, CompleteBeforeTheFirstUpdateStillReadsTheStart) {
  value = 2;
  // The end is relative, 2 + 8 = 10, so it cannot be right unless Complete reads the start first.
  // OnStart must also come before OnComplete.
  auto t = FloatTo(8, 1)->SetRelative()->OnStart(Mark("start"))->OnComplete(Mark("done"));
  t->Complete();
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"start@0", "done@0"}));
  t->Complete();  // a second complete does nothing
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, DelayPostponesTheStartAndCarriesLeftoverTime) {
  auto t = FloatTo(10, 1)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart(Mark("start"));
  Step(0.25f);
  value = 2;  // still in the delay: this becomes the start value
  EXPECT_TRUE(events.empty());
  Step(0.5f);  // 0.25 s past the delay
  EXPECT_EQ(events, (std::vector<std::string>{"start@750"}));
  // The 0.25 s left over from the delay count at once: 2 + (10 - 2) * 0.25 = 4.
  EXPECT_FLOAT_EQ(value, 4);
  Step(0.75f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncremental) {
  struct Case {
    LoopType type;
    float at1_5;  // mid second cycle
    float end;
  };
  // Restart and Yoyo both stand at 5 in the middle of the second cycle and differ only at the end.
  // Incremental starts its second cycle from 10, which gives 15 and then 20.
  const Case cases[] = {
      {LoopType::Restart, 5, 10},
      {LoopType::Yoyo, 5, 0},
      {LoopType::Incremental, 15, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Tweens::Reset();
    value = 0;
    int steps = 0, done = 0;
    auto t = FloatTo(10, 1)->SetEase(Ease::Linear)->SetLoops(2, c.type);
    t->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(value, c.at1_5);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(t->CompletedLoops(), 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, c.end);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->IsActive());
  }
}

// Going back mirrors the time fed to the ease, not the eased value. At 1.5 s the result is
// InQuad(0.5) = 0.25, where a mirrored value would be 0.75.
TEST_F(TweenTest, YoyoPlaysTheEaseBackwardsInTime) {
  FloatTo(1, 1)->SetEase(Ease::InQuad)->SetLoops(2, LoopType::Yoyo);
  Step(0.25f);
  float forward = value;
  Step(0.25f * 5);  // 1.5 s: mirrored time 0.75 in the second cycle
  EXPECT_FLOAT_EQ(value, Easing::Evaluate(Ease::InQuad, 0.5f));
  Step(0.25f);  // mirrored 0.25
  EXPECT_FLOAT_EQ(value, forward);
}

TEST_F(TweenTest, EndlessLoopsNeverCompleteButReportEachCycle) {
  int steps = 0, done = 0;
  auto t = FloatTo(10, 0.5f)->SetLoops(-1)->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
  // Forty steps of 0.25 s are 10 s, or 20 cycles of 0.5 s.
  Step(0.25f, 40);
  EXPECT_EQ(steps, 20);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(t->IsActive());
  Step(1.25f);  // one big frame crosses several cycle ends
  // 1.25 s hold two and a half cycles, so two more ends are reported within a single update.
  EXPECT_EQ(steps, 22);
  EXPECT_TRUE(std::isinf(t->Duration()));
}

TEST_F(TweenTest, TinyEndlessCyclesDoNotStallAFrame) {
  int steps = 0;
  auto t = FloatTo(1, 1e-7f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo)->OnStepComplete([&] { ++steps; });
  // One second holds about ten million cycles of 1e-7 s. The loop counter must take in nearly all
  // of them, while the callbacks per update stay limited, or this one frame would make millions of
  // calls.
  Step(1);
  EXPECT_TRUE(t->IsActive());
  EXPECT_LE(steps, 1002);
  EXPECT_GE(t->CompletedLoops(), 9999000);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsFrozen) {
  float scaled = 0, unscaled = 0;
  FloatTo(1, 1, &scaled)->SetEase(Ease::Linear);
  FloatTo(1, 1, &unscaled)->SetEase(Ease::Linear)->SetUpdate(true);
  // The third argument is the real delta: two steps of 0.25 s give the unscaled tween 0.5 s while
  // the scaled one gets none.
  Step(0, 2, 0.25f);  // time scale 0: scaled delta 0, real delta 0.25
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  Step(0.25f, 1, 0.25f);
  EXPECT_FLOAT_EQ(scaled, 0.25f);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenTest, IdsMatchObjectsByIdentityAndTextsByValue) {
  Object camera("Camera"), other("Other");
  float a = 0, b = 0, c = 0, d = 0;
  auto byObject = FloatTo(1, 1, &a)->SetId(Ref<Object>(&camera));
  auto byTarget = FloatTo(1, 1, &b)->SetTarget(&camera);
  // Built as a std::string but looked up by a literal, so the match has to compare the text and
  // not the pointer.
  auto byText = FloatTo(1, 1, &c)->SetId(std::string("ScreenShake0position"));
  auto unrelated = FloatTo(1, 1, &d)->SetId(&other);
  Step(0.25f);
  EXPECT_TRUE(Tweens::IsTweening(&camera));
  EXPECT_TRUE(Tweens::IsTweening("ScreenShake0position"));
  EXPECT_FALSE(Tweens::IsTweening("ScreenShake1position"));
  // Tweens without a target must not count as belonging to null.
  EXPECT_FALSE(Tweens::IsTweening(nullptr));

  EXPECT_EQ(Tweens::Kill(&camera), 2);  // id or target
  EXPECT_FALSE(byObject->IsActive());
  EXPECT_FALSE(byTarget->IsActive());
  EXPECT_TRUE(byText->IsActive());
  EXPECT_EQ(Tweens::Kill("ScreenShake0position"), 1);
  EXPECT_FALSE(byText->IsActive());
  EXPECT_TRUE(unrelated->IsActive());
  EXPECT_EQ(Tweens::Kill("ScreenShake0position"), 0);
  // Only the tween whose id is the other object is left.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetDiesQuietly) {
  auto owner = std::make_unique<Object>("Box");
  int calls = 0, writes = 0;
  auto t = Tweens::Float([] { return 0.0f; }, [&](float) { ++writes; }, 1, 1)->SetTarget(owner.get());
  t->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; })->OnUpdate([&] { ++calls; });
  Step(0.25f);
  EXPECT_EQ(writes, 1);
  // The first step already counted an OnUpdate, so the counter starts over and covers only what
  // happens after the destruction.
  calls = 0;
  // The object is marked, not freed, so the tween has to notice the mark before it writes.
  owner->MarkDestroyed();
  Step(0.25f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(calls, 0);

  // Completing or killing by id afterwards writes nothing either.
  Object gone("Gone");
  writes = 0;
  auto u = Tweens::Float([] { return 0.0f; }, [&](float) { ++writes; }, 1, 1)->SetTarget(&gone);
  gone.MarkDestroyed();
  // Complete would normally write the end value; with its target gone the tween just ends.
  u->Complete();
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(u->IsActive());

  // A handle that already reads none at SetTarget.
  auto v = Tweens::Float([] { return 0.0f; }, [&](float) { ++writes; }, 1, 0)->SetTarget(Ref<Object>(&gone));
  // Zero duration would write on this first update, so no write shows that the dead handle is
  // noticed before then.
  Step(0.25f);
  EXPECT_EQ(writes, 0);
  EXPECT_FALSE(v->IsActive());
}

// Tied to an object's life without being its tween: look-ups by the object
// (a Kill of its pulses) pass it by, its destruction still ends it quietly.
TEST_F(TweenTest, ALifeTieEndsTheTweenButLeavesItOutOfLookUps) {
  auto owner = std::make_unique<Object>("Camera");
  int writes = 0, calls = 0;
  // SetLifeOf differs from SetTarget in look-ups only: Kill and IsTweening by the owner do not
  // find this tween.
  auto t = Tweens::Float([] { return 0.0f; }, [&](float) { ++writes; }, 1, 1)->SetLifeOf(owner.get());
  t->OnComplete([&] { ++calls; })->OnKill([&] { ++calls; });
  Step(0.25f);
  EXPECT_EQ(writes, 1);
  EXPECT_FALSE(Tweens::IsTweening(owner.get()));
  EXPECT_EQ(Tweens::Kill(owner.get()), 0);
  EXPECT_TRUE(t->IsActive());
  owner->MarkDestroyed();
  Step(0.25f);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, PausePlayRestartAndGoto) {
  // Auto-kill is off because the tween has to stay alive after completing for Restart to work.
  auto t = FloatTo(10, 1)->SetEase(Ease::Linear)->SetAutoKill(false)->OnComplete(Mark("done"));
  Step(0.25f);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  EXPECT_EQ(Tweens::PlayingCount(), 0);
  Step(0.25f, 4);
  EXPECT_FLOAT_EQ(value, 2.5f);
  t->Play();
  Step(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
  t->Goto(0.75f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_FALSE(t->IsPlaying());  // Goto pauses unless asked to play
  t->Goto(0.25f, true);
  EXPECT_FLOAT_EQ(value, 2.5f);
  // From 0.25 s, three steps reach the full second, which is the first completion.
  Step(0.25f, 3);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_TRUE(t->IsActive());  // auto-kill off
  t->Restart();
  EXPECT_FLOAT_EQ(value, 0);  // the start read the first time
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
  Step(0.5f);
  // One OnComplete for the first run and one for the run after Restart.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TweenTest, FromJumpsAtOnceAndRunsBackToTheCurrentValue) {
  value = 3;
  // From has to read the current value, 3, before it overwrites it with 10, so it cannot wait for
  // the first update as an ordinary start does.
  FloatTo(10, 1)->SetEase(Ease::Linear)->From();
  EXPECT_FLOAT_EQ(value, 10);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 6.5f);
  Step(0.5f);
  EXPECT_FLOAT_EQ(value, 3);

  value = 3;
  // With true the given value is an offset from the current one: it jumps to 3 + 2 = 5 and runs
  // back to 3.
  FloatTo(2, 1)->SetEase(Ease::Linear)->From(true);
  EXPECT_FLOAT_EQ(value, 5);
  Step(1);
  EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, SnappingRoundsEveryWrite) {
  // Keeps each written value, so both the rounding and the single write per update are checked.
  std::vector<float> seen;
  Tweens::Float([] { return 0.0f; }, [&](float v) { seen.push_back(v); }, 3, 1)
      ->SetEase(Ease::Linear)
      ->SetSnapping(true);
  Step(0.25f, 4);
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 2, 3}));  // 0.75, 1.5 (to even), 2.25, 3
}

TEST_F(TweenTest, VectorColorAndRotationValues) {
  Vector3 pos{1, 2, 3};
  Color col{0, 0, 0, 1};
  Quaternion rot = Quaternion::identity();
  Tweens::To<Vector3>([&] { return pos; }, [&](Vector3 v) { pos = v; }, Vector3{3, 2, 1}, 1)->SetEase(Ease::Linear);
  Tweens::To<Color>([&] { return col; }, [&](Color c) { col = c; }, Color{1, 0.5f, 0, 0}, 1)->SetEase(Ease::Linear);
  Tweens::To<Quaternion>([&] { return rot; }, [&](Quaternion q) { rot = q; }, Quaternion::Euler(0, 0, 90), 1)
      ->SetEase(Ease::Linear);
  // Halfway, each component is the mean of its start and end; alpha goes from 1 to 0 and stands at
  // 0.5. The quaternion is halfway through its quarter turn, at 45 degrees.
  Step(0.5f);
  EXPECT_EQ(pos, (Vector3{2, 2, 2}));
  EXPECT_FLOAT_EQ(col.r, 0.5f);
  EXPECT_FLOAT_EQ(col.g, 0.25f);
  EXPECT_FLOAT_EQ(col.a, 0.5f);
  EXPECT_NEAR(rot.eulerAngles().z, 45, 1e-3f);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOtherTweensRunOn) {
  LogCapture log;
  float other = 0;
  // Created before the other tween, so its exception would cut the update short if it were not
  // caught for each tween.
  FloatTo(1, 1)->OnUpdate([] { throw std::runtime_error("boom"); });
  FloatTo(1, 1, &other)->SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, ThrowingSetterEndsOnlyItsOwnTween) {
  LogCapture log;
  float other = 0;
  auto bad = Tweens::Float([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 1);
  FloatTo(1, 1, &other)->SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad setter"));
  // After a throwing setter the tween is dropped, so it does not fail and log again every frame.
  EXPECT_FALSE(bad->IsActive());
  EXPECT_FLOAT_EQ(other, 0.5f);
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartAtTheNextOne) {
  float second = 0;
  // The new tween joins the runner while it is updating. It counts as active at once, but this
  // frame's delta was spent before it existed, so it moves only with the next step.
  FloatTo(1, 0.25f)->OnComplete([&] { FloatTo(1, 1, &second)->SetEase(Ease::Linear); });
  Step(0.25f);
  EXPECT_FLOAT_EQ(second, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Step(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, KillAllAndKillInsideCallbacks) {
  float a = 0, b = 0;
  auto ta = FloatTo(1, 1, &a);
  auto tb = FloatTo(1, 1, &b);
  ta->OnUpdate([&] { tb->Kill(); });
  // Tweens update in the order they were made, so ta's callback runs before tb has written
  // anything.
  Step(0.25f);
  EXPECT_FLOAT_EQ(b, 0);  // killed before its turn in the same frame
  EXPECT_FALSE(tb->IsActive());
  Tweens::KillAll();
  EXPECT_FALSE(ta->IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, FinishedTweensLetGoOfTheirCallbacks) {
  std::weak_ptr<Tween> tween, call, seq;
  {
    auto t = FloatTo(1, 0.25f);
    // The tween owns the callback and the callback owns the tween. Unless finishing clears the
    // callbacks, this cycle would keep both alive for good.
    t->OnComplete([t] {});  // holds its own handle
    tween = t;
    auto c = Tweens::DelayedCall(0.25f, {});
    c->OnKill([c] {});
    call = c;
    auto s = Tweens::Sequence();
    s->Append(FloatTo(2, 0.25f))->OnUpdate([s] {});
    seq = s;
  }
  // The inner block has let go of the local handles, so after this step only the runner or a
  // leftover callback could keep a tween alive.
  Step(0.25f);
  EXPECT_TRUE(tween.expired());
  EXPECT_TRUE(call.expired());
  EXPECT_TRUE(seq.expired());
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTimeAndIsKillableByOwner) {
  Object owner("Owner");
  int runs = 0, frozenRuns = 0;
  Tweens::DelayedCall(0.5f, [&] { ++runs; })->SetId(&owner);
  // The last argument makes this call run on unscaled time.
  Tweens::DelayedCall(
      0.5f, [&] { ++frozenRuns; }, true);
  Step(0, 2, 0.25f);  // paused game: only the unscaled call is due
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(frozenRuns, 1);
  EXPECT_TRUE(Tweens::IsTweening(&owner));
  // Only 0.25 s of scaled time have passed, because the frozen steps did not count for the first
  // call.
  Step(0.25f);
  EXPECT_EQ(runs, 0);
  Step(0.25f, 3);
  EXPECT_EQ(runs, 1);

  Tweens::DelayedCall(0.5f, [&] { ++runs; })->SetId(&owner);
  Step(0.25f);
  // Killed halfway through its wait, the call is dropped and not run early, so the count stays at
  // 1.
  EXPECT_EQ(Tweens::Kill(&owner), 1);
  Step(0.25f, 4);
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
