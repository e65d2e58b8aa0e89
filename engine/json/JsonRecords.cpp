#include "engine/json/JsonRecords.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonView.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::detail {

namespace {

bool ReadInt(const OrderedJson& j, void* value, const TypeOps& t) {
  if (t.kind == FieldKind::Bool) {
    if (!j.is_boolean()) return false;
    t.setInt(value, j.get<bool>() ? 1 : 0);
    return true;
  }
  if (!j.is_number()) return false;
  std::int64_t v;
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    v = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
  } else if (j.is_number_integer()) {
    v = j.get<std::int64_t>();
  } else {
    double d = std::trunc(j.get<double>());
    if (std::isnan(d)) return false;
    v = d <= -9.2233720368547758e18 ? INT64_MIN : d >= 9.2233720368547758e18 ? INT64_MAX : static_cast<std::int64_t>(d);
  }
  t.setInt(value, v);
  return true;
}

std::int64_t Truncated(double d) {
  d = std::trunc(d);
  return d <= -9.2233720368547758e18  ? INT64_MIN
         : d >= 9.2233720368547758e18 ? INT64_MAX
                                      : static_cast<std::int64_t>(d);
}

// As ReadInt, over the view's number kinds; the element's kind is read once.
bool ReadViewInt(const JsonView& j, void* value, const TypeOps& t) {
  const simdjson::dom::element& e = j.raw();
  const JsonView::Kind kind = e.type();
  if (t.kind == FieldKind::Bool) {
    if (kind != JsonView::Kind::BOOL) return false;
    t.setInt(value, e.get_bool().value_unsafe() ? 1 : 0);
    return true;
  }
  std::int64_t v;
  switch (kind) {
    case JsonView::Kind::INT64: v = e.get_int64().value_unsafe(); break;
    case JsonView::Kind::UINT64: {
      auto u = e.get_uint64().value_unsafe();
      v = u > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(u);
      break;
    }
    case JsonView::Kind::DOUBLE: {
      double d = e.get_double().value_unsafe();
      if (std::isnan(d)) return false;
      v = Truncated(d);
      break;
    }
    default: return false;
  }
  t.setInt(value, v);
  return true;
}

