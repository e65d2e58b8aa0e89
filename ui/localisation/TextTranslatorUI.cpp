/*
 * Puts a label into the player's language, working from the text, fonts and shadow distance that
 * Awake captures. Each refresh translates the captured text, not the one on screen, so switching
 * language repeatedly starts from the same source. Awake must have run first; until then a refresh
 * returns without touching the label.
 */
#include "ui/localisation/TextTranslatorUI.h"

#include "engine/objects/GameObject.h"
#include "ui/localisation/LanguageChoice.h"
#include "ui/localisation/TextTranslator.h"

namespace game {

void TextTranslatorUI::Awake() {
  if (Text* t = textUI.get()) originFont = t->font;
  if (RichText* r = tmpUI.get()) originFontAsset = r->font;
  if (Text* t = textUI.get()) originText = t->text;
  // With both kinds of label set, the rich one's text becomes the source for both.
  if (RichText* r = tmpUI.get()) originText = r->text;
  if (Text* t = textUI.get())
    if (auto* shadow = t->gameObject()->GetComponent<Shadow>()) originShadowDistance = shadow->effectDistance;
  isInitialized = true;
}

void InScriptTextTranslatorUI::Awake() {
  if (Text* t = textUI.get()) originFont = t->font;
  isInitialized = true;
}

void TextTranslatorUI::OnUpdateTextLandguage() {
  if (!isInitialized || !LanguageChoice::TranslationOn()) return;
  TextTranslator* translator = TextTranslator::Instance();
  if (!translator) return;
  const std::string translated = translator->GetCurrentLanguageTextByContentDefault(originText);
  Text* label = textUI.get();
  RichText* rich = tmpUI.get();
  // An empty translation leaves the shown text alone, but the font below is still chosen by
  // language.
  if (!translated.empty()) {
    if (label) label->text = translated;
    if (rich) rich->text = translated;
  }
  if (LanguageChoice::Code() != "en") {
    if (label) label->font = translator->DefaultFont();
    if (rich) rich->font = FontAsset::defaultFontAsset();
  } else {
    if (label) label->font = originFont;
    if (rich) rich->font = originFontAsset;
  }
  // Halved from the captured distance, not the current one: a captured 4 gives 2 on every refresh.
  if (label && originShadowDistance)
    if (auto* shadow = label->gameObject()->GetComponent<Shadow>())
      shadow->effectDistance = *originShadowDistance * 0.5f;
}

void TextTranslatorUI::RefreshUnder(GameObject& root) {
  for (TextTranslatorUI* ui : root.GetComponentsInChildren<TextTranslatorUI>(true)) ui->OnUpdateTextLandguage();
}

void TextTranslatorUI::RefreshAll() {
  for (TextTranslatorUI* ui : Object::FindObjectsOfType<TextTranslatorUI>(true)) ui->OnUpdateTextLandguage();
}

}  // namespace game
