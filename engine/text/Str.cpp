/*
 * Searches, cuts, joins, trims, pads, re-encodes and case-maps UTF-8 text held as plain bytes.
 * Searching and splitting work on bytes, while trimming, case mapping, widths and UTF-16
 * conversion step through the text with Decode, which hands back one code point and how many bytes
 * to advance; AppendUtf8 is the way back. SplitWith and TrimWith hold the loops, and the public
 * overloads pass in the rule that finds a separator or picks what to trim. No state is kept
 * between calls.
 */
#include "engine/text/Str.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int Str::IndexOf(std::string_view s, std::string_view part, size_t start) {
  if (start > s.size()) return -1;
  size_t p = s.find(part, start);
  return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

int Str::IndexOf(std::string_view s, char c, size_t start) {
  if (start > s.size()) return -1;
  size_t p = s.find(c, start);
  return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

int Str::LastIndexOf(std::string_view s, std::string_view part) {
  size_t p = s.rfind(part);
  return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

int Str::LastIndexOf(std::string_view s, char c) {
  size_t p = s.rfind(c);
  return p == std::string_view::npos ? -1 : static_cast<int>(p);
}

std::string Str::Replace(std::string_view s, std::string_view from, std::string_view to) {
  // An empty search text would hit at pos again and again without moving it, so the loop below
  // would not end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t pos = 0;
  for (;;) {
    size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos)).append(to);
    // Going on after the match keeps hits from overlapping and leaves the inserted text
    // unsearched: "aaa" with "aa" to "b" becomes "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

std::string Str::Replace(std::string_view s, char from, char to) {
  std::string out(s);
  for (char& c : out)
    if (c == from) c = to;
  return out;
}

namespace {
// findNext takes a position and returns where the next separator starts and how many bytes it
// spans. npos marks the last piece, which is added before the loop ends, so with None "a," gives
// "a" and "", and an empty text gives one empty part.
template <class FindNext>
std::vector<std::string> SplitWith(std::string_view s, SplitOptions options, FindNext findNext) {
  std::vector<std::string> parts;
  size_t pos = 0;
  for (;;) {
    auto [hit, len] = findNext(pos);
    std::string_view piece = s.substr(pos, hit == std::string_view::npos ? std::string_view::npos : hit - pos);
    if (options == SplitOptions::None || !piece.empty()) parts.emplace_back(piece);
    if (hit == std::string_view::npos) break;
    pos = hit + len;
  }
  return parts;
}
}  // namespace

std::vector<std::string> Str::Split(std::string_view s, char sep, SplitOptions options) {
  return SplitWith(s, options, [&](size_t pos) { return std::pair{s.find(sep, pos), size_t{1}}; });
}

std::vector<std::string> Str::Split(std::string_view s, std::string_view sep, SplitOptions options) {
  if (sep.empty()) {  // nothing to split at: the whole text is the one part
    if (options == SplitOptions::RemoveEmptyEntries && s.empty()) return {};
    return {std::string(s)};
  }
  return SplitWith(s, options, [&](size_t pos) { return std::pair{s.find(sep, pos), sep.size()}; });
}

std::vector<std::string> Str::SplitAny(std::string_view s, std::string_view seps, SplitOptions options) {
  return SplitWith(s, options, [&](size_t pos) { return std::pair{s.find_first_of(seps, pos), size_t{1}}; });
}

std::string Str::Join(std::string_view sep, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out.append(sep);
    out.append(parts[i]);
  }
  return out;
}

// Steps past one separator per round, so AfterNth("a:b:c", ':', 1) is "b:c" and n = 0 returns the
// whole text. A separator at the very end gives an empty result too.
std::string Str::AfterNth(std::string_view s, char sep, size_t n) {
  size_t at = 0;
  for (size_t seen = 0; seen < n; ++seen) {
    const size_t mark = s.find(sep, at);
    if (mark == std::string_view::npos) return "";
    at = mark + 1;
  }
  return std::string(s.substr(at));
}

namespace {
// Length of the UTF-8 sequence at s[i] and its code point (invalid -> 1 byte, U+FFFD).
size_t Decode(std::string_view s, size_t i, char32_t& cp) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  // A sequence cut off by the end of the text is refused before its bytes are read. Returning 1
  // makes the caller try the next byte as a start of its own, so a bad byte doesn't swallow good
  // text after it and the calling loops still move on.
  if (n == 0 || i + n > s.size()) {
    cp = 0xFFFD;
    return 1;
  }
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four. For C3 A9 that leaves 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
  char32_t v = b & (0xFF >> (n + 1));
  for (size_t k = 1; k < n; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      cp = 0xFFFD;
      return 1;
    }
    v = (v << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not valid text.
  if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF)) {
    cp = 0xFFFD;
    return 1;
  }
  cp = v;
  return n;
}

