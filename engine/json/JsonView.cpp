/*
 * Turns simdjson elements into plain C++ values, JSON text or an ordered document. Conversions
 * rule out a missing view and check the element's kind first, which is what makes the unchecked
 * value_unsafe reads valid. Object access goes through ForEachMember, which reports repeated keys
 * too, so lookup, counting and conversion each settle duplicates in favour of the last value.
 * Missing or mismatched values give empty results, not errors.
 */
#include "engine/json/JsonView.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/json/Json.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Texts the writer would escape: quotes, backslashes and control bytes.
bool NeedsEscape(std::string_view s) {
  for (char c : s)
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return true;
  return false;
}

// Indent -1 keeps the output on one line, and the replace handler substitutes invalid UTF-8 where
// the default handler would throw.
std::string Dump(const OrderedJson& j) { return j.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace

// Walks every member without stopping at a match, because a later duplicate must win. The cost
// grows with the object's size, so keep the result when it is needed repeatedly.
JsonView JsonView::operator[](std::string_view key) const {
  JsonView found;
  ForEachMember([&](std::string_view k, JsonView v) {
    if (k == key) found = v;
  });
  return found;
}

JsonView JsonView::At(long long index) const {
  simdjson::dom::array array;
  simdjson::dom::element e;
  // The sign is tested before the cast, since -1 as size_t would become a huge index. An index
  // past the end fails in get and also yields a missing view.
  if (!present_ || index < 0 || el_.get(array) || array.at(static_cast<size_t>(index)).get(e)) return {};
  return JsonView(e);
}

size_t JsonView::Count() const {
  // Goes through MemberValues so that {"a":1,"a":2} counts as 1.
  if (IsObject()) return MemberValues().size();
  simdjson::dom::array array;
  if (!present_ || el_.get(array)) return 0;
  size_t n = array.size();
  // The stored count stops at 2^24 - 1; past it the elements are counted.
  if (n < 0xFFFFFF) return n;
  n = 0;
  for (auto it = array.begin(); it != array.end(); ++it) ++n;
  return n;
}

int JsonView::AsInt() const {
  if (!present_) return 0;
  switch (el_.type()) {
    case Kind::INT64: {
      int64_t v = el_.get_int64().value_unsafe();
      // Clamping has to come before the narrowing cast: 3000000000 reads as 2147483647 instead of
      // wrapping to a negative number.
      if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
      if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
      return static_cast<int>(v);
    }
    case Kind::UINT64: {
      uint64_t v = el_.get_uint64().value_unsafe();
      return v > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(v);
    }
    // Doubles and texts share this path, so the text "2.9" becomes 2.9 and then 2, while null,
    // bools and containers become 0.
    default: return Mathf::TruncToInt(AsDouble());
  }
}

double JsonView::AsDouble() const {
  if (!present_) return 0.0;
  switch (el_.type()) {
    case Kind::INT64: return static_cast<double>(el_.get_int64().value_unsafe());
    case Kind::UINT64: return static_cast<double>(el_.get_uint64().value_unsafe());
    case Kind::DOUBLE: return el_.get_double().value_unsafe();
    case Kind::STRING: return Json::ParseNumber(Text()).value_or(0.0);
    default: return 0.0;
  }
}

bool JsonView::AsBool() const {
  if (!present_) return false;
  switch (el_.type()) {
    case Kind::BOOL: return el_.get_bool().value_unsafe();
    case Kind::NULL_VALUE:
    case Kind::ARRAY:
    case Kind::OBJECT: return false;
    case Kind::STRING: return TextAsBool(Text());
    // This makes the number 0 read as true.
    default: return true;  // a number's text is never empty
  }
}

// The result points into the parsed document, so it must not outlive it.
std::string_view JsonView::Text() const { return IsString() ? el_.get_string().value_unsafe() : std::string_view(); }

std::string JsonView::Value() const {
  if (!present_ || IsArray() || IsObject()) return "";
  if (IsString()) return std::string(Text());
  return ToString();
}

std::string JsonView::ToString() const {
  if (!present_) return "";
  switch (el_.type()) {
    case Kind::STRING: {
      std::string_view t = Text();
      // Only texts that need escaping pay for a document and a dump; the rest are just wrapped in
      // quotes below.
      if (NeedsEscape(t)) return Dump(OrderedJson(t));
      std::string out;
      out.reserve(t.size() + 2);
      out.append(1, '"').append(t).append(1, '"');
      return out;
    }
    case Kind::INT64: return std::to_string(el_.get_int64().value_unsafe());
    case Kind::UINT64: return std::to_string(el_.get_uint64().value_unsafe());
    case Kind::BOOL: return el_.get_bool().value_unsafe() ? "true" : "false";
    case Kind::NULL_VALUE: return "null";
    default: return Dump(ToOrdered());  // the document writer's number form
  }
}

// Copies recursively, so the result no longer depends on the parsed document. Missing and null
// views both become a null value.
OrderedJson JsonView::ToOrdered() const {
  if (!present_) return OrderedJson();
  switch (el_.type()) {
    case Kind::OBJECT: {
      OrderedJson out = OrderedJson::object();
      // A repeated key keeps its first place and takes its last value.
      ForEachMember([&](std::string_view key, JsonView value) { out[std::string(key)] = value.ToOrdered(); });
      return out;
    }
    case Kind::ARRAY: {
      OrderedJson out = OrderedJson::array();
      for (JsonView e : AsElements()) out.push_back(e.ToOrdered());
      return out;
    }
    case Kind::STRING: return OrderedJson(Text());
    case Kind::INT64: return OrderedJson(el_.get_int64().value_unsafe());
    case Kind::UINT64: return OrderedJson(el_.get_uint64().value_unsafe());
    case Kind::DOUBLE: return OrderedJson(el_.get_double().value_unsafe());
    case Kind::BOOL: return OrderedJson(el_.get_bool().value_unsafe());
    default: return OrderedJson();
  }
}

JsonView::Elements JsonView::AsElements() const {
  simdjson::dom::array array;
  if (!present_ || el_.get(array)) return {};
  return {ElementIterator(array.begin()), ElementIterator(array.end())};
}

// keys and values grow in step, and a key's index in one is its index in the other. For
// {"a":1,"b":2,"a":3} the second "a" finds index 0 and overwrites it, giving 3, 2.
std::vector<JsonView> JsonView::MemberValues() const {
  std::vector<JsonView> values;
  if (!IsObject()) return values;
  std::vector<std::string_view> keys;
  std::unordered_map<std::string_view, size_t> place;
  ForEachMember([&](std::string_view key, JsonView value) {
    // Small objects are searched linearly without building a map. Once 16 distinct keys are held,
    // the next member fills the map with all of them, and lookups use it from then on.
    if (keys.size() >= 16 && place.empty())
      for (size_t i = 0; i < keys.size(); ++i) place.emplace(keys[i], i);
    // An index equal to keys.size() means the key has not been seen yet.
    size_t at = keys.size();
    if (place.empty()) {
      for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) at = i;
    } else if (auto it = place.find(key); it != place.end()) {
      at = it->second;
    }
    if (at < keys.size()) {
      values[at] = value;
      return;
    }
    // Must run before the push_back, while keys.size() is still the new key's index.
    if (!place.empty()) place.emplace(key, keys.size());
    keys.push_back(key);
    values.push_back(value);
  });
  return values;
}

}  // namespace engine
