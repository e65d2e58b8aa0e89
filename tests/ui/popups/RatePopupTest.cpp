// The rating prompt as its template builds it: one roll in three shows it
// (the same for the same history), its pages lead to the store or away,
// once the player went to the store it never comes back, and it keeps out
// of the way of achievement cards.
#include "ui/popups/RatePopup.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play/scene/PanelLooks.h"
#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/render/Canvas.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/achievements/AchievementReader.h"

namespace game {
namespace {

class RatePopupTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RatePopup::RegisterTemplate();
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
  }
  static RatePopup* Prompt() { return RatePopup::Current(); }
  bool Shown() {
    RatePopup* p = Prompt();
    return p && p->gameObject()->activeSelf() && p->isShow();
  }
  // Offers until it shows (at most `tries`); the offers made.
  int OfferUntilShown(int tries) {
    for (int i = 1; i <= tries; ++i) {
      RatePopup::Offer();
      RunFrames(1);
      if (Shown()) return i;
    }
    return 0;
  }
  std::string Caption(const Ref<engine::Button>& b) { return b->GetComponentInChildren<engine::Text>()->text; }
  // Two achievement cards put up over the screen.
  static void Announce() {
    AchievementNotificationController* panel = AchievementOverlay::Ensure()->achievementNotificationController.get();
    ASSERT_NE(panel, nullptr);
    auto read = AchievementReader::ReadCollection(
        R"({"achievements": [{"id": "one", "type": "GeneralAchievement"}, {"id": "two", "type": "GeneralAchievement"}]})",
        "test");
    panel->Show(read->allAchievements);
    RunFrame();
    ASSERT_TRUE(AchievementOverlay::Announcing());
  }
  // Frames until the cards have gone; whether the prompt showed meanwhile.
  bool ShownWhileAnnounced() {
    bool shown = false;
    for (int frame = 0; frame < 1200 && AchievementOverlay::Announcing(); ++frame) {
      shown = shown || Shown();
      RunFrame();
    }
    EXPECT_FALSE(AchievementOverlay::Announcing()) << "the cards go";
    return shown;
  }
  std::vector<std::string> opened;
};

TEST_F(RatePopupTest, AboutOneOfferInThreeShowsThePrompt) {
  int shown = 0;
  for (int i = 0; i < 300; ++i) {
    RatePopup::Offer();
    if (Shown()) {
      ++shown;
      Prompt()->NotRate();
    }
  }
  EXPECT_GT(shown, 70);
  EXPECT_LT(shown, 130);
  EXPECT_EQ(engine::Settings::GetInt(RatePopup::kRollsKey), 300);
  EXPECT_EQ(engine::Object::FindObjectsOfType<RatePopup>(true).size(), 1u) << "one prompt over the screen";
}

TEST_F(RatePopupTest, ThePagesLeadToTheStoreOnceAndForAll) {
  ASSERT_GT(OfferUntilShown(30), 0);
  RatePopup* prompt = Prompt();
  EXPECT_EQ(prompt->status->text, "Do you enjoy the game, or do you want more songs?");
  EXPECT_EQ(Caption(prompt->btnYes), "Sure <3");
  prompt->btnYes->onClick.Invoke();
  EXPECT_EQ(prompt->status->text, "Would you leave us a review on the store page?");
  EXPECT_EQ(Caption(prompt->btnNo), "Later");
  RunFrames(30);  // it slides out and back in
  EXPECT_TRUE(Shown());
  prompt->btnYes->onClick.Invoke();
  EXPECT_FALSE(Shown());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find(engine::Application::identifier), std::string::npos);
  EXPECT_EQ(engine::Settings::GetInt(RatePopup::kRatedKey), 1);
  EXPECT_EQ(OfferUntilShown(30), 0) << "rated: never again";
}

TEST_F(RatePopupTest, DecliningOrLaterStoresNothingAndKeepsTheGameRunning) {
  ASSERT_GT(OfferUntilShown(30), 0);
  Prompt()->btnNo->onClick.Invoke();  // "Not at all"
  EXPECT_FALSE(Shown());
  ASSERT_GT(OfferUntilShown(30), 0);
  Prompt()->btnYes->onClick.Invoke();
  Prompt()->btnNo->onClick.Invoke();  // "Later"
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(engine::Application::isQuitting());
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(engine::Settings::GetInt(RatePopup::kRatedKey), 0);
  EXPECT_GT(OfferUntilShown(30), 0) << "asked again later";
}