bool InSet(char32_t c, std::string_view chars) {
  for (size_t i = 0; i < chars.size();) {
    char32_t x;
    i += Decode(chars, i, x);
    if (x == c) return true;
  }
  return false;
}

template <class Pred>
std::string TrimWith(std::string_view s, bool start, bool end, Pred isTrimmed) {
  size_t b = 0, e = s.size();
  if (start) {
    while (b < e) {
      char32_t cp;
      size_t n = Decode(s, b, cp);
      if (!isTrimmed(cp)) break;
      b += n;
    }
  }
  if (end) {
    while (e > b) {
      // Decode only reads forwards, so step back over continuation bytes to a possible lead byte
      // and decode from there.
      size_t k = e - 1;
      while (k > b && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
      char32_t cp;
      size_t n = Decode(s, k, cp);
      // The character found must end exactly at e. In "a" followed by 0x80 the walk lands on the
      // "a", whose length 1 ends short of e, so the last byte is judged alone.
      if (k + n != e) {
        k = e - 1;
        cp = 0xFFFD;
      }  // a stray continuation byte
      if (!isTrimmed(cp)) break;
      e = k;
    }
  }
  return std::string(s.substr(b, e - b));
}
}  // namespace

bool Str::IsWhiteSpace(char32_t c) {
  return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Str::Trim(std::string_view s) { return TrimWith(s, true, true, IsWhiteSpace); }
std::string Str::TrimStart(std::string_view s) { return TrimWith(s, true, false, IsWhiteSpace); }
std::string Str::TrimEnd(std::string_view s) { return TrimWith(s, false, true, IsWhiteSpace); }
std::string Str::Trim(std::string_view s, std::string_view chars) {
  return TrimWith(s, true, true, [&](char32_t c) { return InSet(c, chars); });
}
std::string Str::TrimStart(std::string_view s, std::string_view chars) {
  return TrimWith(s, true, false, [&](char32_t c) { return InSet(c, chars); });
}
std::string Str::TrimEnd(std::string_view s, std::string_view chars) {
  return TrimWith(s, false, true, [&](char32_t c) { return InSet(c, chars); });
}

std::string Str::Substring(std::string_view s, size_t start) {
  if (start > s.size()) throw std::out_of_range("start index is past the end of the text");
  return std::string(s.substr(start));
}

std::string Str::Substring(std::string_view s, size_t start, size_t length) {
  // Testing start first keeps s.size() - start from wrapping, and comparing length with that
  // difference avoids a sum that could overflow.
  if (start > s.size() || length > s.size() - start) throw std::out_of_range("substring leaves the text");
  return std::string(s.substr(start, length));
}

std::string Str::SubstringClamped(std::string_view s, int64_t start, int64_t length) {
  int64_t size = static_cast<int64_t>(s.size());
  int64_t b = std::clamp<int64_t>(start, 0, size);
  // Cuts the window [start, start + length) down to the text. The test against size - length comes
  // before the sum so that the sum can't overflow. With "hello", start -2 and length 4, b is 0 and
  // e is 2, giving "he".
  int64_t e = length <= 0 ? b : (start > size - length ? size : std::clamp<int64_t>(start + length, b, size));
  return std::string(s.substr(static_cast<size_t>(b), static_cast<size_t>(e - b)));
}

bool Str::IsNullOrWhiteSpace(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    i += Decode(s, i, cp);
    if (!IsWhiteSpace(cp)) return false;
  }
  return true;
}

