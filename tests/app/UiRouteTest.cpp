// The journey harness's taps and expectations on a screen of its own: a tap
// that cannot land is named with what stops it, as a player would find it.
#include "app/UiRoute.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/config/LevelModes.h"
#include "base/store/PlayerDataStore.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skeleton.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "ui/toolkit/ScreenLayout.h"

namespace app {
namespace {

using namespace engine;
namespace layout = game::layout;

class UiRouteTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(450, 800);
    canvas = layout::ScreenCanvas("Screen", Color(0, 0, 0, 1));
  }
  // A button at a place of the 450 x 800 screen, listening or not.
  Button* MakeButton(const std::string& name, Vector2 at, bool listening = true, Transform* parent = nullptr) {
    RectTransform* r = layout::Box(name, parent ? parent : canvas, Vector2(0, 0), at, Vector2(100, 60));
    layout::Fill(r, Color(1, 1, 1, 1));
    auto* b = r->gameObject()->AddComponent<Button>();
    if (listening) b->onClick.AddListener([this] { ++clicks; });
    return b;
  }
  static std::string Why(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
      parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return UiRoute::WhyNotTappable(parts);
  }
  // Each step line with the reason its outcome fails, "" where it holds.
  struct StepCase {
    const char* line;
    std::string why;
  };
  static void ExpectWhyNot(std::initializer_list<StepCase> cases) {
    for (const StepCase& c : cases) {
      std::string error;
      auto script = UiScript::Parse(c.line, "s", &error);
      ASSERT_TRUE(script) << error;
      EXPECT_EQ(UiRoute::WhyNotOutcome(script->steps()[0]), c.why) << c.line;
    }
  }
  RectTransform* canvas = nullptr;
  int clicks = 0;
};

TEST_F(UiRouteTest, ATapThatCannotLandSaysWhatStopsIt) {
  MakeButton("btnOpen", Vector2(100, 100));
  MakeButton("btnMute", Vector2(300, 100), /*listening*/ false);
  MakeButton("btnOff", Vector2(100, 300))->interactable = false;
  MakeButton("btnFar", Vector2(900, 300));
  MakeButton("btnUse", Vector2(225, 500));
  MakeButton("btnGone", Vector2(300, 300))->gameObject()->SetActive(false);
  layout::Fill(layout::Box("Plate", canvas, Vector2(0, 0), Vector2(100, 700), Vector2(100, 60)), Color(1, 1, 1, 1));
  // A popup over the last button, drawn after it.
  RectTransform* popup = layout::Box("Popup", canvas, Vector2(0, 0), Vector2(225, 500), Vector2(300, 300));
  layout::Fill(layout::Box("Panel", popup, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 300)), Color(0, 0, 1, 1));
  RunFrame();

  EXPECT_EQ(Why("btnOpen"), "");
  EXPECT_EQ(Why("Screen/btnOpen"), "") << "a path from a parent";
  EXPECT_EQ(Why("btnMute"), "btnMute at (300,100) has no listener");
  EXPECT_EQ(Why("btnOff"), "btnOff at (100,300) is disabled");
  EXPECT_EQ(Why("btnFar"), "btnFar at (900,300) is off the screen");
  EXPECT_EQ(Why("btnUse"), "btnUse at (225,500) is covered by Popup/Panel");
  EXPECT_EQ(Why("btnGone"), "btnGone is hidden");
  EXPECT_EQ(Why("Plate"), "Plate at (100,700) takes no clicks");
  EXPECT_EQ(Why("btnNone"), "no btnNone to tap on scene " + SceneManager::GetActiveScene().name);
  EXPECT_EQ(Why("Other/btnOpen"), "no Other/btnOpen to tap on scene " + SceneManager::GetActiveScene().name);
  // A name with bars names any of its words: whoever of them stands there.
  EXPECT_EQ(Why("btnNone|btnOpen"), "");
  EXPECT_EQ(Why("Other|Screen/btnNone|btnOpen"), "") << "in a parent's place too";
  EXPECT_EQ(Why("btnNone|btnOther"), "no btnNone|btnOther to tap on scene " + SceneManager::GetActiveScene().name);
  EXPECT_EQ(Why("btnOpe|n"), "no btnOpe|n to tap on scene " + SceneManager::GetActiveScene().name) << "each word whole";
}

// A board's rows under its loading cover for a moment: the drag waits, as a
// tap does, until the cover has gone, and then slides the list, not the cover.
TEST_F(UiRouteTest, ADragWaitsForItsRowToBeUncovered) {
  RectTransform* view = layout::Box("Board", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(300, 400));
  layout::Fill(view, Color(0, 0, 0, 1));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(300, 1200));
  content->pivot = Vector2(0.5f, 1);
  for (int i = 0; i < 12; ++i)
    layout::Fill(layout::Box("Row" + std::to_string(i), content, Vector2(0.5f, 1), Vector2(0, -50.0f - 100.0f * i),
                             Vector2(280, 90)),
                 Color(1, 1, 1, 1));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->content = content;
  scroll->viewport = view;
  RectTransform* cover = layout::Box("Loading", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
  layout::Fill(cover, Color(0, 0, 0, 1));
  RunFrame();
  ASSERT_EQ(UiRoute::WhyNotDraggable({"Content", "Row2"}), "Content/Row2 at (225,350) is covered by Screen/Loading")
      << "the cover stands over the rows";
  Tweens::DelayedCall(2, [cover = Ref<GameObject>(cover->gameObject())] {
    if (GameObject* c = cover.get()) c->SetActive(false);
  });
  auto script = UiScript::Parse("drag Content/Row2 0 -300\n", "drag");
  ASSERT_TRUE(script);
  UiRoute route(RunOptions{}, *script);
  std::string error;
  const float before = content->anchoredPosition.y;
  ASSERT_TRUE(route.Run(error)) << error;
  EXPECT_FALSE(cover->gameObject()->activeSelf()) << "the drag waited for the cover to go";
  EXPECT_GT(content->anchoredPosition.y, before + 100) << "the list slid up under the finger";
  EXPECT_EQ(UiRoute::WhyNotDraggable({"Content", "Row99"}),
            "no Content/Row99 to drag on scene " + SceneManager::GetActiveScene().name);
}

