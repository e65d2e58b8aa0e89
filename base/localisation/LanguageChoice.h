#pragma once
// The player's language as the texts read it: the stored index into the
// game configuration's language list and its code. A stored index outside
// the list (a restored backup, a hand-edited store) reads as English.
#include <string>

namespace game {

class LanguageChoice {
 public:
  static inline const std::string kKey = "CurrentLanguage";
  static constexpr int kEnglish = 1;

  static int Index();
  static void Store(int index);
  static const std::string& Code();
  // The index of the first entry equal to the code; -1 for none.
  static int IndexOf(const std::string& code);
  // Only a language the translation table has texts for is offered, and
  // English, the texts' own.
  static bool Offered(int index);
  // The offered index `step` (1 or -1) places on from `from`, round the list.
  static int NextOffered(int from, int step);
  // Translation as a whole is on (the configuration's switch above 0).
  static bool TranslationOn();
};

}  // namespace game
