#include "engine/json/Json.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json/JsonView.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// Writing and copying a document recurse once per level, so a hostile
// document nested deep enough would overflow the stack later on.
constexpr size_t kMaxDepth = 512;

// Byte offset (from 1) of the first bracket past the depth limit, or 0.
size_t TooDeepAt(std::string_view text) {
  size_t depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i + 1;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return 0;
}

std::string LineColumn(std::string_view text, size_t byte) {
  // Line and column of the offending byte (byte counts from 1).
  size_t line = 1, column = 1;
  for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (byte " + std::to_string(byte) + ")";
}

template <class Doc>
JsonResult<Doc> ParseAs(std::string_view text) {
  if (size_t at = TooDeepAt(text)) {
    return JsonResult<Doc>::Fail(
        "JSON parse error at " + LineColumn(text, at) + ": nested deeper than " + std::to_string(kMaxDepth) + " levels",
        at);
  }
  try {
    return JsonResult<Doc>::Ok(Doc::parse(text.begin(), text.end()));
  } catch (const typename Doc::parse_error& e) {
    std::string what = e.what();
    size_t colon = what.find(": ", what.find("column"));
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return JsonResult<Doc>::Fail("JSON parse error at " + LineColumn(text, e.byte) + ": " + reason, e.byte);
  } catch (const std::exception& e) {
    return JsonResult<Doc>::Fail(std::string("JSON parse error: ") + e.what());
  }
}

}  // namespace

JsonResult<JsonNode> Json::Parse(std::string_view text) {
  auto doc = ParseAs<OrderedJson>(text);
  if (!doc) return JsonResult<JsonNode>::Fail(std::move(doc.error), doc.position);
  return JsonResult<JsonNode>::Ok(JsonNode(std::move(*doc.value)));
}

JsonResult<nlohmann::json> Json::ParseDocument(std::string_view text) { return ParseAs<nlohmann::json>(text); }

JsonResult<OrderedJson> Json::ParseOrderedDocument(std::string_view text) { return ParseAs<OrderedJson>(text); }

JsonResult<JsonViewDocument> Json::ParseView(std::string_view text) {
  JsonViewDocument doc;
  doc.parser_ = std::make_unique<simdjson::dom::parser>();
  simdjson::dom::element root;
  // The same depth limit as the other entry points: 512 levels read, 513 do not.
  auto error = doc.parser_->allocate(std::max<size_t>(text.size(), 64), kMaxDepth);
  if (!error) error = doc.parser_->parse(text.data(), text.size()).get(root);
  if (!error) {
    doc.root_ = JsonView(root);
    return JsonResult<JsonViewDocument>::Ok(std::move(doc));
  }
  // The fast parser names no position, and refuses a few texts the document
  // parser takes (a byte order mark, integers past 64 bits, a NUL byte after
  // the document). The document parser says why a text fails, with the usual
  // error text, or reads it, and its compact text is viewed in its place.
  auto ordered = ParseOrderedDocument(text);
  if (!ordered) return JsonResult<JsonViewDocument>::Fail(std::move(ordered.error), ordered.position);
  const std::string compact = ordered->dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
  error = doc.parser_->allocate(std::max<size_t>(compact.size(), 64), kMaxDepth);
  if (!error) error = doc.parser_->parse(compact).get(root);
  if (error)
    return JsonResult<JsonViewDocument>::Fail(std::string("JSON parse error: ") + simdjson::error_message(error));
  doc.root_ = JsonView(root);
  return JsonResult<JsonViewDocument>::Ok(std::move(doc));
}

namespace {

// One value's text parsed alone, nested `above` levels deep in the whole
// text, so the depth limit falls where it falls for the whole text.
bool ParsePart(simdjson::dom::parser& parser, std::string_view part, size_t above, JsonView& out) {
  if (parser.max_depth() != kMaxDepth - above &&
      parser.allocate(std::max<size_t>(part.size(), 4096), kMaxDepth - above))
    return false;
  simdjson::dom::element e;
  // The part lies inside the padded text, so it is read in place.
  if (parser.parse(part.data(), part.size(), false).get(e)) return false;
  out = JsonView(e);
  return true;
}

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Bit i of each mask stands for byte i of a 64-byte block: its quotes,
// backslashes, opening and closing brackets. The block may run past the
// text into the parser's padding; the caller masks those bits off.
struct BlockMasks {
  uint64_t quotes = 0, slashes = 0, opens = 0, closes = 0;
};

BlockMasks MasksOf(const char* block) {
  BlockMasks m;
#if defined(__SSE2__)
  // '[' and '{', ']' and '}' differ only in the bit 0x20.
  const __m128i quote = _mm_set1_epi8('"'), slash = _mm_set1_epi8('\\'), open = _mm_set1_epi8('{'),
                close = _mm_set1_epi8('}'), low = _mm_set1_epi8(0x20);
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * k));
    const __m128i folded = _mm_or_si128(v, low);
    const auto bits = [](__m128i eq) { return static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(eq))); };
    m.quotes |= bits(_mm_cmpeq_epi8(v, quote)) << (16 * k);
    m.slashes |= bits(_mm_cmpeq_epi8(v, slash)) << (16 * k);
    m.opens |= bits(_mm_cmpeq_epi8(folded, open)) << (16 * k);
    m.closes |= bits(_mm_cmpeq_epi8(folded, close)) << (16 * k);
  }
#else
  for (int i = 0; i < 64; ++i) {
    const uint64_t bit = uint64_t{1} << i;
    const char c = block[i];
    if (c == '"') m.quotes |= bit;
    else if (c == '\\') m.slashes |= bit;
    else if (c == '{' || c == '[') m.opens |= bit;
    else if (c == '}' || c == ']') m.closes |= bit;
  }
