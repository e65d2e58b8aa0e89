// The demo song's stage extras through the real game scene: lyric lines
// typed on the stage's label in the stored language, and a health bar the
// player chose in place of the display's own.
#include <gtest/gtest.h>

#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/SelectedCustomResources.h"
#include "content/resources/SelectionStore.h"
#include "core/play/scene/BuiltInHealthBars.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/play/ui/GameUI.h"
#include "core/stage/MapData.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {
namespace {

class StageExtrasTest : public DemoPlayFixture {
 protected:
  void TearDown() override {
    CustomObjectCacheManager::Instance().Clear();
    DemoPlayFixture::TearDown();
  }
  // A new controller reads as loaded until its load begins on the first frame.
  bool RunUntilLoaded() {
    return RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10);
  }
  Text* LyricLabel() {
    Transform* label = gc->StageMap() ? gc->StageMap()->transform()->Find("InGameShowText") : nullptr;
    TextAnimation* typing = label ? label->gameObject()->GetComponent<TextAnimation>() : nullptr;
    return typing ? typing->textUI.get() : nullptr;
  }
};

TEST_F(StageExtrasTest, LyricLinesTypeOnTheStageInTheStoredLanguage) {
  struct Case {
    const char* name;
    int language;  // -1: nothing stored
    int languageEnable;
    std::string line;
  };
  const Case cases[] = {
      {"default language (en)", -1, 1, "Step into the light!"},
      {"stored de", 0, 1, "Tritt ins Licht!"},
      {"stored es", 2, 1, "¡Entra en la luz!"},
      {"beyond the list", 7, 1, "Step into the light!"},
      {"languages switched off", 0, 0, "Step into the light!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::DeleteKey("CurrentLanguage");
    if (c.language >= 0) Settings::SetInt("CurrentLanguage", c.language);
    GameConfig::SETTING_LANGUAGE_ENABLE = c.languageEnable;
    GameConfig::AUTO_PLAY = true;
    LoadGameScene();
    ASSERT_TRUE(RunUntilLoaded());
    Text* label = LyricLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "");
    // The first line comes two bars in; it is typed, then stays two seconds.
    ASSERT_TRUE(RunUntil([&] { return !label->text.empty(); }, 60 * 20));
    EXPECT_LT(label->text.size(), c.line.size());
    ASSERT_TRUE(RunUntil([&] { return label->text == c.line; }, 60 * 2));
    RunSeconds(1.5);
    EXPECT_EQ(label->text, c.line);
    ASSERT_TRUE(RunUntil([&] { return label->text.empty(); }, 60));
  }
}

TEST_F(StageExtrasTest, AChosenHealthBarTakesOverTheDisplaysBar) {
  struct Case {
    const char* name;
    std::string chosen;
    std::string cached;  // a bar the custom object cache holds already
    int enable;
    std::string expected;  // the bar in use; empty: the display's own
  };
  const std::string items = SelectedHealthBarResource::kBuiltInItems;
  const Case cases[] = {
      {"nothing chosen", "default-health-bar", "", 1, ""},
      {"a shipped bar", "stripe-health-bar", "", 1, items + "stripe-health-bar(Clone)"},
      {"the cache first", "stripe-health-bar", "moss-health-bar", 1, items + "moss-health-bar(Clone)"},
      {"an unknown id", "no-such-bar", "", 1, ""},
      {"an unsafe id", "../stripe-health-bar", "", 1, ""},
      {"custom bars switched off", "stripe-health-bar", "", 0, ""},
  };
  ASSERT_EQ(BuiltInHealthBars::Ids(), (std::vector<std::string>{"stripe-health-bar", "moss-health-bar"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SelectionStore::Get().SetValue("healthbar-InUseCharacter", c.chosen);
    CustomObjectCacheManager::Instance().Clear();
    if (!c.cached.empty()) CustomObjectCacheManager::Instance().healthBar = Templates::Get(items + c.cached);
    GameConfig::CUSTOM_HEALTH_BAR_ENABLE = c.enable;
    LoadGameScene();
    ASSERT_TRUE(RunUntilLoaded());
    HealthBar* bar = gc->Health().healthBarWidget.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->name, c.expected.empty() ? "HealthBar" : c.expected);
    // One bar on the display, and it is the one the play starts with.
    EXPECT_EQ(Object::FindObjectsOfType<HealthBar>(true).size(), 1u);
    GameUI* ui = Object::FindObjectOfType<GameUI>();
    ASSERT_NE(ui, nullptr);
    int listed = 0;
    for (const Ref<GameObject>& go : ui->listStartGame) listed += go.get() == bar->gameObject();
    EXPECT_EQ(listed, 1);
    if (c.expected.empty()) continue;
    // The chosen bar keeps the play's health: misses drain it to the loss.
    // In the display's bar's place, on the dock that rises with the banner.
    Transform* dock = bar->gameObject()->transform()->parent();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->gameObject()->name, kHealthBarDockName);
    EXPECT_EQ(dock->parent(), ui->transform()->parent());
    ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
    const float full = bar->currentHealth;
    ASSERT_TRUE(RunUntil([&] { return bar->currentHealth < full; }, 60 * 30));
    ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::GAME_OVER; }, 60 * 90));
    EXPECT_LE(bar->currentHealth, 0.0f);
  }
}

}  // namespace
}  // namespace game
