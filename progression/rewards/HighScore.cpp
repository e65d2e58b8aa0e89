/*
 * Looks up a stored best score and writes it into a label, optionally behind a translated word,
 * hiding the object when the score is below 1. Start and a language change run the same refresh
 * with the mode and id it last stored, so the text is rebuilt whole.
 */
#include "progression/rewards/HighScore.h"

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslator.h"
#include "core/play/level/LevelProgress.h"
#include "engine/objects/GameObject.h"
#include "progression/economy/TextUtils.h"

namespace game {

void HighScore::FindLabel() {
  // The label's own text, else the first one below it.
  textUI = gameObject()->GetComponentInChildren<Text>(true);
}

void HighScore::Awake() {
  FindLabel();
  TextTranslatorUI::Awake();
}

void HighScore::RefreshInfo(GameMode mode, const std::string& scoreId) {
  const int best = LevelProgress::GetHighScore(mode, scoreId);
  if (best < 1) {
    gameObject()->SetActive(false);
    return;
  }
  gameMode = mode;
  id = scoreId;
  // A refresh can come before Awake has found the label, so the lookup is repeated here on demand.
  if (!textUI) FindLabel();
  if (Text* label = textUI.get()) {
    std::string number = TextUtils::FormatThousands(best);
    if (hasPrefix) {
      const TextTranslator* translator = TextTranslator::Instance();
      const std::string word = translator ? translator->GetCurrentLanguageText("text_3000", "HighScore") : "HighScore";
      number = word + ": " + number;
    }
    label->text = number;
    // The words change with the language, and so does the face that draws them.
    if (const TextTranslator* translator = TextTranslator::Instance(); translator && isInitialized)
      label->font = LanguageChoice::Code() != "en" ? translator->GetFontByCurrentLanguage(originFont) : originFont;
  }
  // Brings back a label that an earlier refresh hid for lack of a score.
  gameObject()->SetActive(true);
}

}  // namespace game