TEST_F(UiRouteTest, OfRowsAlikeTheFirstThatCanBeTappedIsTaken) {
  RectTransform* first = layout::Box("Row", canvas, Vector2(0, 0), Vector2(100, 100), Vector2(200, 80));
  RectTransform* second = layout::Box("Row", canvas, Vector2(0, 0), Vector2(100, 300), Vector2(200, 80));
  MakeButton("Play", Vector2(50, 40), false, first);
  MakeButton("Play", Vector2(50, 40), true, second);
  RunFrame();
  Vector2 at;
  EXPECT_EQ(UiRoute::WhyNotTappable({"Row", "Play"}, &at), "");
  EXPECT_NEAR(at.y, 300, 1) << "the listening one, in the second row";
}

TEST_F(UiRouteTest, AnExpectationNamesAMissingHiddenOrOtherText) {
  layout::Label(canvas, "Title", "CHOOSE A MODE", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 60));
  layout::Label(canvas, "Broken", "Failed to restore data!\nNo network connection.", 30, Vector2(0.5f, 0.5f),
                Vector2(0, 200), Vector2(300, 80));
  layout::Label(canvas, "Gone", "x", 30, Vector2(0.5f, 0.5f), Vector2(0, 100), Vector2(300, 60))
      ->gameObject()
      ->SetActive(false);
  RectTransform* box = layout::Box("Search", canvas, Vector2(0.5f, 0.5f), Vector2(0, -100), Vector2(300, 60));
  box->gameObject()->AddComponent<InputField>()->set_text("neon");
  RunFrame();
  auto expect = [](const std::string& path, std::optional<std::string> text) {
    UiStep step;
    step.kind = UiStep::Kind::Expect;
    step.path = {path};
    step.hasText = text.has_value();
    step.text = text.value_or("");
    return UiRoute::WhyNotExpected(step);
  };
  EXPECT_EQ(expect("Title", std::nullopt), "");
  EXPECT_EQ(expect("Title", "CHOOSE A MODE"), "");
  EXPECT_EQ(expect("Title", "SETTINGS"), "Title reads \"CHOOSE A MODE\", not \"SETTINGS\"");
  EXPECT_EQ(expect("Broken", "Failed to restore data! No network connection."), "") << "lines read as words";
  EXPECT_EQ(expect("Broken", "Failed to restore data!"),
            "Broken reads \"Failed to restore data!\nNo network connection.\", not \"Failed to restore data!\"");
  EXPECT_EQ(expect("Gone", std::nullopt), "Gone is hidden");
  EXPECT_EQ(expect("Absent", std::nullopt), "no Absent on scene " + SceneManager::GetActiveScene().name);
  EXPECT_EQ(expect("Search", "neon"), "") << "a field reads its typed text";
  UiStep absent;
  absent.kind = UiStep::Kind::Absent;
  absent.path = {"Gone"};
  EXPECT_EQ(UiRoute::WhyNotExpected(absent), "") << "hidden counts as absent";
  absent.path = {"Title"};
  EXPECT_EQ(UiRoute::WhyNotExpected(absent), "Title at (225,400) is on screen");
}

TEST_F(UiRouteTest, AnOutcomeThatDoesNotHoldNamesWhatWasFound) {
  layout::Label(canvas, "Score", "Score: 1,250", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 60));
  layout::Label(canvas, "Title", "RESULT", 30, Vector2(0.5f, 0.5f), Vector2(0, 100), Vector2(300, 60));
  // Two rows alike on screen, a third hidden.
  engine::Text* row = nullptr;
  for (float y : {-100.0f, -170.0f, -240.0f})
    row = layout::Label(canvas, "Row", "Echo Bloom", 20, Vector2(0.5f, 0.5f), Vector2(0, y), Vector2(300, 60));
  row->gameObject()->SetActive(false);
  game::PlayerDataStore::SetPlayerCoin(120);
  game::PlayerDataStore::SetHighScoreIfHigher(game::GameMode::FreePlay, "neon-stride", 900);
  engine::Settings::SetInt("PlayCount", 3);
  engine::Settings::SetString("language_code", "fr");
  game::ApplicationStorageRegistry::Instance().AchievementProgress().MarkCollected("first-clear");
  RunFrame();
  ExpectWhyNot({
      StepCase{"expect-number Score == 1250", ""},
      StepCase{"expect-number Score > 2000", "Score reads \"Score: 1,250\", that is 1250, not > 2000"},
      StepCase{"expect-number Title >= 0", "Title reads \"RESULT\", no number"},
      StepCase{"expect-number Gone >= 0", "no Gone on scene " + SceneManager::GetActiveScene().name},
      StepCase{"count Row == 2", ""},
      StepCase{"count Row < 2", "Row on screen are 2, not < 2"},
      StepCase{"count Gone == 0", ""},
      StepCase{"coins >= 120", ""},
      StepCase{"coins >= 150", "coins are 120, not >= 150"},
      StepCase{"best neon-stride == 900", ""},
      StepCase{"best neon-stride > 900", "the best of neon-stride is 900, not > 900"},
      StepCase{"best BouncewayFreePlay:neon-stride == 0", ""},
      StepCase{"best Nowhere:neon-stride == 0", "no mode Nowhere to read a best of"},
      StepCase{"stored PlayCount < 4", ""},
      StepCase{"stored PlayCount == 4", "stored PlayCount is 3, not == 4"},
      StepCase{"stored language_code == fr", ""},
      StepCase{"stored language_code != fr", "stored language_code is \"fr\", not != fr"},
      StepCase{"stored language_code > 1", "stored language_code is \"fr\", not a number"},
      StepCase{"stored Unset == 0", "stored Unset is not set"},
      StepCase{"achievement first-clear collected", ""},
      StepCase{"achievement first-clear not collected", "achievement first-clear is collected"},
      StepCase{"achievement week-two collected", "achievement week-two is not collected"},
  });
}

