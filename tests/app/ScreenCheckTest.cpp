// The journeys' screen check on small screens that each break one of its
// rules, and on one that breaks none. Texts are measured in the window's
// own fonts, as a journey measures them headless.
#include "app/ScreenCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "app/ScreenFonts.h"
#include "engine/image/Sprite.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/tweens/Tween.h"
#include "engine/tweens/WidgetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextFit.h"
#include "platform/desktop/DesktopPresenter.h"
#include "ui/toolkit/ScreenLayout.h"

namespace app {
namespace {

using namespace engine;
namespace layout = game::layout;

class ScreenCheckTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(450, 800);
    canvas = layout::ScreenCanvas("Screen", Color(0, 0, 0, 1));
  }
  Button* MakeButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size = {120, 60}) {
    RectTransform* r = layout::Box(name, parent, Vector2(0, 0), at, size);
    layout::Fill(r, Color(0.2f, 0.4f, 0.8f, 1));
    auto* b = r->gameObject()->AddComponent<Button>();
    b->onClick.AddListener([] {});
    return b;
  }
  Image* MakePicture(const std::string& name, Transform* parent, Vector2 at) {
    Image* image = layout::Fill(layout::Box(name, parent, Vector2(0, 0), at, Vector2(64, 64)), Color::white());
    image->sprite = Sprite::Create(std::make_shared<Texture2D>(64, 64), Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100);
    return image;
  }
  std::vector<std::string> Findings() {
    RunFrame();
    std::vector<std::string> out;
    for (const auto& f : check.Look()) out.push_back(f.Text());
    return out;
  }
  // The one finding on the screen, which must start with that path and name that rule.
  void ExpectOnly(const std::string& path, const std::string& rule) {
    const auto found = Findings();
    ASSERT_EQ(found.size(), 1u) << testing::PrintToString(found);
    EXPECT_EQ(found[0].rfind(path + ": ", 0), 0u) << found[0];
    EXPECT_NE(found[0].find(rule), std::string::npos) << found[0];
  }
  ScreenCheck check{WindowFontsMeasure()};
  RectTransform* canvas = nullptr;
};

TEST_F(ScreenCheckTest, AScreenThatBreaksNoRuleHasNoFinding) {
  Button* play = MakeButton("btnPlay", canvas, Vector2(225, 400), Vector2(200, 80));
  layout::Label(play->transform(), "Text", "PLAY", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 80));
  MakeButton("btnBack", canvas, Vector2(80, 60));
  MakePicture("Icon", canvas, Vector2(225, 600));
  layout::Label(canvas, "Title", "Free play", 40, Vector2(0, 0), Vector2(225, 720), Vector2(400, 60));
  EXPECT_EQ(Findings(), std::vector<std::string>());
}

TEST_F(ScreenCheckTest, ATextWiderOrTallerThanItsRectDoesNotFit) {
  struct Case {
    const char* text;
    Vector2 box;
    const char* rule;  // empty: it fits
  } cases[] = {
      {"COPY ID", {200, 50}, ""},
      {"COPY ID", {90, 50}, "1 of its 2 lines show in 50 px"},
      {"LEADERBOARD", {120, 50}, "px wide in 120 px"},
      {"COMPLETE", {280, 20}, "px tall in 20 px"},
      {"Shrinking away", {280, 2}, ""},  // squeezed on its way out: nothing readable to measure
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(static_cast<int>(c.box.x)));
    Text* label = layout::Label(canvas, "Label", c.text, 30, Vector2(0, 0), Vector2(225, 400), c.box);
    if (*c.rule) ExpectOnly("Screen/Label", c.rule);
    else EXPECT_EQ(Findings(), std::vector<std::string>());
    Object::DestroyImmediate(label->gameObject());
  }
}

// A line that ends where a coloured run begins is as wide as its letters:
// the space before the run's word that wrapped takes no room at its end.
TEST_F(ScreenCheckTest, ALineEndingBeforeAColouredRunFitsItsLetters) {
  Text* head = layout::Label(canvas, "Head", "Play a demo song in", 30, Vector2(0, 0), Vector2(225, 400), {400, 120});
  const auto measured = WindowFontsMeasure()(*head, 1, 0, 0);
  ASSERT_TRUE(measured.has_value());
  Object::DestroyImmediate(head->gameObject());
  Text* label = layout::Label(canvas, "Label", "Play a demo song in <color=#55ff55>Free Play</color>", 30,
                              Vector2(0, 0), Vector2(225, 400), {measured->width + 1, 120});
  EXPECT_EQ(Findings(), std::vector<std::string>());
  label->text = "Play a demo song in <color=#55ff55>Free Play, then another and another</color>";
  ExpectOnly("Screen/Label", "does not fit its rect");  // more lines than the rect holds are still named
}

