/*
 * Runs Animator and Animation components through simulated frames and checks which state or clip
 * is current, how far it has played and what was recorded. The Animator tests share one
 * controller: Idle loops over 1 s, Hit lasts 0.5 s and carries an event at 0.25 s. The tests that
 * run frames first fix the step at 0.1 s, so every expected time is a count of frames times that
 * step.
 */
#include <gtest/gtest.h>

#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/render/Animator.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class AnimatorTest : public EngineTest {
 protected:
  static std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle", std::make_shared<AnimationClip>("idle", 1.0f, true));
    auto hit = std::make_shared<AnimationClip>("hit", 0.5f);
    AnimationEvent e;
    e.time = 0.25f;
    e.functionName = "AddGameScore";
    e.parameterKind = AnimationEvent::Kind::Int;
    e.intParameter = 7;
    hit->events.push_back(e);
    c->AddState("Hit", hit);
    // Arguments are source state, trigger and target, so the trigger and the state it leads to
    // merely share the name Hit.
    c->AddTriggerTransition("Idle", "Hit", "Hit");
    c->AddExitTransition("Hit", "Idle");
    return c;
  }
};

struct ScoreReceiver : public CopyableComponent<ScoreReceiver, Behaviour> {
  std::vector<int> got;
  void AddGameScore(int v) { got.push_back(v); }
};

TEST_F(AnimatorTest, LoopAdvancesAtSpeedAndRecordsFrames) {
  SetFrameStep(0.1);
  auto* go = Create("Hero");
  auto* anim = go->AddComponent<Animator>();
  anim->set_runtimeAnimatorController(Controller());
  RunFrames(3);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);

  anim->speed = 0;  // paused
  RunFrames(2);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-4f);
  anim->speed = 1;

  // Read before the frame runs, because the call log stamps the frame in which SetTrigger was
  // called, not the one in which the state changes.
  int frame = Time::frameCount();
  anim->SetTrigger("Hit");
  RunFrame();
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
  ASSERT_EQ(anim->calls().size(), 1u);
  EXPECT_EQ(anim->calls()[0].method, "SetTrigger");
  EXPECT_EQ(anim->calls()[0].frame, frame);
  RunFrames(6);  // the 0.5 s clip ends and the state returns
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, ClipEventsCallMethodsByName) {
  // The string must equal the event's functionName, as the clip finds the method by name alone.
  // Being static, the registration runs once per process even if the test repeats.
  static bool registered = Messages::Register<ScoreReceiver, int>("AddGameScore", &ScoreReceiver::AddGameScore);
  (void)registered;
  SetFrameStep(0.1);
  auto* go = Create("Hero");
  auto* receiver = go->AddComponent<ScoreReceiver>();
  auto* anim = go->AddComponent<Animator>();
  anim->set_runtimeAnimatorController(Controller());
  anim->Play("Hit");
  // 0.4 s passes the event at 0.25 s but not the clip's end at 0.5 s, so exactly one 7 arrives.
  RunFrames(4);
  EXPECT_EQ(receiver->got, (std::vector<int>{7}));
}

TEST_F(AnimatorTest, DisabledAnimatorStandsStillAndRestartsOnEnable) {
  SetFrameStep(0.1);
  auto* go = Create("Hero");
  auto* anim = go->AddComponent<Animator>();
  anim->set_runtimeAnimatorController(Controller());
  anim->Play("Hit");
  anim->set_enabled(false);
  RunFrames(3);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4f);
  anim->set_enabled(true);
  // Enabling alone resets to the default state; no frame has to run in between.
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  anim->keepAnimatorStateOnDisable = true;
  anim->Play("Hit");
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
}

TEST_F(AnimatorTest, CopiesShareTheControllerButNotTheLog) {
  auto* go = Create("Hero");
  auto* anim = go->AddComponent<Animator>();
  anim->set_runtimeAnimatorController(Controller());
  anim->SetTrigger("Hit");
  auto* copy = Object::Instantiate(go);
  auto* canim = copy->GetComponent<Animator>();
  ASSERT_NE(canim, nullptr);
  EXPECT_EQ(canim->runtimeAnimatorController(), anim->runtimeAnimatorController());
  EXPECT_TRUE(canim->calls().empty());
  canim->Play("Hit");
  // Also shows that a trigger waits for the next frame: SetTrigger was called on the original, but
  // no frame has run.
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace

#include "engine/render/Animation.h"

namespace {

class LegacyAnimationTest : public engine::EngineTest {};

TEST_F(LegacyAnimationTest, PlaysDefaultClipOnceAndStopsAtItsEnd) {
  SetFrameStep(0.1);
  auto* go = Create("Star");
  // Inactive while it is built, so that the clip is already set when activation starts playback.
  go->SetActive(false);
  auto* anim = go->AddComponent<Animation>();
  anim->clip = std::make_shared<AnimationClip>("spin", 0.35f);
  anim->clips.push_back(std::make_shared<AnimationClip>("glow", 1.0f, true));
  go->SetActive(true);  // plays automatically
  EXPECT_TRUE(anim->IsPlaying("spin"));
  RunFrames(4);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("glow"));
  RunFrames(30);
  EXPECT_TRUE(anim->IsPlaying("glow"));  // loops on
  EXPECT_FALSE(anim->Play("nothing"));
  // The automatic start is not logged, while a Play that finds no clip is.
  EXPECT_EQ(anim->calls(), (std::vector<std::string>{"Play glow", "Play nothing"}));
}

}  // namespace
