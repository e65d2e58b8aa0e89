#pragma once
// Text forms shared by screens: grouped scores, search folding of
// Vietnamese letters and the e-mail address check of the forms.
#include <string>

namespace game {

class TextUtils {
 public:
  // "{0:#,###0}" in the current culture: whole number, halves away from zero.
  static std::string FormatThousands(double value);
  // Precomposed Vietnamese letters (and their capitals) to their base letters.
  static std::string RemoveVietnameseMarks(const std::string& text);
  // dot-atoms "@" labels "." ... label, letters a to z in either case; one
  // line feed may end the input.
  static bool IsValidEmail(const std::string& text);
};

}  // namespace game