#endif
  return m;
}

// Bit i: the parity of the set bits 0..i.
uint64_t PrefixXor(uint64_t x) {
  x ^= x << 1;
  x ^= x << 2;
  x ^= x << 4;
  x ^= x << 8;
  x ^= x << 16;
  x ^= x << 32;
  return x;
}

// Finds where each value of the outline ends, checking only the punctuation
// between them: every value found is then parsed alone, which checks it
// whole, so a text this reads is one the whole-text parser reads too. It
// holds nothing but its place, whatever the text's size.
struct OutlineScan {
  const char* at;
  const char* end;

  void SkipSpace() {
    while (at < end && IsJsonSpace(*at)) ++at;
  }
  bool Take(char c) {
    SkipSpace();
    if (at == end || *at != c) return false;
    ++at;
    return true;
  }
  // From an opening quote to past its closing one. Eight bytes at a time:
  // the parser's padding after the text makes reading past its end safe.
  bool SkipString() {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    constexpr uint64_t kQuotes = kOnes * '"', kSlashes = kOnes * '\\';
    ++at;
    while (at < end) {
      uint64_t word;
      std::memcpy(&word, at, sizeof word);
      const uint64_t q = word ^ kQuotes, b = word ^ kSlashes;
      const uint64_t hits = (((q - kOnes) & ~q) | ((b - kOnes) & ~b)) & kHighs;
      if (!hits) {
        at += 8;
        continue;
      }
      // The lowest hit is exact (only bytes above a hit can be false ones).
      at += std::countr_zero(hits) / 8;
      if (at >= end) return false;
      if (*at++ == '"') return true;
      ++at;  // the escaped character
    }
    return false;
  }
  // From an opening bracket to past the one that closes it, brackets inside
  // strings aside, a block of 64 bytes at a time; a block with a backslash
  // goes a byte at a time, as escapes are rare. The padding after the text
  // makes reading a block past its end safe.
  bool SkipNested() {
    size_t depth = 0;
    bool inString = false, escaped = false;
    for (const char* block = at; block < end; block += 64) {
      const size_t n = std::min<size_t>(64, static_cast<size_t>(end - block));
      const uint64_t valid = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
      const BlockMasks m = MasksOf(block);
      if (escaped || (m.slashes & valid)) {
        for (size_t i = 0; i < n; ++i) {
          const char c = block[i];
          if (escaped) escaped = false;
          else if (inString) {
            if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
          } else if (c == '"') {
            inString = true;
          } else if (c == '{' || c == '[') {
            ++depth;
          } else if ((c == '}' || c == ']') && --depth == 0) {
            at = block + i + 1;
            return true;
          }
        }
        continue;
      }
      const uint64_t in = PrefixXor(m.quotes & valid) ^ (inString ? ~uint64_t{0} : 0);
      inString = (in >> 63) != 0;
      for (uint64_t brackets = (m.opens | m.closes) & ~in & valid; brackets; brackets &= brackets - 1) {
        const int i = std::countr_zero(brackets);
        if ((m.opens >> i) & 1) ++depth;
        else if (--depth == 0) {
          at = block + i + 1;
          return true;
        }
      }
    }
    return false;
  }
  // One value's text, white space before it skipped; false when none ends.
  bool Value(std::string_view& raw) {
    SkipSpace();
    const char* begin = at;
    if (at == end) return false;
    if (*at == '"') {
      if (!SkipString()) return false;
    } else if (*at == '{' || *at == '[') {
      if (!SkipNested()) return false;
    } else {
      // A number or a word, to the next punctuation.
      while (at < end && !IsJsonSpace(*at) && *at != ',' && *at != '}' && *at != ']' && *at != ':') ++at;
      if (at == begin) return false;
    }
    raw = std::string_view(begin, static_cast<size_t>(at - begin));
    return true;
  }
};

}  // namespace

bool JsonMemberReader::Read(simdjson::padded_string_view text) const {
  OutlineScan scan{text.data(), text.data() + text.size()};
  // Parts of the top level and the list's elements parse at their own depths.
  simdjson::dom::parser members, elements;
  if (!scan.Take('{')) return false;
  if (!scan.Take('}')) {
    do {
      std::string_view raw;
      JsonView view;
      scan.SkipSpace();
      if (scan.at == scan.end || *scan.at != '"' || !scan.Value(raw) || !ParsePart(members, raw, 1 + above, view))
        return false;
      const std::string key(view.Text());  // the parser's next part overwrites it
      if (!scan.Take(':')) return false;
      if (key == listKey) {
        if (!scan.Take('[') || !list(key)) return false;
        if (!scan.Take(']')) {
          do {
            if (elementText) {
              scan.SkipSpace();
              if (const size_t took = elementText(std::string_view(scan.at, static_cast<size_t>(scan.end - scan.at)))) {
                scan.at += took;
                continue;
              }
            }
            if (!scan.Value(raw) || !ParsePart(elements, raw, 2 + above, view) || !element(view)) return false;
          } while (scan.Take(','));
          if (!scan.Take(']')) return false;
        }
      } else if (!scan.Value(raw) || !ParsePart(members, raw, 1 + above, view) || !member(key, view)) {
        return false;
      }
    } while (scan.Take(','));
    if (!scan.Take('}')) return false;
  }
  // Nothing but white space may follow the object.
  scan.SkipSpace();
  return scan.at == scan.end;
}

}  // namespace engine