// Field names and keys are short: compared a word at a time, with no call.
bool SameName(const std::string& name, std::string_view key) {
  const size_t n = key.size();
  if (name.size() != n) return false;
  const char* a = name.data();
  const char* b = key.data();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return false;
  }
  for (; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// The same over two places of a known size: whole words, the last one
// overlapping, and no call.
bool SameBytes(const char* a, const char* b, size_t n) {
  auto word = [](const char* at) {
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  auto half = [](const char* at) {
    std::uint32_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
  };
  if (n >= 8) {
    for (size_t i = 0; i + 8 < n; i += 8)
      if (word(a + i) != word(b + i)) return false;
    return word(a + n - 8) == word(b + n - 8);
  }
  if (n >= 4) return half(a) == half(b) && half(a + n - 4) == half(b + n - 4);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// A record's written fields by name, for keys out of field order or of no
// field (a record of many fields would be searched whole for each). Only
// when no two written fields share a name: else the search finds the first
// from the last field found, as before.
struct NameIndex {
  bool unique = true;
  // Every written name is plain ASCII with no quote or backslash: a key
  // can be matched against a name in the text itself.
  bool plain = true;
  // Each field's name as the plain reader compares it (size 0: not
  // written), and the written field after it (the count when none).
  struct Name {
    const char* text = nullptr;
    std::uint32_t size = 0;
    std::uint32_t next = 0;
  };
  std::vector<Name> names;
  std::unordered_map<std::string_view, size_t> at;
};

const NameIndex& IndexOf(const FieldTable& table) {
  // Tables live as long as the program; each thread keeps its own index.
  thread_local std::unordered_map<const FieldTable*, NameIndex> indexes;
  auto [it, added] = indexes.try_emplace(&table);
  if (!added) return it->second;
  NameIndex& index = it->second;
  const size_t n = table.fields.size();
  index.names.resize(n);
  std::uint32_t next = static_cast<std::uint32_t>(n);
  for (size_t i = n; i-- > 0;) {
    index.names[i].next = next;
    if (!table.fields[i].serialized) continue;
    const std::string& name = table.fields[i].name;
    if (!index.at.emplace(name, i).second) index.unique = false;
    for (char c : name)
      if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x80)
        index.plain = false;
    index.names[i].text = name.data();
    index.names[i].size = static_cast<std::uint32_t>(name.size());
    next = static_cast<std::uint32_t>(i);
  }
  return index;
}

// Fields of a record small enough keep their member slots on the stack.
constexpr size_t kStackFields = 96;
static_assert(std::is_trivially_copyable_v<JsonView> && std::is_trivially_destructible_v<JsonView>);

}  // namespace

bool ReadJsonViewValue(const JsonView& j, void* value, const TypeOps& t) {
  if (j.IsMissing()) return false;
  const simdjson::dom::element& e = j.raw();
  switch (t.kind) {
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
    case FieldKind::Bool: return ReadViewInt(j, value, t);
    case FieldKind::Float:
    case FieldKind::Double:
      switch (e.type()) {
        case JsonView::Kind::INT64: t.setReal(value, static_cast<double>(e.get_int64().value_unsafe())); return true;
        case JsonView::Kind::UINT64: t.setReal(value, static_cast<double>(e.get_uint64().value_unsafe())); return true;
        case JsonView::Kind::DOUBLE: t.setReal(value, e.get_double().value_unsafe()); return true;
        default: return false;
      }
    case FieldKind::String: {
      // Only std::string fields are of this kind: assigned in place, one
      // copy of the text.
      std::string_view text;
      if (e.get_string().get(text)) return false;
      // Most texts of a large catalogue are empty: clearing is inline.
      if (text.empty()) static_cast<std::string*>(value)->clear();
      else static_cast<std::string*>(value)->assign(text);
      return true;
    }
    case FieldKind::Record: {
      simdjson::dom::object object;
      if (e.get_object().get(object)) return false;
      const std::vector<FieldInfo>& fields = t.record().fields;
      const size_t n = fields.size();
      // Slots are set before they are read: only the marks start cleared.
      alignas(JsonView) unsigned char onStack[kStackFields * sizeof(JsonView)];
      bool markOnStack[kStackFields];
      std::vector<JsonView> onHeap;
      std::vector<char> markOnHeap;
      JsonView* slots = reinterpret_cast<JsonView*>(onStack);
      bool* found = markOnStack;
      if (n > kStackFields) {
        onHeap.resize(n);
        markOnHeap.assign(n, 0);
        slots = onHeap.data();
        found = reinterpret_cast<bool*>(markOnHeap.data());
      } else {
        std::fill_n(markOnStack, n, false);
      }
      // One pass over the members; a key written twice ends on its last
      // value, as in the document. Members mostly come in field order, so
      // the search starts past the last field found.
      size_t cursor = 0;
      const NameIndex* index = nullptr;  // looked up at the first miss
      auto written = [&](size_t i, std::string_view key) {
        return i < n && fields[i].serialized && SameName(fields[i].name, key);
      };
      for (auto [key, member] : object) {
        size_t at = n;
        if (written(cursor, key)) {
          at = cursor;
        } else if (written(cursor + 1, key)) {
          at = cursor + 1;  // past a field that is not written
        } else {
          if (!index) index = &IndexOf(t.record());
          if (index->unique) {
            if (auto hit = index->at.find(key); hit != index->at.end()) at = hit->second;
          } else {
            for (size_t k = 0; k < n; ++k) {
              const size_t i = cursor + k < n ? cursor + k : cursor + k - n;
              if (!written(i, key)) continue;
              at = i;
              break;
            }
          }
        }
        if (at == n) continue;
        new (&slots[at]) JsonView(member);
        found[at] = true;
        cursor = at + 1 < n ? at + 1 : 0;
      }
      for (size_t i = 0; i < n; ++i) {
        if (!found[i]) continue;
        void* field = fields[i].Address(value);
        const TypeOps& type = *fields[i].type;
        // Texts and plain numbers, most of a record, without a call of their own.
        if (type.kind == FieldKind::String) {
          std::string_view text;
          if (slots[i].raw().get_string().get(text)) continue;
          if (text.empty()) static_cast<std::string*>(field)->clear();
          else static_cast<std::string*>(field)->assign(text);
        } else if (type.kind == FieldKind::Int || type.kind == FieldKind::Bool || type.kind == FieldKind::Enum) {
          ReadViewInt(slots[i], field, type);
        } else if (type.kind == FieldKind::Float || type.kind == FieldKind::Double) {
          const simdjson::dom::element& e = slots[i].raw();
          switch (e.type()) {
            case JsonView::Kind::INT64: type.setReal(field, static_cast<double>(e.get_int64().value_unsafe())); break;
            case JsonView::Kind::UINT64: type.setReal(field, static_cast<double>(e.get_uint64().value_unsafe())); break;
            case JsonView::Kind::DOUBLE: type.setReal(field, e.get_double().value_unsafe()); break;
            default: break;
          }
        } else {
          ReadJsonViewValue(slots[i], field, type);
        }
      }
      return true;
    }
    case FieldKind::List: {
      simdjson::dom::array array;
      if (e.get_array().get(array)) return false;
      t.listResize(value, 0);
      t.listResize(value, j.Count());
      size_t i = 0;
      for (simdjson::dom::element item : array) ReadJsonViewValue(JsonView(item), t.listAt(value, i++), *t.element);
      return true;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return false;
  }
  return false;
}

namespace {

// The plain reader: a JSON text read byte by byte into a record, refusing
// (for the parser to decide) anything but the plainest forms, so what it
// takes is valid JSON read as the parser's view would read it.
constexpr int kPlainDepth = 32;

bool PlainSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct PlainText {
  const char* at;
  const char* end;

  void Space() {
    while (at < end && PlainSpace(*at)) ++at;
  }
  [[gnu::always_inline]] bool Take(char c) {
    Space();
    if (at == end || *at != c) return false;
    ++at;
    return true;
  }
  bool At(char c) const { return at < end && *at == c; }

  // From an opening quote to past its closing one: the characters between,
  // which hold no escape and no control character, and are valid UTF-8.
  bool String(std::string_view& out) {
    const char* begin = ++at;
    bool wide = false;
    for (;;) {
#if defined(__SSE2__)
      // Quotes, backslashes, and bytes under 0x20 or of 0x80 and above (as
      // signed bytes: under 0x20), sixteen bytes at a time.
      if (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                         _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
        const int flags = _mm_movemask_epi8(hit);
        if (!flags) {
          at += 16;
          continue;
        }
        at += std::countr_zero(static_cast<unsigned>(flags));
      }
#endif
      if (at == end) return false;
      const auto c = static_cast<unsigned char>(*at);
      if (c == '"') break;
      if (c == '\\' || c < 0x20) return false;
      if (c >= 0x80) wide = true;
      ++at;
    }
    out = std::string_view(begin, static_cast<size_t>(at - begin));
    ++at;
    return !wide || simdjson::validate_utf8(out.data(), out.size());
  }

  // A number as JSON writes one; `integral` when it has neither fraction
  // nor exponent.
  bool Number(std::string_view& out, bool& integral) {
    const char* begin = at;
    auto digits = [this] {
      const char* from = at;
      while (at < end && *at >= '0' && *at <= '9') ++at;
      return at > from;
    };
    if (At('-')) ++at;
    if (At('0')) ++at;
    else if (!digits()) return false;
    integral = true;
    if (At('.')) {
      ++at;
      if (!digits()) return false;
      integral = false;
    }
    if (At('e') || At('E')) {
      ++at;
      if (At('+') || At('-')) ++at;
      if (!digits()) return false;
      integral = false;
    }
    out = std::string_view(begin, static_cast<size_t>(at - begin));
    return true;
  }

  bool Word(std::string_view word) {
    if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word) return false;
    at += word.size();
    return true;
  }

  // Any value, checked and passed over.
  bool Skip(int depth) {
    if (at == end || depth > kPlainDepth) return false;
    const char c = *at;
    std::string_view text;
    if (c == '"') return String(text);
    if (c == '{' || c == '[') {
      const bool object = c == '{';
      ++at;
      if (Take(object ? '}' : ']')) return true;
      do {
        Space();
        if (object) {
          if (!At('"') || !String(text) || !Take(':')) return false;
          Space();
        }
        if (!Skip(depth + 1)) return false;
      } while (Take(','));
      return Take(object ? '}' : ']');
    }
    bool integral = false;
    if (c == '-' || (c >= '0' && c <= '9')) return Number(text, integral);
    return Word("true") || Word("false") || Word("null");
  }
};

// A whole number of at most 18 digits, as the parser reads it; "-0" is left
// to the parser, which may read it as a real number.
bool PlainInteger(std::string_view text, std::int64_t& v) {
  const bool negative = text.front() == '-';
  const std::string_view digits = text.substr(negative ? 1 : 0);
  if (digits.size() > 18 || (negative && digits == "0")) return false;
  v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  if (negative) v = -v;
  return true;
}

bool ReadPlainValue(PlainText& p, void* value, const TypeOps& t, int depth);

// A number with a fraction or an exponent, read whole and finite; false
// leaves it to the parser, as does one too small to hold (a digit other
// than 0 before the exponent, read as 0).
bool PlainReal(std::string_view text, double& d) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(d)) return false;
  if (d == 0)
    for (char k : text) {
      if (k == 'e' || k == 'E') break;
      if (k >= '1' && k <= '9') return false;
    }
  return true;
}