// The width is not the byte count: "é" takes two bytes but counts as 1, so width 3 adds two pads.
// Text already wide enough is returned whole, not cut.
std::string Str::PadLeft(std::string_view s, size_t totalWidth, char pad) {
  size_t len = Utf16Length(s);
  return len >= totalWidth ? std::string(s) : std::string(totalWidth - len, pad) + std::string(s);
}

std::string Str::PadRight(std::string_view s, size_t totalWidth, char pad) {
  size_t len = Utf16Length(s);
  return len >= totalWidth ? std::string(s) : std::string(s) + std::string(totalWidth - len, pad);
}

void Str::AppendUtf8(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u32string Str::ToUtf32(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    i += Decode(s, i, cp);
    out += cp;
  }
  return out;
}

std::string Str::FromUtf32(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) AppendUtf8(out, c);
  return out;
}

std::u16string Str::ToUtf16(std::string_view s) {
  std::u16string out;
  for (char32_t c : ToUtf32(s)) {
    if (c >= 0x10000) {
      // Code points past U+FFFF are split into two 10-bit halves: U+1F600 minus 0x10000 is 0xF600,
      // giving D83D and DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Str::FromUtf16(std::u16string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // A high surrogate is joined only with a low one right behind it, and the extra ++i then skips
    // that low half. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, c);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

size_t Str::Utf16Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    i += Decode(s, i, cp);
    n += cp >= 0x10000 ? 2 : 1;
  }
  return n;
}

std::string Str::ReverseUtf16(std::string_view s) {
  std::u16string u = ToUtf16(s);
  std::reverse(u.begin(), u.end());
  return FromUtf16(u);
}

namespace {
// Ranges where upper and lower case alternate: upper at the even (or odd) code point.
struct PairRange {
  char32_t first, last;
  bool upperEven;
};
// Both ends are inclusive, and each range starts with a capital and ends with a small letter, so
// the step of one between the halves of a pair stays inside the range. A new range must keep to
// this.
constexpr PairRange kPairs[] = {
    {0x0100, 0x012F, true},  {0x0132, 0x0137, true}, {0x0139, 0x0148, false}, {0x014A, 0x0177, true},
    {0x0179, 0x017E, false}, {0x0182, 0x0185, true}, {0x01A0, 0x01A5, true},  {0x01B3, 0x01B6, false},
    {0x01CD, 0x01DC, false}, {0x01DE, 0x01EF, true}, {0x01F8, 0x021F, true},  {0x0222, 0x0233, true},
    {0x0246, 0x024F, true},  {0x03D8, 0x03EF, true}, {0x0460, 0x0481, true},  {0x048A, 0x04BF, true},
    {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true}, {0x1E00, 0x1E95, true},  {0x1EA0, 0x1EFF, true},
};

const PairRange* FindPair(char32_t c) {
  for (const auto& p : kPairs)
    if (c >= p.first && c <= p.last) return &p;
  return nullptr;
}
}  // namespace

// Tries fixed offsets and single exceptions first and the alternating ranges last. One code point
// gives one code point, so a character whose capital would need two letters, such as ß (0xDF),
// comes back unchanged.
char32_t Str::ToUpperChar(char32_t c) {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  // Several small forms can share a capital, so ToLowerChar doesn't undo this: the micro sign goes
  // to 0x39C, and that goes to 0x3BC.
  if (c == 0xB5) return 0x39C;
  if (c == 0x131) return 'I';
  if (c == 0x17F) return 'S';
  if (c == 0x1A8 || c == 0x1AC || c == 0x1B0 || c == 0x1B9 || c == 0x1BD || c == 0x1C6 || c == 0x1C9 || c == 0x1CC ||
      c == 0x1F3 || c == 0x1F5) {
    // lone pairs of the extended Latin block (ư -> Ư among them)
    switch (c) {
      case 0x1A8: return 0x1A7;
      case 0x1AC: return 0x1AB;
      case 0x1B0: return 0x1AF;
      case 0x1B9: return 0x1B8;
      case 0x1BD: return 0x1BC;
      case 0x1C6: return 0x1C4;
      case 0x1C9: return 0x1C7;
      case 0x1CC: return 0x1CA;
      case 0x1F3: return 0x1F1;
      case 0x1F5: return 0x1F4;
    }
  }
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  // Final sigma takes the capital of the ordinary sigma; minus 32 would land on 0x3A2, which is no
  // letter.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3AD && c <= 0x3AF) return c - 37;
  if (c == 0x3AC) return 0x386;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 63;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (const PairRange* p = FindPair(c)) {
    // Parity tells the two halves apart: 0x101 is odd in a range with even capitals, so it is
    // small and becomes 0x100, while 0x13A is even in a range with odd capitals and becomes 0x139.
    bool isUpper = ((c & 1) == 0) == p->upperEven;
    return isUpper ? c : c - 1;
  }
  return c;
}

char32_t Str::ToLowerChar(char32_t c) {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c == 0x130) return 'i';
  if (c == 0x1E9E) return 0xDF;
  switch (c) {
    case 0x1A7: return 0x1A8;
    case 0x1AB: return 0x1AC;
    case 0x1AF: return 0x1B0;
    case 0x1B8: return 0x1B9;
    case 0x1BC: return 0x1BD;
    case 0x1C4:
    case 0x1C5: return 0x1C6;
    case 0x1C7:
    case 0x1C8: return 0x1C9;
    case 0x1CA:
    case 0x1CB: return 0x1CC;
    case 0x1F1:
    case 0x1F2: return 0x1F3;
    case 0x1F4: return 0x1F5;
    case 0x386: return 0x3AC;
    case 0x38C: return 0x3CC;
    case 0x38E:
    case 0x38F: return c + 63;
  }
  if (c >= 0x388 && c <= 0x38A) return c + 37;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (const PairRange* p = FindPair(c)) {
    bool isUpper = ((c & 1) == 0) == p->upperEven;
    return isUpper ? c + 1 : c;
  }
  return c;
}