// The room across the screen between two boxes of the 450 x 800 screen, as a
// row of buttons with one switched off would leave it.
TEST_F(UiRouteTest, AGapIsMeasuredFromTheFirstsRightEdgeToTheSecondsLeftOrDownFromItsBottomToTheSecondsTop) {
  MakeButton("Left", Vector2(50, 400));    // 100 wide: its right edge at x 100
  MakeButton("Right", Vector2(230, 400));  // its left edge at x 180
  MakeButton("Below", Vector2(50, 290));   // 60 tall: its top at y 320, 50 under Left's bottom
  MakeButton("Off", Vector2(300, 100))->gameObject()->SetActive(false);
  RunFrame();
  ExpectWhyNot({
      StepCase{"gap Left Right == 80", ""},
      StepCase{"gap Left Right <= 8", "the gap from Left to Right is 80, not <= 8"},
      StepCase{"gap Right Left < 0", ""},  // the wrong way round: they overlap by the whole span
      StepCase{"gap-down Left Below == 50", ""},
      StepCase{"gap-down Left Below >= 60", "the gap down from Left to Below is 50, not >= 60"},
      StepCase{"gap-down Below Left == -170", ""},  // upwards: from Below's bottom to Left's top
      StepCase{"gap-down Left Right < 0", ""},      // side by side: one row, no room down
      StepCase{"gap Left Off <= 8", "Off is hidden"},
      StepCase{"gap Gone Right <= 8", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A gap that fails during play and then loses its objects to the next scene
// still names the measured gap; an absence is told only when they never stood.
TEST_F(UiRouteTest, AFailedWaitKeepsTheReasonMetWhileItsObjectsStood) {
  Button* left = MakeButton("Left", Vector2(50, 400));
  Button* below = MakeButton("Below", Vector2(50, 290));
  RunFrame();
  std::string error;
  auto script = UiScript::Parse("gap-down Left Below >= 60", "s", &error);
  ASSERT_TRUE(script) << error;
  const UiStep& step = script->steps()[0];
  const std::string measured = "the gap down from Left to Below is 50, not >= 60";
  std::string kept = UiRoute::KeptReason("", UiRoute::WhyNotOutcome(step));
  EXPECT_EQ(kept, measured);
  below->gameObject()->SetActive(false);
  RunFrame();
  kept = UiRoute::KeptReason(kept, UiRoute::WhyNotOutcome(step));
  EXPECT_EQ(kept, measured);  // hidden
  Object::DestroyImmediate(left->gameObject());
  RunFrame();
  kept = UiRoute::KeptReason(kept, UiRoute::WhyNotOutcome(step));
  EXPECT_EQ(kept, measured);  // gone with the scene
  const std::string gone = "no Left on scene " + SceneManager::GetActiveScene().name;
  EXPECT_EQ(UiRoute::KeptReason("", UiRoute::WhyNotOutcome(step)), gone);
  EXPECT_EQ(UiRoute::KeptReason(measured, "the gap down from Left to Below is 40, not >= 60"),
            "the gap down from Left to Below is 40, not >= 60");  // a newer measure replaces the old
}

// The smallest type a player sees under a panel drawn at half its size: a
// hidden text, an empty one and one left see-through do not count.
TEST_F(UiRouteTest, TheSmallestTypeUnderAnObjectIsMeasuredAsDrawn) {
  RectTransform* panel = layout::Box("Panel", canvas, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 400));
  panel->localScale = Vector3(0.5f, 0.5f, 1);
  layout::Label(panel, "title", "Title", 34, Vector2(0.5f, 1), Vector2(0, -30), Vector2(300, 60));
  layout::Label(panel, "small", "12ms", 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 30));
  layout::Label(panel, "empty", "", 8, Vector2(0.5f, 0.5f), Vector2(0, 50), Vector2(200, 30));
  layout::Label(panel, "hidden", "gone", 6, Vector2(0.5f, 0.5f), Vector2(0, 90), Vector2(200, 30))
      ->gameObject()
      ->SetActive(false);
  layout::Label(panel, "clear", "faded", 7, Vector2(0.5f, 0.5f), Vector2(0, -90), Vector2(200, 30))->color =
      Color(1, 1, 1, 0);
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(20, 20), Vector2(10, 10));
  RunFrame();
  ExpectWhyNot({
      StepCase{"type-size Panel == 10", ""},
      StepCase{"type-size Panel >= 18", "the smallest type under Panel (small) is 10, not >= 18"},
      StepCase{"type-size Panel/title == 17", ""},
      StepCase{"type-size Bare > 0", "Bare shows no text"},
  });
}

// Blurbs 300 units wide, in the even advance (10 units a letter): the lines
// as the rect wraps them, the shortest against the longest.
TEST_F(UiRouteTest, TheShortestLineOfAWrappedTextIsMeasuredAgainstItsLongest) {
  auto blurb = [this](const char* name, const char* text) {
    layout::Label(canvas, name, text, 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 90));
  };
  blurb("Orphan", "one two three four five six seven");  // "seven" alone under 27 letters
  blurb("Even", "one two three four\nfive six seven");
  blurb("Single", "one two");
  blurb("Given", "a long line of its own here\nshort");  // its own break is measured too
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(20, 20), Vector2(10, 10));
  RunFrame();
  ExpectWhyNot({
      StepCase{"line-share Orphan >= 0.55",
               "the shortest line of Orphan's text against its longest is 0.19, not >= 0.55"},
      StepCase{"line-share Even == 0.78", ""},
      StepCase{"line-share Single == 1", ""},
      StepCase{"line-share Given < 0.2", ""},
      StepCase{"line-share Bare > 0", "Bare shows no text"},
  });
}