// A number's text as the parser reads it: a whole number, or a real one
// when it has a fraction or an exponent; false to leave it to the parser.
bool PlainNumber(std::string_view text, bool integral, PlainScalar& out) {
  if (integral) {
    out.kind = PlainScalar::Kind::Whole;
    return PlainInteger(text, out.whole);
  }
  double d = 0;
  if (!PlainReal(text, d)) return false;
  out.kind = PlainScalar::Kind::Real;
  out.real = d;
  return true;
}

// A number of a row. The common short ones in one pass: a whole number of
// at most 18 digits, or a decimal of at most 15 digits and 22 places,
// whose digits as a whole number over a power of ten are exact doubles, so
// their quotient is the nearest double, as the parser reads it. Any other
// goes the long way (exponents, long digits).
bool PlainRowNumber(PlainText& p, PlainScalar& out) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* begin = p.at;
  const char* at = begin;
  const char* end = p.end;
  const bool negative = at < end && *at == '-';
  if (negative) ++at;
  auto digit = [&] { return at < end && static_cast<unsigned char>(*at - '0') <= 9; };
  if (!digit()) return false;
  // Past 19 digits `m` wraps, but such a number goes the long way below.
  std::uint64_t m = 0;
  const char* from = at;
  if (*at == '0') ++at;
  else
    for (; digit(); ++at) m = m * 10 + static_cast<std::uint64_t>(*at - '0');
  size_t places = 0;
  bool integral = true;
  if (at < end && *at == '.') {
    const char* point = ++at;
    integral = false;
    for (; digit(); ++at) m = m * 10 + static_cast<std::uint64_t>(*at - '0');
    places = static_cast<size_t>(at - point);
    if (places == 0) return false;
  }
  const size_t digits = static_cast<size_t>(at - from) - (integral ? 0 : 1);
  const bool plain = !digit() && !(at < end && (*at == 'e' || *at == 'E'));
  if (plain && integral && digits <= 18 && !(negative && m == 0)) {
    out.kind = PlainScalar::Kind::Whole;
    out.whole = negative ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m);
    p.at = at;
    return true;
  }
  if (plain && !integral && digits <= 15 && places <= 22) {
    const double d = static_cast<double>(m) / kTens[places];
    out.kind = PlainScalar::Kind::Real;
    out.real = negative ? -d : d;
    p.at = at;
    return true;
  }
  std::string_view text;
  p.at = begin;
  return p.Number(text, integral) && PlainNumber(text, integral, out);
}

