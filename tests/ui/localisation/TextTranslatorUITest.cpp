/*
 * Builds translated labels by hand and checks what they show in each language: their words, font
 * and shadow, and whether English brings the design back. The language is a stored setting, so a
 * test stores a code first, then lets labels read it, either when they wake and start or on an
 * explicit refresh. The translation table and the global switch are shared state that the base
 * fixture sets before each test. A second fixture adds the language popup and a label on a
 * settings screen, to follow a choice from a pressed row through storage to the label's text.
 */
#include "base/localisation/TextTranslatorUI.h"
#include "engine/objects/Instantiate.h"

#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/scene/PanelLooks.h"
#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "ui/localisation/LanguageSettingPopup.h"
#include "ui/settings/SettingController.h"

namespace game {
namespace {

// Loads a small table and remembers the global switch, so that a test may turn translation off
// without affecting the next one.
class TextTranslatorUITest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    switchBefore = GameConfig::SETTING_LANGUAGE_ENABLE;
    // The rows are uneven on purpose: "Play" has no Vietnamese and "OK" has nothing but English
    // and Vietnamese. Together they cover en, fr, ja and vi, which is the set the popup test
    // expects to be offered.
    ASSERT_TRUE(TextTranslator::Instance()->LoadTable(
        R"({"Play": {"en": "Play", "fr": "Jouer", "ja": "プレイ"}, "OK": {"en": "OK", "vi": "Đồng ý"}})"));
  }
  void TearDown() override {
    GameConfig::SETTING_LANGUAGE_ENABLE = switchBefore;
    EngineTest::TearDown();
  }
  // Stores the language and nothing more. Labels that already exist keep their text until they are
  // refreshed, so tests with living labels follow this with RefreshAll or a direct call.
  static void Use(const std::string& code) { LanguageChoice::Store(LanguageChoice::IndexOf(code)); }

  // A label designed with `text`, its translator beside it; made active so
  // the creation step runs, its start step after the first frame.
  template <class T = TextTranslatorUI>
  T* Label(const std::string& text, GameObject* parent = nullptr, bool shadow = false) {
    GameObject* go = GameObject::CreateUI("Label", parent ? parent->transform() : nullptr);
    // On an active object the translator would wake inside AddComponent, before textUI is set.
    // Keeping the object inactive lets the label, font and shadow all be in place first.
    go->SetActive(false);
    Text* label = go->AddComponent<Text>();
    label->text = text;
    label->font = designedFont;
    if (shadow) go->AddComponent<Shadow>()->effectDistance = Vector2(4, -8);
    T* ui = go->AddComponent<T>();
    ui->textUI = label;
    // Under an inactive parent this sets only the object's own flag, and the translator still does
    // not wake. Two tests use that to get a label that has not been created yet.
    go->SetActive(true);
    return ui;
  }

  // Fonts are compared as shared pointers, so a check against this one asks for the very same font
  // object and not for an equal name.
  std::shared_ptr<Font> designedFont = std::make_shared<Font>("Designed");
  int switchBefore = 1;
};