// Captions on 100 px wide buttons of the 450 x 800 screen, measured by the
// even advance (half the type size a letter): the room is counted from the
// text's widest line to the sides of the button it labels, or of what it
// stands on when no button holds it, or of the object a step names.
TEST_F(UiRouteTest, TheRoomBesideATextIsMeasuredToItsButtonsSides) {
  auto caption = [](Transform* on, const std::string& text, TextAnchor align) {
    layout::Label(on, "caption", text, 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 60), align);
  };
  caption(MakeButton("btnShort", Vector2(60, 400))->transform(), "Listen", TextAnchor::MiddleCenter);  // 60 px
  caption(MakeButton("btnLong", Vector2(200, 400))->transform(), "Listen closely", TextAnchor::MiddleCenter);
  caption(MakeButton("btnEnd", Vector2(340, 400))->transform(), "Go", TextAnchor::MiddleRight);
  RectTransform* lone = layout::Box("Lone", canvas, Vector2(0, 0), Vector2(60, 200), Vector2(140, 60));
  caption(lone, "Left", TextAnchor::MiddleLeft);  // 40 px from 20 px in: 80 px to the right side
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(20, 20), Vector2(10, 10));
  // A stepper's value in a row 200 px wide, its own rect the 100 px between the arrows.
  RectTransform* row = layout::Box("Row", canvas, Vector2(0, 0), Vector2(120, 100), Vector2(200, 60));
  layout::Label(row, "value", "Medium", 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 60),
                TextAnchor::MiddleCenter);  // 60 px
  RunFrame();
  ExpectWhyNot({
      StepCase{"room Row/value == 70", ""},
      StepCase{"room Row/value >= 24 in Row/value", "the room beside Row/value's text in value is 20, not >= 24"},
      StepCase{"room Row/value >= 0 in Gone", "no Gone on scene " + SceneManager::GetActiveScene().name},
      StepCase{"room btnShort/caption == 20", ""},
      StepCase{"room btnShort >= 8", ""},  // the caption under the button is the one measured
      StepCase{"room btnLong/caption >= 8", "the room beside btnLong/caption's text in btnLong is -20, not >= 8"},
      StepCase{"room btnEnd/caption >= 1", "the room beside btnEnd/caption's text in btnEnd is 0, not >= 1"},
      StepCase{"room Lone/caption >= 24", "the room beside Lone/caption's text in Lone is 20, not >= 24"},
      StepCase{"room Bare >= 0", "Bare shows no text"},
      StepCase{"room Gone >= 0", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// Captions on faces of the 450 x 800 screen over its black backdrop: each is
// measured against what is drawn behind it, its button's face, a card laid
// behind it in its row, or (through a see-through face) the backdrop.
TEST_F(UiRouteTest, AContrastIsMeasuredAgainstWhatIsDrawnBehindTheText) {
  const Color gold(1, 0.85f, 0.3f, 1), dark(0.11f, 0.06f, 0.22f, 1);
  auto caption = [](Transform* on, Color colour) {
    layout::Label(on, "caption", "RANKING", 20, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(100, 60))->color = colour;
  };
  Button* onGold = MakeButton("btnGold", Vector2(60, 400));
  onGold->GetComponent<Image>()->color = gold;
  caption(onGold->transform(), Color::white());
  Button* darkType = MakeButton("btnDark", Vector2(200, 400));
  darkType->GetComponent<Image>()->color = gold;
  caption(darkType->transform(), dark);
  Button* clear = MakeButton("btnClear", Vector2(340, 400));
  clear->GetComponent<Image>()->color = Color(1, 1, 1, 0);
  caption(clear->transform(), Color::white());
  // A row whose card is a sibling laid behind its name, and a text over nothing but the row.
  RectTransform* row = layout::Box("Row", canvas, Vector2(0, 0), Vector2(225, 200), Vector2(400, 80));
  layout::Fill(layout::Box("Card", row, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(400, 80)), gold);
  caption(row, Color::white());
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(20, 20), Vector2(10, 10));
  // Icons with no text: each is its own tint against the face under it; a see-through one draws nothing.
  Button* coin = MakeButton("btnCoin", Vector2(60, 600));
  coin->GetComponent<Image>()->color = gold;
  auto icon = [](Transform* on, const char* name, Color colour) {
    layout::Fill(layout::Box(name, on, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(40, 40)), colour);
  };
  icon(coin->transform(), "White", Color::white());
  icon(coin->transform(), "Dark", dark);
  icon(coin->transform(), "Faint", Color(1, 1, 1, 0.2f));
  RunFrame();
  ExpectWhyNot({
      StepCase{"contrast btnCoin/White >= 3", "the contrast of btnCoin/White's picture on its face is 1.4, not >= 3"},
      StepCase{"contrast btnCoin/Dark >= 12", ""},
      StepCase{"contrast btnCoin/Faint >= 3", "btnCoin/Faint's picture draws nothing in its middle to measure"},
      StepCase{"contrast btnGold >= 3", "the contrast of btnGold's text on its face is 1.4, not >= 3"},
      StepCase{"contrast btnDark >= 12", ""},
      StepCase{"contrast btnDark < 3", "the contrast of btnDark's text on its face is 13, not < 3"},
      StepCase{"contrast btnClear == 21", ""},  // white over the black backdrop
      StepCase{"contrast Row >= 3", "the contrast of Row's text on its face is 1.4, not >= 3"},
      StepCase{"contrast Bare >= 3", "Bare shows no text"},
      StepCase{"contrast Gone >= 3", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// Captions of the 450 x 800 screen, drawn at their canvas's size, with the
// shadows the looks give them: the offset the window draws, along its longer
// side, and none for a shadow switched off or see-through.
TEST_F(UiRouteTest, AShadowIsMeasuredAsFarAsTheWindowDrawsItFromItsText) {
  auto caption = [this](const char* name, Vector2 at) {
    return layout::Label(canvas, name, "Bloom", 20, Vector2(0, 0), at, Vector2(100, 60));
  };
  caption("Plain", Vector2(60, 100));
  caption("Dropped", Vector2(200, 100))->gameObject()->AddComponent<Shadow>()->effectDistance = Vector2(2, -3);
  Shadow* off = caption("Off", Vector2(340, 100))->gameObject()->AddComponent<Shadow>();
  off->effectDistance = Vector2(2, -2);
  off->set_enabled(false);
  caption("Clear", Vector2(60, 300))->gameObject()->AddComponent<Shadow>()->effectColor = Color(0, 0, 0, 0);
  caption("Ringed", Vector2(200, 300))->gameObject()->AddComponent<Outline>()->effectDistance = Vector2(1.5f, -1);
  // Half size on the screen: half the pixels.
  Text* small = caption("Small", Vector2(340, 300));
  small->rectTransform()->localScale = Vector3(0.5f, 0.5f, 1);
  small->gameObject()->AddComponent<Shadow>()->effectDistance = Vector2(-4, 4);
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(20, 20), Vector2(10, 10));
  RunFrame();
  ExpectWhyNot({
      StepCase{"shadow Plain == 0", ""},
      StepCase{"shadow Dropped == 0", "the shadow of Dropped's text is 3, not == 0"},
      StepCase{"shadow Off == 0", ""},
      StepCase{"shadow Clear == 0", ""},
      StepCase{"shadow Ringed == 1.5", ""},
      StepCase{"shadow Small == 2", ""},
      StepCase{"shadow Bare == 0", "Bare shows no text"},
      StepCase{"shadow Gone == 0", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A line and markers in a panel of the 450 x 800 screen: each side that
// passes the panel is named with how far, and with a room wanted each side
// nearer than that.
TEST_F(UiRouteTest, AnObjectOutsideAnotherIsNamedWithTheSidesItPasses) {
  RectTransform* panel = layout::Box("Panel", canvas, Vector2(0, 0), Vector2(200, 400), Vector2(300, 300));
  layout::Box("Line", panel, Vector2(0.5f, 0.5f), Vector2(0, -100), Vector2(300, 4));
  layout::Box("Wide", panel, Vector2(0.5f, 0.5f), Vector2(10, 0), Vector2(320, 4));
  layout::Box("High", panel, Vector2(0.5f, 0.5f), Vector2(-150, 150), Vector2(40, 40));
  // 40 px from the right and the top, 240 px from the left and the bottom.
  layout::Box("Mark", panel, Vector2(0.5f, 0.5f), Vector2(100, 100), Vector2(20, 20));
  RunFrame();
  ExpectWhyNot({
      StepCase{"inside Line Panel", ""},  // flush with both sides
      StepCase{"inside Line Panel 0", ""},
      StepCase{"inside Line Panel 40",
               "Line stands too near the sides of Panel (0 px from its left, 0 px from its right, not 40 or more)"},
      StepCase{"inside Mark Panel 40", ""},
      StepCase{"inside Mark Panel 41",
               "Mark stands too near the sides of Panel (40 px from its right, 40 px from its top, not 41 or more)"},
      StepCase{"inside Wide Panel 5", "Wide stands outside Panel (20 px past its right)"},
      StepCase{"inside Wide Panel", "Wide stands outside Panel (20 px past its right)"},
      StepCase{"inside High Panel", "High stands outside Panel (20 px past its left, 20 px over its top)"},
      StepCase{"inside Panel Line", "Panel stands outside Line (48 px under its bottom, 248 px over its top)"},
      StepCase{"inside Gone Panel", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A button (x 175..275, y 370..430 of the 450 x 800 screen) under pictures
// over it: hidden only by one drawn after it, opaque over all of it; a
// see-through tint, a card too small, a rounded corner over its corner or
// a picture drawn first let it show.
TEST_F(UiRouteTest, APictureCoversAButtonOnlyWhenDrawnInFrontAndOpaqueOverAllOfIt) {
  auto picture = [&](const std::string& name, Vector2 size, Color tint) {
    layout::Fill(layout::Box(name, canvas, Vector2(0, 0), Vector2(225, 400), size), tint);
  };
  picture("Behind", Vector2(300, 300), Color(0, 0, 1, 1));
  MakeButton("Button", Vector2(225, 400));
  picture("Card", Vector2(300, 300), Color(0, 0, 1, 1));
  picture("Glass", Vector2(300, 300), Color(0, 0, 1, 0.98f));
  picture("Small", Vector2(100, 40), Color(0, 0, 1, 1));
  // Exactly the button's size, its corner pixels clear: a rounded card's.
  auto texture = std::make_shared<Texture2D>(100, 60);
  std::vector<Color> pixels(100 * 60, Color(0, 0, 1, 1));
  for (const int at : {0, 99, 59 * 100, 59 * 100 + 99}) pixels[static_cast<size_t>(at)] = Color(0, 0, 0, 0);
  texture->SetPixels(pixels);
  RectTransform* rounded = layout::Box("Rounded", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(100, 60));
  layout::Fill(rounded, Color(1, 1, 1, 1))->sprite = Sprite::Create(texture, Rect(0, 0, 100, 60), Vector2(0.5f, 0.5f));
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(300, 300));
  RunFrame();
  ExpectWhyNot({
      StepCase{"covers Card Button", ""},
      StepCase{"covers Glass Button",
               "Glass does not hide Button: Screen/Button shows at 81 of 81 points (the cover's least opacity there "
               "0.98)"},
      StepCase{"covers Small Button",
               "Small does not hide Button: Screen/Button shows at 36 of 81 points (the cover's least opacity there "
               "0)"},
      StepCase{"covers Rounded Button",
               "Rounded does not hide Button: Screen/Button shows at 4 of 81 points (the cover's least opacity there "
               "0)"},
      StepCase{"covers Behind Button", "Behind does not hide Button: Screen/Button is drawn in front of it"},
      StepCase{"covers Bare Button", "Bare shows no picture"},
      StepCase{"covers Card Gone", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// Rows in a scroll view of the 450 x 800 screen (x 75..375, y 300..500): what
// the view lets be drawn of a row cut at its top stands inside it, a row out
// of the view or faded out draws nothing.
TEST_F(UiRouteTest, WhatAScrollViewDrawsOfARowIsMeasuredInsideIt) {
  RectTransform* view = layout::Box("View", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(300, 200));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 200));
  layout::Box("Cut", content, Vector2(0.5f, 0.5f), Vector2(0, 90), Vector2(300, 60));  // y 460..520
  layout::Box("Out", content, Vector2(0.5f, 0.5f), Vector2(0, 200), Vector2(300, 60));
  RectTransform* faded = layout::Box("Faded", content, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(300, 60));
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0;
  layout::Box("Low", canvas, Vector2(0, 0), Vector2(225, 350), Vector2(300, 100));  // y 300..400
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->content = content;
  scroll->viewport = view;
  RunFrame();
  ExpectWhyNot({
      StepCase{"drawn-inside Cut View", ""},
      StepCase{"inside Cut View", "Cut stands outside View (20 px over its top)"},
      StepCase{"drawn-inside Cut View 1",
               "Cut stands too near the sides of View (0 px from its left, 0 px from its right, "
               "0 px from its top, not 1 or more)"},
      StepCase{"drawn-inside Cut Low", "Cut stands outside Low (100 px over its top)"},
      StepCase{"drawn-inside Out View", "nothing of Out is drawn"},
      StepCase{"drawn-inside Faded View", "nothing of Faded is drawn"},
      StepCase{"drawn-inside Gone View", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A box's room to each edge of the 450 x 800 screen and its size as drawn.
TEST_F(UiRouteTest, ABoxIsMeasuredAgainstTheScreensEdges) {
  MakeButton("Low", Vector2(50, 40));  // 100 x 60: x 0..100, y 10..70 from the bottom
  RectTransform* half = layout::Box("Half", canvas, Vector2(0, 0), Vector2(300, 600), Vector2(200, 100));
  half->localScale = Vector3(0.5f, 0.5f, 1);
  MakeButton("Over", Vector2(470, 790));  // past the right and top edges
  RunFrame();
  ExpectWhyNot({
      StepCase{"box Low left == 0", ""},
      StepCase{"box Low right == 350", ""},
      StepCase{"box Low bottom == 10", ""},
      StepCase{"box Low top == 730", ""},
      StepCase{"box Low width == 100", ""},
      StepCase{"box Low height == 60", ""},
      StepCase{"box Low height > 60", "the height of Low is 60, not > 60"},
      StepCase{"box Half width == 100", ""},  // drawn at half its size
      StepCase{"box Half top == 175", ""},    // its centre stays at y 600
      StepCase{"box Over right == -70", ""},
      StepCase{"box Over top < 0", ""},
      StepCase{"box Gone top >= 0", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A picture of the play field is measured where the main camera draws it:
// a gun's body 80 x 160 pixels at 100 pixels a unit, half of it under the
// bottom edge of the 450 x 800 screen and one a unit left of the centre;
// one drawn inside a mask as far as the mask shows it.
TEST_F(UiRouteTest, APictureOnThePlayFieldIsMeasuredWhereTheCameraDrawsIt) {
  Camera* view = Camera::main();  // the screen's own
  ASSERT_TRUE(view);
  view->transform()->localPosition = Vector3(0, 0, -10);
  view->orthographic = true;
  view->orthographicSize = 4;
  auto picture = Sprite::Create(std::make_shared<Texture2D>(80, 160), Rect(0, 0, 80, 160), Vector2(0.5f, 0.5f));
  GameObject* low = Create("Low");
  low->transform()->localPosition = Vector3(0, -4, 0);
  low->AddComponent<SpriteRenderer>()->sprite = picture;
  GameObject* left = Create("Left");
  left->transform()->localPosition = Vector3(-1, 0, 0);
  left->AddComponent<SpriteRenderer>()->sprite = picture;
  MakeButton("Button", Vector2(225, 600));  // x 175..275
  // Drawn inside masks: only what they let through is seen. Framed spans
  // x 335..415, y 520..680; the mask x 325..425, y 600..700.
  GameObject* framed = Create("Framed");
  framed->transform()->localPosition = Vector3(1.5f, 2, 0);
  auto* cut = framed->AddComponent<SpriteRenderer>();
  cut->sprite = picture;
  cut->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  GameObject* mask = Create("Mask");
  mask->transform()->localPosition = Vector3(1.5f, 2.5f, 0);
  mask->AddComponent<SpriteMask>()->sprite =
      Sprite::Create(std::make_shared<Texture2D>(100, 100), Rect(0, 0, 100, 100), Vector2(0.5f, 0.5f));
  GameObject* outside = Create("Outside");
  outside->transform()->localPosition = Vector3(-1.5f, -2, 0);
  auto* hidden = outside->AddComponent<SpriteRenderer>();
  hidden->sprite = picture;
  hidden->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  RunFrame();
  ExpectWhyNot({
      StepCase{"box Low bottom >= 0", "the bottom of Low is -80, not >= 0"},
      StepCase{"box Low left == 185", ""},
      StepCase{"box Low height == 160", ""},
      StepCase{"gap Left Button == 10", ""},  // its right edge at x 165
      StepCase{"box Framed height == 80", ""},
      StepCase{"box Framed bottom == 600", ""},
      StepCase{"box Framed width == 80", ""},
      StepCase{"box Outside height == 0", "no rectangle to measure of Outside"},
  });
}

// A picture's stretch is the screen pixels one of its texture's pixels spans
// where the camera draws it, 100 pixels a unit here: a sprite of 100 pixels a
// unit drawn 1 to 1, the same scaled three times or turned a quarter (still
// 1), a mesh's quad of a unit drawn from 50 x 25 pixels (4 up it), and of an
// object with several pictures the most.
TEST_F(UiRouteTest, APicturesStretchIsTheScreenPixelsOneOfItsPixelsSpans) {
  Camera* view = Camera::main();
  ASSERT_TRUE(view);
  view->transform()->localPosition = Vector3(0, 0, -10);
  view->orthographic = true;
  view->orthographicSize = 4;
  auto texture = std::make_shared<Texture2D>(80, 160);
  auto picture = Sprite::Create(texture, Rect(0, 0, 80, 160), Vector2(0.5f, 0.5f));
  GameObject* plain = Create("Plain");
  plain->AddComponent<SpriteRenderer>()->sprite = picture;
  GameObject* big = Create("Big");
  big->transform()->localScale = Vector3(3, 3, 1);
  big->AddComponent<SpriteRenderer>()->sprite = picture;
  GameObject* turned = Create("Turned");
  turned->transform()->localRotation = Quaternion::Euler(0, 0, 90);
  turned->AddComponent<SpriteRenderer>()->sprite = picture;
  GameObject* figure = Create("Figure");
  auto* mesh = figure->AddComponent<MeshRenderer>();
  mesh->texture = texture;
  MeshQuad part;
  part.corners[0] = Vector3(0, 0, 0);
  part.corners[1] = Vector3(1, 0, 0);
  part.corners[2] = Vector3(0, 1, 0);
  part.corners[3] = Vector3(1, 1, 0);
  part.uv = Rect(0, 0, 50, 25);
  mesh->quads.push_back(part);
  GameObject* hand = Create("Hand");
  hand->transform()->SetParent(figure->transform());
  hand->AddComponent<SpriteRenderer>()->sprite = picture;
  GameObject* hidden = Create("Hidden");
  hidden->AddComponent<SpriteRenderer>()->sprite = picture;
  hidden->GetComponent<SpriteRenderer>()->set_enabled(false);
  // Canvas pictures: a face of 40 x 20 pixels in a 120 x 120 box is drawn 6
  // up it, 3 when it keeps its shape; a sliced frame keeps its rim as made.
  auto face = Sprite::Create(std::make_shared<Texture2D>(40, 20), Rect(0, 0, 40, 20), Vector2(0.5f, 0.5f));
  auto canvasPicture = [&](const char* name, Vector2 at) {
    auto* image = layout::Box(name, canvas, Vector2(0, 0), at, Vector2(120, 120))->gameObject()->AddComponent<Image>();
    image->sprite = face;
    return image;
  };
  canvasPicture("Face", Vector2(100, 100));
  canvasPicture("Kept", Vector2(300, 100))->preserveAspect = true;
  canvasPicture("Frame", Vector2(100, 300))->type = ImageType::Sliced;
  RunFrame();
  ExpectWhyNot({
      StepCase{"stretch Face == 6", ""},
      StepCase{"stretch Kept == 3", ""},
      StepCase{"stretch Frame <= 1", "Frame draws no picture"},
      StepCase{"stretch Plain == 1", ""},
      StepCase{"stretch Big == 3", ""},
      StepCase{"stretch Big <= 1.5", "the stretch of Big's pictures is 3, not <= 1.5"},
      StepCase{"stretch Turned == 1", ""},
      StepCase{"stretch Figure == 4", ""},
      StepCase{"stretch Figure/Hand == 1", ""},
      StepCase{"stretch Hidden <= 1", "Hidden draws no picture"},
      StepCase{"stretch Gone <= 1", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A picture's clear corner runs along its bottom row from the left, drawn as
// its rectangle stretches it: a face of 100 x 60 texels, its first seven
// showing less than half (the seventh at 0.4), the eighth at 0.6, reads 7 px
// at its size and 14 px at twice its width; a faint tint clears the whole
// row; a plain box has none, and an object without a picture shows none.
TEST_F(UiRouteTest, APicturesClearCornerIsMeasuredAlongItsBottomEdgeAsDrawn) {
  auto texture = std::make_shared<Texture2D>(100, 60);
  std::vector<Color> pixels(100 * 60, Color(1, 1, 1, 1));
  for (size_t x = 0; x < 6; ++x) pixels[x] = Color(1, 1, 1, 0);
  pixels[6] = Color(1, 1, 1, 0.4f);
  pixels[7] = Color(1, 1, 1, 0.6f);
  texture->SetPixels(pixels);
  auto face = Sprite::Create(texture, Rect(0, 0, 100, 60), Vector2(0.5f, 0.5f));
  auto card = [&](const std::string& name, Vector2 size, Color tint, bool pictured) {
    Image* image = layout::Fill(layout::Box(name, canvas, Vector2(0, 0), Vector2(225, 400), size), tint);
    if (pictured) image->sprite = face;
  };
  card("Face", Vector2(100, 60), Color(1, 1, 1, 1), true);
  card("Wide", Vector2(200, 60), Color(1, 1, 1, 1), true);
  card("Faint", Vector2(100, 60), Color(1, 1, 1, 0.4f), true);
  card("Plain", Vector2(100, 60), Color(0, 0, 1, 1), false);
  layout::Box("Bare", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(100, 60));
  RunFrame();
  ExpectWhyNot({
      StepCase{"corner Face == 7", ""},
      StepCase{"corner Wide == 14", ""},
      StepCase{"corner Face >= 10", "the clear corner of Face's picture is 7, not >= 10"},
      StepCase{"corner Faint == 100", ""},
      StepCase{"corner Plain >= 4", "the clear corner of Plain's picture is 0, not >= 4"},
      StepCase{"corner Bare >= 0", "Bare shows no picture"},
      StepCase{"corner Gone >= 0", "no Gone on scene " + SceneManager::GetActiveScene().name},
  });
}

// A painted step compares the window's frame with the picture where its
// rectangle puts it: 200 x 120 at (100, 400), a red half and a green half,
// turned across by its scale as a dialogue box is towards a speaker on the
// left. A frame showing it mirrored holds; one showing it unturned, or with
// its left end cut off (what a renderer's overflow left of a 4K box), fails
// in the tenth that shows it. Without a frame (headless) the step holds.
TEST_F(UiRouteTest, APaintedPictureIsComparedWithTheWindowsFrameWhereItsRectanglePutsIt) {
  auto texture = std::make_shared<Texture2D>(100, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x) texture->SetPixel32(x, y, x < 50 ? Color32(255, 0, 0, 255) : Color32(0, 255, 0, 255));
  texture->Apply();
  RectTransform* box = layout::Box("Speech", canvas, Vector2(0, 0), Vector2(100, 400), Vector2(200, 120));
  layout::Fill(box, Color(1, 1, 1, 1))->sprite = Sprite::Create(texture, Rect(0, 0, 100, 60), Vector2(0.5f, 0.5f));
  box->localScale = Vector3(-1, 1, 1);
  RunFrame();
  // A 450 x 800 frame: black, the picture's rectangle x 0..200, y 340..460
  // drawn from `colour` (a share 0..1 across the screen) left of `cut`.
  auto frame = [](const std::function<Color32(float)>& colour, int cut) {
    auto f = std::make_shared<Texture2D>(450, 800);
    std::vector<Color32> px(450 * 800, Color32(0, 0, 0, 255));
    for (int y = 340; y < 460; ++y)
      for (int x = cut; x < 200; ++x) px[static_cast<size_t>(y) * 450 + x] = colour((x + 0.5f) / 200);
    f->SetPixels32(px);
    return f;
  };
  const Color32 red(255, 0, 0, 255), green(0, 255, 0, 255);
  const auto mirrored = frame([&](float s) { return s < 0.5f ? green : red; }, 0);
  const auto unturned = frame([&](float s) { return s < 0.5f ? red : green; }, 0);
  const auto cut = frame([&](float s) { return s < 0.5f ? green : red; }, 16);
  struct Case {
    const char* line;
    const Texture2D* frame;
    std::string why;
  };
  const std::string scene = SceneManager::GetActiveScene().name;
  const Case cases[] = {
      {"painted Speech >= 0.99", mirrored.get(), ""},
      {"painted Speech >= 0.5", unturned.get(),
       "the share of Speech's picture the window shows in its tenth 1 across from the left is 0, not >= 0.5"},
      {"painted Speech >= 0.8", cut.get(),
       "the share of Speech's picture the window shows in its tenth 1 across from the left is 0.25, not >= 0.8"},
      {"painted Speech >= 0.99", nullptr, ""},
      {"painted Gone >= 0.5", mirrored.get(), "no Gone on scene " + scene},
  };
  for (const Case& c : cases) {
    std::string error;
    auto script = UiScript::Parse(c.line, "s", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(UiRoute::WhyNotPainted(script->steps()[0], c.frame), c.why) << c.line;
  }
  // A half-faded picture shows what lies under it too: not measured.
  box->GetComponent<Image>()->color = Color(1, 1, 1, 0.5f);
  EXPECT_FALSE(UiRoute::PaintedShare(box->gameObject(), *mirrored));
}

// A picture is named by its sprite's file (a frame cut from a sheet by the
// sheet's too); a skeleton's figure by the atlas regions its slots draw: a
// part faded out, one whose region the atlas lacks and a figure whose mesh is
// switched off draw none. An object draws none only when nothing of it is drawn.
TEST_F(UiRouteTest, APictureNamesTheSpriteShownOrThePartsAFigureDraws) {
  auto sprite = Sprite::Create(std::make_shared<Texture2D>(8, 8), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f));
  sprite->name = "coin";
  Create("Coin")->AddComponent<SpriteRenderer>()->sprite = sprite;
  auto sheet = std::make_shared<Texture2D>(16, 8);
  sheet->name = "pal_sheet";
  auto frame = Sprite::Create(sheet, Rect(8, 0, 8, 8), Vector2(0.5f, 0.5f));
  frame->name = "idle_1";
  Create("Frame")->AddComponent<SpriteRenderer>()->sprite = frame;
  auto data = SkeletonData::Parse(R"({
    "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1}],
    "slots": [{"name": "head", "bone": "head", "attachment": {"region": "head", "width": 0.4, "height": 0.4}},
              {"name": "hair", "bone": "head", "color": [1, 1, 1, 0],
               "attachment": {"region": "hair", "width": 0.4, "height": 0.2}},
              {"name": "hat", "bone": "head", "attachment": {"region": "hat", "width": 0.4, "height": 0.2}}],
    "animations": {}})");
  ASSERT_TRUE(data);
  auto atlas = std::make_shared<SkeletonAtlas>();
  atlas->texture = std::make_shared<Texture2D>(8, 8);
  atlas->regions = {{"head", Rect(0, 0, 4, 4)}, {"hair", Rect(4, 0, 4, 2)}};
  auto figure = [&](const char* name) {
    GameObject* go = Create(name);
    go->AddComponent<MeshRenderer>();
    auto* pose = go->AddComponent<SkeletonAnimation>();
    pose->skeletonData = data;
    pose->atlas = atlas;
    pose->Initialize();
    return go;
  };
  figure("Figure");
  figure("Off")->GetComponent<MeshRenderer>()->set_enabled(false);
  // "none": a plate without a sprite still draws; one switched off does not.
  Create("Plate")->AddComponent<Image>();
  Create("PlateOff")->AddComponent<Image>()->set_enabled(false);
  RunFrame();
  ExpectWhyNot({
      StepCase{"picture PlateOff none", ""},
      StepCase{"picture Plate none", "Plate shows a plate without a sprite, not none"},
      StepCase{"picture Coin none", "Coin shows the picture coin, not none"},
      StepCase{"picture Coin coin", ""},
      StepCase{"picture Coin note", "Coin shows the picture coin, not note"},
      StepCase{"picture Frame idle_1", ""},
      StepCase{"picture Frame pal_sheet", ""},
      StepCase{"picture Frame hero_sheet", "Frame shows the picture idle_1 of pal_sheet, not hero_sheet"},
      StepCase{"picture Figure head", ""},
      StepCase{"picture Figure hair", "Figure's figure shows head, not hair"},
      StepCase{"picture Figure hat", "Figure's figure shows head, not hat"},
      StepCase{"picture Off head", "Off's figure draws nothing"},
  });
}

TEST_F(UiRouteTest, TheFirstNumberOfATextIsRead) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"Score: 1,250", 1250},    {"x3", 3},          {"-12 coins", -12},
      {"98.5%", 98.5},           {"1,2,3", 123},     {"2.5.1", 2.5},
      {"none", std::nullopt},    {"", std::nullopt}, {"<color=#0A09AB>000</color>120", 120},
      {"<b>x</b>", std::nullopt}};
  for (const auto& [text, number] : cases) EXPECT_EQ(UiRoute::FirstNumber(text), number) << text;
}

}  // namespace
}  // namespace app