bool ReadPlainRows(PlainText& p, const PlainRows& rows, int depth) {
  if (!p.At('[') || depth + 2 > kPlainDepth) return false;
  ++p.at;
  if (p.Take(']')) return true;
  // A row's values past the room kept are only checked.
  constexpr size_t kRoom = 8;
  PlainScalar values[kRoom];
  const size_t kept = std::min(rows.columns, kRoom);
  do {
    if (!p.Take('[')) return false;
    size_t count = 0;
    if (!p.Take(']')) {
      do {
        p.Space();
        if (count >= kept) {
          if (!p.Skip(depth + 2)) return false;
        } else if (p.At('"')) {
          values[count].kind = PlainScalar::Kind::Text;
          if (!p.String(values[count].text)) return false;
        } else if (!PlainRowNumber(p, values[count])) {
          return false;
        }
        ++count;
      } while (p.Take(','));
      if (!p.Take(']')) return false;
    }
    if (!rows.call(rows.context, values, count)) return false;
  } while (p.Take(','));
  return p.Take(']');
}

bool ReadPlainObject(PlainText& p, void* value, const TypeOps& t, int depth, const PlainOther* other) {
  if (!p.At('{') || depth > kPlainDepth) return false;
  ++p.at;
  if (p.Take('}')) return true;
  const std::vector<FieldInfo>& fields = t.record().fields;
  const size_t n = fields.size();
  // A field met twice is left to the parser's reader, which reads only the
  // last of its values (a record's last object alone, say).
  constexpr size_t kMarked = 256;
  if (n > kMarked) return false;
  std::uint64_t met[kMarked / 64] = {};
  const NameIndex& index = IndexOf(t.record());
  if (!index.unique || !index.plain) return false;
  const NameIndex::Name* names = index.names.data();
  // The written field expected next (fields come in order mostly).
  size_t cursor = n ? (names[0].size ? 0 : names[0].next) : 0;
  do {
    p.Space();
    if (!p.At('"')) return false;
    // The key in the text is the expected field's name, quotes and all, or
    // the one after it (a field the writer left out).
    size_t at = n;
    std::string_view key;
    const size_t left = static_cast<size_t>(p.end - p.at);
    for (size_t guess = cursor, k = 0; k < 2 && guess < n; ++k, guess = names[guess].next) {
      const NameIndex::Name& name = names[guess];
      if (left > name.size + 1 && p.at[name.size + 1] == '"' && SameBytes(name.text, p.at + 1, name.size)) {
        at = guess;
        break;
      }
    }
    if (at < n) {
      p.at += names[at].size + 2;
    } else {
      if (!p.String(key)) return false;
      if (auto hit = index.at.find(key); hit != index.at.end()) at = hit->second;
    }
    if (!p.Take(':')) return false;
    p.Space();
    if (at < n) {
      std::uint64_t& mark = met[at / 64];
      if (mark & (std::uint64_t{1} << (at % 64))) return false;
      mark |= std::uint64_t{1} << (at % 64);
      if (!ReadPlainValue(p, fields[at].Address(value), *fields[at].type, depth + 1)) return false;
      cursor = names[at].next;
    } else if (const PlainTarget target = other && other->call ? other->call(other->context, key) : PlainTarget{};
               target.source) {
      const char* from = p.at;
      if (!p.At('{') || !p.Skip(depth + 1)) return false;
      *target.source = std::string_view(from, static_cast<size_t>(p.at - from));
    } else if (target.rows) {
      if (!ReadPlainRows(p, *target.rows, depth + 1)) return false;
    } else if (target.type) {
      if (!ReadPlainValue(p, target.value, *target.type, depth + 1)) return false;
    } else if (!p.Skip(depth + 1)) {
      return false;
    }
  } while (p.Take(','));
  return p.Take('}');
}

