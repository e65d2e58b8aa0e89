#pragma once
// The letter game's panel as a play shows it: built over the play the first
// time the stage's clip asks for the game, from the shipped text lists and
// letter pictures ("textgame/TextGameConfig", "textgame/letters/").
#include <string>
#include <vector>

#include "modes/textgame/TextGameController.h"

namespace game {

class TextGamePanel {
 public:
  static constexpr int kSlots = 10;
  static constexpr const char* kConfigPath = "textgame/TextGameConfig";
  static constexpr const char* kLetterFolder = "textgame/letters/";

  // Points the stage action at the running scene's letter game, made on first use.
  static void Install();
  static TextGameController* Build();
  // The longest countdown an entry may ask for.
  static constexpr float kMaxSeconds = 600;
  // The shipped lists; entries without texts, or with a countdown outside
  // (0, kMaxSeconds] or a weight that is negative or no number, are left out.
  static std::vector<TextGameTextList> ReadConfig(const std::string& text, std::string& error);
};

}  // namespace game