// A best-fit text is measured at the size the window draws it: a long line
// set smaller fits its box, and as small as its smallest it is still named
// when it does not fit, or when that size is too small to read.
TEST_F(ScreenCheckTest, ABestFitTextIsMeasuredAtTheSizeTheWindowDrawsIt) {
  const char* kLong = "Arrive du réseau, crépitant de lumière : chaque note jette des étincelles sur la scène.";
  Text* label = layout::Label(canvas, "Label", kLong, 30, Vector2(0, 0), Vector2(225, 400), {300, 100});
  ExpectOnly("Screen/Label", "does not fit its rect");
  ShrinkToFitBox(*label, 10);
  EXPECT_EQ(Findings(), std::vector<std::string>());
  const int drawn = check.DrawnTypeSize(*label, 1, 300, 100);
  EXPECT_LT(drawn, 30);
  EXPECT_GE(drawn, 10);
  EXPECT_EQ(label->fontSize, 30);
  // The window's drawer lays it out at the same size.
  platform::DesktopText fonts(nullptr);
  ASSERT_TRUE(fonts.ready());
  std::vector<platform::DesktopText::Run> runs;
  EXPECT_EQ(platform::DesktopPresenter::DrawnSize(*label, 1, 300, 100, fonts, runs), drawn);
  // One size larger its lines would pass the foot.
  label->resizeTextForBestFit = false;
  label->fontSize = drawn + 1;
  ExpectOnly("Screen/Label", "does not fit its rect");
  label->fontSize = 30;
  // Its smallest too large to fit: named.
  ShrinkToFitBox(*label, 28);
  ExpectOnly("Screen/Label", "does not fit its rect");
  // Fitting only under eight pixels: too small to read.
  label->rectTransform()->sizeDelta = Vector2(60, 30);
  ShrinkToFitBox(*label, 4);
  EXPECT_NE(testing::PrintToString(Findings()).find("too small to read"), std::string::npos);
}

// Type drawn under eight pixels cannot be read, however well it fits its
// rect: a small size, or a tall layout's scaler shrinking it to a wide
// window's height. Letters a tween is moving are on their way in or out.
TEST_F(ScreenCheckTest, ATextDrawnUnderEightPixelsIsTooSmallToRead) {
  Text* label =
      layout::Label(canvas, "Label", "Score:0 | Misses:0", 20, Vector2(0, 0), Vector2(225, 400), Vector2(400, 60));
  EXPECT_EQ(Findings(), std::vector<std::string>());
  label->fontSize = 7;
  ExpectOnly("Screen/Label", "is too small to read (7 px type, under 8 px)");
  auto pop = Tweens::Fade(label, 0, 5);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a text on its way in";
  pop->Kill();

  label->fontSize = 20;
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vector2(720, 1280);
  scaler->matchWidthOrHeight = 1;
  Screen::SetResolution(800, 450);
  static_cast<RectTransform*>(label->transform())->anchoredPosition = Vector2(600, 640);
  ExpectOnly("Screen/Label", "is too small to read (7 px type");
}

// The label's own rect is wide enough: only the face it sits on is not.
TEST_F(ScreenCheckTest, AButtonsLabelThatOverflowsItsFaceRunsPastIt) {
  for (const float width : {320.0f, 200.0f}) {
    SCOPED_TRACE(width);
    Button* button = MakeButton("btnMode", canvas, Vector2(225, 400), Vector2(width, 80));
    Text* label = layout::Label(button->transform(), "Label", "NOTES MONTANTES", 28, Vector2(0.5f, 0.5f), Vector2(0, 0),
                                Vector2(400, 60));
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    if (width < 300) ExpectOnly("Screen/btnMode/Label", "runs past its button");
    else EXPECT_EQ(Findings(), std::vector<std::string>());
    Object::DestroyImmediate(button->gameObject());
  }
}