// A value into its field, only when of the field's own kind.
bool ReadPlainValue(PlainText& p, void* value, const TypeOps& t, int depth) {
  if (p.at == p.end || depth > kPlainDepth) return false;
  const char c = *p.at;
  switch (t.kind) {
    case FieldKind::String: {
      std::string_view text;
      if (c != '"' || !p.String(text)) return false;
      if (text.empty()) static_cast<std::string*>(value)->clear();
      else static_cast<std::string*>(value)->assign(text);
      return true;
    }
    case FieldKind::Bool:
      if (p.Word("true")) t.setInt(value, 1);
      else if (p.Word("false")) t.setInt(value, 0);
      else return false;
      return true;
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
    case FieldKind::Float:
    case FieldKind::Double: {
      std::string_view text;
      bool integral = false;
      if ((c != '-' && (c < '0' || c > '9')) || !p.Number(text, integral)) return false;
      const bool real = t.kind == FieldKind::Float || t.kind == FieldKind::Double;
      std::int64_t v = 0;
      if (integral && PlainInteger(text, v)) {
        if (real) t.setReal(value, static_cast<double>(v));
        else t.setInt(value, v);
        return true;
      }
      if (!real || integral) return false;
      double d = 0;
      if (!PlainReal(text, d)) return false;
      t.setReal(value, d);
      return true;
    }
    case FieldKind::Record: return ReadPlainObject(p, value, t, depth, nullptr);
    case FieldKind::List: {
      if (c != '[') return false;
      ++p.at;
      t.listResize(value, 0);
      if (p.Take(']')) return true;
      // Room for a few elements at once, then twice as much: one
      // allocation for a short list. The elements past the last are
      // dropped at the end, so each read element starts from a new one.
      size_t i = 0, room = 4;
      t.listResize(value, room);
      do {
        p.Space();
        if (i == room) t.listResize(value, room *= 2);
        if (!ReadPlainValue(p, t.listAt(value, i), *t.element, depth + 1)) return false;
        ++i;
      } while (p.Take(','));
      t.listResize(value, i);
      return p.Take(']');
    }
    case FieldKind::Reference:
    case FieldKind::Other: return false;
  }
  return false;
}

}  // namespace

