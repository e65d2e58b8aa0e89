#include "ui/dialogs/CommonPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/math/Rect.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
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

// The banner drawn in its own canvas (as BannerStrip draws it): the box ends
// on its top pixel, whatever the popup canvas's scale, as screens' docks do.
TEST_F(CommonPopupTest, TheBoxMeetsTheDrawnBannersTopPixelAtEveryWindowSize) {
  engine::GameObject* root = engine::GameObject::CreateUI("Drawn");
  auto* drawn = root->AddComponent<engine::Canvas>();
  auto* scaler = root->AddComponent<engine::CanvasScaler>();
  scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = engine::Vector2(450, 800);
  scaler->matchWidthOrHeight = 0.5f;
  auto* strip =
      static_cast<engine::RectTransform*>(engine::GameObject::CreateUI("Area", root->transform())->transform());
  strip->anchorMin = engine::Vector2(0, 0);
  strip->anchorMax = engine::Vector2(1, 0);
  strip->pivot = engine::Vector2(0.5f, 0);
  strip->gameObject()->AddComponent<BannerArea>();
  BannerArea::MeasureBareStripIn(drawn);
  struct Case {
    int width, height;
    float ratio;
  };
  for (const Case& c : {Case{360, 640, 0.15625f}, Case{450, 800, 0.15625f}, Case{800, 450, 0.0625f},
                        Case{800, 450, 0.15625f}, Case{450, 800, 0.1f}}) {
    engine::Screen::SetResolution(c.width, c.height);
    BannerArea::HeightDevideWidth() = c.ratio;
    RunFrames(2);
    popup->Show("", "Banner");
    const float perUnit = popup->canvas->scaleFactor();
    const std::string what =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.ratio);
    ASSERT_NE(perUnit, 1) << what << ": a canvas scaled unlike the banner's";
    EXPECT_NEAR(popup->BottomInset() * perUnit, strip->sizeDelta.y * drawn->scaleFactor(), 1e-3) << what;
  }
  BannerArea::HeightDevideWidth() = 0;
  popup->Show("", "No banner");
  EXPECT_EQ(popup->BottomInset(), BannerArea::kBareStrip) << "none: its own canvas's bare strip";
}

// A button's box on the card, in the card's units (the card and the buttons share the box's middle).
engine::Rect BoxOf(engine::Component* c) {
  auto* r = dynamic_cast<engine::RectTransform*>(c->transform());
  return {r->anchoredPosition.x - r->sizeDelta.x / 2, r->anchoredPosition.y - r->sizeDelta.y / 2, r->sizeDelta.x,
          r->sizeDelta.y};
}

TEST_F(CommonPopupTest, AWideWindowPutsTheButtonsInOneRowOnTheCardAndATallOneInRowsOfTwo) {
  auto rowsOf = [&](size_t n) {
    std::vector<float> rows;
    for (size_t i = 0; i < n; ++i) rows.push_back(BoxOf(popup->buttons[i].get()).y);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows.size();
  };
  auto fitsTheCard = [&](size_t n) {
    const engine::Rect card = BoxOf(popup->bg->transform());
    const engine::Rect message = BoxOf(popup->messageText.get());
    for (size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(i);
      const engine::Rect b = BoxOf(popup->buttons[i].get());
      EXPECT_GE(b.xMin(), card.xMin());
      EXPECT_LE(b.xMax(), card.xMax());
      EXPECT_GE(b.yMin(), card.yMin());
      EXPECT_LE(b.yMax(), message.yMin()) << "under the message";
      for (size_t j = i + 1; j < n; ++j) EXPECT_FALSE(b.Overlaps(BoxOf(popup->buttons[j].get()))) << j;
      EXPECT_LE(BoxOf(popup->buttonTexts[i].get()).width, b.width) << "the label stays on its button";
    }
  };
  for (const size_t n : {size_t{3}, size_t{4}}) {
    SCOPED_TRACE(n);
    engine::Screen::SetResolution(800, 450);
    CommonPopup::Buttons choices;
    for (size_t i = 0; i < n; ++i) choices.emplace_back("Choice", nullptr);
    popup->Show("Title", "Message", choices);
    RunFrame();
    EXPECT_EQ(rowsOf(n), 1u);
    fitsTheCard(n);
    // The window turns while the popup is up: it lays itself out again.
    engine::Screen::SetResolution(450, 800);
    RunFrame();
    EXPECT_EQ(rowsOf(n), 2u);
    fitsTheCard(n);
    popup->Hide();
  }
}

