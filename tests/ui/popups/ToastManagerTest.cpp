#include "ui/popups/ToastManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectGeometry.h"
#include "misc/ads/BannerArea.h"
#include "ui/dialogs/CommonPopup.h"

namespace game {
namespace {

class ToastManagerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterToastTemplates();
    manager = ToastManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // The object the toast just shown went to (the newest drawn on top).
  GameObject* Last() const {
    Transform* holder = manager->toastHolder->transform();
    return holder->GetChild(holder->childCount() - 1)->gameObject();
  }
  GameObject* Show(const std::string& message, std::function<void()> done = nullptr) {
    manager->showToast(message, 0, std::move(done));
    return Last();
  }
  static float Y(GameObject* toast) { return static_cast<RectTransform*>(toast->transform())->anchoredPosition.y; }
  bool IsFree(GameObject* toast) const {
    const auto& free = manager->toastPool.freeItems;
    return std::any_of(free.begin(), free.end(), [&](const Ref<GameObject>& r) { return r.get() == toast; });
  }
  // The plate stands round its label with the notices' room on each side
  // (no narrower than a short message's), a whole unit at most beyond it,
  // and its rounded rimmed picture is drawn for that size.
  static void ExpectPlateRound(RectTransform* plate, RectTransform* label) {
    const float width = std::max(label->rect().width + 2 * Toast::kPaddingX, Toast::kLeastWidth);
    const float height = label->rect().height + 2 * Toast::kPaddingY;
    EXPECT_GE(plate->sizeDelta.x, width);
    EXPECT_LT(plate->sizeDelta.x, width + 1);
    EXPECT_GE(plate->sizeDelta.y, height);
    EXPECT_LT(plate->sizeDelta.y, height + 1);
    auto* picture = plate->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr) << "a drawn plate, not a flat box";
    // In units: a large window paints it finer.
    EXPECT_EQ(std::lround(picture->sprite->bounds().size().x * 100), static_cast<int>(plate->sizeDelta.x));
    EXPECT_EQ(std::lround(picture->sprite->bounds().size().y * 100), static_cast<int>(plate->sizeDelta.y));
    EXPECT_FALSE(picture->raycastTarget);
  }
  ToastManager* manager = nullptr;
};

TEST_F(ToastManagerTest, RisesFiftyUnitsInTwoAndAHalfSecondsFramedToItsText) {
  GameObject* toast = Show("Saved");
  auto* rect = static_cast<RectTransform*>(toast->transform());
  auto* label = toast->GetComponentInChildren<Text>();
  EXPECT_EQ(label->text, "Saved");
  EXPECT_FLOAT_EQ(Y(toast), -400);
  RunSeconds(3 * engine::Time::fixedDeltaTime());
  auto* labelRect = static_cast<RectTransform*>(label->transform());
  ExpectPlateRound(rect, labelRect);
  RunSeconds(1.25);
  EXPECT_GT(Y(toast), -400 + 50 * 0.5f) << "eases out: past half way at half time";
  EXPECT_LT(Y(toast), -350);
  RunSeconds(1.3);
  EXPECT_FALSE(toast->activeSelf());
  EXPECT_FLOAT_EQ(Y(toast), -350);
}

TEST_F(ToastManagerTest, AReusedToastFitsItsLabelAtOnceAndItsPlateGrowsAndShrinksWithTheText) {
  GameObject* toast = Show("Saved");
  RunSeconds(3);
  ASSERT_TRUE(IsFree(toast));
  const float shortWidth = static_cast<RectTransform*>(toast->transform())->sizeDelta.x;
  ASSERT_EQ(Show("Submit feedback failed, please try again later"), toast);
  auto* label = toast->GetComponentInChildren<Text>();
  auto* labelRect = static_cast<RectTransform*>(label->transform());
  // The words fit from the first frame, with room for the window's font.
  EXPECT_GT(labelRect->rect().width, label->preferredWidth());
  EXPECT_GE(labelRect->rect().height, label->preferredHeight());
  RunSeconds(3 * engine::Time::fixedDeltaTime());
  const float longWidth = static_cast<RectTransform*>(toast->transform())->sizeDelta.x;
  ExpectPlateRound(static_cast<RectTransform*>(toast->transform()), labelRect);
  EXPECT_GT(longWidth, 1.4f * shortWidth) << "a short message's plate is no narrower than its card";
  RunSeconds(3);
  Show("Saved");
  RunSeconds(3 * engine::Time::fixedDeltaTime());
  EXPECT_FLOAT_EQ(static_cast<RectTransform*>(toast->transform())->sizeDelta.x, shortWidth);
}