// Covers a plain label and an object that carries both a rich and a plain text, through Japanese
// and back to English.
TEST_F(TextTranslatorUITest, ALanguageSwitchAndBackBringsTheDesignedTextsAndFontsBack) {
  Use("ja");
  TextTranslatorUI* ui = Label("Play");
  GameObject* richObject = GameObject::CreateUI("Rich");
  richObject->SetActive(false);
  auto designedAsset = std::make_shared<FontAsset>("DesignedAsset");
  RichText* rich = richObject->AddComponent<RichText>();
  rich->text = "Play";
  rich->font = designedAsset;
  Text* plainBeside = richObject->AddComponent<Text>();
  // These words have no row in the table. When this text shows the Japanese word later, the key
  // must have come from the rich text beside it.
  plainBeside->text = "ignored, the rich text wins";
  auto* both = richObject->AddComponent<TextTranslatorUI>();
  both->textUI = plainBeside;
  both->tmpUI = rich;
  richObject->SetActive(true);
  RunFrame();  // start steps translate
  EXPECT_EQ(ui->textUI->text, "プレイ");
  EXPECT_EQ(ui->textUI->font, TextTranslator::FontForLanguage("ja"));
  EXPECT_EQ(rich->text, "プレイ");
  // One translator writes its result to both texts, although it took the key from the rich one.
  EXPECT_EQ(plainBeside->text, "プレイ");
  EXPECT_EQ(rich->font, FontAsset::defaultFontAsset());

  Use("en");
  TextTranslatorUI::RefreshAll();
  EXPECT_EQ(ui->textUI->text, "Play");
  // English is more than another set of words: the font recorded from the design returns too, in
  // place of the one chosen for Japanese.
  EXPECT_EQ(ui->textUI->font, designedFont);
  EXPECT_EQ(rich->text, "Play");
  EXPECT_EQ(rich->font, designedAsset);
}

// The offset must be worked out from the designed one at each refresh. With (4, -8) the answer
// stays (2, -4), while halving the current value would bring x down to 1 after the two explicit
// calls alone.
TEST_F(TextTranslatorUITest, TheShadowIsHalfTheDesignedDistanceHoweverOftenTheLabelRefreshes) {
  Use("fr");
  TextTranslatorUI* ui = Label("Play", nullptr, true);
  RunFrame();
  ui->OnUpdateTextLandguage();
  ui->OnUpdateTextLandguage();
  auto* shadow = ui->gameObject()->GetComponent<Shadow>();
  EXPECT_EQ(shadow->effectDistance.x, 2);
  EXPECT_EQ(shadow->effectDistance.y, -4);
}

TEST_F(TextTranslatorUITest, LabelsStayAsDesignedUntilCreatedOrWithTranslationOff) {
  Use("fr");
  GameObject* hidden = GameObject::CreateUI("Hidden");
  hidden->SetActive(false);
  // The parent is inactive, so the creation step has not run and there is no recorded design to
  // translate from. A refresh in that state must leave the text alone and must not mark the label
  // as initialized.
  TextTranslatorUI* never = Label("Play", hidden);
  never->OnUpdateTextLandguage();  // never shown: not captured yet
  EXPECT_EQ(never->textUI->text, "Play");
  EXPECT_FALSE(never->isInitialized);

  // Turned off before the label is made, so that neither its creation nor its start step may touch
  // the text or font. TearDown puts the former value back.
  GameConfig::SETTING_LANGUAGE_ENABLE = 0;
  TextTranslatorUI* off = Label("Play");
  RunFrame();
  EXPECT_EQ(off->textUI->text, "Play");
  EXPECT_EQ(off->textUI->font, designedFont);
}

TEST_F(TextTranslatorUITest, CodeWrittenLabelsTranslateOnlyTheTextGivenToThem) {
  Use("vi");
  // Designed with an empty text, so the words it records when it wakes are empty. What code writes
  // into the label afterwards is not taken for a key.
  auto* ui = Label<InScriptTextTranslatorUI>("");
  ui->textUI->text = "written by code";
  RunFrame();
  EXPECT_EQ(ui->textUI->text, "written by code") << "no refresh when it starts";
  ui->OnUpdateTextLandguage();
  EXPECT_EQ(ui->textUI->text, "written by code") << "the empty text translates to nothing";
  // The font follows the language even when there is nothing to translate, so text written by code
  // is still drawn in that language's face.
  EXPECT_EQ(ui->textUI->font, TextTranslator::FallbackFont());
  // Gives the translator a key of its own, which the next refresh looks up. The text on display,
  // "written by code", plays no part in it.
  ui->SetOriginText("OK");
  ui->OnUpdateTextLandguage();
  EXPECT_EQ(ui->textUI->text, "Đồng ý");
}

