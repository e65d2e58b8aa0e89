/*
 * Puts the Escape key through real frames against screens built in code and checks which button,
 * if any, it clicks. Layer, Press and Popup build those screens; a click adds the button's name to
 * `pressed`, and Escape tells whether the key could still be read after its frame. Together the
 * two results separate a key that clicked something, one left to other readers and one swallowed
 * under a loading cover. The tests go from the order of canvases to the order on one canvas, then
 * to what counts as a back button, and last to keys pressed under a cover.
 */
#include "ui/toolkit/BackKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "ui/sceneflow/AlphaLoading.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/sceneflow/SceneLoading.h"
#include "ui/sceneflow/SceneLoadingIcon.h"
#include "ui/toolkit/ScreenLayout.h"

namespace game {
namespace {

using namespace engine;

class BackKeyTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BackKey::Install();
    BuildScene("BackKeyScreens", [] {});
  }
  // A screen-wide canvas drawn at that order.
  static RectTransform* Layer(const std::string& name, int order) {
    GameObject* root = GameObject::CreateUI(name);
    root->AddComponent<Canvas>()->sortingOrder = order;
    auto* r = static_cast<RectTransform*>(root->transform());
    r->anchorMin = Vector2(0, 0);
    r->anchorMax = Vector2(1, 1);
    r->sizeDelta = Vector2(0, 0);
    return r;
  }
  // The listener copies `name`, since the click comes long after the argument is gone. The object
  // is returned so that a test can mark it, disable it or walk up to its layer.
  GameObject* Press(RectTransform* parent, const std::string& name, Vector2 at, Vector2 size = Vector2(160, 60)) {
    RectTransform* r = layout::Box(name, parent, Vector2(0.5f, 0.5f), at, size);
    layout::Fill(r, Color(0.3f, 0.3f, 0.6f, 1));
    r->gameObject()->AddComponent<Button>()->onClick.AddListener([this, name] { pressed.push_back(name); });
    return r->gameObject();
  }
  // A full-screen dim under a card: what a popup is.
  RectTransform* Popup(const std::string& name, int order, const std::string& dimName = "Dim") {
    // Returns the card, not the layer, so buttons pressed onto it stand in front of the dim. The
    // dim is made first and is therefore drawn under the card; the layer is the card's parent.
    RectTransform* layer = Layer(name, order);
    RectTransform* dim = layout::Box(dimName, layer, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
    dim->anchorMin = Vector2(0, 0);
    dim->anchorMax = Vector2(1, 1);
    layout::Fill(dim, Color(0, 0, 0, 0.6f));
    RectTransform* card = layout::Box("Card", layer, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(500, 400));
    layout::Fill(card, Color(0.2f, 0.1f, 0.3f, 1));
    return card;
  }
  // One press of the key on screens shown a frame already (their canvases fitted).
  static bool Escape() {
    RunFrame();
    engine::Input::Inject(engine::InputEvent::KeyDown(engine::KeyCode::Escape));
    RunFrame();
    // Read after the frame that handled the press: true means the key was left for others, false
    // that it was taken. The KeyUp that follows makes the next call a new press.
    const bool left = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    engine::Input::Inject(engine::InputEvent::KeyUp(engine::KeyCode::Escape));
    RunFrame();
    return left;
  }
  // Names in click order. It grows over a whole test, so later expectations list the earlier
  // clicks too, unless the test clears it.
  std::vector<std::string> pressed;
};

TEST_F(BackKeyTest, ThePopupInFrontClosesFirstThenTheScreenGoesBack) {
  RectTransform* screen = Layer("Screen", 0);
  Press(screen, "btnPlay", Vector2(0, 0));
  Press(screen, "btnBack", Vector2(-250, 500));
  RectTransform* card = Popup("Popup", 10);
  GameObject* close = Press(card, "btnCloseShop", Vector2(0, -120));
  Press(card, "Buy", Vector2(0, 40));
  EXPECT_FALSE(Escape()) << "the key is used";
  EXPECT_EQ(pressed, std::vector<std::string>{"btnCloseShop"}) << "the screen under the popup is covered";
  // From the button to the card to the layer: the whole popup goes, dim included, and the screen
  // is uncovered.
  close->transform()->parent()->parent()->gameObject()->SetActive(false);
  EXPECT_FALSE(Escape());
  EXPECT_EQ(pressed, (std::vector<std::string>{"btnCloseShop", "btnBack"}));
}

TEST_F(BackKeyTest, AQuestionWithoutAWayBackKeepsTheKeyAndTheScreenBehindIt) {
  RectTransform* screen = Layer("Screen", 0);
  Press(screen, "btnBack", Vector2(-250, 500));
  RectTransform* card = Popup("Question", 10);
  Press(card, "Yes", Vector2(-120, -120));
  Press(card, "No", Vector2(120, -120));
  // True here together with an empty `pressed` is the point: the key is not used up, yet btnBack
  // on the lower canvas is not clicked either.
  EXPECT_TRUE(Escape()) << "left for the screen's own readers";
  EXPECT_TRUE(pressed.empty()) << "nothing behind the question is pressed";
}

// The pause screen beside the pause button: the one drawn later, in front, takes the key.
TEST_F(BackKeyTest, OfTwoOnOneCanvasTheOneDrawnLaterGoesFirst) {
  RectTransform* screen = Layer("Play", 0);
  // Both buttons are marked, so the outcome rests on drawing order and not on which names count.
  // The pause button spans y 530 to 590, well above the panel's top at 300, so the panel doesn't
  // cover it.
  BackKey::Mark(Press(screen, "btnPause", Vector2(-300, 560)));
  RectTransform* panel = layout::Box("PauseScreen", screen, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(500, 600));
  layout::Fill(panel, Color(0.1f, 0.1f, 0.2f, 1));
  BackKey::Mark(Press(panel, "btnResume", Vector2(0, 100)));
  Escape();
  EXPECT_EQ(pressed, std::vector<std::string>{"btnResume"});
  // Now the panel is drawn before btnPause. Nothing else changed, so the opposite answer can only
  // come from the sibling order.
  panel->SetAsFirstSibling();
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"btnResume", "btnPause"}));
}

