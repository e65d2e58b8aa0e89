#include <gtest/gtest.h>

#include <map>

#include "core/scoring/GameAccuracyHandler.h"
#include "core/scoring/HealthBar.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "tests/core/scoring/ScoringDoubles.h"
#include "ui/helpers/SceneObjectPool.h"

namespace game {
namespace {

using namespace game::testing;
using RatingState = TextScoreBonusEffect::RatingState;

// Plays a scripted run of judgements the way the play controller feeds the
// scoring widgets: health up on a hit, down on a miss or an opponent's
// note, a pop-up from the pool of its template for every judged note, and
// the accuracy handed to the bands afterwards.
class ScriptedPlayTest : public ScoringTest {
 protected:
  HealthBar* bar = nullptr;
  GameAccuracyHandler* bands = nullptr;
  FakeStage stage;
  std::map<std::string, SceneObjectPool> popupPools;
  GameObject* popupTemplate = nullptr;
  GameObject* popupParent = nullptr;
  std::vector<std::string> bandLog;
  int deaths = 0;
  int judged = 0, weighted = 0, combo = 0;

  void SetUp() override {
    ScoringTest::SetUp();
    GameObject* root = GameObject::CreateUI("HealthBar");
    bar = root->AddComponent<HealthBar>();
    bar->fillImage = GameObject::CreateUI("fill", root->transform())->AddComponent<Image>();
    bar->iconSlider = GameObject::CreateUI("slider", root->transform())->AddComponent<Slider>();
    bar->myIcon = GameObject::CreateUI("my", root->transform())->AddComponent<Image>();
    bar->opIcon = GameObject::CreateUI("op", root->transform())->AddComponent<Image>();
    bar->txtHealth = GameObject::CreateUI("text", root->transform())->AddComponent<engine::Text>();
    bar->onDie.AddListener([this] { ++deaths; });
    controller->stage = &stage;
    controller->bar = bar;

    bands = Create("bands")->AddComponent<GameAccuracyHandler>();
    for (auto [lo, hi] : {std::pair{0.0f, 60.0f}, std::pair{60.0f, 90.0f}, std::pair{90.0f, 101.0f}})
      bands->listEvents.push_back({lo, hi, {}});
    for (size_t i = 0; i < bands->listEvents.size(); ++i)
      bands->listEvents[i].trigger.AddListener([this, i] { bandLog.push_back("band" + std::to_string(i)); });

    popupParent = Create("effects");
    popupTemplate = Create("popup-template", popupParent->transform());
    auto* effect = popupTemplate->AddComponent<TextScoreBonusEffect>();
    GameObject* container = Create("container", popupTemplate->transform());
    effect->container = container;
    for (const char* name : {"perfect", "good", "cool", "bad"}) {
      GameObject* g = Create(name, container->transform());
      g->AddComponent<engine::SpriteRenderer>();
      if (std::string(name) == "perfect") effect->gTextPerfect = g;
      if (std::string(name) == "good") effect->gTextGood = g;
      if (std::string(name) == "cool") effect->gTextCool = g;
      if (std::string(name) == "bad") effect->gTextBad = g;
    }
    GameObject* digits = Create("digits", container->transform());
    for (int i = 0; i < 3; ++i)
      effect->numSprites.emplace_back(
          Create("d" + std::to_string(i), digits->transform())->AddComponent<engine::SpriteRenderer>());
    for (int d = 0; d < 10; ++d) effect->numSpritesSource.push_back(MakeSprite(std::to_string(d)));
    effect->mainText = GameObject::CreateUI("main", container->transform())->AddComponent<engine::Text>();
    popupPools[effect->id].CreateInstance(popupTemplate, popupParent->transform());

    RunFrame();
    bar->Reset(&stage);
  }

  SceneObjectPool& Pool() { return popupPools.begin()->second; }

  TextScoreBonusEffect* Judge(RatingState state) {
    ++judged;
    weighted += state == RatingState::PERFECT ? 100
                : state == RatingState::GOOD  ? 70
                : state == RatingState::COOL  ? 40
                                              : 10;
    ++combo;
    bar->Increase(1);
    auto& pool = Pool();
    GameObject* copy = pool.Get(true);
    auto* popup = copy->GetComponent<TextScoreBonusEffect>();
    popup->PlayEffectByState(state, std::to_string(combo), "", judged);
    Accuracy();
    return popup;
  }
  void Miss() {
    ++judged;
    combo = 0;
    bar->Decrease(4, 0);
    Accuracy();
  }
  void Opponent(float damage, int minimum) { bar->Decrease(damage, minimum); }
  void Accuracy() {
    controller->accuracy = static_cast<float>(weighted) / static_cast<float>(judged);
    bands->OnGameValueChange(controller->accuracy);
  }
  std::string HealthTextAtDeath() const { return bar->txtHealth->text; }
  std::string Digits(TextScoreBonusEffect* e) const {
    std::string out;
    for (auto& s : e->numSprites) out += s->gameObject()->activeSelf() ? s->sprite->name : "-";
    return out;
  }
};

TEST_F(ScriptedPlayTest, HealthPopupsAndBandsFollowTheJudgements) {
  // Health starts at 15 of 30; one note every 0.25 s.
  TextScoreBonusEffect* last = nullptr;
  for (int i = 0; i < 8; ++i) {
    last = Judge(RatingState::PERFECT);
    RunSeconds(0.25);
  }
  EXPECT_EQ(Digits(last), "008");
  EXPECT_FLOAT_EQ(bar->currentHealth, 23);
  EXPECT_TRUE(bandLog.empty());  // 100 all along: still the top band it started in

  Miss();            // 19, accuracy 88.9: second band
  Miss();            // 15
  Opponent(10, 10);  // never below 10
  EXPECT_FLOAT_EQ(bar->currentHealth, 10);
  Miss();  // 6
  Miss();  // 2
  EXPECT_EQ(deaths, 0);
  Miss();  // 0: dies
  RunSeconds(0.25);
  Miss();  // 0 again, accuracy 57.1: first band
  EXPECT_EQ(bandLog, (std::vector<std::string>{"band1", "band0"}));
  EXPECT_FLOAT_EQ(bar->currentHealth, 0);
  EXPECT_EQ(deaths, 2);                 // every decrease ending at 0 raises it
  EXPECT_EQ(HealthTextAtDeath(), "2");  // a fatal decrease does not redraw

  last = Judge(RatingState::GOOD);  // combo starts over
  EXPECT_EQ(Digits(last), "001");
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(controller->notifiedFractions.back(), bar->HealthFraction());

  // Pop-ups overlap by at most four or five at this pace: the pool never
  // needed more copies than that, and every copy came back.
  const size_t copies = Pool().freeItems.size();
  EXPECT_LE(copies, 5u);
  EXPECT_GE(copies, 4u);
  EXPECT_TRUE(Pool().usedItems.empty());
  for (auto& copy : Pool().freeItems) EXPECT_FALSE(copy->GetComponent<TextScoreBonusEffect>()->container->activeSelf());

  // Steady state: another run at the same pace makes no new copy.
  for (int i = 0; i < 12; ++i) {
    Judge(RatingState::COOL);
    RunSeconds(0.25);
  }
  RunSeconds(1.1);
  EXPECT_EQ(Pool().freeItems.size(), copies);
}

}  // namespace
}  // namespace game
