/*
 * Checks the components that turn a beat or a trigger into something visible: animator triggers, a
 * scale pulse, animation clips and a collectable star. Beats are sent by calling TickAll or Tick
 * directly, so no clock has to run up to one. Frames run only where an effect needs time or a
 * destroyed object has to disappear, and the results are read back from the engine objects.
 */
#include "core/timing/BPMTick.h"
#include "core/timing/BeatAnimations.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/objects/Transform.h"
#include "engine/render/AnimatorController.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class BeatAnimationsTest : public engine::EngineTest {};

TEST_F(BeatAnimationsTest, AnimationTickTriggersDeclaredParametersOnEachBeat) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddParameter("beat", engine::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("flashBeat", engine::AnimatorControllerParameterType::Trigger);
  auto* with = Create("With")->AddComponent<engine::Animator>();
  with->set_runtimeAnimatorController(controller);
  auto* without = Create("Without")->AddComponent<engine::Animator>();

  auto* ticker = Create("Ticker")->AddComponent<BPMTick>();
  auto* tick = Create("Tick")->AddComponent<AnimationTick>();
  // The empty reference stands first, so the pass has to get over it to reach the two real
  // animators.
  tick->animators = {Ref<engine::Animator>(), Ref<engine::Animator>(without), Ref<engine::Animator>(with)};
  tick->triggerName = "beat";
  ticker->Add(tick->gameObject());
  ticker->TickAll(120);
  EXPECT_TRUE(with->IsTriggerSet("beat"));
  EXPECT_TRUE(without->calls().empty()) << "an animator without the parameter gets nothing";

  with->ResetTrigger("beat");
  tick->triggerName = "flashBeat";
  // The player's stored flashing-lights switch.
  engine::Settings::SetInt("IsFlashLightEnable", 0);
  // The switch is read at the beat: the same component stays quiet at 0 and fires on the next tick
  // once the value is 1.
  ticker->TickAll(120);
  EXPECT_FALSE(with->IsTriggerSet("flashBeat"));
  engine::Settings::SetInt("IsFlashLightEnable", 1);
  ticker->TickAll(120);
  EXPECT_TRUE(with->IsTriggerSet("flashBeat"));
}

TEST_F(BeatAnimationsTest, ImageScalePulse) {
  auto* go = Create("Icon");
  auto* pulse = go->AddComponent<ImageScaleTick>();
  pulse->scale = engine::Vector2(1.2f, 1.2f);
  go->transform()->localScale = engine::Vector3(3, 3, 1);  // later changes are overwritten at the beat
  // The beat starts from the scale the object had before the 3, 3, 1 above, which is 1, and z
  // becomes 0. The pulse then reaches 1.2 after half a second and is back at 1 after a full one.
  pulse->Tick(120);
  EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(go->transform()->localScale.z, 0.0f);
  RunSeconds(0.5);
  EXPECT_NEAR(go->transform()->localScale.x, 1.2f, 1e-3f);
  RunSeconds(0.5);
  EXPECT_NEAR(go->transform()->localScale.y, 1.0f, 1e-3f);
}

TEST_F(BeatAnimationsTest, ClipTriggersPlayAllOrARandomSubset) {
  std::vector<engine::Animation*> clips;
  // Builds three new animations and empties clips first, so that playing() counts only those of
  // the current case.
  auto make = [&] {
    clips.clear();
    std::vector<Ref<engine::Animation>> refs;
    for (int i = 0; i < 3; ++i) {
      auto* a = Create("Clip" + std::to_string(i))->AddComponent<engine::Animation>();
      a->clip = std::make_shared<engine::AnimationClip>();
      a->clip->length = 10;
      clips.push_back(a);
      refs.emplace_back(a);
    }
    return refs;
  };
  auto playing = [&] {
    int n = 0;
    for (auto* a : clips) n += a->isPlaying() ? 1 : 0;
    return n;
  };
  struct Case {
    // 0 plays the whole list and stays 0, and 2 plays two of the three. 5 is more than the list
    // holds, so it is cut to 3 and written back to the field.
    int random, plays, fieldAfter;
  } cases[] = {{0, 3, 0}, {2, 2, 2}, {5, 3, 3}};
  for (auto c : cases) {
    SCOPED_TRACE(c.random);
    auto* t = Create("Trigger")->AddComponent<AnimationClipTrigger>();
    t->animations = make();
    t->numAnimationRandom = c.random;
    t->Trigger();
    EXPECT_EQ(playing(), c.plays);
    EXPECT_EQ(t->numAnimationRandom, c.fieldAfter);
  }
}

TEST_F(BeatAnimationsTest, StarIsCollectedByThePlayerOnly) {
  // SendMessage finds its handler by name, so the star's messages are registered before the first
  // one is sent.
  Star::RegisterMessages();
  auto* tmpl = Create("Burst");
  tmpl->SetActive(false);
  auto* star = Create("Star")->AddComponent<Star>();
  star->collectedEffect = Ref<engine::GameObject>(tmpl);
  auto* other = Create("Rock");
  other->tag = "Untagged";
  star->gameObject()->SendMessage("OnTriggerEnter2D", engine::MessageArg(Ref<engine::Object>(other->transform())));
  // Without this frame a star already marked for destruction would still look alive.
  RunFrame();
  ASSERT_TRUE(star->IsAlive());

  auto* player = Create("Hero");
  player->tag = "Player";
  // A Ref compares equal to null once its object is destroyed, whereas the plain pointer would
  // dangle.
  Ref<Star> ref(star);
  star->gameObject()->SendMessage("OnTriggerEnter2D", engine::MessageArg(Ref<engine::Object>(player->transform())));
  RunFrame();
  EXPECT_TRUE(ref == nullptr);
  // Find passes over inactive objects, so null here doesn't mean that no copy was made. The search
  // below is told to include inactive ones.
  engine::GameObject* fx = engine::GameObject::Find("Burst(Clone)");
  ASSERT_EQ(fx, nullptr) << "the copy keeps the template's inactive state";
  auto copies = engine::Object::FindObjectsOfType<engine::Transform>(true);
  engine::GameObject* copy = nullptr;
  for (auto* t : copies)
    if (t->gameObject()->name == "Burst(Clone)") copy = t->gameObject();
  ASSERT_NE(copy, nullptr);
  Ref<engine::GameObject> copyRef(copy);
  // The copy goes away by itself within 3.1 s, although it was never active.
  RunSeconds(3.1);
  EXPECT_TRUE(copyRef == nullptr);

  // Without an effect the star is still collected.
  auto* bare = Create("Bare")->AddComponent<Star>();
  Ref<Star> bareRef(bare);
  bare->OnTriggerEnter2D(player);
  RunFrame();
  EXPECT_TRUE(bareRef == nullptr);
}

}  // namespace
}  // namespace game
