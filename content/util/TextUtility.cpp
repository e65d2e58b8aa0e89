/*
 * Text helpers that keep no state between calls. The three trimming methods differ only in the
 * character test they hand to one shared loop, which, like the trailing-number scan, stops before
 * the first character, so a non-empty text never becomes empty. Only capitalising refuses input by
 * throwing; number and colour parsing answer unusable text with -1 or white.
 */
#include "content/util/TextUtility.h"

#include <climits>
#include <cstdint>

#include "engine/log/Debug.h"
#include "engine/text/Str.h"

namespace game {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class InSet>
std::string TrimTrailing(const std::string& text, InSet inSet) {
  // Set members are ASCII, so a byte count of two or more means at least
  // two characters whenever the last byte is one of them.
  std::string s = text;
  while (s.size() >= 2 && inSet(s.back())) s.pop_back();
  return s;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string TextUtility::CapitalizeFirst(const std::string& input) {
  if (input.empty()) throw ArgumentError("input cannot be empty", "input");
  const auto lead = static_cast<unsigned char>(input[0]);
  // The high bits of the lead byte give the UTF-8 length: 0xC3 >> 5 is 6, so "é" reaches ToUpper
  // as two whole bytes. A stray continuation byte counts as one.
  size_t firstBytes = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
  // A text cut off inside its first character would otherwise make substr start past the end and
  // throw.
  if (firstBytes > input.size()) firstBytes = input.size();
  return Str::ToUpper(input.substr(0, firstBytes)) + input.substr(firstBytes);
}

int TextUtility::TrailingNumber(const std::string& text) {
  // "a12" gives 12, "12" gives 2 and "7" gives -1, since index 0 is never scanned.
  size_t start = text.size();
  while (start > 1 && IsDigit(text[start - 1])) --start;
  if (start == text.size()) return -1;
  int64_t value = 0;
  for (size_t i = start; i < text.size(); ++i) {
    value = value * 10 + (text[i] - '0');
    // Checking after each digit keeps value far inside 64 bits, however long the run.
    if (value > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(value);
}

std::string TextUtility::TrimTrailingDigits(const std::string& text) { return TrimTrailing(text, IsDigit); }

std::string TextUtility::TrimTrailingDigitsAndBlanks(const std::string& text) {
  return TrimTrailing(text, [](char c) { return IsDigit(c) || c == ' '; });
}

std::string TextUtility::TrimTrailingZerosAndBlanks(const std::string& text) {
  return TrimTrailing(text, [](char c) { return c == '0' || c == ' '; });
}

std::string TextUtility::ReplaceLineContaining(const std::string& text, const std::string& match,
                                               const std::string& replacement) {
  std::vector<std::string> lines = Str::Split(text, '\n');
  for (size_t i = 0; i < lines.size(); ++i) {
    if (Str::Contains(lines[i], match)) {
      lines[i] = replacement;
      Debug::Log("Replaced " + match + " with " + replacement + " at index " + std::to_string(i));
      return Str::Join("\n", lines);
    }
  }
  Debug::Log("Could not find " + match);
  return Str::Join("\n", lines);
}

Color TextUtility::ParseHexColor(const std::string& text) {
  if (text.size() != 6) return Color::white();
  int v[6];
  for (int i = 0; i < 6; ++i) {
    v[i] = HexValue(text[i]);
    if (v[i] < 0) return Color::white();
  }
  // "FF8000" gives 255, 128 and 0, so about (1, 0.502, 0).
  return Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f, 1.0f);
}

}  // namespace game
