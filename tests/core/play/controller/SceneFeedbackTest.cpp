// Pooled touch effects and hit texts of the play scene, and the lanes'
// press animations.
#include "core/play/controller/SceneFeedback.h"
#include "core/play/scene/PlayTemplates.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/play/controller/PlayFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

// Runs the feedback on its own, without a controller. Only the splash template and its parent are
// set up here; a test that needs hit texts or lane animations adds them itself.
class SceneFeedbackTest : public engine::EngineTest {
 protected:
  SceneFeedback fx;
  game::TouchEffect* templateEffect = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* t = Create("Splash");
    templateEffect = t->AddComponent<game::TouchEffect>();
    // The splash's length in seconds. The pooling test waits 0.6 s, just past it, to see the
    // splashes return to their pool.
    templateEffect->time = 0.5f;
    // The template is only copied from, so it stays inactive and is not itself seen as a splash.
    t->SetActive(false);
    fx.touchEffectPrefab = t;
    fx.effectParent = Create("Effects")->transform();
  }
};

TEST_F(SceneFeedbackTest, TouchEffectsArePooledAndRememberedByLaneModFour) {
  // Lane 6 is remembered in slot 6 % 4 = 2, which is the slot checked below.
  fx.TouchEffect(6, Vector3(1, -3, 0), true);
  // Pools are kept by the template's id; this template was given none of its own and is found
  // under "default".
  SceneObjectPool* pool = fx.touchEffectPoolHash.at("default").get();
  ASSERT_EQ(pool->usedItems.size(), 1u);
  GameObject* first = pool->usedItems[0].get();
  EXPECT_FLOAT_EQ(first->transform()->localPosition.x, 1);
  EXPECT_EQ(fx.laneTouchEffects[2].get(), first->GetComponent<game::TouchEffect>());
  // A negative lane still shows its splash and takes an instance, as the count at the end proves;
  // only the remembering is skipped.
  fx.TouchEffect(-1, Vector3(), false);  // slot 3 untouched: not remembered
  EXPECT_FALSE(fx.laneTouchEffects[3].IsSet());
  RunSeconds(0.6);
  EXPECT_TRUE(pool->usedItems.empty());
  fx.TouchEffect(1, Vector3(), false);
  // One used and one free make two in total, so this third splash reused an instance and created
  // none.
  EXPECT_EQ(pool->usedItems.size(), 1u);
  EXPECT_EQ(pool->freeItems.size(), 1u);  // two instances made, both reused
}

TEST_F(SceneFeedbackTest, SplashesOffTakeNothing) {
  // With splashes off the call must return before it even creates a pool, not merely hide the
  // effect.
  fx.isShowNoteSplash = false;
  fx.TouchEffect(0, Vector3(), true);
  EXPECT_TRUE(fx.touchEffectPoolHash.empty());
  EXPECT_FALSE(fx.laneTouchEffects[0].IsSet());
  fx.StartLongTouchAnim(0, false);  // empty slots and no tap areas: nothing to do
  fx.HitText(TextScoreBonusEffect::RatingState::PERFECT, "1", "0ms", 121);
}

TEST_F(SceneFeedbackTest, AHitsTextEndsTheOneBeforeSoNoTwoAreDrawnOverEachOther) {
  fx.textScoreBonusEffect = BuildHitTextTemplate(Create("Templates")->transform());
  fx.textParent = Create("Texts")->transform();
  // Looks through inactive objects too, as pooled texts may be switched off, but counts only those
  // whose container is really visible.
  auto shown = [&] {
    int n = 0;
    for (auto* text : Object::FindObjectsOfType<TextScoreBonusEffect>(true))
      if (text->container && text->container->activeInHierarchy()) ++n;
    return n;
  };
  fx.HitText(TextScoreBonusEffect::RatingState::PERFECT, "1", "0ms", 121);
  RunSeconds(0.2);
  fx.HitText(TextScoreBonusEffect::RatingState::GOOD, "2", "10ms", 121);
  EXPECT_EQ(shown(), 1) << "the first text ended as the second came";
  // Both texts came from one template and so share the only pool, which begin() finds without
  // knowing its key.
  SceneObjectPool* pool = fx.textScoreBonusEffectPoolHash.begin()->second.get();
  // The cut-off text has left the used list as well as the screen, so it is free for a later hit.
  EXPECT_EQ(pool->usedItems.size(), 1u);
  RunSeconds(1);
  EXPECT_EQ(shown(), 0) << "the second plays out";
  EXPECT_TRUE(pool->usedItems.empty());
}

