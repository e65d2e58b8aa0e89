#pragma once
// What the letter game's ends do to the play that asked for it: a spelled
// text heals the hero by a fifth of its health, a wrong letter or the end of
// the time costs a tenth; a word over the play says which, for a moment.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {

class TextGameOutcome : public engine::CopyableComponent<TextGameOutcome, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "TextGameOutcome"; }

  static constexpr float kSpelledHeal = 0.2f;
  static constexpr float kFailedHurt = -0.1f;
  static constexpr float kWordSeconds = 1.5f;
  static constexpr const char* kSpelledWord = "SPELLED!";
  static constexpr const char* kWrongWord = "WRONG LETTER";
  static constexpr const char* kTooSlowWord = "TOO SLOW";

  engine::Ref<AnimationTool> stage;  // the stage action that opened the game
  engine::Ref<engine::Text> word;

  void OnSpelled();
  void OnWrongLetter();
  void OnOutOfTime();

 private:
  void Show(const std::string& english, float healthPercent);
};

}  // namespace game
