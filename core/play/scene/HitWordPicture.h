#pragma once
// Beside a hit word's sprite renderer: shows the judgement's word in the
// player's language, in the block letters, and draws it again when it comes
// on after a language change (a template kept from an earlier screen, a
// pooled copy). A translation the letters cannot draw leaves the English.
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"

namespace game {
using namespace engine;

class HitWordPicture : public Behaviour {
 public:
  std::string TypeName() const override { return "HitWordPicture"; }

  // The word as the translation table keys it ("PERFECT").
  std::string english;
  Color color = Color::white();
  int pixelSize = 4;

  void OnEnable() override { Refresh(); }
  // Puts the word of the language now on the renderer when it shows another.
  void Refresh();

  // The word shown for `english` in the player's language.
  static std::string Word(const std::string& english);

 private:
  std::string shown_;
  int shownLanguage_ = -1, shownTranslating_ = -1;
};

}  // namespace game
