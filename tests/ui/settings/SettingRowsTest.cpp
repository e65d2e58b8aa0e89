// The settings screen's tap-area row (low, medium, high and a custom height
// dragged on its own screen) moving a running play's tap line and notes,
// and the lane-hop sensitivity row.
#include <gtest/gtest.h>

#include "base/sceneflow/SceneFlowServices.h"
#include "base/settings/StoredSettings.h"
#include "core/play/ui/PlayBannerArea.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectGeometry.h"
#include "engine/ui/Text.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/settings/AdjustTapAreaPositionController.h"
#include "ui/settings/SettingController.h"

namespace game {
namespace {

// The tests press the settings rows and check three places: the label, the stored setting and,
// while a play runs, the play's tap line and note container. InitTapAreaRow has to fill the row
// before its buttons are used. The custom height comes from a second screen, whose controller
// hands the dragged height back through its settingController link, both on Apply and when it is
// simply closed. The play fixture is needed because one test moves a real running play.
class SettingRowsTest : public DemoPlayFixture {
 protected:
  // As a member it is built before SetUp and destroyed after TearDown, so its lifetime spans both
  // changes to translateContent.
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    DemoPlayFixture::SetUp();
    // The tilde marks text that went through translation. Named choices must carry it, while a
    // custom height such as 812 must be shown without it.
    SceneFlowServices::translateContent = [](const std::string& t) { return "~" + t; };
  }
  void TearDown() override {
    SceneFlowServices::translateContent = nullptr;
    DemoPlayFixture::TearDown();
  }
  // Only the two labels read by these tests are wired, and the tap-area row is not filled yet.
  SettingController* MakeScreen() {
    GameObject* go = Create("Settings");
    auto* s = go->AddComponent<SettingController>();
    s->txtTapAreaPositionSetting = Create("row", go->transform())->AddComponent<Text>();
    s->txtBouncewayPlayerSensitivity = Create("sens", go->transform())->AddComponent<Text>();
    return s;
  }
  std::string Row(SettingController* s) const { return s->txtTapAreaPositionSetting->text; }
  // Where the preview is drawn on the screen, not where its transform's fields say.
  static Vector2 Drawn(const AdjustTapAreaPositionController* adjust) {
    return RectGeometry::WorldRect(adjust->tapArea.get()).center();
  }
};

TEST_F(SettingRowsTest, TheRowCyclesItsChoicesAndACustomHeightJoinsThem) {
  SettingController* s = MakeScreen();
  s->InitTapAreaRow();
  EXPECT_EQ(Row(s), "~MEDIUM");
  std::vector<std::string> seen;
  // Three presses return to the start, which shows that the custom choice is not offered as long
  // as no height exists.
  for (int i = 0; i < 3; ++i) {
    s->OnAddTapAreaPosition();
    seen.push_back(Row(s));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"~HIGH", "~LOW", "~MEDIUM"}));
  s->OnUpdateCustomTapAreaPosition(812);
  EXPECT_EQ(Row(s), "812");
  // The custom height becomes the fourth choice, index 3, and is selected at once. From there plus
  // wraps to index 0, low, and minus wraps back to 3.
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), 3);
  s->OnAddTapAreaPosition();
  EXPECT_EQ(Row(s), "~LOW");
  s->OnMinusTapAreaPosition();
  EXPECT_EQ(Row(s), "812");
  s->OnUpdateCustomTapAreaPosition(640);
  EXPECT_EQ(s->tapAreaPositionOptions.size(), 4u) << "a second height replaces the first";
  EXPECT_EQ(Row(s), "640");

  // A stored choice outside 0 to 3 reads as the default; a custom choice without a height falls back.
  Settings::SetInt("tap_area_position", 7);
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), GameConfig::TAP_AREA_POS_SETTING);
  Settings::SetInt("tap_area_position", 3);
  Settings::DeleteKey("custom_tap_area_position2");
  // A new screen is needed, because the first one still holds 640 as its fourth choice.
  SettingController* fresh = MakeScreen();
  fresh->InitTapAreaRow();
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), GameConfig::TAP_AREA_POS_SETTING);
  EXPECT_EQ(Row(fresh), "~MEDIUM");
}

