#pragma once
// Beside a stage counter's sign: keeps the stage's English words of the
// counter and writes them again in the player's language when it changes
// (a language chosen from the pause), so a sign already showing a count does
// not stay in the language the stage was loaded in.
#include <string>

#include "base/localisation/TextTranslatorUI.h"
#include "core/scoring/GameCounter.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class CounterSignTranslator : public InScriptTextTranslatorUI {
 public:
  std::string TypeName() const override { return "CounterSignTranslator"; }

  Ref<GameCounter> counter;
  std::string englishPrefix;
  std::string englishSuffix;

  void OnUpdateTextLandguage() override;

  // Puts one on the counter's sign with the stage's English words and gives
  // the counter those words in the player's language.
  static CounterSignTranslator* AddTo(GameCounter& counter, const std::string& prefix, const std::string& suffix);
};

}  // namespace game
