#include "base/localisation/TextTranslatorUI.h"

#include <algorithm>

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/LabelLayout.h"

namespace game {

void TextTranslatorUI::Awake() {
  if (Text* t = textUI.get()) originFont = t->font;
  if (RichText* r = tmpUI.get()) originFontAsset = r->font;
  if (Text* t = textUI.get()) originText = t->text;
  if (RichText* r = tmpUI.get()) originText = r->text;
  if (Text* t = textUI.get())
    if (auto* shadow = t->gameObject()->GetComponent<Shadow>()) originShadowDistance = shadow->effectDistance;
  isInitialized = true;
  // A copy made and shown within one frame is drawn before its Start.
  if (textUI || tmpUI) OnUpdateTextLandguage();
}

void InScriptTextTranslatorUI::Awake() {
  if (Text* t = textUI.get()) originFont = t->font;
  isInitialized = true;
}

namespace {
// Added after the label exists; an active object has woken the component
// already, before it knew its label, so it takes the label again.
template <class T>
T* AddBeside(Text* label) {
  if (!label) return nullptr;
  T* ui = label->gameObject()->AddComponent<T>();
  ui->textUI = label;
  if (ui->isInitialized) ui->Awake();
  return ui;
}
}  // namespace

TextTranslatorUI* TextTranslatorUI::AddTo(Text* label) {
  if (!label) return nullptr;
  // Numbers, arrows and empty labels read alike in every language; code
  // fills the empty ones. Only their font follows the language.
  const bool words = std::any_of(label->text.begin(), label->text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) & 0x80) != 0;
  });
  if (!words) return InScriptTextTranslatorUI::AddTo(label);
  return AddBeside<TextTranslatorUI>(label);
}

InScriptTextTranslatorUI* InScriptTextTranslatorUI::AddTo(Text* label) {
  if (!label) return nullptr;
  // Takes over from a translator of the designed text: code writes this one.
  // The designed font is that one's, which may have shown the language's already.
  std::shared_ptr<Font> designedFont;
  if (auto* designed = label->gameObject()->GetComponent<TextTranslatorUI>())
    if (!dynamic_cast<InScriptTextTranslatorUI*>(designed)) {
      designedFont = designed->isInitialized ? designed->originFont : nullptr;
      Object::DestroyImmediate(designed);
    }
  InScriptTextTranslatorUI* ui = AddBeside<InScriptTextTranslatorUI>(label);
  if (designedFont) ui->originFont = designedFont;
  ui->refreshOnStart = true;
  return ui;
}

void InScriptTextTranslatorUI::SetTranslatedText(Text* label, const std::string& english, const std::string& shown) {
  if (!label) return;
  label->text = shown;
  if (auto* ui = label->gameObject()->GetComponent<InScriptTextTranslatorUI>()) ui->SetOriginText(english);
}

void InScriptTextTranslatorUI::SetPlainText(Text* label, const std::string& text) {
  if (!label) return;
  label->text = text;
  if (auto* ui = label->gameObject()->GetComponent<InScriptTextTranslatorUI>()) ui->SetOriginText("");
}

void TextTranslatorUI::OnUpdateTextLandguage() {
  if (!isInitialized || !LanguageChoice::TranslationOn()) return;
  TextTranslator* translator = TextTranslator::Instance();
  if (!translator) return;
  // An empty text translates to itself; looking it up would only log a miss.
  const std::string& key = id.empty() ? originText : id;
  const std::string translated = key.empty() ? std::string() : translator->GetCurrentLanguageTextByContentDefault(key);
  Text* label = textUI.get();
  RichText* rich = tmpUI.get();
  if (!translated.empty()) {
    if (label) label->text = translated;
    if (rich) rich->text = translated;
  }
  if (LanguageChoice::Code() != "en") {
    if (label) label->font = translator->GetFontByCurrentLanguage(originFont);
    if (rich) rich->font = FontAsset::defaultFontAsset();
  } else {
    if (label) label->font = originFont;
    if (rich) rich->font = originFontAsset;
  }
  if (label && originShadowDistance)
    if (auto* shadow = label->gameObject()->GetComponent<Shadow>())
      shadow->effectDistance = *originShadowDistance * 0.5f;
  // A button shown in this frame is looked at before its face's next
  // layout: the longer word gets its size and room now.
  if (label)
    if (GameObject* face = label->gameObject()->ParentObject())
      if (auto* layout = face->GetComponent<ILabelLayout>()) layout->LabelChanged(*label);
}

void TextTranslatorUI::RefreshUnder(GameObject& root) {
  for (TextTranslatorUI* ui : root.GetComponentsInChildren<TextTranslatorUI>(true)) ui->OnUpdateTextLandguage();
}

void TextTranslatorUI::RefreshAll() {
  for (TextTranslatorUI* ui : Object::FindObjectsOfType<TextTranslatorUI>(true)) ui->OnUpdateTextLandguage();
}

}  // namespace game