TEST_F(ScreenCheckTest, APlaceholderLeftInATextIsNamed) {
  for (const char* text : {"Play ~songName~ now", "{0} coins"}) {
    Text* label = layout::Label(canvas, "Label", text, 20, Vector2(0, 0), Vector2(225, 400), Vector2(400, 40));
    ExpectOnly("Screen/Label", "shows the placeholder");
    Object::DestroyImmediate(label->gameObject());
  }
  layout::Label(canvas, "Label", "~ 3 {x} coins", 20, Vector2(0, 0), Vector2(225, 400), Vector2(400, 40));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a tilde or brace of its own is no placeholder";
}

// In a French run: a text the table translates but the screen shows in
// English, or one that reads as English words, is named; texts alike in both
// languages, names, typed text and a screen behind a question are not.
TEST_F(ScreenCheckTest, AnEnglishTextInAnotherLanguagesRunIsNamed) {
  bool french = true;
  check.otherLanguage = [&] { return french; };
  check.translation = [](const std::string& english) -> std::optional<std::string> {
    if (english == "SETTINGS") return "RÉGLAGES";
    if (english == "Default Map") return "Décor par défaut";
    return std::nullopt;
  };
  check.alike = {"Off the Wall"};
  check.outsideNames = [] { return std::vector<std::string>{"Not A Zip", "Over The Long Road", "Faux Pas"}; };
  struct Case {
    const char* text;
    const char* rule;  // empty: no finding
  } cases[] = {
      {"SETTINGS", "text \"SETTINGS\" is not in the player's language (there: \"RÉGLAGES\")"},
      {"Score more than 3000 in one play", "is not in the player's language (it reads as English)"},
      {"BIG DAY", "is not in the player's language (it reads as English)"},  // a day's own label in the data
      {"RÉGLAGES", ""},
      {"Je suis tôt", ""},  // "tôt" is no "to"
      {"be12-c8", ""},      // an id, not the word "be"
      {"OK", ""},
      {"Off the Wall", ""},  // a song's name
      {"Default Map\n---\nRival",
       "is not in the player's language (its line \"Default Map\", there: \"Décor par défaut\")"},
      {"Décor par défaut\n---\nRival", ""},
      {"Not A Zip", ""},                       // a mod's song, as written
      {"Faux Pas | Not A Zip | Vitesse", ""},  // within a line of the game's
      {"Over The Lo\u2026", ""},               // cut short
      {"Not A Zip and the rest", "is not in the player's language (it reads as English)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = layout::Label(canvas, "Label", c.text, 20, Vector2(0, 0), Vector2(225, 400), Vector2(420, 90));
    if (*c.rule) ExpectOnly("Screen/Label", c.rule);
    else EXPECT_EQ(Findings(), std::vector<std::string>());
    Object::DestroyImmediate(label->gameObject());
  }

  Text* label =
      layout::Label(canvas, "Label", "Clear all data", 20, Vector2(0, 0), Vector2(225, 400), Vector2(400, 40));
  ExpectOnly("Screen/Label", "it reads as English");
  french = false;
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "an English run";
  french = true;
  // A question over the whole screen: what is behind follows once it closes.
  Image* dim = layout::Fill(layout::Box("Question", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800)),
                            Color(0, 0, 0, 0.6f));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "behind a question";
  Object::DestroyImmediate(dim->gameObject());
  Object::DestroyImmediate(label->gameObject());

  // A line typing in stands cut mid-word: "not" on its way to "notes" is judged once whole.
  Text* typing = layout::Label(canvas, "Typing", "Alors je lui réponds note pour not", 20, Vector2(0, 0),
                               Vector2(225, 400), Vector2(420, 90));
  // Held where it stands, as under the pause.
  auto typewrite = Tweens::Typewrite(typing, "Alors je lui réponds note pour notes", 5);
  typewrite->Pause();
  typing->text = "Alors je lui réponds note pour not";
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a line still typing";
  typewrite->Kill();
  typing->text = "Alors je lui réponds note pour not";
  ExpectOnly("Screen/Typing", "it reads as English");
  Object::DestroyImmediate(typing->gameObject());

  RectTransform* field = layout::Box("Search", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(400, 60));
  auto* input = field->gameObject()->AddComponent<InputField>();
  input->textComponent =
      layout::Label(field, "Text", "the hero", 20, Vector2(0, 0), Vector2(200, 30), Vector2(400, 40));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "what the player typed";
}