// On a dock a banner leaves short in a wide window, the prompt shrinks
// about its foot to end under the corner buttons, 100 units from the top.
TEST_F(RatePopupTest, OnAShortDockThePromptShrinksAboutItsFootUnderTheCornerButtons) {
  engine::Screen::SetResolution(1280, 600);
  engine::GameObject* screen = engine::GameObject::CreateUI("Screen");
  screen->AddComponent<engine::Canvas>();
  auto* dock =
      static_cast<engine::RectTransform*>(engine::GameObject::CreateUI("Dock", screen->transform())->transform());
  dock->sizeDelta = engine::Vector2(1536, 720);
  RatePopup::Offer(dock);
  ASSERT_GT(OfferUntilShown(30), 0);
  auto* box = static_cast<engine::RectTransform*>(Prompt()->transform());
  ASSERT_EQ(box->parent(), dock);
  for (auto [height, top] : {std::pair{720.0f, 416.0f}, {474.0f, 374.0f}, {720.0f, 416.0f}}) {
    SCOPED_TRACE(height);
    dock->sizeDelta.y = height;
    RunFrame();
    EXPECT_FLOAT_EQ(box->anchoredPosition.y + box->sizeDelta.y * box->localScale.y, top);
    EXPECT_FLOAT_EQ(box->localScale.x, box->localScale.y);
  }
}

// A window near square leaves the result's dock short as a banner does: the
// prompt shrinks, but its answers stay drawn in type a player reads.
TEST_F(RatePopupTest, InASquareWindowTheShrunkPromptKeepsItsAnswersReadable) {
  // Captions as wide as the game's bold type sets them, fitted to their faces so.
  engine::TextLabel::SetWidthMeasure(
      [](const engine::TextLabel& label) { return BoldWidth(label.PlainText(), label.fontSize); });
  engine::Screen::SetResolution(600, 600);
  engine::GameObject* screen = engine::GameObject::CreateUI("Screen");
  screen->AddComponent<engine::Canvas>();
  auto* scaler = screen->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = engine::Vector2(720, 1280);
  scaler->matchWidthOrHeight = 0.5f;
  auto* dock =
      static_cast<engine::RectTransform*>(engine::GameObject::CreateUI("Dock", screen->transform())->transform());
  dock->sizeDelta = engine::Vector2(960, 960);  // the canvas of a 600 x 600 window
  RatePopup::Offer(dock);
  ASSERT_GT(OfferUntilShown(30), 0);
  // The French answers, longer, fitted smaller to their faces.
  Prompt()->btnYes->GetComponentInChildren<engine::Text>()->text = "Bien sûr <3";
  Prompt()->btnNo->GetComponentInChildren<engine::Text>()->text = "Pas du tout";
  RunFrames(2);
  auto* box = static_cast<engine::RectTransform*>(Prompt()->transform());
  EXPECT_LT(box->localScale.x, 1) << "shrunk for the short dock";
  for (const Ref<engine::Button>& answer : {Prompt()->btnYes, Prompt()->btnNo}) {
    engine::Text* caption = answer->GetComponentInChildren<engine::Text>();
    const float pixels = static_cast<float>(caption->fontSize) *
                         engine::RectGeometry::WorldRect(caption->rectTransform()).height /
                         caption->rectTransform()->rect().height;
    EXPECT_GE(pixels, 8) << caption->text << " at " << caption->fontSize;
  }
  engine::TextLabel::SetWidthMeasure(nullptr);
}

TEST_F(RatePopupTest, AnOfferMadeWhileAchievementCardsAreUpWaitsForThem) {
  ASSERT_GT(OfferUntilShown(30), 0);
  Prompt()->NotRate();
  // The same roll again, with cards up.
  engine::Settings::SetInt(RatePopup::kRollsKey, engine::Settings::GetInt(RatePopup::kRollsKey) - 1);
  Announce();
  RatePopup::Offer();
  EXPECT_FALSE(ShownWhileAnnounced());
  RunFrame();
  EXPECT_TRUE(Shown()) << "asked once the cards have gone";
  EXPECT_EQ(Prompt()->status->text, "Do you enjoy the game, or do you want more songs?");
}

TEST_F(RatePopupTest, AShownPromptStepsAsideForAchievementCardsAndComesBackOnItsPage) {
  ASSERT_GT(OfferUntilShown(30), 0);
  Prompt()->btnYes->onClick.Invoke();
  RunFrames(30);
  ASSERT_TRUE(Shown());
  Announce();
  RunFrame();
  EXPECT_FALSE(Shown()) << "out of the cards' way";
  EXPECT_FALSE(ShownWhileAnnounced());
  RunFrame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Prompt()->status->text, "Would you leave us a review on the store page?");
  Prompt()->btnNo->onClick.Invoke();  // "Later"
  Announce();
  EXPECT_FALSE(ShownWhileAnnounced());
  RunFrame();
  EXPECT_FALSE(Shown()) << "an answered prompt stays away";
}

}  // namespace
}  // namespace game