// Words with two meanings: a label given an id reads the id's row, before
// and after it wakes, while a label of the same words reads their own row.
TEST_F(TextTranslatorUITest, ALabelWithAnIdReadsTheIdsRowInEveryLanguage) {
  // Both rows read "Player" in English, so the words alone cannot tell them apart. In French they
  // differ, and the key used becomes visible: "Joueur" for the words, "Lecteur" for the id.
  ASSERT_TRUE(TextTranslator::Instance()->LoadTable(R"({"Player": {"en": "Player", "fr": "Joueur"},)"
                                                    R"( "music_player": {"en": "Player", "fr": "Lecteur"}})"));
  Use("fr");
  TextTranslatorUI* who = Label("Player");
  TextTranslatorUI* music = Label("Player");
  // This label is already awake and has recorded its words, so the id has to win over a key that
  // is already there.
  music->SetId("music_player");
  music->OnUpdateTextLandguage();
  GameObject* hidden = GameObject::CreateUI("Hidden");
  hidden->SetActive(false);
  TextTranslatorUI* later = Label("Player", hidden);
  later->SetId("music_player");  // before it wakes
  hidden->SetActive(true);
  RunFrame();
  EXPECT_EQ(who->textUI->text, "Joueur");
  EXPECT_EQ(music->textUI->text, "Lecteur");
  EXPECT_EQ(later->textUI->text, "Lecteur");
  Use("en");
  TextTranslatorUI::RefreshAll();
  // In English the two rows agree, so a label with an id and one without show the same word again.
  for (TextTranslatorUI* ui : {who, music, later}) EXPECT_EQ(ui->textUI->text, "Player");
}

// The language popup of the settings screen, from its registered template.
class LanguagePopupTest : public TextTranslatorUITest {
 protected:
  // The order matters: the base step loads the table, and the template has to be registered before
  // Templates::Get asks for it. The label sits under the object with the SettingController, so it
  // stands for the texts of the settings screen.
  void SetUp() override {
    TextTranslatorUITest::SetUp();
    RegisterLanguageSettingPopupTemplate();
    GameObject* screen = GameObject::CreateUI("SettingScreen");
    screen->AddComponent<SettingController>();
    label = Label("Play", screen);
    popupObject = Object::Instantiate(Templates::Get(LanguageSettingPopup::kTemplateName));
    popup = popupObject->GetComponent<LanguageSettingPopup>();
    // Starts the label while the popup is still closed, so its text is settled before a test opens
    // the popup.
    RunFrame();
  }
  // Shown, and its headers started (they find their controller then).
  void Open() {
    popupObject->SetActive(true);
    RunFrames(2);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& h : popup->headers) names.push_back(h->text->text);
    return names;
  }
  int Selected() const {
    int selected = -1, count = 0;
    for (size_t i = 0; i < popup->headers.size(); ++i)
      if (popup->headers[i]->active) selected = static_cast<int>(i), ++count;
    return count == 1 ? selected : -count;
  }
  TextTranslatorUI* label = nullptr;
  GameObject* popupObject = nullptr;
  LanguageSettingPopup* popup = nullptr;
};

