/*
 * Drives the UI widgets from code and checks the state they end in and the events they send. A
 * test builds objects with UI(), acts on them through setters, Press(), Type() or pointer clicks,
 * and compares what its listeners collected with the expected values. Steps within a test build on
 * one another, so moving a line changes the counts and texts expected further down. The focused
 * input field, the character check of input fields and the message registration belong to classes,
 * not objects, so they reach beyond the widget that set them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class WidgetsTest : public EngineTest {
 protected:
  static GameObject* UI(const std::string& name, Transform* parent = nullptr) {
    return GameObject::CreateUI(name, parent);
  }
};

TEST_F(WidgetsTest, SliderSetClampsAndNotifiesOnlyOnChange) {
  auto* s = UI("Volume")->AddComponent<Slider>();
  s->set_minValue(0);
  s->set_maxValue(10);
  std::vector<float> seen;
  s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  struct Case {
    float set, expect;
    bool notifies;
  };
  // The rows run in order on one slider, so each starts from the value the row before left. 12
  // after 5 is clamped to 10 and notifies; 11 is then clamped to 10 again, which is no change, so
  // it stays silent.
  const Case cases[] = {
      {5, 5, true}, {5, 5, false}, {12, 10, true}, {11, 10, false}, {-3, 0, true}, {NAN, 0, false}, {2.5f, 2.5f, true},
  };
  for (const auto& c : cases) {
    size_t before = seen.size();
    s->set_value(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expect) << c.set;
    EXPECT_EQ(seen.size() - before, c.notifies ? 1u : 0u) << c.set;
  }
  s->SetValueWithoutNotify(7);
  EXPECT_FLOAT_EQ(s->value(), 7);
  // Counting starts after the silent set to 7. Turning on whole numbers adds no event, as 7 is
  // whole already; 3.6 rounding to 4 is the first event and the new maximum pulling 4 down to 3 is
  // the second.
  size_t before = seen.size();
  s->set_wholeNumbers(true);
  s->set_value(3.6f);
  EXPECT_FLOAT_EQ(s->value(), 4);
  s->set_maxValue(3);  // the value follows the new bound, and says so
  EXPECT_FLOAT_EQ(s->value(), 3);
  EXPECT_EQ(seen.size() - before, 2u);
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

// Counts the calls that reach it by method name. The count is copied with the component, which the
// check on the instantiated button relies on.
struct Clicks : public CopyableComponent<Clicks, Behaviour> {
  int count = 0;
  void OnPlayButtonClicked() { ++count; }
};

TEST_F(WidgetsTest, ButtonPressRespectsInteractableActiveAndGroups) {
  // Persistent listeners find their method by this name, so the string has to match the one given
  // to AddPersistentListener. The static makes the registration run once, even when the test is
  // repeated in one process.
  static bool reg = Messages::Register<Clicks>("OnPlayButtonClicked", &Clicks::OnPlayButtonClicked);
  (void)reg;
  auto* panel = UI("Panel");
  auto* go = UI("Play", panel->transform());
  auto* b = go->AddComponent<Button>();
  auto* handler = go->AddComponent<Clicks>();
  b->onClick.AddPersistentListener(handler, "OnPlayButtonClicked");
  int runtime = 0;
  b->onClick.AddListener([&] { ++runtime; });

  EXPECT_TRUE(b->Press());
  b->interactable = false;
  EXPECT_FALSE(b->Press());
  b->interactable = true;
  panel->SetActive(false);
  EXPECT_FALSE(b->Press());
  panel->SetActive(true);
  // The group sits on the parent, so this shows that a button is blocked by a group above it while
  // its own interactable flag is still true.
  panel->AddComponent<CanvasGroup>()->interactable = false;
  EXPECT_FALSE(b->Press());
  panel->GetComponent<CanvasGroup>()->interactable = true;
  b->onClick.RemoveAllListeners();  // scene-bound handler stays
  EXPECT_TRUE(b->Press());
  // Two of the five presses got through, the first and the last. The runtime listener was removed
  // between them, so it counted one.
  EXPECT_EQ(handler->count, 2);
  EXPECT_EQ(runtime, 1);

  // A copy's scene-bound handler points into the copy (which copied the count).
  auto* copy = Object::Instantiate(go);
  copy->GetComponent<Button>()->Press();
  // The copy starts from the copied count of 2 and its own press makes 3. Had its handler still
  // pointed at the original, that one would have gone to 3 instead.
  EXPECT_EQ(copy->GetComponent<Clicks>()->count, 3);
  EXPECT_EQ(handler->count, 2);
}

TEST_F(WidgetsTest, TextPlainTextAndStableWidth) {
  auto* t = UI("Label")->AddComponent<Text>();
  t->fontSize = 20;
  t->text = "<color=#FF0000>Miss</color>\nok";
  EXPECT_EQ(t->PlainText(), "Miss\nok");
  // At font size 20 a character is 10 units wide. The width is that of the longer line, "Miss"
  // with 4 characters, and the height is two lines of 20; the tags add nothing.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 4 * 10);
  EXPECT_FLOAT_EQ(t->preferredHeight(), 2 * 20);
  t->richText = false;
  EXPECT_EQ(t->PlainText(), t->text);
  t->richText = true;
  t->text = "\xC3\xA9t\xC3\xA9 \xF0\x9F\x8E\xB5";  // two 2-byte letters, a space, one pair of UTF-16 units
  // Width counts UTF-16 units, not bytes: two accented letters, a "t", a space and two units for
  // the last character make 6, where the bytes would make 10.
  EXPECT_FLOAT_EQ(t->preferredWidth(), 6 * 10);
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fit->SetLayout();
  EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(t->transform())->sizeDelta.x, 60);

  auto* rich = UI("Rich")->AddComponent<RichText>();  // the second kind measures alike
  rich->fontSize = 20;
  rich->text = "<b>Miss</b>";
  EXPECT_EQ(rich->PlainText(), "Miss");
  EXPECT_FLOAT_EQ(rich->preferredWidth(), 40);
  EXPECT_EQ(FontAsset::defaultFontAsset(), FontAsset::defaultFontAsset());
}

TEST_F(WidgetsTest, ImageFillClampsAndNativeSize) {
  auto* img = UI("Bar")->AddComponent<Image>();
  img->set_fillAmount(1.5f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1);
  img->set_fillAmount(-0.1f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  // NaN fails every comparison, so a plain clamp would let it through. The fill has to read 0
  // afterwards.
  img->set_fillAmount(NAN);
  EXPECT_FLOAT_EQ(img->fillAmount(), 0);
  img->sprite = Sprite::Create(std::make_shared<Texture2D>(64, 32), Rect(0, 0, 64, 32), {0.5f, 0.5f}, 100);
  img->SetNativeSize();
  // The size is that of the sprite's rectangle, 64 by 32; the 100 passed to Create does not scale
  // it.
  EXPECT_EQ(dynamic_cast<RectTransform*>(img->transform())->sizeDelta, Vector2(64, 32));
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  auto* root = UI("Tabs");
  auto* group = root->AddComponent<ToggleGroup>();
  std::vector<Toggle*> t;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* tg = UI("T" + std::to_string(i), root->transform())->AddComponent<Toggle>();
    // The starting state is set before the toggle joins the group and gets its listener, so the
    // log begins empty with toggle 0 as the one that is on.
    tg->SetIsOnWithoutNotify(i == 0);
    tg->set_group(group);
    // The index is captured by value because the loop goes on changing it; the log is shared by
    // reference.
    tg->onValueChanged.AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    t.push_back(tg);
  }
  EXPECT_TRUE(t[2]->Press());
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[2]->isOn());
  // The order matters: the toggle that was on reports going off before the pressed one reports
  // going on.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
  t[2]->Press();  // the last one on stays on
  EXPECT_TRUE(t[2]->isOn());
  group->allowSwitchOff = true;
  t[2]->Press();
  EXPECT_FALSE(group->AnyTogglesOn());
  t[1]->interactable = false;
  EXPECT_FALSE(t[1]->Press());
}

TEST_F(WidgetsTest, DropdownClampsAndShowsCaption) {
  auto* go = UI("Kinds");
  auto* dd = go->AddComponent<Dropdown>();
  auto* caption = UI("Caption", go->transform())->AddComponent<Text>();
  // The caption is linked before the options are added, so adding them is what fills it with the
  // entry at the starting value 0.
  dd->captionText = caption;
  dd->AddOptions(std::vector<std::string>{"Bug", "Idea", "Other"});
  EXPECT_EQ(caption->text, "Bug");
  std::vector<int> seen;
  dd->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  dd->set_value(2);
  dd->set_value(9);   // clamped to the last: no change
  dd->set_value(-5);  // clamped to "nothing picked"
  // Of the three sets, 9 is clamped to 2, which is already picked, so it sends nothing. -5 becomes
  // -1, which is a valid state with an empty caption.
  EXPECT_EQ(seen, (std::vector<int>{2, -1}));
  EXPECT_EQ(caption->text, "");
  // Skipping the notification does not skip the caption, which still follows the value.
  dd->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->text, "Idea");
  dd->ClearOptions();
  EXPECT_EQ(dd->value(), 0);
  EXPECT_EQ(caption->text, "");
}

TEST_F(WidgetsTest, InputFieldNotifiesLimitsAndFiltersTyping) {
  auto* f = UI("Name")->AddComponent<InputField>();
  std::vector<std::string> changed, ended;
  f->onValueChanged.AddListener([&](std::string s) { changed.push_back(s); });
  f->onEndEdit.AddListener([&](std::string s) { ended.push_back(s); });
  f->characterLimit = 4;
  f->set_text("abcdef");  // code-set text is cut to the limit
  EXPECT_EQ(f->text(), "abcd");
  f->set_text("abcd");
  EXPECT_EQ(changed.size(), 1u);

  f->contentType = InputField::ContentType::IntegerNumber;
  f->SetTextWithoutNotify("");
  f->Type("-1a2-34");
  EXPECT_EQ(f->text(), "-123");  // letters and a late minus dropped, then the limit
  f->Submit();
  EXPECT_EQ(ended, std::vector<std::string>{"-123"});
  EXPECT_FALSE(f->isFocused());

  f->contentType = InputField::ContentType::DecimalNumber;
  f->characterLimit = 0;
  f->SetTextWithoutNotify("");
  // The second point, the comma and the letter are dropped one by one and typing goes on after
  // them, which leaves 1.52.
  f->Type("1.5.2,x");
  EXPECT_EQ(f->text(), "1.52");

  f->interactable = false;
  EXPECT_FALSE(f->Type("9"));
  EXPECT_EQ(f->text(), "1.52");
}

// A character the label's font has no glyph for (an emoji) is dropped as a
// filtered one is: it takes no room under the limit, and what follows it stays.
TEST_F(WidgetsTest, AFieldDropsWhatItsFontCannotDraw) {
  GameObject* box = UI("Name");
  auto* f = box->AddComponent<InputField>();
  auto* shown = UI("text", box->transform())->AddComponent<Text>();
  f->textComponent = shown;
  std::vector<char32_t> asked;
  // The check set below is static and its lambda refers to locals of this test. Being declared
  // after them, this guard is destroyed first and clears the check before they go, also on an
  // early exit.
  struct Unset {
    ~Unset() { InputField::SetDrawsCharacter(nullptr); }
  } unset;  // the next case's fields ask no fonts
  InputField::SetDrawsCharacter([&](const TextLabel& label, char32_t c) {
    EXPECT_EQ(&label, shown) << "asked about the field's own label";
    asked.push_back(c);
    return c < 0x1F000;  // a font with Latin and accents, no emoji
  });
  // The limit counts characters, not bytes: the accented letter takes two bytes, yet "héllo!" just
  // fits in 6. If the first emoji took a place, the "!" would be lost.
  f->characterLimit = 6;
  f->Type("h\xC3\xA9\xF0\x9F\x98\x80llo\xF0\x9F\x91\x8D!");  // hé😀llo👍!
  EXPECT_EQ(f->text(), "h\xC3\xA9llo!");
  EXPECT_EQ(shown->text, "h\xC3\xA9llo!");
  // The emoji has to arrive as one whole code point, not as two UTF-16 halves.
  EXPECT_NE(std::find(asked.begin(), asked.end(), U'\U0001F600'), asked.end());

  f->lineType = InputField::LineType::MultiLineNewline;
  // A limit of 0 means no limit.
  f->characterLimit = 0;
  f->SetTextWithoutNotify("");
  asked.clear();
  f->Type("a\nb\tc");
  EXPECT_EQ(f->text(), "a\nb\tc") << "a line break and a tab are not glyphs to ask about";
  EXPECT_EQ(asked, (std::vector<char32_t>{U'a', U'b', U'c'}));

  InputField::SetDrawsCharacter(nullptr);
  f->Type("\xF0\x9F\x98\x80");
  EXPECT_EQ(f->text(), "a\nb\tc\xF0\x9F\x98\x80") << "without fonts to ask, every character is taken";
}

// A one-line field keeps to its line: a text too long for it shows its end,
// fitted again when the field's width changes; the field's text stays whole.
TEST_F(WidgetsTest, AOneLineFieldShowsTheEndOfATextTooLongForIt) {
  GameObject* box = UI("Search");
  auto* f = box->AddComponent<InputField>();
  auto* shown = UI("text", box->transform())->AddComponent<Text>();
  shown->fontSize = 20;  // 10 units a character
  auto* rect = dynamic_cast<RectTransform*>(shown->transform());
  rect->sizeDelta = Vector2(100, 30);
  f->textComponent = shown;
  f->Type("neon");
  EXPECT_EQ(shown->text, "neon");
  f->Type("stride echo bloom");
  EXPECT_EQ(f->text(), "neonstride echo bloom");
  // A tenth of the 100 units is kept free, so 90 remain and 9 characters of 10 units fit. The
  // label is cut while the field's own text keeps its whole length.
  EXPECT_EQ(shown->text, "cho bloom") << "the end that fits, a tenth of the line to spare";
  EXPECT_EQ(shown->horizontalOverflow, HorizontalWrapMode::Overflow) << "never wrapped onto a second line";
  rect->sizeDelta = Vector2(50, 30);
  // The new width is picked up when a frame runs. 50 less a tenth is 45, which holds 4 characters.
  RunFrames(1);
  EXPECT_EQ(shown->text, "loom") << "a narrower window: a shorter end";
  shown->resizeTextForBestFit = true;  // shrinks to 10 at the least: 5 units a character
  shown->resizeTextMinSize = 10;
  f->Type("!");
  // At the smallest size a character takes 5 units, so the same 45 units hold 9 characters. Typing
  // refits the label without a frame.
  EXPECT_EQ(shown->text, "ho bloom!") << "a best-fit label shrinks first";
}

// One field has the keyboard: a click on a field takes it, a press on
// anything else (another field, a button) ends the editing.
TEST_F(WidgetsTest, AClickFocusesAFieldAndAPressElsewhereEndsItsEditing) {
  auto* a = UI("A")->AddComponent<InputField>();
  auto* b = UI("B")->AddComponent<InputField>();
  GameObject* button = UI("Other");
  button->AddComponent<Button>();
  std::vector<std::string> ended;
  a->onEndEdit.AddListener([&](std::string s) { ended.push_back("a:" + s); });
  EventSystem::PointerClick(a->gameObject());
  EXPECT_EQ(InputField::focusedField(), a);
  a->Type("x");
  // Focus moves in one click: the first field ends its editing and reports its text, then the
  // second is the focused one.
  EventSystem::PointerClick(b->gameObject());
  EXPECT_EQ(InputField::focusedField(), b);
  EXPECT_FALSE(a->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"a:x"});
  EventSystem::PointerClick(button);
  EXPECT_EQ(InputField::focusedField(), nullptr);
  // A field that goes away takes its focus with it.
  b->ActivateInputField();
  // Focus is held in a static, so a field that is switched off has to give it up or it would go on
  // being reported as focused.
  b->gameObject()->SetActive(false);
  EXPECT_EQ(InputField::focusedField(), nullptr);
  a->interactable = false;
  EventSystem::PointerClick(a->gameObject());
  EXPECT_EQ(InputField::focusedField(), nullptr) << "a field that cannot be used takes no focus";
}

}  // namespace
