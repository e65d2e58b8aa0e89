#include "ui/dialogs/CommonPopup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "misc/ads/BannerArea.h"

namespace game {
namespace {

// The popup as the game makes it: from its registered template, on first use.
class CommonPopupTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCommonPopupTemplate();
    popup = CommonPopup::ins();
    ASSERT_NE(popup, nullptr);
    RunFrame();
  }
  std::vector<bool> ButtonsShown() const {
    std::vector<bool> shown;
    for (const auto& b : popup->buttons) shown.push_back(b->gameObject()->activeSelf());
    return shown;
  }
  CommonPopup* popup = nullptr;
};

TEST_F(CommonPopupTest, ShowsZeroToFourButtonsEachRunningItsOwnActionWhileTheBoxStays) {
  std::vector<std::string> ran;
  auto action = [&](const std::string& name) { return [&ran, name] { ran.push_back(name); }; };
  const std::vector<bool> none{false, false, false, false};
  for (size_t n = 0; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ran.clear();
    const std::vector<std::string> labels{"One", "Two", "Three", "Four"};
    switch (n) {
      case 0: popup->Show("Title", "Message", CommonPopup::Buttons{}); break;
      case 1: popup->Show("Title", "Message", "One", action("One")); break;
      case 2: popup->Show("Title", "Message", "One", action("One"), "Two", action("Two")); break;
      case 3:
        popup->Show("Title", "Message", "One", action("One"), "Two", action("Two"), "Three", action("Three"));
        break;
      default:
        popup->Show("Title", "Message", "One", action("One"), "Two", action("Two"), "Three", action("Three"), "Four",
                    action("Four"));
    }
    EXPECT_TRUE(popup->isShown());
    std::vector<bool> expected = none;
    for (size_t i = 0; i < n; ++i) expected[i] = true;
    EXPECT_EQ(ButtonsShown(), expected);
    for (size_t i = 0; i < n; ++i) {
      EXPECT_EQ(popup->buttonTexts[i]->text, labels[i]);
      ASSERT_TRUE(popup->buttons[i]->Press());
    }
    EXPECT_EQ(ran, std::vector<std::string>(labels.begin(), labels.begin() + static_cast<long>(n)));
    EXPECT_TRUE(popup->isShown()) << "a press never closes the popup";
  }
  // The four-button show's third action is still held, though out of reach.
  popup->OnClickButton3();
  EXPECT_EQ(ran.back(), "Three");
}

TEST_F(CommonPopupTest, TheBoxKeepsClearOfTheBannerAndItsDimStillTakesTheBannersStrip) {
  engine::Screen::SetResolution(1125, 1920);
  RunFrame();  // the canvas follows the screen: 1125 units wide at the designed height
  popup->Show("", "No banner");
  EXPECT_EQ(popup->BottomInset(), 10);
  // The published ratio, whatever the window's own width: 0.1 on 1125 units is 122.5, kept whole.
  BannerArea::HeightDevideWidth() = 0.1f;
  popup->Show("", "Banner");
  EXPECT_EQ(popup->BottomInset(), 122);
  // A tap low in the banner's strip, and one just above the box's edge, land on the dim.
  for (const float y : {2.0f, 60.0f, 121.0f, 130.0f}) {
    const std::vector<engine::GameObject*> hit = engine::EventSystem::RaycastAll({300, y});
    ASSERT_FALSE(hit.empty()) << y;
    EXPECT_EQ(hit.front(), popup->buttonClose->gameObject()) << y;
  }
  BannerArea::HeightDevideWidth() = 0.4f;
  EXPECT_EQ(popup->BottomInset(), 122) << "only a show moves the box";
  popup->Show("", "Taller banner");
  EXPECT_EQ(popup->BottomInset(), 460);
  EXPECT_EQ(engine::EventSystem::RaycastAll({300, 2}).front(), popup->buttonClose->gameObject());
}

TEST_F(CommonPopupTest, ATouchOutsideClosesOnlyWhenAllowedAndTheInstanceOutlivesScenes) {
  popup->Show("", "Closable");
  ASSERT_TRUE(popup->buttonClose->Press());
  EXPECT_FALSE(popup->isShown());
  popup->Show("", "Stays", "OK", nullptr, false);
  ASSERT_TRUE(popup->buttonClose->Press());
  EXPECT_TRUE(popup->isShown());
  ASSERT_TRUE(popup->buttons[0]->Press()) << "an empty action does nothing";
  EXPECT_TRUE(popup->isShown());

  engine::SceneManager::Register("CommonPopupNextScene", [] { engine::GameObject::Create("Empty"); });
  engine::SceneManager::LoadSceneNow("CommonPopupNextScene");
  RunFrame();
  EXPECT_EQ(CommonPopup::ins(), popup);
  EXPECT_TRUE(popup->isShown()) << "shown as it was left";
}

}  // namespace
}  // namespace game