TEST_F(SceneFeedbackTest, WithoutTapAreasEachLanesFrameAnimationPlaysAndDips) {
  auto texture = std::make_shared<Texture2D>(2, 1);
  auto plain = Sprite::Create(texture, Rect(0, 0, 1, 1), Vector2(0.5f, 0.5f));
  auto pressed = Sprite::Create(texture, Rect(1, 0, 1, 1), Vector2(0.5f, 0.5f));
  std::vector<ImageAnimate*> first, second;
  // Two rows of two lanes: the first feeds listTouchEffect, the second listNoteTargetEffect. The
  // boolean passed to the calls below picks the row.
  for (auto* row : {&first, &second})
    for (int lane = 0; lane < 2; ++lane) {
      GameObject* go = Create("Target");
      go->AddComponent<SpriteRenderer>();
      auto* a = go->AddComponent<ImageAnimate>();
      // Without this a target could be playing already, and isPlaying would prove nothing about
      // the calls under test.
      a->autoPlay = false;
      a->timeChange = 0.05f;
      a->spriteList = {plain};
      a->dataList = {{"press", {pressed}}};
      row->push_back(a);
      (row == &first ? fx.listTouchEffect : fx.listNoteTargetEffect).emplace_back(a);
    }
  RunFrame();
  auto y = [](ImageAnimate* a) { return a->transform()->localPosition.y; };
  // Lowest and last height of a target over the next quarter second.
  auto dip = [&](ImageAnimate* a) {
    // Both extremes start at the present height, so a target that never moves gives the same value
    // for low, high and end.
    float low = y(a), high = y(a);
    for (int i = 0; i < 15; ++i) {
      RunFrame();
      low = std::min(low, y(a));
      high = std::max(high, y(a));
    }
    return std::tuple<float, float, float>(low, high, y(a));
  };

  // The target must sink by 0.18 and be back at 0 within the 15 frames that dip watches.
  fx.PlayTouchAnim(1, false);
  EXPECT_TRUE(first[1]->isPlaying);
  EXPECT_FALSE(first[1]->isLoop);
  auto [low, high, end] = dip(first[1]);
  EXPECT_NEAR(low, -0.18f, 1e-4f);
  EXPECT_NEAR(end, 0, 1e-4f);
  fx.PlayTouchAnim(1, true);  // the second row rises instead
  std::tie(low, high, end) = dip(second[1]);
  EXPECT_NEAR(high, 0.18f, 1e-4f);
  EXPECT_NEAR(end, 0, 1e-4f);
  EXPECT_FLOAT_EQ(y(first[1]), 0);

  // A miss swaps pictures without moving the target, so its lowest height stays 0. The sprite is
  // checked before a frame runs: the first picture has to show at once.
  fx.PlayMissAnim(0, false);  // the "press" list, in place
  EXPECT_EQ(first[0]->GetComponent<SpriteRenderer>()->sprite, pressed);
  std::tie(low, high, end) = dip(first[0]);
  EXPECT_FLOAT_EQ(low, 0);

  // Unlike a tap, a hold must still be at -0.18 when the watched frames are over.
  fx.StartLongTouchAnim(0, false);  // held: looping, down until released
  std::tie(low, high, end) = dip(first[0]);
  EXPECT_TRUE(first[0]->isLoop);
  EXPECT_TRUE(first[0]->isPlaying);
  EXPECT_NEAR(end, -0.18f, 1e-4f);
  // The animation stops in the call itself, while the way back up to 0 takes some frames.
  fx.EndLongTouchAnim(0, false);
  EXPECT_FALSE(first[0]->isPlaying);
  std::tie(low, high, end) = dip(first[0]);
  EXPECT_NEAR(end, 0, 1e-4f);

  // Each row holds lanes 0 and 1 only, so index 3 lies past the end and must be ignored.
  fx.PlayTouchAnim(3, false);  // a lane without an animation shows nothing
}