TEST_F(SettingRowsTest, ChangingTheRowMovesARunningPlaysTapLineAndItsNotes) {
  LoadGameScene();
  // Waits up to 1800 frames until the play runs and more than two notes exist, so that there are
  // notes to move.
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying() && gc->Boxes().generatedNoteCount > 2; }, 60 * 30));
  RunFrames(60);
  SettingController* s = MakeScreen();
  s->InitTapAreaRow();  // the first fill moves no notes
  const float container = gc->Wiring().boxsContainer->position().y;
  s->OnAddTapAreaPosition();  // medium -2.9 to high -2.0
  // The container moves by the difference of the two lines, -2.0 - (-2.9) = 0.9. It is checked
  // before another frame runs, so the notes must jump at once while the line is still to be
  // tweened.
  EXPECT_NEAR(gc->Wiring().boxsContainer->position().y - container, 0.9f, 1e-3f);
  RunSeconds(0.6);
  EXPECT_NEAR(gc->TapArea()->position().y, GameConfig::LINE_POS_Y_HIGH, 1e-3f) << "tweened over 0.5 s";

  // Two players: the store changes, the play's line and notes stay.
  gc->isTwoDrummelMode = true;
  const float line = gc->TapArea()->position().y;
  const float boxes = gc->Wiring().boxsContainer->position().y;
  s->OnAddTapAreaPosition();
  // High is index 2 and no custom height exists, so the press wraps to 0.
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), 0);
  EXPECT_FLOAT_EQ(gc->Wiring().boxsContainer->position().y, boxes);
  // Waits longer than the 0.5 s tween, so a line that had wrongly started to move would be seen.
  RunSeconds(0.6);
  EXPECT_FLOAT_EQ(gc->TapArea()->position().y, line);
}

TEST_F(SettingRowsTest, TheCustomScreenDragsWithinItsBandAndStoresWholePixels) {
  Screen::SetResolution(1080, 2400);
  SettingController* s = MakeScreen();
  s->InitTapAreaRow();
  GameObject* screen = Create("AdjustScreen");
  auto* adjust = screen->AddComponent<AdjustTapAreaPositionController>();
  adjust->settingController = s;
  adjust->tapArea = static_cast<RectTransform*>(GameObject::CreateUI("preview", screen->transform())->transform());
  // The link to the settings screen and the preview must both be set before Show, which places the
  // preview.
  adjust->Show();
  RunFrame();
  EXPECT_EQ(adjust->basePosition, Vector3(540, 300, 0));
  // Touches at the given height and lets go. Press and release get a frame each, so that the
  // screen can react to both before the preview is measured.
  auto drag = [&](float y) {
    Input::Inject(InputEvent::TouchDown(0, Vector2(540, y)));
    RunFrame();
    Input::Inject(InputEvent::TouchUp(0, Vector2(540, y)));
    RunFrame();
    return Drawn(adjust).y;
  };
  // No banner: 125 to 1050; outside it stays.
  EXPECT_FLOAT_EQ(drag(125), 125);
  EXPECT_FLOAT_EQ(drag(1050), 1050);
  EXPECT_FLOAT_EQ(drag(1051), 1050);
  // A touch outside the band is ignored, not clamped: 124 leaves the preview at 1050 instead of
  // pulling it to the lower bound of 125.
  EXPECT_FLOAT_EQ(drag(124), 1050);
  EXPECT_FLOAT_EQ(drag(412.7f), 412.7f);
  adjust->OnClickApply();
  // The fraction is cut off, as rounding 412.7 would give 413.
  EXPECT_FLOAT_EQ(StoredSettings::CustomTapAreaPosition(), 412);
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), 3);
  EXPECT_EQ(Row(s), "412");
  EXPECT_FALSE(screen->activeSelf());

  // A 150 px banner raises the lower bound to 275, and its removal drops it again.
  class Banner : public IBannerArea {
   public:
    float h = 150;
    bool on = true;
    float HeightPixels() const override { return h; }
    bool IsShown() const override { return on; }
  } banner;
  PlayBannerArea::Installed() = &banner;
  screen->SetActive(true);
  adjust->Show();
  // Recomputes the band after the banner has changed: 125 + 150 = 275. A touch at 200, which the
  // band without a banner would accept, is then ignored.
  adjust->UpdateBannerHeight();
  EXPECT_FLOAT_EQ(Drawn(adjust).y, 412) << "from the stored height";
  EXPECT_FLOAT_EQ(drag(200), 412);
  EXPECT_FLOAT_EQ(drag(275), 275);
  banner.on = false;
  adjust->UpdateBannerHeight();
  EXPECT_FLOAT_EQ(drag(125), 125);
  // The banner is a local object, so the installed pointer has to be cleared before this function
  // returns.
  PlayBannerArea::Installed() = nullptr;
}

