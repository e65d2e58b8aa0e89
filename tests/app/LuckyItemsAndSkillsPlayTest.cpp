// A play of the demo song with the hero's skills and the lucky items, as
// the shipped scene wires them: stars caught on the press line, the skill
// bar's buttons tapped, and the result's coin panel boosted.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/HeadlessPlay.h"
#include "app/UiRoute.h"
#include "app/tools/TouchTimeline.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/BoostState.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "progression/rewards/CoinAnimationController.h"
#include "progression/rewards/CoinRewardInfo.h"
#include "progression/rewards/LuckyItemManager.h"
#include "progression/rewards/LuckyStarItem.h"
#include "progression/rewards/LuckyStarItemController.h"
#include "progression/rewards/SkillContainerController.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/toolkit/SceneController.h"

namespace app {
namespace {

// Rewarded advertisements that are watched to the end, answering twice.
class WatchedTwiceAds : public game::test::SceneAdsDouble {
 public:
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override { cb(false); }
  void ShowRewardedAd(std::function<void()> onReward, std::function<void()>, std::function<void()>, bool) override {
    ++requests;
    onReward();
    onReward();
  }
  int requests = 0;
};

class LuckyItemsAndSkillsPlayTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void Tap(HeadlessPlay& play, engine::Vector2 at) {
    engine::Input::Inject(engine::InputEvent::TouchDown(3, at));
    play.Step();
    engine::Input::Inject(engine::InputEvent::TouchUp(3, at));
    play.Step();
  }
  void TapObject(HeadlessPlay& play, engine::GameObject* go) {
    auto at = UiRoute::ScreenCentre(go);
    ASSERT_TRUE(at);
    Tap(play, *at);
  }
  // The first item of the type standing on the field, stepping until one does.
  game::LuckyItem* OnField(HeadlessPlay& play, game::LuckyItemType type, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (game::LuckyItemManager* m = game::LuckyItemManager::ins.get())
        if (game::LuckyItemController* c = m->GetListLuckyItemsByType(type))
          for (const auto& item : c->luckyItems)
            if (item && item->isStarted) return item.get();
      play.Step();
    }
    return nullptr;
  }
  // Runs the play to its first playing frame; its controller, none when it did not get there.
  static game::GameController* RunToPlaying(HeadlessPlay& play) {
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    for (int i = 0; i < 60 * 60 && !play.firstPlayingFrame(); ++i) play.Step();
    return game::RunningPlay::Controller();
  }
  // A falling star is caught by a tap on the press line as it passes; the boost's icon where it stands.
  void Catch(HeadlessPlay& play, game::GameController& gc, game::LuckyItem& item) {
    if (dynamic_cast<game::LuckyStarItem*>(&item))
      for (int i = 0; i < 600 && item.isStarted && item.transform()->position().y > gc.tTapAreaPosition.y + 0.5f; ++i)
        play.Step();
    const engine::Vector3 at = gc.Wiring().mainCamera->WorldToScreenPoint(item.transform()->position());
    Tap(play, engine::Vector2(at.x, at.y));
  }
};

