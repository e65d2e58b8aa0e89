/*
 * Checks how screen pieces enter and leave, by switching objects on and off and reading their pose
 * after a set stretch of frames. The tests of entries prepare an object while it is inactive,
 * since activation puts it at its start pose and launches the tween towards its rest pose. UI
 * panels are driven through ShowAnimation on unscaled time, plain objects through
 * ShowAnimationTranform on game time. The last two tests cover restarting effects on activation
 * and playing animator states by clip name. The fixture's clock steps 10 ms a frame, so
 * RunSeconds(0.55) is 55 frames, enough for an entry or a hide to finish.
 */
#include "ui/toolkit/ShowAnimation.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/Messages.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/toolkit/AnimationController.h"
#include "ui/toolkit/PlayOnEnable.h"

namespace game {
namespace {

class ShowAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(1.0 / 100.0);
  }
  void TearDown() override {
    // The first test leaves the time scale at 0. It is a static setting, so it goes back to 1
    // before the base class tears down.
    Time::set_timeScale(1);
    EngineTest::TearDown();
  }
  // A layout object set up before it first wakes, as a loaded screen is.
  ShowAnimation* Panel(ShowAnimType type, Vector2 anchored, Vector3 scale = Vector3::one()) {
    GameObject* go = GameObject::CreateUI("Panel");
    go->SetActive(false);
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->anchoredPosition = anchored;
    rect->localScale = scale;
    // Added while the object is inactive, so position, scale and type are all in place when the
    // component first wakes. A caller can still set more, such as delayTime, before it activates
    // the object.
    auto* show = go->AddComponent<ShowAnimation>();
    show->showAnimType = type;
    return show;
  }
  // The cast is unchecked and holds just for objects made with CreateUI. The plain objects from
  // Create in the later tests must not go through here.
  static RectTransform* Rect(ShowAnimation* s) { return static_cast<RectTransform*>(s->transform()); }
};

TEST_F(ShowAnimationTest, EachTypeStartsAwayAndEntersToItsRestAlsoWhilePaused) {
  struct Case {
    ShowAnimType type;
    Vector3 startScale;
    Vector2 startPosition;
  };
  const Vector2 rest(100, 20);
  const Vector3 scale(2, 2, 1);
  // Moves start 3000 units away along one axis and keep the other: from the rest (100, 20), the
  // bottom is 20 - 3000 = -2980 and the right is 100 + 3000 = 3100. Zooms keep the place and
  // change the scale, ZOOM_IN starting at five times the rest scale, here (10, 10, 5).
  const Case cases[] = {
      {ShowAnimType::ZOOM_IN, scale * 5, rest},
      {ShowAnimType::ZOOM_OUT, Vector3::zero(), rest},
      {ShowAnimType::MOVE_FROM_BOTTOM, scale, {100, -2980}},
      {ShowAnimType::MOVE_FROM_TOP, scale, {100, 3020}},
      {ShowAnimType::MOVE_FROM_LEFT, scale, {-2900, 20}},
      {ShowAnimType::MOVE_FROM_RIGHT, scale, {3100, 20}},
  };
  Time::set_timeScale(0);  // the entry runs on unscaled time
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    ShowAnimation* show = Panel(c.type, rest, scale);
    show->gameObject()->SetActive(true);
    // No frame has run since activation, so the start pose must be set during SetActive itself.
    // Otherwise the panel could be drawn at its rest for a moment.
    EXPECT_EQ(Rect(show)->localScale, c.startScale);
    EXPECT_EQ(Rect(show)->anchoredPosition, c.startPosition);
    RunSeconds(0.55);
    EXPECT_EQ(Rect(show)->localScale, scale);
    EXPECT_EQ(Rect(show)->anchoredPosition, rest);

    // Hidden it goes back, and every activation enters again.
    show->HideAnimation();
    RunSeconds(0.55);
    EXPECT_EQ(Rect(show)->localScale, c.startScale);
    EXPECT_EQ(Rect(show)->anchoredPosition, c.startPosition);
    show->gameObject()->SetActive(false);
    show->gameObject()->SetActive(true);
    RunSeconds(0.55);
    EXPECT_EQ(Rect(show)->anchoredPosition, rest);
    // Two activations with a hide between them give 2: entries are counted, the hide is not.
    EXPECT_EQ(show->playCount, 2);
  }
}

