/*
 * Resolves typed escapes in one pass from left to right, writing UTF-8. At each backslash Resolve
 * works out a character code and how many input characters it used up. When no code comes out,
 * only the backslash is copied and the sign after it is read as plain text on the next turn.
 */
#include "misc/ads/BannerText.h"

#include <cctype>
#include <cstdint>
#include <optional>

#include "engine/text/Str.h"

namespace game {

namespace {

// `digits` hex digits at `at`, or none.
std::optional<uint32_t> HexAt(std::string_view text, size_t at, size_t digits) {
  // Also covers a start past the end: for "\x4" two digits from index 2 would need four
  // characters, and there are three.
  if (at + digits > text.size()) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isxdigit(c)) return std::nullopt;
    // Each digit shifts the value by four bits: "e9" gives 14 * 16 + 9 = 233.
    value = value * 16 + static_cast<uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return value;
}

// Bytes from 0x80 up are pieces of a multi-byte UTF-8 character. Resolving one alone would encode
// it as a character of its own and break the sequence.
bool IsWordSign(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

}  // namespace

std::string BannerText::Resolve(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    // A backslash at the very end is copied here, so the read of the next sign below stays in
    // range.
    if (text[i] != '\\' || i + 1 >= text.size()) {
      out += text[i++];
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i + 1]);
    size_t used = 2;  // the backslash and its sign
    std::optional<uint32_t> code;
    switch (c) {
      case 'n': code = '\n'; break;
      case 't': code = '\t'; break;
      case 'r': code = '\r'; break;
      case 'f': code = '\f'; break;
      case 'v': code = '\v'; break;
      case 'a': code = 0x07; break;
      case 'b': code = 0x08; break;
      case 'e': code = 0x1B; break;
      case 'x':
        code = HexAt(text, i + 2, 2);
        used = 4;
        break;
      case 'u':
        code = HexAt(text, i + 2, 4);
        used = 6;
        // A high surrogate and its low one make one character.
        if (code && *code >= 0xD800 && *code < 0xDC00 && i + 7 < text.size() && text[i + 6] == '\\' &&
            text[i + 7] == 'u')
          if (const auto low = HexAt(text, i + 8, 4); low && *low >= 0xDC00 && *low < 0xE000) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
            used = 12;
          }
        // A surrogate without its partner has no UTF-8 form, so the replacement character stands
        // in. A joined pair is already above this range.
        if (code && *code >= 0xD800 && *code < 0xE000) code = 0xFFFD;
        break;
      case 'c':
        if (i + 2 < text.size() && std::isalpha(static_cast<unsigned char>(text[i + 2]))) {
          // Letters count from 1 in either case: \cJ and \cj both give 10, the line feed.
          code = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(text[i + 2])) - '@');
          used = 3;
        }
        break;
      default:
        if (c >= '0' && c <= '7') {
          uint32_t value = 0;
          size_t n = 0;
          // Stops at three digits or the first sign that is not octal: "\18" reads 1 and leaves
          // the 8 as text.
          while (n < 3 && i + 1 + n < text.size() && text[i + 1 + n] >= '0' && text[i + 1 + n] <= '7')
            value = value * 8 + static_cast<uint32_t>(text[i + 1 + n++] - '0');
          // Three digits can reach 511, so only the low byte is kept: \777 gives 255.
          code = value & 0xFF;
          used = 1 + n;
        } else if (!IsWordSign(c)) {
          code = c;
        }
        break;
    }
    if (!code) {
      // Not an escape the game reads: the backslash stays, as typed.
      out += text[i++];
      continue;
    }
    engine::Str::AppendUtf8(out, static_cast<char32_t>(*code));
    i += used;
  }
  return out;
}

}  // namespace game
