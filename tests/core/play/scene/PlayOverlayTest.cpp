// The play screen's FPS overlay: built with the scene, refreshed on the
// frame clock, and switched by the display settings when they close.
#include <gtest/gtest.h>

#include "core/play/ui/GameUI.h"
#include "engine/objects/Instantiate.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/FpsCounter.h"

namespace game {
namespace {

class PlayOverlayTest : public DemoPlayFixture {
 protected:
  void TearDown() override {
    Settings::DeleteKey("is_show_fps");
    Settings::DeleteKey("is_show_hud");
    DemoPlayFixture::TearDown();
  }
};

TEST_F(PlayOverlayTest, TheFrameRateShowsAndTheSettingsSwitchIt) {
  SetFrameStep(0.021);
  LoadGameScene();
  RunSeconds(1.1);
  FpsCounter* fps = FpsCounter::ins.get();
  ASSERT_NE(fps, nullptr);
  Text* label = fps->_fpsText.get();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());
  EXPECT_EQ(label->text, "v5.4.3 FPS: 47");

  GameUI* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_NE(ui, nullptr);
  struct Case {
    int fps, hud;
    bool shown;
  };
  for (const Case c : {Case{0, 1, false}, Case{1, 1, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(c.fps * 10 + c.hud);
    Settings::SetInt("is_show_fps", c.fps);
    Settings::SetInt("is_show_hud", c.hud);
    ui->ApplySetting();
    EXPECT_EQ(fps->isShowing, c.shown);
    EXPECT_EQ(label->gameObject()->activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace game
