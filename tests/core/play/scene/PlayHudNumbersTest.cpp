// The play display's numbers and fitting in the game scene itself: the
// combo in digit pictures and the counted score follow an auto play of the
// demo song, the score counted as the score line reads it (with a story
// week's earlier songs), the combo counter follows its remote switch and the modes, and
// the display sits in the canvas's safe area.
#include "core/play/scene/PlayHudNumbers.h"

#include <gtest/gtest.h>

#include "core/play/ui/GameUI.h"
#include "engine/input/Screen.h"
#include "engine/settings/Settings.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "progression/economy/TextUtils.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/CanvasFitting.h"
#include "ui/toolkit/NumberDisplays.h"

namespace game {
namespace {

class PlayHudNumbersTest : public DemoPlayFixture {
 protected:
  void SetUp() override {
    DemoPlayFixture::SetUp();
    auto fake = std::make_unique<platform::FakeRemoteConfigService>();
    remote = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    remote->ready = true;
  }
  PlayHudNumbers* Numbers() { return gc->Wiring().hudContainer->GetComponent<PlayHudNumbers>(); }
  GameObject* Combo() { return Numbers()->comboDigits->gameObject(); }
  // The digits the combo slots show.
  std::string ComboShown() {
    std::string out;
    const auto& digits = PlayHudNumbers::DigitSprites();
    for (const auto& slot : Numbers()->comboDigits->numberImages) {
      if (!slot->gameObject()->activeSelf()) continue;
      for (size_t d = 0; d < digits.size(); ++d)
        if (slot->sprite == digits[d]) out += static_cast<char>('0' + d);
    }
    return out;
  }
  platform::FakeRemoteConfigService* remote = nullptr;
};

TEST_F(PlayHudNumbersTest, ComboDigitsAndTheCountedScoreFollowAnAutoPlay) {
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  ASSERT_TRUE(Numbers());
  ASSERT_TRUE(RunUntil([&] { return gc->tally.combo >= 12; }, 60 * 40));
  RunFrame();
  EXPECT_TRUE(Combo()->activeInHierarchy());
  EXPECT_EQ(ComboShown(), std::to_string(gc->tally.combo));
  // The score counts up to each new value within its count time.
  ASSERT_TRUE(RunUntil([&] { return !Numbers()->scoreCount->isRunning; }, 60));
  EXPECT_EQ(Numbers()->scoreCount->text->text, TextUtils::FormatThousands(gc->tally.score));
  EXPECT_GT(gc->tally.score, 0);
}

TEST_F(PlayHudNumbersTest, TheCountedScoreReadsTheRunAsTheScoreLineDoes) {
  // A story week's second song: the first one left 1200 in the run.
  level->StartGame(GameMode::StoryMode, "neon-stride", false);
  level->currentScore = 1200;
  GameConfig::AUTO_PLAY = true;
  LoadGameScene();
  RunFrames(2);
  // The run's score stands there from the start, not counted up from 0.
  EXPECT_EQ(Numbers()->scoreCount->text->text, TextUtils::FormatThousands(1200));
  ASSERT_TRUE(RunUntil([&] { return gc->tally.score > 0; }, 60 * 40));
  ASSERT_TRUE(RunUntil([&] { return !Numbers()->scoreCount->isRunning; }, 60));
  const std::string shown = TextUtils::FormatThousands(1200 + gc->tally.score);
  EXPECT_EQ(Numbers()->scoreCount->text->text, shown);
  // The same figure as the score line under the lanes.
  GameUI* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_TRUE(ui && ui->textInfo);
  EXPECT_NE(ui->textInfo->text.find("Score:" + shown + " "), std::string::npos) << ui->textInfo->text;
}

TEST_F(PlayHudNumbersTest, TheComboCounterFollowsItsRemoteSwitchAndTheModes) {
  // The last run stored 0; this run's configuration, once ready, says 1.
  engine::Settings::SetString("RemoteConfig/CCOMBOTE", "0");
  remote->ready = false;
  remote->values["CCOMBOTE"] = "1";
  RemoteConfig::EnsureInstance();
  LoadGameScene();
  RunFrames(2);
  EXPECT_FALSE(Combo()->activeSelf());
  remote->Complete(true);  // the configuration's load shows it
  RunFrame();
  EXPECT_TRUE(Combo()->activeSelf());

  // A mode that counts its own way leaves the counter hidden.
  remote->values.clear();
  level->gameMode = GameMode::BouncewayFreePlay;
  LoadGameScene();
  RunFrames(2);
  EXPECT_FALSE(Combo()->activeSelf());
}

TEST_F(PlayHudNumbersTest, TheDisplaySitsInTheSafeArea) {
  Screen::SetResolution(1080, 2400);
  Screen::set_safeArea(Rect(0, 80, 1080, 2200));
  LoadGameScene();
  RunFrames(2);
  Transform* area = gc->Wiring().hudContainer->transform();
  while (area && area->gameObject()->name != "SafeArea") area = area->parent();
  ASSERT_TRUE(area);
  ASSERT_TRUE(area->parent()->GetComponent<CanvasHelper>());
  auto* rect = static_cast<RectTransform*>(area);
  EXPECT_NEAR(rect->anchorMin.y, 0.0333f, 1e-4);
  EXPECT_NEAR(rect->anchorMax.y, 0.95f, 1e-4);
  // The canvas's scaler fits the width of a screen taller than its reference.
  EXPECT_EQ(area->parent()->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0);
}

}  // namespace
}  // namespace game
