#pragma once
// Ordinal string helpers over UTF-8 text. Positions are byte offsets; -1 means
// "not found". Case mapping is culture-invariant simple Unicode mapping.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class SplitOptions { None, RemoveEmptyEntries };

struct Str {
  static bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
  static bool Contains(std::string_view s, char c) { return s.find(c) != std::string_view::npos; }
  static bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
  static bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
  }
  static int IndexOf(std::string_view s, std::string_view part, size_t start = 0);
  static int IndexOf(std::string_view s, char c, size_t start = 0);
  static int LastIndexOf(std::string_view s, std::string_view part);
  static int LastIndexOf(std::string_view s, char c);
  // Every occurrence, left to right without overlap; an empty search text leaves s unchanged.
  static std::string Replace(std::string_view s, std::string_view from, std::string_view to);
  static std::string Replace(std::string_view s, char from, char to);

  static std::vector<std::string> Split(std::string_view s, char sep, SplitOptions options = SplitOptions::None);
  static std::vector<std::string> Split(std::string_view s, std::string_view sep,
                                        SplitOptions options = SplitOptions::None);
  // Splits at any one of the given characters.
  static std::vector<std::string> SplitAny(std::string_view s, std::string_view seps,
                                           SplitOptions options = SplitOptions::None);
  static std::string Join(std::string_view sep, const std::vector<std::string>& parts);
  // All of s after its n-th sep (n from 1); empty when s holds fewer.
  static std::string AfterNth(std::string_view s, char sep, size_t n);

  // Without chars: Unicode white space. With chars: exactly those (ASCII) characters.
  static std::string Trim(std::string_view s);
  static std::string TrimStart(std::string_view s);
  static std::string TrimEnd(std::string_view s);
  static std::string Trim(std::string_view s, std::string_view chars);
  static std::string TrimStart(std::string_view s, std::string_view chars);
  static std::string TrimEnd(std::string_view s, std::string_view chars);

  // Checked: throws std::out_of_range when start or length leave the text.
  static std::string Substring(std::string_view s, size_t start);
  static std::string Substring(std::string_view s, size_t start, size_t length);
  // Clamped: parts outside the text are dropped.
  static std::string SubstringClamped(std::string_view s, int64_t start, int64_t length);

  static bool Equals(std::string_view a, std::string_view b) { return a == b; }
  static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
  static bool ContainsIgnoreCase(std::string_view s, std::string_view part);
  static bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
  static bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix);
  // Ordinal order: negative, zero or positive.
  static int CompareOrdinal(std::string_view a, std::string_view b) { return a.compare(b); }
  static std::string ToUpper(std::string_view s);
  static std::string ToLower(std::string_view s);

  static bool IsNullOrEmpty(std::string_view s) { return s.empty(); }
  static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
  static bool IsNullOrWhiteSpace(std::string_view s);
  static bool IsNullOrWhiteSpace(const std::string* s) { return !s || IsNullOrWhiteSpace(std::string_view(*s)); }

  // Widths count UTF-16 units, as the displayed lengths do.
  static std::string PadLeft(std::string_view s, size_t totalWidth, char pad = ' ');
  static std::string PadRight(std::string_view s, size_t totalWidth, char pad = ' ');

  static size_t Utf16Length(std::string_view s);
  // Reverses by 16-bit unit: a split surrogate pair comes back as replacement characters.
  static std::string ReverseUtf16(std::string_view s);

  // UTF-8 <-> code points / UTF-16. Invalid bytes decode as U+FFFD each.
  static std::u32string ToUtf32(std::string_view s);
  static std::u16string ToUtf16(std::string_view s);
  static std::string FromUtf32(std::u32string_view s);
  static std::string FromUtf16(std::u16string_view s);
  static void AppendUtf8(std::string& out, char32_t cp);

  static char32_t ToUpperChar(char32_t c);
  static char32_t ToLowerChar(char32_t c);
  static bool IsWhiteSpace(char32_t c);
};

}  // namespace engine