TEST_F(ScreenCheckTest, PressableObjectsOverlapUnlessOneHoldsTheOtherOrAPanelCoversTheBackOne) {
  Button* buy = MakeButton("btnBuy", canvas, Vector2(200, 300));
  Button* lock = MakeButton("btnLock", canvas, Vector2(240, 310), Vector2(60, 60));
  ExpectOnly("Screen/btnLock", "lies over the pressable Screen/btnBuy");

  Object::DestroyImmediate(lock->gameObject());
  MakeButton("btnInfo", buy->transform(), Vector2(20, 20), Vector2(30, 30));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a button on a button holds its place";
  MakeButton("btnLike", canvas, Vector2(240, 300), Vector2(30, 30));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a button wholly on a card that takes presses";

  // A popup: a dim over the whole screen and a card with its own button over btnBuy.
  RectTransform* popup = layout::Box("Popup", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
  layout::Fill(popup, Color(0, 0, 0, 0.6f));
  MakeButton("btnOk", popup, Vector2(200, 300));
  EXPECT_EQ(Findings(), std::vector<std::string>());
}

TEST_F(ScreenCheckTest, WhatLiesUnderTheDevicesOverlayIsNamedButNotWhatStandsAboveOrInFront) {
  Button* home = MakeButton("btnHome", canvas, Vector2(225, 60));
  layout::Label(home->transform(), "Text", "HOME", 24, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 60));
  layout::Label(canvas, "Hint", "Pick a song", 24, Vector2(0, 0), Vector2(225, 20), Vector2(300, 30));
  MakeButton("btnPlay", canvas, Vector2(225, 300));
  // The banner: a strip over the bottom that takes no taps, as the window draws it.
  Image* banner = layout::Fill(layout::Box("Banner", canvas, Vector2(0, 0), Vector2(225, 40), Vector2(450, 80)),
                               Color(0.9f, 0.9f, 0.9f, 1));
  banner->raycastTarget = false;
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "nothing is laid over the game";

  check.overlays = [banner] { return std::vector<const GameObject*>{banner->gameObject()}; };
  const auto found = Findings();
  ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
  EXPECT_EQ(found[0].rfind("Screen/btnHome: lies under Screen/Banner", 0), 0u) << found[0];
  EXPECT_EQ(found[1].rfind("Screen/Hint: lies under Screen/Banner", 0), 0u) << found[1];

  // A button drawn in front of the banner (a popup's) is the player's to press.
  home->transform()->SetAsLastSibling();
  ExpectOnly("Screen/Hint", "lies under Screen/Banner");
}