// A message too wide for the screen goes on lines of about one length, its
// plate inside the screen; one that fits stays on one line, as it is.
TEST_F(ToastManagerTest, AMessageTooWideForTheScreenBreaksIntoLinesThatStandInsideIt) {
  const std::string longMessage =
      "Failed to restore data! This backup holds data this version refuses; write to us for help.";
  struct Case {
    int width, height;
    std::string message;
    size_t lines;
  };
  const Case cases[] = {
      {450, 800, "Copied to clipboard!", 1},
      {450, 800, longMessage, 3},
      {800, 450, longMessage, 2},  // the wide window's canvas has more room
      {1080, 1920, longMessage, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.message);
    engine::Screen::SetResolution(c.width, c.height);
    RunFrame();
    GameObject* toast = Show(c.message);
    RunFrame();
    auto* label = toast->GetComponentInChildren<Text>();
    EXPECT_EQ(static_cast<size_t>(std::count(label->text.begin(), label->text.end(), '\n')) + 1, c.lines)
        << label->text;
    std::string words = label->text;
    std::replace(words.begin(), words.end(), '\n', ' ');
    EXPECT_EQ(words, c.message);
    EXPECT_EQ(toast->GetComponent<Toast>()->infoText, c.message);
    auto* plate = static_cast<RectTransform*>(toast->transform());
    const engine::Rect shown = engine::RectGeometry::WorldRect(plate);
    EXPECT_GE(shown.xMin(), 0);
    EXPECT_LE(shown.xMax(), static_cast<float>(c.width));
    auto* labelRect = static_cast<RectTransform*>(label->transform());
    EXPECT_GE(labelRect->rect().width, label->preferredWidth()) << "every line has its room";
    EXPECT_GE(labelRect->rect().height, label->preferredHeight());
    ExpectPlateRound(plate, labelRect);  // the plate takes every line
    RunSeconds(3);
  }
  engine::Screen::SetResolution(450, 800);
}

TEST_F(ToastManagerTest, FreeToastsAreReusedInTheOrderTheyCameBack) {
  GameObject* first = Show("one");  // t 0, back at 2.5
  RunSeconds(1);
  GameObject* second = Show("two");  // t 1, copied from the showing one, back at 3.5
  ASSERT_NE(first, second);
  RunSeconds(1.6);
  ASSERT_TRUE(IsFree(first));
  EXPECT_EQ(Show("three"), first);  // t 2.6, back at 5.1
  RunSeconds(1);
  ASSERT_TRUE(IsFree(second));
  RunSeconds(1.6);
  ASSERT_TRUE(IsFree(first));
  // Back in the order second, first: handed out in that order.
  EXPECT_EQ(Show("four"), second);
  EXPECT_EQ(Show("five"), first);
  EXPECT_EQ(manager->toastHolder->transform()->childCount(), 2) << "no object beyond the most shown at once";
}

TEST_F(ToastManagerTest, OnDoneRunsOnceTheObjectIsBackSoAToastFromItMayReuseIt) {
  int done = 0;
  GameObject* reused = nullptr;
  GameObject* toast = nullptr;
  toast = Show("first", [&] {
    ++done;
    EXPECT_TRUE(IsFree(toast)) << "back in the pool before onDone";
    reused = Show("from onDone");
  });
  Show("", nullptr);  // an empty toast still rises and ends
  RunSeconds(2.6);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(reused, toast);
  EXPECT_TRUE(reused->activeSelf());
  EXPECT_EQ(reused->GetComponentInChildren<Text>()->text, "from onDone");
  RunSeconds(2.6);
  EXPECT_EQ(done, 1);
}

TEST_F(ToastManagerTest, ARisingToastSurvivesASceneChange) {
  int done = 0;
  GameObject* toast = Show("across", [&] { ++done; });
  RunSeconds(1);
  engine::SceneManager::Register("ToastNextScene", [] { engine::GameObject::Create("Empty"); });
  engine::SceneManager::LoadSceneNow("ToastNextScene");
  RunSeconds(0.5);
  ASSERT_NE(manager->toastHolder, nullptr);
  EXPECT_TRUE(toast->activeSelf());
  EXPECT_GT(Y(toast), -400);
  RunSeconds(1.1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ToastManager::Instance(), manager);
}

// A toast shown over a question rises clear of its buttons, in a tall and
// in a wide window: the player can still see and press them.
TEST_F(ToastManagerTest, AToastOverAPopupKeepsClearOfItsButtons) {
  RegisterCommonPopupTemplate();
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  auto screenRect = [](Component* c) {
    return engine::RectGeometry::WorldRect(dynamic_cast<RectTransform*>(c->transform()));
  };
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "800x450" : "450x800");
    engine::Screen::SetResolution(wide ? 800 : 450, wide ? 450 : 800);
    popup->Show("Title", "Message", "Yes", nullptr, "No", nullptr);
    RunFrame();
    GameObject* toast = Show("Saved");
    for (int step = 0; step < 4; ++step) {
      RunSeconds(0.6);
      const engine::Rect t = screenRect(toast->transform());
      for (int i = 0; i < 2; ++i) EXPECT_FALSE(t.Overlaps(screenRect(popup->buttons[i].get()))) << step << " " << i;
    }
    popup->Hide();
    RunSeconds(1);
  }
  engine::Screen::SetResolution(450, 800);
}