std::string Str::ToUpper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    // n tells two kinds of U+FFFD apart: a bad byte has length 1, while a U+FFFD really in the
    // text has 3 and is written back by AppendUtf8.
    size_t n = Decode(s, i, cp);
    if (cp < 0x80) out += static_cast<char>(ToUpperChar(cp));
    else if (cp == 0xFFFD && n == 1) out += s[i];  // keep undecodable bytes as they were
    else AppendUtf8(out, ToUpperChar(cp));
    i += n;
  }
  return out;
}

std::string Str::ToLower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char32_t cp;
    size_t n = Decode(s, i, cp);
    if (cp < 0x80) out += static_cast<char>(ToLowerChar(cp));
    else if (cp == 0xFFFD && n == 1) out += s[i];
    else AppendUtf8(out, ToLowerChar(cp));
    i += n;
  }
  return out;
}

// Compares code point by code point without building folded copies. Equal texts may differ in byte
// count, since ſ (0x17F) equals s, so the test is that both are used up at the end. Malformed
// bytes compare equal to each other, as each reads as U+FFFD.
bool Str::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x, y;
    i += Decode(a, i, x);
    j += Decode(b, j, y);
    if (x != y && ToUpperChar(x) != ToUpperChar(y)) return false;
  }
  return i == a.size() && j == b.size();
}

// Both sides go through ToUpper so they fold alike. Folding can change byte counts, so a position
// in the folded text needn't match one in s. An empty part is found in any text.
bool Str::ContainsIgnoreCase(std::string_view s, std::string_view part) {
  return ToUpper(s).find(ToUpper(part)) != std::string::npos;
}

bool Str::StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  return StartsWith(ToUpper(s), ToUpper(prefix));
}

bool Str::EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
  return EndsWith(ToUpper(s), ToUpper(suffix));
}

}  // namespace engine