// A tall banner leaves a panel standing above it less of the whole screen
// than a cover takes, yet all a player sees: it covers what is behind it there.
TEST_F(ScreenCheckTest, APanelOverTheRoomTheOverlayLeavesCoversWhatIsBehindIt) {
  struct Case {
    float panelHeight;  // standing on the banner's top
    bool overlay;
    bool overlapNamed;
  };
  for (const Case& c : {Case{500, true, false}, Case{500, false, true}, Case{250, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.panelHeight << (c.overlay ? " over the banner" : " with none laid over"));
    RectTransform* screen = layout::Box("Screen", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
    MakeButton("btnHub", screen, Vector2(225, 500), Vector2(200, 80));
    // A line of the screen behind, where the banner stands: a panel over the
    // room the banner leaves hides it as much as the banner does.
    layout::Label(screen, "txtHealth", "20", 24, Vector2(0, 0), Vector2(225, 100), Vector2(100, 40));
    RectTransform* panel =
        layout::Box("Story", screen, Vector2(0, 0), Vector2(225, 300 + c.panelHeight / 2), Vector2(450, c.panelHeight));
    layout::Fill(panel, Color(0.1f, 0.1f, 0.2f, 1));
    MakeButton("btnStart", panel, Vector2(225, 200), Vector2(260, 60));  // over btnHub
    // The banner: the bottom 300 pixels, drawn over the game and taking no taps.
    Image* banner = layout::Fill(layout::Box("Banner", screen, Vector2(0, 0), Vector2(225, 150), Vector2(450, 300)),
                                 Color(0.9f, 0.9f, 0.9f, 1));
    banner->raycastTarget = false;
    check.overlays = [banner, c] {
      return c.overlay ? std::vector<const GameObject*>{banner->gameObject()} : std::vector<const GameObject*>{};
    };
    const auto found = Findings();
    const bool named = std::any_of(found.begin(), found.end(), [](const std::string& f) {
      return f.rfind("Screen/Screen/Story/btnStart: lies over the pressable Screen/Screen/btnHub", 0) == 0;
    });
    EXPECT_EQ(named, c.overlapNamed) << testing::PrintToString(found);
    if (!c.overlapNamed) {
      EXPECT_EQ(found, std::vector<std::string>());
    }
    Object::DestroyImmediate(screen->gameObject());
  }
}

TEST_F(ScreenCheckTest, AnIconInFrontOfATextsLettersIsNamedButNotOneBehindThemOrInFlight) {
  Button* mode = MakeButton("btnShooting", canvas, Vector2(225, 400), Vector2(200, 60));
  layout::Label(mode->transform(), "Label", "SHOOTING", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 60));
  Image* lock = MakePicture("Lock", mode->transform(), Vector2(170, 30));
  static_cast<RectTransform*>(lock->transform())->sizeDelta = Vector2(40, 40);
  ExpectOnly("Screen/btnShooting/Lock", "lies over the text Screen/btnShooting/Label");

  lock->transform()->SetSiblingIndex(0);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "drawn behind the letters, the name stays whole";
  lock->transform()->SetAsLastSibling();
  auto flight = Tweens::Fade(lock, 0, 5);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a picture on its way crosses texts";
  flight->Kill();
  static_cast<RectTransform*>(lock->transform())->anchoredPosition = Vector2(205, 60);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "beside the letters, in the button's corner";
}

// A button's face hides a text under it whatever the face's size; a text
// scrolled out of its list's view is not drawn, so nothing covers it.
TEST_F(ScreenCheckTest, AButtonDrawnOverAnotherTextsLettersIsNamedUnlessItsListHidesTheText) {
  RectTransform* view = layout::Box("List", canvas, Vector2(0, 0), Vector2(225, 500), Vector2(400, 200));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(400, 10));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  Text* guide = layout::Label(content, "Guide", "Custom songs score no points", 20, Vector2(0.5f, 1), Vector2(0, -40),
                              Vector2(400, 30));
  Button* tab = MakeButton("btnTab", canvas, Vector2(225, 560), Vector2(300, 80));
  ExpectOnly("Screen/btnTab", "lies over the text Screen/List/Content/Guide");
  guide->rectTransform()->anchoredPosition = Vector2(0, -260);
  static_cast<RectTransform*>(tab->transform())->anchoredPosition = Vector2(225, 340);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "the list clips the text the button stands over";

  // A cell of a strip scrolled out of its view is clipped: it covers nothing beside the strip.
  RectTransform* strip = layout::Box("Strip", canvas, Vector2(0, 0), Vector2(100, 700), Vector2(200, 60));
  RectTransform* cells = layout::Box("Cells", strip, Vector2(0, 0.5f), Vector2(300, 0), Vector2(600, 60));
  auto* sideways = strip->gameObject()->AddComponent<ScrollRect>();
  sideways->content = cells;
  sideways->viewport = strip;
  sideways->vertical = false;
  Text* name = layout::Label(canvas, "Name", "Neon Stride", 30, Vector2(0, 0), Vector2(320, 700), Vector2(220, 40));
  name->transform()->SetSiblingIndex(0);  // drawn before the strip's cells
  Image* cell = MakePicture("Cell", cells, Vector2(330, 30));
  cell->rectTransform()->sizeDelta = Vector2(40, 40);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "the strip clips the cell past its end";
  strip->anchoredPosition = Vector2(200, 700);
  strip->sizeDelta = Vector2(400, 60);
  ExpectOnly("Screen/Strip/Cells/Cell", "lies over the text Screen/Name");
}