TEST_F(LuckyItemsAndSkillsPlayTest, StarsCaughtOnTheLineSkillsTappedAndTheCoinsBoosted) {
  game::GameConfig::ENABLE_CHARACTER_SKILL = 1;
  engine::Settings::SetString("InUseCharacter", "hero");      // the player chose the demo hero
  game::BoostState::Flag(game::BoostType::LuckyStar) = true;  // chosen before the play
  auto ads = std::make_shared<WatchedTwiceAds>();
  game::SceneFlowServices::ads = ads;
  // The first notes go by untouched: the lost health brings the stars.
  RunOptions options;
  options.inputFile = dataDir() + "/late-start.txt";
  content::TouchTimelineOptions touches;
  touches.minHold = 0.06;
  touches.fromMs = 10800;
  const auto chart = engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/Level/neon-stride.json");
  std::ofstream(options.inputFile) << content::TouchTimelineFor(chart.value_or(""), touches);
  HeadlessPlay play(options);
  game::GameController* gc = RunToPlaying(play);
  ASSERT_NE(gc, nullptr);
  game::HealthBar* bar = gc->Health().healthBarWidget.get();
  ASSERT_NE(bar, nullptr);

  // The boost's icon comes with the music; a miss brings the lucky star.
  game::LuckyItem* boost = OnField(play, game::LuckyItemType::LuckyStarItemBoost, 60 * 6);
  ASSERT_NE(boost, nullptr);
  EXPECT_FALSE(game::BoostState::Flag(game::BoostType::LuckyStar)) << "once per chosen boost";
  {
    // Its icon stands over the health number at the bar's end, on the screen, not on the number.
    auto* number = dynamic_cast<engine::RectTransform*>(bar->txtHealth->transform());
    const engine::Rect box = engine::RectGeometry::WorldRect(number);
    const engine::Canvas* root = number->gameObject()->GetComponentInParent<engine::Canvas>(true)->rootCanvas();
    const engine::Camera* ui =
        root->renderMode == engine::RenderMode::ScreenSpaceOverlay ? nullptr : root->worldCamera.get();
    const engine::Vector2 numberTop =
        engine::RectTransformUtility::WorldToScreenPoint(ui, engine::Vector3(box.center().x, box.yMax(), 0));
    const engine::Vector3 icon = gc->Wiring().mainCamera->WorldToScreenPoint(boost->transform()->position());
    EXPECT_GT(icon.y, numberTop.y + 20) << "clear of the number";
    EXPECT_NEAR(icon.x, numberTop.x, 30);
    EXPECT_LT(icon.x, static_cast<float>(engine::Screen::width()));
  }
  auto* starController = dynamic_cast<game::LuckyStarItemController*>(
      game::LuckyItemManager::ins->GetListLuckyItemsByType(game::LuckyItemType::LuckyStar));
  ASSERT_NE(starController, nullptr);
  // The shipped chances: 40 % above half the health, 50 % above a fifth, 80 % at or below.
  auto chanceAt = [](float health) { return health * 100 > 50.001f ? 40 : health * 100 > 20.001f ? 50 : 80; };
  EXPECT_EQ(starController->GetProbabilityActive(), chanceAt(bar->HealthFraction()));
  game::LuckyItem* star = OnField(play, game::LuckyItemType::LuckyStar, 60 * 10);
  ASSERT_NE(star, nullptr);
  const float share = bar->HealthFraction();
  EXPECT_LT(share, 1.0f) << "a miss brought it";
  EXPECT_EQ(starController->GetProbabilityActive(), chanceAt(share)) << "the real bar's health share picks the chance";
  Catch(play, *gc, *star);
  ASSERT_TRUE(star->IsActivating());
  auto* caught = dynamic_cast<game::LuckyStarItem*>(star);
  ASSERT_NE(caught, nullptr);
  ASSERT_TRUE(caught->activateSoundEff.get()) << "the field gave the star its catch sound";
  EXPECT_TRUE(caught->activateSoundEff->isPlaying()) << "a catch sounds";
  // The boost's icon waited beside the bar all the while; a tap on it turns it on.
  EXPECT_TRUE(boost->isStarted);
  Catch(play, *gc, *boost);
  ASSERT_TRUE(boost->IsActivating());
  EXPECT_FLOAT_EQ(game::LuckyItemManager::ins->GetScoreBoost(), 2.5f);
  const int before = gc->tally.score;
  gc->AddScore(3);
  EXPECT_EQ(gc->tally.score - before, 7) << "3 points at 0.5 + 1.0";

  // The hero's active skills stand in the bar: healing, then auto play.
  auto* skills = dynamic_cast<game::SkillContainerController*>(gc->Wiring().skillContainer);
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->Items().size(), 2u);
  bar->SetMaxHealth(100);
  bar->SetPlayerHealth(80);
  bar->ChangeHealthIncreaseRatio(1);
  TapObject(play, skills->Items()[0]->gameObject());
  EXPECT_FLOAT_EQ(bar->currentHealth, 100) << "50 % of 100 from 80 stops at the top";

  game::SkillItemController* autoPlay = skills->Items()[1];
  TapObject(play, autoPlay->gameObject());
  EXPECT_TRUE(game::GameController::AutoPlayTriggered());
  EXPECT_TRUE(autoPlay->countDown->gameObject()->activeSelf());
  EXPECT_TRUE(autoPlay->countDown->text == "10" || autoPlay->countDown->text == "9") << autoPlay->countDown->text;
  for (int i = 0; i < 60 * 11 && game::GameController::AutoPlayTriggered(); ++i) play.Step();
  EXPECT_FALSE(game::GameController::AutoPlayTriggered()) << "the effect ends after 10 s";
  EXPECT_GT(autoPlay->imgRefill->fillAmount(), 0.9f);
  for (int i = 0; i < 60 * 21 && autoPlay->isInUse; ++i) play.Step();
  EXPECT_FALSE(autoPlay->isInUse) << "ready again 20 s later";

  // The result: the hero's coin bonus doubles the song's 5 coins; boosted at the middle.
  const int balanceBefore = game::PlayerDataStore::GetPlayerCoin();
  ASSERT_TRUE(play.RunToResult());
  auto panels = engine::Object::FindObjectsOfType<game::CoinRewardInfo>();
  ASSERT_EQ(panels.size(), 1u);
  game::CoinRewardInfo* panel = panels[0];
  EXPECT_EQ(panel->coinText->text, "10");
  EXPECT_EQ(panel->coinTimes, 2);
  auto* fly = panel->GetComponent<game::CoinAnimationController>();
  for (int i = 0; i < 120; ++i) play.Step();
  EXPECT_EQ(fly->coinsStarted, 10);
  const int balance = game::PlayerDataStore::GetPlayerCoin();
  EXPECT_GE(balance, balanceBefore);
  // The slider stands at the middle as the player presses.
  engine::Tweens::Kill(panel->boostCoinSlider.get());
  panel->boostCoinSlider->set_value(0.5f);
  panel->OnBoostSliderUpdate();
  // The achievements' reward popup may stand over the panel: the button is pressed.
  auto* boostButton = panel->boostCoinButton->GetComponent<engine::Button>();
  EXPECT_TRUE(boostButton->Press());
  EXPECT_FALSE(panel->boostCoinButton->activeSelf()) << "no second boost";
  boostButton->Press();
  EXPECT_EQ(ads->requests, 1);
  EXPECT_EQ(game::PlayerDataStore::GetPlayerCoin(), balance + 40);
  EXPECT_EQ(panel->coinText->text, "50");
  for (int i = 0; i < 60 * 6; ++i) play.Step();
  EXPECT_EQ(fly->coinsStarted, 50) << "10, then the boost's 40";
}

TEST_F(LuckyItemsAndSkillsPlayTest, LeavingThePlayDuringAutoPlayEndsIt) {
  game::GameConfig::ENABLE_CHARACTER_SKILL = 1;
  engine::Settings::SetString("InUseCharacter", "hero");
  RunOptions options;
  options.inputFile = dataDir() + "/no-touches.txt";
  std::ofstream(options.inputFile) << "";
  HeadlessPlay play(options);
  game::GameController* gc = RunToPlaying(play);
  ASSERT_NE(gc, nullptr);
  auto* skills = dynamic_cast<game::SkillContainerController*>(gc->Wiring().skillContainer);
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->Items().size(), 2u);
  TapObject(play, skills->Items()[1]->gameObject());
  ASSERT_TRUE(game::GameController::AutoPlayTriggered());
  ASSERT_TRUE(game::GameConfig::AUTO_PLAY);
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(game::SceneController::SCENE_HOME));
  play.Step();
  EXPECT_FALSE(game::GameController::AutoPlayTriggered());
  EXPECT_FALSE(game::GameConfig::AUTO_PLAY) << "the next play starts without it";
}

}  // namespace
}  // namespace app