// A drawer laid beside the screen's BACK, drawn before it: its close goes
// first while it stands on the screen, BACK once it slid out past the edge.
TEST_F(BackKeyTest, ADrawerOnTheScreenClosesBeforeTheBackDrawnAfterIt) {
  RectTransform* screen = Layer("Screen", 0);
  RectTransform* drawer = layout::Box("Drawer", screen, Vector2(0.5f, 0.5f), Vector2(0, -400), Vector2(600, 300));
  layout::Fill(drawer, Color(0.1f, 0.1f, 0.2f, 1));
  // The drawer comes before btnBack among the siblings, so by drawing order alone btnBack would go
  // first, as in the test above. MarkDrawer is what puts btnHide ahead of it.
  BackKey::MarkDrawer(Press(drawer, "btnHide", Vector2(200, 100)));
  Press(screen, "btnBack", Vector2(-250, 500));
  Escape();
  EXPECT_EQ(pressed, std::vector<std::string>{"btnHide"});
  drawer->anchoredPosition = Vector2(-2000, -400);  // slid out
  Escape();
  EXPECT_EQ(pressed, (std::vector<std::string>{"btnHide", "btnBack"}));
}

// What a back button is: its name says so, or it is marked; it takes the
// press itself, is enabled and on the screen. A popup's dim that closes it
// counts, though its card covers its middle.
TEST_F(BackKeyTest, BackButtonsGoByNameOrMarkAndMustBePressable) {
  // One button alone on a screen: its name, whether it is marked, interactable and within the
  // canvas, and whether the key should click it.
  struct Case {
    const char* name;
    bool mark, enabled, onScreen, pressedByKey;
  };
  // btnHome appears twice to show that the mark alone turns an ordinary name into a back button.
  // btnCloseMap counts but btnBackup does not: beginning with the letters of btnBack is not
  // enough.
  for (const Case c : {Case{"btnBack", false, true, true, true}, Case{"Back", false, true, true, true},
                       Case{"Close", false, true, true, true}, Case{"btnCloseMap", false, true, true, true},
                       Case{"btnHome", false, true, true, false}, Case{"btnHome", true, true, true, true},
                       Case{"btnBack", false, false, true, false}, Case{"btnBack", false, true, false, false},
                       Case{"btnBackup", false, true, true, false}}) {
    SCOPED_TRACE(std::string(c.name) + (c.mark ? " marked" : "") + (c.enabled ? "" : " disabled") +
                 (c.onScreen ? "" : " off the screen"));
    pressed.clear();
    RectTransform* screen = Layer("Screen", 0);
    GameObject* b = Press(screen, c.name, c.onScreen ? Vector2(0, 0) : Vector2(5000, 0));
    if (c.mark) BackKey::Mark(b);
    b->GetComponent<Button>()->interactable = c.enabled;
    Escape();
    EXPECT_EQ(pressed.size(), c.pressedByKey ? 1u : 0u);
    // Removed at once, since the next row builds another screen in the same scene and a back
    // button left over from this one could take its key.
    Object::DestroyImmediate(screen->gameObject());
  }
  // Here the dim is named BtnClose and gets the button itself. The 500 x 400 card lies over the
  // dim's centre, so a check of that one point would find the card instead.
  RectTransform* card = Popup("Common", 10, "BtnClose");
  GameObject* dim = card->parent()->Find("BtnClose")->gameObject();
  dim->AddComponent<Button>()->onClick.AddListener([this] { pressed.push_back("dim"); });
  pressed.clear();
  Escape();
  EXPECT_EQ(pressed, std::vector<std::string>{"dim"});
}