// Which splash a hit shows: the note's own, else the stage's, else the selected one.
class TouchEffectChoiceTest : public PlayFixture {
 protected:
  SceneFeedback fx;
  // Makes an inactive splash template. Its id names the pool it will get, which lets the tests
  // tell from the pool's key which template was chosen.
  GameObject* Effect(const std::string& id) {
    GameObject* t = Create("Splash-" + id);
    t->AddComponent<game::TouchEffect>()->id = id;
    GameObject* emitter = Create("Emitter", t->transform());
    // The upward splash is turned over by scaling this particle system's transform, so the
    // template needs one for the flip to be checked.
    t->GetComponent<game::TouchEffect>()->particle = emitter->AddComponent<ParticleSystem>();
    t->SetActive(false);
    return t;
  }
  void SetUp() override {
    PlayFixture::SetUp();
    fx.touchEffectPrefab = Effect("default");
    fx.effectParent = Create("Effects")->transform();
    // The controller gets a pointer to this fixture's own feedback, so whatever it shows can be
    // read back from fx.
    PlayWiringStandIn::Wiring(*gc).feedback = &fx;
  }
  void TearDown() override {
    // Lets go of the stage first, so the controller holds none while the base fixture tears down.
    gc->SetStageMap(nullptr);
    PlayFixture::TearDown();
  }
  BoxBase* Box() { return gc->TakeBoxObject(0, "")->GetComponent<BoxBase>(); }
};

TEST_F(TouchEffectChoiceTest, NoteTemplateThenStageThenSelected) {
  BoxBase* plain = Box();
  // Each step adds a source of higher rank and leaves the lower ones set, so a new pool key proves
  // the order of choice and not just that one source was available.
  gc->addTouchEffect(plain, Vector3(), 0, true);
  EXPECT_EQ(fx.touchEffectPoolHash.count("default"), 1u);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->tapEffect = Effect("stage");
  gc->SetStageMap(map);
  gc->addTouchEffect(plain, Vector3(), 1, true);
  ASSERT_EQ(fx.touchEffectPoolHash.count("stage"), 1u);
  EXPECT_EQ(fx.touchEffectPoolHash.at("stage")->usedItems.size(), 1u);
  BoxBase* bomb = Box();
  bomb->touchEffPrefab = Effect("bomb");
  gc->addTouchEffect(bomb, Vector3(), 2, true);
  ASSERT_EQ(fx.touchEffectPoolHash.count("bomb"), 1u);
  // Lane 2's slot must hold the instance from the bomb's own pool, not one from the stage's or the
  // default.
  EXPECT_EQ(fx.laneTouchEffects[2].get(),
            fx.touchEffectPoolHash.at("bomb")->usedItems[0]->GetComponent<game::TouchEffect>());
}

// Which hit text a judgement shows: the note's own, else the stage's, else the play's.
TEST_F(TouchEffectChoiceTest, HitTextNoteTemplateThenStageThenDefault) {
  auto text = [&](const std::string& id) {
    GameObject* t = Create("Text-" + id);
    t->AddComponent<TextScoreBonusEffect>()->id = id;
    t->SetActive(false);
    return t;
  };
  // The play's fallback text sits in the controller's wiring, not in the feedback: the controller
  // chooses the template and the feedback only pools and shows it.
  PlayWiringStandIn::Wiring(*gc).defaultTextScoreBonusEffect = text("play");
  fx.textParent = Create("Texts")->transform();
  BoxBase* plain = Box();
  gc->PlayBoxTouchedEffectText(plain);
  EXPECT_EQ(fx.textScoreBonusEffectPoolHash.count("play"), 1u);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->textScoreBonusEffect = text("stage");
  gc->SetStageMap(map);
  gc->PlayBoxTouchedEffectText(plain);
  EXPECT_EQ(fx.textScoreBonusEffectPoolHash.count("stage"), 1u);
  BoxBase* bomb = Box();
  bomb->textScoreBonusEffectPrefab = text("bomb");
  gc->PlayBoxTouchedEffectText(bomb);
  ASSERT_EQ(fx.textScoreBonusEffectPoolHash.count("bomb"), 1u);
  EXPECT_EQ(fx.textScoreBonusEffectPoolHash.at("bomb")->usedItems.size(), 1u);
  // The first text is still in use in its own pool; the later ones came from other templates and
  // neither took from this pool nor sent its text back.
  EXPECT_EQ(fx.textScoreBonusEffectPoolHash.at("play")->usedItems.size(), 1u);
}

class RisingEffectsController : public GameController {
 public:
  // Answers upward for any box, so the test needs no note or play set up for that direction.
  bool GetTouchEffectDirection(BoxBase*) override { return true; }
};

// Takes over the templates, wiring and teardown. GoogleTest does not run the base fixture's tests
// again for a derived one.
class RisingTouchEffectTest : public TouchEffectChoiceTest {
 protected:
  GameController* MakeController(GameObject* root) override { return root->AddComponent<RisingEffectsController>(); }
};

TEST_F(RisingTouchEffectTest, UpwardSplashIsFlippedAndKeptInTheUpperSlots) {
  // Lane 5 goes to slot 5 % 4 = 1, in the upper array this time; the lower array's slot 1 must
  // stay empty.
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
