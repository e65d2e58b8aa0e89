#pragma once
// Put beside a label of a screen, shows it in the player's language: it
// keeps the text and font the label was designed with and, when it starts
// and whenever a language change asks for it, writes the translation of that
// text and a font that draws the language. InScriptTextTranslatorUI serves
// labels whose text code writes: it keeps only the font.
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class TextTranslatorUI : public Behaviour {
 public:
  std::string TypeName() const override { return "TextTranslatorUI"; }

  Ref<Text> textUI;
  Ref<RichText> tmpUI;
  // When set, the key looked up in place of the designed text: words the
  // table gives another meaning elsewhere ("Player" of the music player).
  std::string id;
  std::shared_ptr<Font> originFont;
  std::shared_ptr<FontAsset> originFontAsset;
  std::string originText;
  bool isInitialized = false;
  // The label's shadow distance as designed, taken once: every refresh sets
  // half of it, so refreshes never shrink it further.
  std::optional<Vector2> originShadowDistance;

  void Awake() override;
  void Start() override { OnUpdateTextLandguage(); }
  virtual void OnUpdateTextLandguage();

  void SetId(const std::string& value) { id = value; }
  const std::string& GetId() const { return id; }

  // Puts one beside a label a screen builds in code, its text as designed;
  // a label without words (empty, digits, arrows) gets the in-script kind.
  static TextTranslatorUI* AddTo(Text* label);

  // Refreshes every translated label below `root`, inactive ones included.
  static void RefreshUnder(GameObject& root);
  // Refreshes every translated label of the loaded scenes, inactive ones included.
  static void RefreshAll();
};

class InScriptTextTranslatorUI : public TextTranslatorUI {
 public:
  std::string TypeName() const override { return "InScriptTextTranslatorUI"; }
  void Awake() override;
  void Start() override {
    if (refreshOnStart) OnUpdateTextLandguage();
  }
  void SetOriginText(const std::string& text) { originText = text; }

  // A label a screen builds in code takes the language's font when it first
  // shows; the code that writes its text need not know of it.
  bool refreshOnStart = false;

  // Puts one beside a label whose text code writes: its font follows the
  // language from the start. It replaces a translator of the label's designed text.
  static InScriptTextTranslatorUI* AddTo(Text* label);
  // Code writes `shown`, the translation of `english`, on a label; its
  // translator keeps the English, so a later language change translates it
  // again. SetPlainText writes text that reads alike in every language
  // (numbers, names): a language change leaves it.
  static void SetTranslatedText(Text* label, const std::string& english, const std::string& shown);
  static void SetPlainText(Text* label, const std::string& text);
};

}  // namespace game
