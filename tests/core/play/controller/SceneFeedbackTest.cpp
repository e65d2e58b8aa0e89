// Pooled touch effects and hit texts of the play scene.
#include "core/play/controller/SceneFeedback.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/play/controller/PlayFixture.h"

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

// Which splash a hit shows: the note's own, else the stage's, else the selected one.
class TouchEffectChoiceTest : public PlayFixture {
 protected:
  SceneFeedback fx;
  GameObject* Effect(const std::string& id) {
    GameObject* t = Create("Splash-" + id);
    t->AddComponent<game::TouchEffect>()->id = id;
    GameObject* emitter = Create("Emitter", t->transform());
    t->GetComponent<game::TouchEffect>()->particle = emitter->AddComponent<ParticleSystem>();
    t->SetActive(false);
    return t;
  }
  void SetUp() override {
    PlayFixture::SetUp();
    fx.touchEffectPrefab = Effect("default");
    fx.effectParent = Create("Effects")->transform();
    gc->feedback = &fx;
  }
  void TearDown() override {
    gc->mapData = Ref<MapData>();
    PlayFixture::TearDown();
  }
  BoxBase* Box() { return gc->TakeBoxObject(0, "")->GetComponent<BoxBase>(); }
};

TEST_F(TouchEffectChoiceTest, NoteTemplateThenStageThenSelected) {
  BoxBase* plain = Box();
  gc->addTouchEffect(plain, Vector3(), 0, true);
  EXPECT_EQ(fx.touchEffectPoolHash.count("default"), 1u);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->tapEffect = Effect("stage");
  gc->mapData = map;
  gc->addTouchEffect(plain, Vector3(), 1, true);
  ASSERT_EQ(fx.touchEffectPoolHash.count("stage"), 1u);
  EXPECT_EQ(fx.touchEffectPoolHash.at("stage")->usedItems.size(), 1u);
  BoxBase* bomb = Box();
  bomb->touchEffPrefab = Effect("bomb");
  gc->addTouchEffect(bomb, Vector3(), 2, true);
  ASSERT_EQ(fx.touchEffectPoolHash.count("bomb"), 1u);
  EXPECT_EQ(fx.laneTouchEffects[2].get(), fx.touchEffectPoolHash.at("bomb")->usedItems[0]->GetComponent<game::TouchEffect>());
}

class RisingEffectsController : public GameController {
 public:
  bool GetTouchEffectDirection(BoxBase*) override { return true; }
};

class RisingTouchEffectTest : public TouchEffectChoiceTest {
 protected:
  GameController* MakeController(GameObject* root) override { return root->AddComponent<RisingEffectsController>(); }
};

TEST_F(RisingTouchEffectTest, UpwardSplashIsFlippedAndKeptInTheUpperSlots) {
  gc->addTouchEffect(Box(), Vector3(), 5, true);
  ASSERT_TRUE(fx.laneTouchEffectsUp[1].IsSet());
  EXPECT_FALSE(fx.laneTouchEffects[1].IsSet());
  EXPECT_FLOAT_EQ(fx.laneTouchEffectsUp[1]->particle->transform()->localScale.y, -1);
  // The next plain splash from the same pool is turned back.
  fx.TouchEffect(0, Vector3(), true);
  EXPECT_FLOAT_EQ(fx.laneTouchEffects[0]->particle->transform()->localScale.y, 1);
}

}  // namespace
}  // namespace game