// A toast told of a card stands under it for its whole rise, in a tall and a
// wide window, though the card takes its final size only after the toast
// shows; it still vanishes when a toast does, and a toast shown after it
// without a card starts where toasts always do.
TEST_F(ToastManagerTest, AToastBelowACardStaysUnderItAsLaidOutLater) {
  RegisterCommonPopupTemplate();
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "800x450" : "450x800");
    engine::Screen::SetResolution(wide ? 800 : 450, wide ? 450 : 800);
    popup->Show("Title", "Message", "Yes", nullptr, "No", nullptr);
    auto* card = static_cast<RectTransform*>(popup->bg->transform());
    const Vector2 laid = card->sizeDelta;
    card->sizeDelta = laid * 0.5f;  // not yet at its size
    manager->showToastBelow("Saved", card);
    GameObject* toast = Last();
    RunFrame();
    card->sizeDelta = Vector2(laid.x, laid.y + 60);  // laid out after the toast showed, reaching lower
    float shownFor = engine::Time::fixedDeltaTime();
    while (toast->activeSelf() && shownFor < 3) {
      RunSeconds(0.25);
      shownFor += 0.25f;
      if (!toast->activeSelf()) break;
      const engine::Rect t = engine::RectTransformUtility::ScreenRect(static_cast<RectTransform*>(toast->transform()));
      const engine::Rect c = engine::RectTransformUtility::ScreenRect(card);
      EXPECT_LT(t.yMax(), c.yMin()) << "at " << shownFor << " s";
    }
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_NEAR(shownFor, Toast::kDuration, 0.3f);
    EXPECT_FLOAT_EQ(Y(Show("Saved")), -400);
    RunSeconds(3);
    card->sizeDelta = laid;
    popup->Hide();
    RunFrame();
  }
  engine::Screen::SetResolution(450, 800);
}

// With the advertising banner at the foot of the window, a toast starts
// higher, its plate's foot clear of the banner all the while it rises; with
// none, it starts where it always does.
TEST_F(ToastManagerTest, AToastKeepsClearOfTheBannerAtTheFoot) {
  for (const bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "800x450" : "450x800");
    const int w = wide ? 800 : 450, h = wide ? 450 : 800;
    engine::Screen::SetResolution(w, h);
    // A banner as tall as a sixth of the window's width, the ratio the ad manager publishes.
    BannerArea::HeightDevideWidth() = 1.0f / 6;
    RunFrame();
    GameObject* toast = Show("Failed");
    const float banner = static_cast<float>(w) / 6;
    for (int step = 0; step < 4; ++step) {
      const engine::Rect t = engine::RectGeometry::WorldRect(static_cast<RectTransform*>(toast->transform()));
      EXPECT_GE(t.yMin(), banner) << step;
      RunSeconds(0.6);
    }
    RunSeconds(1);
    BannerArea::HeightDevideWidth() = 0;
    EXPECT_FLOAT_EQ(Y(Show("Failed")), -400);
    RunSeconds(3);
  }
  engine::Screen::SetResolution(450, 800);
}

// A banner that comes up after a toast shows (a screen opened alone) lifts
// it clear: a toast told of a card low over the window's foot, and one with
// none, keep their foot above the banner for the rest of their rise.
TEST_F(ToastManagerTest, ABannerComingUpLaterLiftsTheToastClearOfIt) {
  RegisterCommonPopupTemplate();
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  engine::Screen::SetResolution(800, 450);
  for (const bool belowCard : {false, true}) {
    SCOPED_TRACE(belowCard ? "under a card" : "alone");
    popup->Show("Title", "Message", "Yes", nullptr, "No", nullptr);
    GameObject* toast = belowCard ? nullptr : Show("Saved");
    if (belowCard) {
      manager->showToastBelow("Saved", static_cast<RectTransform*>(popup->bg->transform()));
      toast = Last();
    }
    RunFrame();
    BannerArea::HeightDevideWidth() = 1.0f / 6;
    const float banner = 800.0f / 6;
    for (int step = 0; step < 4; ++step) {
      RunSeconds(0.5);
      if (!toast->activeSelf()) break;
      const engine::Rect t = engine::RectGeometry::WorldRect(static_cast<RectTransform*>(toast->transform()));
      EXPECT_GE(t.yMin(), banner) << step;
    }
    BannerArea::HeightDevideWidth() = 0;
    RunSeconds(3);
    popup->Hide();
    RunFrame();
  }
  engine::Screen::SetResolution(450, 800);
}

// A toast is a notice, never a cover: a press where it stands reaches the
// question's button under it.
TEST_F(ToastManagerTest, APressOnAToastReachesWhatLiesUnderIt) {
  RegisterCommonPopupTemplate();
  CommonPopup* popup = CommonPopup::ins();
  ASSERT_NE(popup, nullptr);
  popup->Show("Title", "Message", "Yes", nullptr, "No", nullptr);
  RunFrame();
  GameObject* toast = Show("Saved");
  RunFrame();
  const engine::Rect t = engine::RectGeometry::WorldRect(dynamic_cast<RectTransform*>(toast->transform()));
  const std::vector<GameObject*> hit = engine::EventSystem::RaycastAll(t.center());
  ASSERT_FALSE(hit.empty());
  for (GameObject* go : hit) EXPECT_FALSE(go == toast || go->transform()->IsChildOf(toast->transform())) << go->name;
  popup->Hide();
}

}  // namespace
}  // namespace game