TEST_F(LanguagePopupTest, APickIsStoredAtOnceAndTheSettingsScreenFollowsWhenThePopupCloses) {
  Open();
  // Offered: English and the languages the table has texts for, in the list's order.
  const std::vector<std::string> codes = {"en", "fr", "ja", "vi"};
  // Vietnamese is offered through the "OK" row alone, so a language needs a text in some row and
  // not in every one.
  EXPECT_EQ(Names(), (std::vector<std::string>{"English", "Français", "日本語", "Tiếng Việt"}));
  EXPECT_EQ(Selected(), 0) << "English, and only English";
  // Has to stop the test on a mismatch, because the loop below uses the header's index to read
  // codes.
  ASSERT_EQ(popup->headers.size(), codes.size());
  // Names in a script the fallback face lacks are drawn in their language's face.
  for (size_t i = 0; i < popup->headers.size(); ++i) {
    const std::string& code = codes[i];
    // Japanese should have a font of its own where one distinct from the fallback is found;
    // otherwise the comparison expects false. For en, fr and vi the header's font must differ from
    // what FontForLanguage returns.
    const bool ownFace = code == "ja" && TextTranslator::FontForLanguage(code) != TextTranslator::FallbackFont();
    EXPECT_EQ(popup->headers[i]->text->font == TextTranslator::FontForLanguage(code), ownFace) << code;
  }

  ASSERT_TRUE(popup->headers[1]->GetComponent<Button>()->Press());  // Français
  // French is row 1 in the popup but 3 in the stored setting. Storing the row would change its
  // meaning as soon as the table offered other languages.
  EXPECT_EQ(Settings::GetInt(LanguageChoice::kKey, -1), 3) << "stored as its place in the whole list";
  EXPECT_EQ(Selected(), 1);
  // Each copy marks its own row.
  for (size_t i = 0; i < popup->headers.size(); ++i) {
    GameObject* mark = popup->headers[i]->listObjActive.at(0).get();
    ASSERT_NE(mark, nullptr);
    // A header copied from another must refer to the mark among its own children. If it still
    // pointed at the source's mark, pressing one row would light up a different one.
    EXPECT_EQ(mark->transform()->parent(), popup->headers[i]->transform());
    EXPECT_EQ(mark->activeSelf(), i == 1) << i;
  }
  EXPECT_EQ(label->textUI->text, "Play") << "texts change when the popup closes";

  popup->Close();
  // Closing is what refreshes the screen: the choice was stored earlier, and no test code calls
  // RefreshAll here.
  EXPECT_EQ(label->textUI->text, "Jouer");

  // Reopening builds nothing more and shows the stored choice.
  Open();
  EXPECT_EQ(popup->headers.size(), codes.size());
  EXPECT_EQ(Selected(), 1);
  // Pressing the row that is already chosen must keep it chosen, not toggle it off.
  ASSERT_TRUE(popup->headers[1]->GetComponent<Button>()->Press());
  EXPECT_EQ(Settings::GetInt(LanguageChoice::kKey, -1), 3);
  EXPECT_EQ(Selected(), 1);
}

// AddTo attaches a translator to a label that code has built, and the label's text decides the
// kind: "Play" gets the translating one, while "120" gets the one that leaves the text to code.
TEST_F(TextTranslatorUITest, LabelsBuiltInCodeTranslateTheirWordsOnly) {
  Use("fr");
  auto made = [&](const std::string& text, bool active) {
    GameObject* go = GameObject::CreateUI("Built");
    // Set before any component is added, so AddTo meets an active object and wakes the translator
    // at once, or an inactive one that wakes later.
    go->SetActive(active);
    Text* label = go->AddComponent<Text>();
    label->text = text;
    label->font = designedFont;
    return label;
  };
  // Woken at once on an active object, or when its object first shows.
  Text* caption = made("Play", true);
  Text* hidden = made("Play", false);
  Text* number = made("120", true);
  Text* written = made("Play", true);
  EXPECT_EQ(TextTranslatorUI::AddTo(caption)->TypeName(), "TextTranslatorUI");
  EXPECT_EQ(TextTranslatorUI::AddTo(hidden)->TypeName(), "TextTranslatorUI");
  EXPECT_EQ(TextTranslatorUI::AddTo(number)->TypeName(), "InScriptTextTranslatorUI");
  TextTranslatorUI::AddTo(written);
  // The label already has a translator. It must be replaced and not joined by a second, or the
  // first would keep turning the label back into the word for "Play"; the count of one below
  // checks that.
  InScriptTextTranslatorUI::AddTo(written);  // code takes the label over
  hidden->gameObject()->SetActive(true);
  // Written before the first frame, so the start step has a chance to overwrite it and must not.
  written->text = "EVENT";
  RunFrame();
  RunFrame();
  EXPECT_EQ(caption->text, "Jouer");
  EXPECT_EQ(hidden->text, "Jouer");
  EXPECT_EQ(number->text, "120");
  EXPECT_EQ(written->text, "EVENT");
  EXPECT_EQ(written->gameObject()->GetComponents<TextTranslatorUI>().size(), 1u);
  EXPECT_EQ(caption->font, TextTranslator::FallbackFont());
  // A code-built label of the in-script kind takes the language's font when
  // it first shows, and leaves its text to code.
  EXPECT_EQ(number->font, TextTranslator::FallbackFont());
  EXPECT_EQ(written->font, TextTranslator::FallbackFont());
  TextTranslatorUI::RefreshAll();
  EXPECT_EQ(written->text, "EVENT");
  for (Text* t : {caption, hidden, number, written}) EXPECT_EQ(t->font, TextTranslator::FallbackFont()) << t->text;
  Use("en");
  TextTranslatorUI::RefreshAll();
  EXPECT_EQ(caption->text, "Play");
  EXPECT_EQ(written->text, "EVENT");
  // All four labels get the designed font back, including the two whose text belongs to code.
  for (Text* t : {caption, hidden, number, written}) EXPECT_EQ(t->font, designedFont) << t->text;
}