// A row grown past the top of its list at rest there is cut by the view for
// good; a list scrolled along, whose start is out of sight, shows no start.
TEST_F(ScreenCheckTest, ARowPokingOutBeforeTheStartOfItsListAtRestIsNamed) {
  RectTransform* view = layout::Box("List", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(300, 300));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(300, 600));
  content->pivot = Vector2(0.5f, 1);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  scroll->horizontal = false;
  Image* row = MakePicture("Row", content, Vector2(0, -34));
  row->rectTransform()->anchorMin = row->rectTransform()->anchorMax = Vector2(0.5f, 1);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a row wholly inside the list";
  row->rectTransform()->localScale = Vector3(1.3f, 1.3f, 1);
  ExpectOnly("Screen/List/Content/Row", "pokes out before the start of its list");
  content->anchoredPosition = Vector2(0, 100);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "scrolled along, the list's start is out of sight";
}

TEST_F(ScreenCheckTest, AButtonsLabelOfAboutItsFacesBrightnessIsHardToRead) {
  struct Case {
    Color face, letters;
    bool readable;
  } cases[] = {
      {Color::white(), Color::white(), false},
      {Color(0, 1, 28 / 255.0f, 1), Color::white(), false},  // bright green
      {Color::white(), Color(0.11f, 0.06f, 0.22f, 1), true},
      {Color(0.2f, 0.4f, 0.8f, 1), Color::white(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.face.g) + " " + testing::PrintToString(c.letters.r));
    Button* b = MakeButton("btnSplit", canvas, Vector2(225, 400), Vector2(200, 80));
    auto white = std::make_shared<Texture2D>(8, 8);
    white->SetPixels32(std::vector<Color32>(64, Color32(255, 255, 255, 255)));
    Image* face = b->GetComponent<Image>();
    face->sprite = Sprite::Create(white, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100);
    face->color = c.face;
    Text* label =
        layout::Label(b->transform(), "Label", "SPLIT", 30, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(200, 80));
    label->color = c.letters;
    if (c.readable) EXPECT_EQ(Findings(), std::vector<std::string>());
    else ExpectOnly("Screen/btnSplit/Label", "is hard to read on its button");
    Object::DestroyImmediate(b->gameObject());
  }
}

TEST_F(ScreenCheckTest, AnObjectCutByTheScreensEdgeIsNamedUnlessItsScrollViewClipsIt) {
  Button* edge = MakeButton("btnEdge", canvas, Vector2(430, 400));
  ExpectOnly("Screen/btnEdge", "lies partly off the screen");
  static_cast<RectTransform*>(edge->transform())->anchoredPosition = Vector2(900, 400);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "wholly off the screen is not seen";

  Object::DestroyImmediate(edge->gameObject());
  RectTransform* view = layout::Box("List", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(300, 200));
  RectTransform* content = layout::Box("Content", view, Vector2(0.5f, 1), Vector2(0, 0), Vector2(300, 10));
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->viewport = view;
  Image* row = MakePicture("Row", content, Vector2(150, -60));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a row inside the view";
  row->rectTransform()->anchoredPosition = Vector2(150, -260);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "scrolled out of the view, the view clips it";
  // The view itself half off the screen: what it shows of the row is cut by the edge.
  view->anchoredPosition = Vector2(420, 400);
  row->rectTransform()->anchoredPosition = Vector2(150, -60);
  const auto found = Findings();
  EXPECT_NE(std::find_if(found.begin(), found.end(),
                         [](const std::string& f) {
                           return f.rfind("Screen/List/Content/Row: lies partly off the screen", 0) == 0;
                         }),
            found.end())
      << testing::PrintToString(found);
}

TEST_F(ScreenCheckTest, APictureWithNoSpriteOrAButtonNothingListensToIsNamed) {
  Image* icon =
      layout::Fill(layout::Box("Icon", canvas, Vector2(0, 0), Vector2(225, 600), Vector2(64, 64)), Color::white());
  ExpectOnly("Screen/Icon", "picture has no sprite");
  Object::DestroyImmediate(icon->gameObject());
  layout::Fill(layout::Box("Panel", canvas, Vector2(0, 0), Vector2(225, 600), Vector2(64, 64)), Color(0.3f, 0, 0, 1));
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a plain panel of its own colour";

  Button* mute = MakeButton("btnMute", canvas, Vector2(225, 300));
  mute->onClick.RemoveAllListeners();
  ExpectOnly("Screen/btnMute", "is a button nothing listens to");
  mute->onClick.AddPersistentListener(canvas->gameObject(), "SetActive");
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a listener bound in the template counts";
}