TEST_F(ShowAnimationTest, AWrittenRestPositionIsWhereTheNextEntryEnds) {
  ShowAnimation* show = Panel(ShowAnimType::MOVE_FROM_TOP, {0, 0});
  show->set_DefaultPosition(Vector3(10, 50, 7));
  // The z of 7 is dropped, as the rest is a place in the layout plane.
  EXPECT_EQ(show->DefaultPosition(), Vector3(10, 50, 0));
  EXPECT_EQ(Rect(show)->anchoredPosition, Vector2(0, 0)) << "writing does not move it";
  // Written before it first woke: the written place holds over the loaded one.
  show->gameObject()->SetActive(true);
  // The start is the written y plus the travel, 50 + 3000 = 3050. The x stays at the loaded 0, not
  // the written 10, because this type moves along y alone.
  EXPECT_EQ(Rect(show)->anchoredPosition, Vector2(0, 3050));
  RunSeconds(0.55);
  EXPECT_EQ(Rect(show)->anchoredPosition, Vector2(0, 50));

  // Written while the panel is active and at rest; the new place is taken up at the next
  // activation.
  show->set_DefaultPosition(Vector3(-5, -60, 0));
  show->gameObject()->SetActive(false);
  show->gameObject()->SetActive(true);
  RunSeconds(0.55);
  EXPECT_EQ(Rect(show)->anchoredPosition, Vector2(0, -60)) << "a move along y keeps x";
}

TEST_F(ShowAnimationTest, DelayShakeFadeAndObjectsWithoutALayout) {
  // The delay holds the entry back.
  ShowAnimation* late = Panel(ShowAnimType::ZOOM_OUT, {0, 0});
  late->delayTime = 0.3f;
  late->gameObject()->SetActive(true);
  RunSeconds(0.25);
  // The start pose is applied at once and held through the delay, so at 0.25 s the panel is still
  // at zero scale. After 0.6 s more, 0.85 s have passed: 0.3 of delay and 0.55 for the entry.
  EXPECT_EQ(Rect(late)->localScale, Vector3::zero());
  RunSeconds(0.6);
  EXPECT_EQ(Rect(late)->localScale, Vector3::one());

  // A shake leaves scale and place alone and has no hide.
  ShowAnimation* shake = Panel(ShowAnimType::SHAKE, {4, 5});
  shake->gameObject()->SetActive(true);
  EXPECT_EQ(Rect(shake)->localScale, Vector3::one());
  RunSeconds(0.55);
  EXPECT_EQ(Rect(shake)->anchoredPosition, Vector2(4, 5));
  // Clears whatever tween the entry filed under this id, so that one found after HideAnimation
  // could come just from the hide.
  Tweens::Kill(TweenId(shake->transform()));
  shake->HideAnimation();
  EXPECT_FALSE(Tweens::IsTweening(TweenId(shake->transform())));

  // A fade shows at once at full opacity; only the hide fades it.
  ShowAnimation* fade = Panel(ShowAnimType::FADE, {0, 0});
  auto* image = fade->gameObject()->AddComponent<Image>();
  // Starts at an opacity of 0.2 to show that activation raises it to 1. The red of 1 shows that
  // the hide changes alpha and leaves the colour.
  image->color = Color(1, 0, 0, 0.2f);
  fade->gameObject()->SetActive(true);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  fade->HideAnimation();
  RunSeconds(0.55);
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(image->color.r, 1);
  fade->gameObject()->SetActive(false);
  // Switching off restores the opacity the hide took away, with no frame needed.
  EXPECT_FLOAT_EQ(image->color.a, 1);

  // A plain scene object has no layout rectangle: nothing moves.
  GameObject* plain = Create("Plain");
  plain->SetActive(false);
  plain->transform()->localScale = Vector3(3, 3, 3);
  auto* none = plain->AddComponent<ShowAnimation>();
  plain->SetActive(true);
  none->HideAnimation();
  RunSeconds(0.55);
  EXPECT_EQ(plain->transform()->localScale, Vector3(3, 3, 3));
  // Without a layout rectangle the activation does not count as an entry either.
  EXPECT_EQ(none->playCount, 0);
}

