// Pooled touch effects and hit texts of the play scene.
#include "core/play/controller/SceneFeedback.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SceneFeedbackTest : public engine::EngineTest {
 protected:
  SceneFeedback fx;
  game::TouchEffect* templateEffect = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* t = Create("Splash");
    templateEffect = t->AddComponent<game::TouchEffect>();
    templateEffect->time = 0.5f;
    t->SetActive(false);
    fx.touchEffectPrefab = t;
    fx.effectParent = Create("Effects")->transform();
  }
};

TEST_F(SceneFeedbackTest, TouchEffectsArePooledAndRememberedByLaneModFour) {
  fx.TouchEffect(6, Vector3(1, -3, 0), true);
  SceneObjectPool* pool = fx.touchEffectPoolHash.at("default").get();
  ASSERT_EQ(pool->usedItems.size(), 1u);
  GameObject* first = pool->usedItems[0].get();
  EXPECT_FLOAT_EQ(first->transform()->localPosition.x, 1);
  EXPECT_EQ(fx.laneTouchEffects[2].get(), first->GetComponent<game::TouchEffect>());
  fx.TouchEffect(-1, Vector3(), false);  // slot 3 untouched: not remembered
  EXPECT_FALSE(fx.laneTouchEffects[3].IsSet());
  RunSeconds(0.6);
  EXPECT_TRUE(pool->usedItems.empty());
  fx.TouchEffect(1, Vector3(), false);
  EXPECT_EQ(pool->usedItems.size(), 1u);
  EXPECT_EQ(pool->freeItems.size(), 1u);  // two instances made, both reused
}

TEST_F(SceneFeedbackTest, SplashesOffTakeNothing) {
  fx.isShowNoteSplash = false;
  fx.TouchEffect(0, Vector3(), true);
  EXPECT_TRUE(fx.touchEffectPoolHash.empty());
  EXPECT_FALSE(fx.laneTouchEffects[0].IsSet());
  fx.StartLongTouchAnim(0, false);  // empty slots and no tap areas: nothing to do
  fx.HitText(JudgementKind::PERFECT, "1", "0ms", 121);
}

}  // namespace
}  // namespace game