// Under a loading cover the key is nobody's; pressed while the cover is
// already going away, it goes back once the cover is gone, unless the cover
// outstayed the hold or the screen it was pressed on is gone.
TEST_F(BackKeyTest, AKeyUnderALiftingLoadingCoverGoesBackOnceTheCoverIsGone) {
  RegisterLoadingTemplates();
  enum class Cover { Percentage, Icons, Fading };
  // `endedBeforeTheKey` tells whether EndLoading comes before or after the press, `coverLingers`
  // how many seconds the cover takes to go once ended, and `otherScene` whether the scene is
  // replaced while the key waits.
  struct Case {
    const char* what;
    Cover cover;
    bool endedBeforeTheKey;
    float coverLingers;
    bool otherScene, pressedByKey;
  };
  // Half a second past the hold, so the waiting key runs out before the cover is gone.
  const float longer = BackKey::kHoldSeconds + 0.5f;
  for (const Case c : {Case{"the percentage going", Cover::Percentage, true, 0.2f, false, true},
                       Case{"the icons going", Cover::Icons, true, 0.2f, false, true},
                       Case{"the overlay fading out", Cover::Fading, true, 0.2f, false, true},
                       Case{"a cover still loading", Cover::Icons, false, 0.2f, false, false},
                       Case{"a cover that stays", Cover::Percentage, true, longer, false, false},
                       Case{"another scene", Cover::Percentage, true, 0.2f, true, false}}) {
    SCOPED_TRACE(c.what);
    pressed.clear();
    BuildScene(std::string("Screen ") + c.what, [] {});
    Press(Layer("Screen", 0), "btnBack", Vector2(-250, 500));
    // The percentage and the icons take their lingering time from `animTime`, set below; the
    // overlay takes it as an argument.
    auto end = [&c] {
      if (c.cover == Cover::Percentage) SceneLoading::Instance()->EndLoading();
      if (c.cover == Cover::Icons) SceneLoadingIcon::Instance()->EndLoading();
      if (c.cover == Cover::Fading) AlphaLoading::Instance()->EndLoading(c.coverLingers);
    };
    // Set on every row, whichever cover it uses, so that no row depends on the time an earlier one
    // left.
    SceneLoading::Instance()->animTime = c.coverLingers;
    SceneLoadingIcon::Instance()->animTime = c.coverLingers;
    if (c.cover == Cover::Percentage) SceneLoading::Instance()->StartLoading();
    if (c.cover == Cover::Icons) SceneLoadingIcon::Instance()->StartLoading();
    if (c.cover == Cover::Fading) AlphaLoading::Instance()->StartLoading(0.2f);
    RunSeconds(0.2);
    if (c.endedBeforeTheKey) end();
    EXPECT_EQ(BackKey::CoverShown(), c.endedBeforeTheKey ? BackKey::Cover::Lifting : BackKey::Cover::Loading);
    // The key is taken but nothing is clicked yet. Escape runs three frames, and the cover has to
    // outlast them for `pressed` to be still empty.
    EXPECT_FALSE(Escape()) << "nothing under the cover reads it";
    EXPECT_TRUE(pressed.empty());
    if (c.otherScene) {
      // The new scene has a btnBack of its own, so a key wrongly carried over would find something
      // to click and fail the row.
      BuildScene(std::string("Next ") + c.what, [] {});
      Press(Layer("Screen", 0), "btnBack", Vector2(-250, 500));
    }
    // For the cover still loading, the end comes only after the press: such a key is dropped, not
    // held until the cover lifts.
    if (!c.endedBeforeTheKey) end();
    // Half a second more than the cover needs, so a held key has had its chance to click before
    // the count.
    RunSeconds(c.coverLingers + 0.5);
    EXPECT_EQ(BackKey::CoverShown(), BackKey::Cover::None);
    EXPECT_EQ(pressed.size(), c.pressedByKey ? 1u : 0u);
  }
}

}  // namespace
}  // namespace game