TEST_F(ScreenCheckTest, WhatAnOpaqueCoverOverTheScreenHidesWholeIsNotJudged) {
  // A white square and a placeholder left in a line, each a fault where it shows.
  layout::Fill(layout::Box("Icon", canvas, Vector2(0, 0), Vector2(225, 700), Vector2(64, 64)), Color::white());
  layout::Label(canvas, "Name", "~songName~", 24, Vector2(0, 0), Vector2(225, 640), Vector2(300, 40));
  RectTransform* cover = layout::Box("Cover", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
  Image* picture = layout::Fill(cover, Color(0.1f, 0.1f, 0.2f, 1));
  struct Case {
    const char* what;
    Vector2 at, size;
    float alpha;
    bool behind;
    bool seen;
  };
  for (const Case& c : {
           Case{"the loading cover over the whole screen", {225, 400}, {450, 800}, 1, false, false},
           Case{"a dim shows them through", {225, 400}, {450, 800}, 0.6f, false, true},
           Case{"a cover over most of the screen, under them", {225, 300}, {450, 600}, 1, false, true},
           Case{"a cover over the whole screen drawn behind them", {225, 400}, {450, 800}, 1, true, true},
       }) {
    cover->anchoredPosition = c.at;
    cover->sizeDelta = c.size;
    picture->color.a = c.alpha;
    if (c.behind) cover->SetSiblingIndex(0);
    else cover->SetAsLastSibling();
    const auto found = Findings();
    auto named = [&](const std::string& path, const std::string& rule) {
      return std::any_of(found.begin(), found.end(), [&](const std::string& f) {
        return f.rfind(path + ": ", 0) == 0 && f.find(rule) != std::string::npos;
      });
    };
    EXPECT_EQ(named("Screen/Icon", "picture has no sprite"), c.seen) << c.what << testing::PrintToString(found);
    EXPECT_EQ(named("Screen/Name", "shows the placeholder"), c.seen) << c.what << testing::PrintToString(found);
  }
}

TEST_F(ScreenCheckTest, APopupWhoseDimStopsShortLetsATapReachWhatIsBehindIt) {
  MakeButton("btnHome", canvas, Vector2(225, 60));
  RectTransform* popup = layout::Box("Popup", canvas, Vector2(0, 0), Vector2(225, 487), Vector2(450, 626));
  layout::Fill(popup, Color(0, 0, 0, 0.6f));
  MakeButton("btnOk", popup, Vector2(225, 300));
  ExpectOnly("Screen/Popup", "lets a tap beside it reach Screen/btnHome");

  popup->sizeDelta = Vector2(450, 800);
  popup->anchoredPosition = Vector2(225, 400);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "a dim over the whole screen";
}

TEST_F(ScreenCheckTest, ATextInFrontOfAPopupsDimItDoesNotStandOnIsNamed) {
  RectTransform* popup = layout::Box("Popup", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
  layout::Fill(popup, Color(0, 0, 0, 0.6f));
  layout::Label(popup, "Question", "Leave the song?", 24, Vector2(0, 0), Vector2(225, 400), Vector2(300, 40));
  Button* ok = MakeButton("btnOk", popup, Vector2(225, 300));
  layout::Label(ok->transform(), "Label", "OK", 24, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 60));
  // A heads-up line drawn after the popup, over its dim.
  RectTransform* line =
      layout::Label(canvas, "Rate", "60 FPS", 24, Vector2(0, 0), Vector2(225, 760), Vector2(200, 30))->rectTransform();
  ExpectOnly("Screen/Rate", "lies over the cover of Screen/Popup");

  line->SetSiblingIndex(0);
  EXPECT_EQ(Findings(), std::vector<std::string>()) << "drawn before the popup, the line is under its dim";
  // A screen opened over the popup, with a line of its own, and a corner button's caption in front of both.
  line->SetAsLastSibling();
  RectTransform* next = layout::Box("NextScreen", canvas, Vector2(0, 0), Vector2(225, 400), Vector2(450, 800));
  layout::Fill(next, Color(0.1f, 0.1f, 0.2f, 1));
  line->SetParent(next, false);
  Button* back = MakeButton("btnBack", canvas, Vector2(70, 40));
  layout::Label(back->transform(), "Label", "BACK", 24, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(120, 60));
  EXPECT_EQ(Findings(), std::vector<std::string>());
}

}  // namespace
}  // namespace app