TEST_F(ShowAnimationTest, PlainObjectsEnterOnTheirLocalPoseInGameTime) {
  GameObject* go = Create("Prop");
  go->SetActive(false);
  go->transform()->localPosition = Vector3(3, 4, 0);
  auto* show = go->AddComponent<ShowAnimationTranform>();
  show->showAnimType = ShowAnimType::MOVE_FROM_BOTTOM;
  go->SetActive(true);
  RunFrames(1);
  // After one frame the object is somewhere between its start, 4 - 3000 = -2996, and its rest at
  // 4. The extra 1 is slack at the lower end.
  EXPECT_GT(go->transform()->localPosition.y, 4 - 3000.0f - 1);
  EXPECT_LT(go->transform()->localPosition.y, 4.0f);
  RunSeconds(0.55);
  EXPECT_EQ(go->transform()->localPosition, Vector3(3, 4, 0));

  // Paused, the entry waits.
  go->SetActive(false);
  RunFrames(1);
  // Switching off has put the object back at its start, ready for the next entry.
  EXPECT_FLOAT_EQ(go->transform()->localPosition.y, 4 - 3000.0f);
  // Stopped before activation, so no game time passes for the entry. The same 55 frames that
  // finish a UI panel's entry leave this one at -2996 until the scale is 1 again.
  Time::set_timeScale(0);
  go->SetActive(true);
  RunSeconds(0.55);
  EXPECT_FLOAT_EQ(go->transform()->localPosition.y, 4 - 3000.0f);
  Time::set_timeScale(1);
  RunSeconds(0.55);
  EXPECT_EQ(go->transform()->localPosition, Vector3(3, 4, 0));
}

TEST_F(ShowAnimationTest, EffectsRestartOnEveryActivation) {
  GameObject* go = Create("Burst");
  go->SetActive(false);
  auto* particles = go->AddComponent<ParticleSystem>();
  go->AddComponent<PlayOnEnable>()->soundFx = "no-such-sound";  // only logs
  go->SetActive(true);
  EXPECT_TRUE(particles->isPlaying());
  // Stopped by hand first, so that playing again can come just from the second activation.
  particles->Stop();
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_TRUE(particles->isPlaying());
}

TEST_F(ShowAnimationTest, AnAnimationControllerPlaysTheStateNamedLikeTheClip) {
  AnimationController::RegisterMessages();
  auto states = std::make_shared<AnimatorController>();
  auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
  auto hey = std::make_shared<AnimationClip>("Hey", 1.0f);
  states->AddState("Idle", idle);
  states->AddState("Hey", hey);
  GameObject* go = Create("Dancer");
  go->AddComponent<Animator>()->set_runtimeAnimatorController(states);
  auto* c = go->AddComponent<AnimationController>();
  // The test never assigns this reference: the controller finds the Animator added to the same
  // object before it.
  Animator* animator = c->animator.get();
  ASSERT_NE(animator, nullptr);
  RunFrames(1);
  c->PlayRandomAnimation();  // no clips: nothing
  RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  // With a single clip in the list the random pick is certain.
  c->animationClips = {hey};
  c->PlayRandomAnimation();
  RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hey"));
  // Idle is not in animationClips, so a clip passed by message need not be listed. The state is
  // found by the clip's name, and the shared pointer above keeps the clip alive during the call.
  EXPECT_TRUE(Messages::Invoke(c, "PlayAnimation", Ref<Object>(idle.get())));
  RunFrames(1);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace game