TEST_F(SettingRowsTest, TheCustomScreenIsMadeOnceAndClosingItStoresItsHeight) {
  // Must come before the screen is first asked for, since the settings screen makes it from this
  // template.
  AdjustTapAreaPositionController::RegisterTemplate();
  SettingController* s = MakeScreen();
  s->InitTapAreaRow();
  s->OnShowCustomTapAreaPositionScreen();
  ASSERT_TRUE(s->adjustTapAreaScreen);
  GameObject* first = s->adjustTapAreaScreen.get();
  auto* adjust = first->GetComponent<AdjustTapAreaPositionController>();
  ASSERT_NE(adjust, nullptr);
  EXPECT_EQ(adjust->settingController.get(), s);
  EXPECT_FLOAT_EQ(adjust->basePosition.y, 300) << "no custom height stored yet";
  RunFrame();
  const Vector2 drawn = Drawn(adjust);
  const int centre = Screen::width() / 2;
  EXPECT_FLOAT_EQ(drawn.x, static_cast<float>(centre)) << "drawn centred on its canvas";
  EXPECT_FLOAT_EQ(drawn.y, 300);
  RunFrame();
  // Hiding the screen is enough to store the height. Even the untouched default of 300 becomes the
  // custom height and the selected choice.
  first->SetActive(false);  // closed without Apply
  EXPECT_FLOAT_EQ(StoredSettings::CustomTapAreaPosition(), 300);
  EXPECT_EQ(StoredSettings::TapAreaPositionSetting(), 3);
  EXPECT_EQ(Row(s), "300");
  s->OnShowCustomTapAreaPositionScreen();
  EXPECT_EQ(s->adjustTapAreaScreen.get(), first) << "shown again, not made again";
  EXPECT_TRUE(first->activeSelf());
}

TEST_F(SettingRowsTest, SensitivityStepsByATenthWithinItsBounds) {
  SettingController* s = MakeScreen();
  // The result is held between 0.5 and 10 and kept to one decimal: 9.95 + 0.1 stops at 10, and
  // 0.62 - 0.1 = 0.52 becomes 0.5.
  struct Case {
    float stored;
    bool up;
    float expected;
    const char* label;
  };
  const Case cases[] = {
      {2.7f, true, 2.8f, "2.8"}, {9.95f, true, 10, "10"}, {0.5f, false, 0.5f, "0.5"}, {0.62f, false, 0.5f, "0.5"}};
  for (const Case& c : cases) {
    StoredSettings::SetPlayerSensitivity(c.stored);
    c.up ? s->OnAddBouncewayePlayerSensitivity() : s->OnMinusBouncewayPlayerSensitivity();
    EXPECT_FLOAT_EQ(StoredSettings::PlayerSensitivity(), c.expected) << c.stored;
    EXPECT_EQ(s->txtBouncewayPlayerSensitivity->text, c.label);
  }
  Settings::DeleteKey("player_sensitivity");
  EXPECT_FLOAT_EQ(StoredSettings::PlayerSensitivity(), 2.7f);
}

}  // namespace
}  // namespace game
