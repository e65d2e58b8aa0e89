#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/taps/TouchEffect.h"
#include "engine/objects/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using engine::Vector3;

// Counts its firings into a shared counter.
class CountingTrigger : public DoTrigger {
 public:
  int* counter = nullptr;
  void Trigger() override { ++*counter; }
};

class TouchEffectTest : public engine::EngineTest {
 protected:
  // An effect with `hits` hit triggers, each counting its firings.
  TouchEffect* Make(int hits, bool withParticle = true) {
    engine::GameObject* go = Create("Splash");
    auto* effect = go->AddComponent<TouchEffect>();
    if (withParticle) {
      go->AddComponent<engine::ParticleSystem>();
      effect->particle = Create("Emitter", go->transform())->AddComponent<engine::ParticleSystem>();
      effect->colorLane = {engine::Color::red(), engine::Color::green(), engine::Color::blue(), engine::Color::white()};
    }
    fired.assign(static_cast<size_t>(hits), 0);  // counts of the latest effect only
    for (int i = 0; i < hits; ++i) {
      auto* t = Create("t" + std::to_string(i), go->transform())->AddComponent<CountingTrigger>();
      t->counter = &fired[static_cast<size_t>(i)];
      effect->listTrigger.emplace_back(t);
    }
    return effect;
  }
  std::vector<int> fired;
};

TEST_F(TouchEffectTest, HitTriggerPerLaneAndTrayShape) {
  struct Case {
    int count;
    int lane;
    int expected;  // -1: none fires
  };
  const Case cases[] = {{5, 4, 0}, {2, 2, -1}, {4, 3, 3}, {1, 0, 0}, {0, 1, -1}, {3, -2, 2}};
  for (const Case& k : cases) {
    TouchEffect* e = Make(k.count);
    e->Play(k.lane);
    std::vector<int> expected(static_cast<size_t>(k.count), 0);
    if (k.expected >= 0) expected[static_cast<size_t>(k.expected)] = 1;
    EXPECT_EQ(fired, expected) << k.count << " triggers, lane " << k.lane;
    // The emitter is coloured and started whether or not a trigger fires.
    EXPECT_EQ(e->GetComponent<engine::ParticleSystem>()->calls().size(), 1u);
  }
}

TEST_F(TouchEffectTest, EightTriggersGiveEachLaneTwoAlternatives) {
  TouchEffect* e = Make(8);
  for (int i = 0; i < 400; ++i) e->Play(7);
  EXPECT_EQ(fired[3] + fired[7], 400);
  EXPECT_GT(fired[3], 150);
  EXPECT_GT(fired[7], 150);
  EXPECT_EQ(e->particle->main.startColor.color, engine::Color::white());  // lane 7 is lane 3
}

TEST_F(TouchEffectTest, HoldAndStopTriggers) {
  TouchEffect* e = Make(0);
  int start = 0, end = 0, stop = 0;
  auto trigger = [&](int& counter) {
    auto* t = Create("t")->AddComponent<CountingTrigger>();
    t->counter = &counter;
    return engine::Ref<DoTrigger>(t);
  };
  e->listTriggerLongStart = {trigger(start), trigger(start)};
  e->listTriggerLongEnd = {trigger(end), trigger(end), trigger(end), trigger(end)};
  e->listTriggerStop = {trigger(stop), trigger(stop), trigger(stop), trigger(stop)};
  e->PlayLongStart(5);  // lane 1
  e->PlayLongEnd(6);    // lane 2
  e->Stop(5);           // no folding: nothing
  e->Stop(-1);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(stop, 0);
  e->Stop(3);
  EXPECT_EQ(stop, 1);
  EXPECT_TRUE(e->particle->calls().empty());  // holds leave the emitter alone
}

TEST_F(TouchEffectTest, ColourAndDirectionOfTheEmitter) {
  TouchEffect* e = Make(0);
  e->SetColorId(1);
  EXPECT_EQ(e->particle->main.startColor.color, engine::Color::green());
  e->colorLane.resize(2);
  e->SetColorId(2);  // no colour for the lane: the previous one stays
  EXPECT_EQ(e->particle->main.startColor.color, engine::Color::green());
  e->SetEffectDirection(true);
  EXPECT_EQ(e->particle->transform()->localScale, Vector3(1, -1, 1));
  e->SetEffectDirection(false);
  EXPECT_EQ(e->particle->transform()->localScale, Vector3(1, 1, 1));

  TouchEffect* bare = Make(1, false);
  bare->Play(0);  // no emitter: only the trigger
  bare->SetEffectDirection(true);
  EXPECT_EQ(fired[0], 1);
}

// The splash a player sees fades over its life and then hides, so none stands
// on at the lanes once its note is gone; a pool handing it out again shows it
// afresh. Without a life it stays as it is.
TEST_F(TouchEffectTest, APictureSplashFadesOverItsLifeThenHides) {
  SetFrameStep(0.05);
  TouchEffect* e = Make(0, false);
  auto* ring = e->gameObject()->AddComponent<engine::SpriteRenderer>();
  ring->color = engine::Color(1, 1, 1, 0.8f);
  e->time = 0.3f;
  e->Play(2);
  EXPECT_FLOAT_EQ(ring->color.a, 0.8f);
  RunSeconds(0.15);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_GT(ring->color.a, 0.1f);
  EXPECT_LT(ring->color.a, 0.7f);
  RunSeconds(0.25);
  EXPECT_FALSE(e->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ring->color.a, 0.8f);  // its own look, ready for the next hit

  e->gameObject()->SetActive(true);
  e->Play(2);
  RunSeconds(0.15);
  e->Play(3);  // a hit before it is gone starts its life again
  RunSeconds(0.2);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  RunSeconds(0.2);
  EXPECT_FALSE(e->gameObject()->activeSelf());

  e->gameObject()->SetActive(true);
  e->time = 0;
  e->Play(1);
  RunSeconds(1);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ring->color.a, 0.8f);
}

}  // namespace
}  // namespace game