size_t ReadPlainRecord(std::string_view text, void* value, const TypeOps& type, PlainOther other) {
  if (type.kind != FieldKind::Record) return 0;
  PlainText p{text.data(), text.data() + text.size()};
  if (!ReadPlainObject(p, value, type, 0, &other)) return 0;
  return static_cast<size_t>(p.at - text.data());
}

bool ReadJsonValue(const OrderedJson& j, void* value, const TypeOps& t) {
  switch (t.kind) {
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum:
    case FieldKind::Bool: return ReadInt(j, value, t);
    case FieldKind::Float:
    case FieldKind::Double:
      if (!j.is_number()) return false;
      t.setReal(value, j.get<double>());
      return true;
    case FieldKind::String:
      if (!j.is_string()) return false;
      t.setString(value, j.get_ref<const std::string&>());
      return true;
    case FieldKind::Record: {
      if (!j.is_object()) return false;
      const FieldTable& table = t.record();
      for (const FieldInfo& f : table.fields) {
        if (!f.serialized) continue;
        auto it = j.find(f.name);
        if (it == j.end()) continue;
        ReadJsonValue(*it, f.Address(value), *f.type);
      }
      return true;
    }
    case FieldKind::List: {
      if (!j.is_array()) return false;
      t.listResize(value, 0);
      t.listResize(value, j.size());
      // An element of the wrong kind stays default, so positions hold.
      for (size_t i = 0; i < j.size(); ++i) ReadJsonValue(j[i], t.listAt(value, i), *t.element);
      return true;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return false;
  }
  return false;
}

OrderedJson WriteJsonValue(const void* value, const TypeOps& t) {
  switch (t.kind) {
    case FieldKind::Bool: return OrderedJson(t.getInt(value) != 0);
    case FieldKind::Int:
    case FieldKind::Int64:
    case FieldKind::Enum: return OrderedJson(t.getInt(value));
    case FieldKind::Float: return FloatJson(static_cast<float>(t.getReal(value)));
    case FieldKind::Double: {
      double d = t.getReal(value);
      return std::isfinite(d) ? OrderedJson(d) : OrderedJson();
    }
    case FieldKind::String: return OrderedJson(t.getString(value));
    case FieldKind::Record: {
      OrderedJson o = OrderedJson::object();
      for (const FieldInfo& f : t.record().fields) {
        if (!f.serialized || f.kind == FieldKind::Reference || f.kind == FieldKind::Other) continue;
        o[f.name] = WriteJsonValue(f.Address(value), *f.type);
      }
      return o;
    }
    case FieldKind::List: {
      OrderedJson a = OrderedJson::array();
      size_t n = t.listSize(value);
      for (size_t i = 0; i < n; ++i) a.push_back(WriteJsonValue(t.listAt(const_cast<void*>(value), i), *t.element));
      return a;
    }
    case FieldKind::Reference:
    case FieldKind::Other: return OrderedJson();
  }
  return OrderedJson();
}

std::string DumpJson(const OrderedJson& json, bool pretty) {
  return json.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string WriteJsonText(const void* value, const TypeOps& type, bool pretty) {
  return DumpJson(WriteJsonValue(value, type), pretty);
}

JsonNode WriteJsonNode(const void* value, const TypeOps& type) { return JsonNode(WriteJsonValue(value, type)); }

}  // namespace engine::detail