// A row copied from its template and shown at once is drawn before its
// start step: it must read in the language already.
TEST_F(TextTranslatorUITest, ACopyShownTheFrameItIsMadeIsTranslatedAlready) {
  Use("fr");
  GameObject* templ = GameObject::CreateUI("Row");
  templ->SetActive(false);
  Text* label = templ->AddComponent<Text>();
  label->text = "Play";
  label->font = designedFont;
  TextTranslatorUI::AddTo(label);
  // The copy is inactive like its template, so its translator wakes at SetActive and not during
  // the copying.
  GameObject* copy = Object::Instantiate(templ);
  copy->SetActive(true);
  // No frame has run yet, so the word can only come from the creation step. Left to the start
  // step, the row would be drawn once in English.
  EXPECT_EQ(copy->GetComponent<Text>()->text, "Jouer");
  EXPECT_EQ(copy->GetComponent<Text>()->font, TextTranslator::FallbackFont());
  EXPECT_EQ(label->text, "Play") << "the template keeps its design";
  Use("en");
  // The copy recorded "Play" and the designed font before translating itself; without that it
  // would have nothing to return to in English.
  TextTranslatorUI::RefreshAll();
  EXPECT_EQ(copy->GetComponent<Text>()->text, "Play");
  EXPECT_EQ(copy->GetComponent<Text>()->font, designedFont);
}

// Translating is not enough for a button: the label's rect must be fitted again to the new word,
// and in the same step.
TEST_F(TextTranslatorUITest, AButtonShownTheFrameItIsMadeIsLaidForTheLongerWord) {
  ASSERT_TRUE(TextTranslator::Instance()->LoadTable(R"({"BACK": {"en": "BACK", "fr": "RETOUR"}})"));
  Use("fr");
  GameObject* templ = GameObject::CreateUI("btnBack");
  templ->SetActive(false);
  DressButton(templ, {"BACK", PanelColors::home, std::nullopt, {150, 64}, ButtonLook::Shape::Wide, 26});
  // The button is inactive, so the search has to be told to include inactive objects.
  TextTranslatorUI::AddTo(templ->GetComponentInChildren<Text>(true));
  GameObject* copy = Object::Instantiate(templ);
  copy->SetActive(true);
  // Looked at before any frame: the label's rect already holds the French word.
  Text* label = copy->GetComponentInChildren<Text>(true);
  ASSERT_EQ(label->text, "RETOUR");
  const auto* rect = dynamic_cast<RectTransform*>(label->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_GE(rect->sizeDelta.x, label->preferredWidth());
  // The face is 150 wide with 12 kept free on either side, so the label may take 126 at most. With
  // the check above, the width lies between what "RETOUR" needs and that limit.
  EXPECT_LE(rect->sizeDelta.x, 150 - 2 * 12.0f) << "within the face's margins";
}

}  // namespace
}  // namespace game