// The card hides the screen under it, at either size: an opaque fill in a
// rim whose width and rounded corners the picture keeps, drawn for the size
// the card is laid out at; the buttons wear the game's faces, drawn for the
// width each form gives them.
TEST_F(CommonPopupTest, TheCardIsOpaqueInItsRimAndTheButtonsWearFacesOfTheirSize) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "tall");
    engine::Screen::SetResolution(wide ? 800 : 450, wide ? 450 : 800);
    CommonPopup::Buttons choices;
    for (int i = 0; i < 4; ++i) choices.emplace_back("Choice", nullptr);
    popup->Show("Title", "Message", choices);
    RunFrame();
    auto* face = popup->bg->GetComponent<engine::Image>();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->sprite, nullptr);
    const engine::Rect card = BoxOf(popup->bg->transform());
    const engine::Texture2D& picture = *face->sprite->sharedTexture();
    EXPECT_EQ(picture.width(), static_cast<int>(card.width));
    EXPECT_EQ(picture.height(), static_cast<int>(card.height));
    const engine::Color middle = picture.GetPixel(picture.width() / 2, picture.height() / 2);
    EXPECT_EQ(middle.a * face->color.a, 1) << "nothing under the card shows through it";
    const engine::Color side = picture.GetPixel(1, picture.height() / 2);
    EXPECT_NE(side, middle) << "a rim round the fill";
    EXPECT_LT(picture.GetPixel(0, 0).a, 0.5f) << "a rounded corner";
    for (size_t i = 0; i < popup->buttons.size(); ++i) {
      SCOPED_TRACE(i);
      auto* buttonFace = popup->buttons[i]->GetComponent<engine::Image>();
      ASSERT_NE(buttonFace->sprite, nullptr) << "a drawn face, not a flat box";
      // In units: a large window paints it finer.
      EXPECT_EQ(std::lround(buttonFace->sprite->bounds().size().x * 100),
                static_cast<int>(BoxOf(popup->buttons[i].get()).width));
    }
    popup->Hide();
  }
}

// A caption is fitted to its face at each show, a button shown for the
// first time too, in either form of the card.
TEST_F(CommonPopupTest, EachShownCaptionHasTheRoomItsWordsTake) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "tall");
    engine::Screen::SetResolution(wide ? 800 : 450, wide ? 450 : 800);
    popup->Show("Title", "Message", "OK", nullptr);
    RunFrame();
    // Measured as the show leaves it: the first picture after it shows them so.
    popup->Show("", "Message", "OK", nullptr, "Contact Us", nullptr, "Use VPN", nullptr);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const engine::Text& caption = *popup->buttonTexts[i];
      EXPECT_GE(BoxOf(popup->buttonTexts[i].get()).width, caption.preferredWidth());
      EXPECT_LE(BoxOf(popup->buttonTexts[i].get()).width, BoxOf(popup->buttons[i].get()).width);
    }
    popup->Hide();
  }
}

// The card shows whole in any window between tall and wide: one near
// square takes the tall card, as its canvas is too narrow for the wide one.
TEST_F(CommonPopupTest, TheCardFitsAWindowOfAnyShape) {
  struct Size {
    int width, height;
  };
  for (const Size size : {Size{450, 800}, Size{600, 600}, Size{620, 560}, Size{700, 560}, Size{800, 450}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetResolution(size.width, size.height);
    popup->Show("Title", "Message", "Yes", nullptr, "No", nullptr);
    RunFrame();
    RunFrame();
    const engine::Rect card =
        engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(popup->bg->transform()));
    EXPECT_GE(card.xMin(), 0);
    EXPECT_LE(card.xMax(), static_cast<float>(size.width));
    EXPECT_GE(card.yMin(), 0);
    EXPECT_LE(card.yMax(), static_cast<float>(size.height));
    popup->Hide();
  }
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
