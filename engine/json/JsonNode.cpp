/*
 * Reads JSON through light node handles and writes it through a builder. A node pairs shared
 * ownership of an immutable document with a pointer to one value inside it, so a child keeps the
 * whole document alive without copying it. Lookups that miss give an empty node, and the scalar
 * conversions fall back to zero, false or empty text instead of failing; the list conversions
 * throw on a value of the wrong kind. The builder owns a document it can change, and building
 * copies that into a new node which later additions do not reach.
 */
#include "engine/json/JsonNode.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace engine {

namespace {

// Cuts toward zero and clamps, because casting a double outside the integer's range is undefined.
// For int, -2.9 gives -2, 3e9 gives 2147483647 and NaN gives 0.
template <class Int>
Int TruncClamped(double v) {
  if (std::isnan(v)) return 0;
  double t = std::trunc(v);
  if (t <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  // Equality has to clamp too: the largest 64-bit value rounds up to 2^63 as a double, which no
  // longer fits the type.
  if (t >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(t);
}

// Folds ASCII letters only, so the result does not depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// Text other than "true" and "false" counts as true unless it is empty, so "0" and "no" are both
// true.
bool TextAsBool(std::string_view text) {
  if (EqualsIgnoreCase(text, "true")) return true;
  if (EqualsIgnoreCase(text, "false")) return false;
  return !text.empty();
}

std::optional<double> Json::ParseNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (b < e && space(text[b])) ++b;
  while (e > b && space(text[e - 1])) --e;
  std::string_view t = text.substr(b, e - b);
  bool negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    // The sign is taken off by hand because from_chars refuses a leading plus. A second sign, as
    // in "--5", then fails the digit check below.
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  // Digits, one point, an exponent; no "inf", "nan" or hex.
  if (t.empty() || !((t[0] >= '0' && t[0] <= '9') || t[0] == '.')) return std::nullopt;
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  // The number must fill the whole trimmed text: "12px" and "1e" both give none.
  if (p != t.data() + t.size()) return std::nullopt;
  // from_chars leaves `v` untouched here and does not tell too large from too small, so the text
  // itself has to decide.
  if (ec == std::errc::result_out_of_range) {
    // Too large keeps its sign as infinity; too small is zero.
    bool big = false;
    for (char c : t) {
      if (c == 'e' || c == 'E') break;
      if (c >= '1' && c <= '9') big = true;
    }
    size_t ePos = t.find_first_of("eE");
    // An exponent's sign overrides what the digits suggested: "1e999" becomes infinity, "1e-999"
    // zero.
    if (ePos != std::string_view::npos) big = t.substr(ePos + 1).find('-') == std::string_view::npos;
    v = big ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -v : v;
}

JsonNode::JsonNode(OrderedJson value) {
  auto doc = std::make_shared<const OrderedJson>(std::move(value));
  // Taken before the move below empties `doc`. The document sits on the heap, so this address
  // holds however often the node is copied.
  node_ = doc.get();
  doc_ = std::move(doc);
}

// A missing key, or a value that is not an object, gives an empty node, so chained lookups like
// node["a"]["b"] need no check between the steps.
JsonNode JsonNode::operator[](std::string_view key) const {
  if (!IsObject()) return {};
  auto it = node_->find(key);
  if (it == node_->end()) return {};
  return JsonNode(doc_, &*it);
}

JsonNode JsonNode::At(long long index) const {
  if (!IsArray() || index < 0 || static_cast<size_t>(index) >= node_->size()) return {};
  return JsonNode(doc_, &(*node_)[static_cast<size_t>(index)]);
}

size_t JsonNode::Count() const { return IsObject() || IsArray() ? node_->size() : 0; }

bool JsonNode::HasKey(std::string_view key) const { return IsObject() && node_->find(key) != node_->end(); }

std::vector<std::string> JsonNode::Keys() const {
  std::vector<std::string> keys;
  if (IsObject())
    for (auto it = node_->begin(); it != node_->end(); ++it) keys.push_back(it.key());
  return keys;
}

double JsonNode::AsDouble() const {
  if (!node_) return 0.0;
  if (node_->is_number()) return node_->get<double>();
  // Text that is not a number reads as 0, as do booleans, null and containers.
  if (node_->is_string()) return Json::ParseNumber(node_->get_ref<const std::string&>()).value_or(0.0);
  return 0.0;
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

int JsonNode::AsInt() const {
  if (node_ && node_->is_number_integer()) {
    // Unsigned values are compared as unsigned first, since one above the signed 64-bit range
    // would turn negative if read as signed. 3000000000 gives 2147483647.
    if (node_->is_number_unsigned()) {
      auto u = node_->get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(u);
    }
    // Passing through double loses nothing that matters, as each value in int's range is exact
    // there and larger ones clamp.
    return TruncClamped<int>(static_cast<double>(node_->get<std::int64_t>()));
  }
  return TruncClamped<int>(AsDouble());
}

std::int64_t JsonNode::AsInt64() const {
  if (node_ && node_->is_number_integer()) {
    if (node_->is_number_unsigned()) {
      auto u = node_->get<std::uint64_t>();
      return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                 ? std::numeric_limits<std::int64_t>::max()
                 : static_cast<std::int64_t>(u);
    }
    return node_->get<std::int64_t>();
  }
  if (node_ && node_->is_string()) {
    // Whole numbers beyond double precision (tick counts) read exactly.
    const std::string& s = node_->get_ref<const std::string&>();
    std::int64_t v = 0;
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b != std::string::npos) {
      // from_chars takes a minus but not a plus, so the plus is stepped over.
      const char* first = s.data() + b + (s[b] == '+' ? 1 : 0);
      size_t e = s.find_last_not_of(" \t\r\n") + 1;
      auto [p, ec] = std::from_chars(first, s.data() + e, v);
      // Text that is not entirely a whole number in range falls through to the double path: "1.5"
      // gives 1, and "99999999999999999999" clamps to the maximum.
      if (ec == std::errc() && p == s.data() + e) return v;
    }
  }
  return TruncClamped<std::int64_t>(AsDouble());
}

bool JsonNode::AsBool() const {
  if (!node_ || node_->is_null()) return false;
  if (node_->is_boolean()) return node_->get<bool>();
  // Numbers are judged by their text, so 0 reads as true. Objects and arrays have empty text here
  // and read as false.
  return TextAsBool(Value());
}

// Strings come back without quotes, other scalars as their JSON text, so a JSON null gives "null"
// while an empty node gives "".
std::string JsonNode::Value() const {
  if (!node_ || node_->is_object() || node_->is_array()) return "";
  if (node_->is_string()) return node_->get<std::string>();
  return node_->dump();
}

std::vector<JsonNode> JsonNode::AsArray() const {
  std::vector<JsonNode> out;
  if (!node_) return out;
  // An empty node gave an empty list above, but a JSON null is a present value of the wrong kind
  // and throws.
  if (!node_->is_array()) throw JsonKindError("JSON value is not an array: " + std::string(node_->type_name()));
  out.reserve(node_->size());
  for (const auto& e : *node_) out.emplace_back(doc_, &e);
  return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::AsObject() const {
  std::vector<std::pair<std::string, JsonNode>> out;
  if (!node_) return out;
  if (!node_->is_object()) throw JsonKindError("JSON value is not an object: " + std::string(node_->type_name()));
  // Pairs come in document order, because the ordered document keeps its members as they were
  // inserted.
  for (auto it = node_->begin(); it != node_->end(); ++it) out.emplace_back(it.key(), JsonNode(doc_, &it.value()));
  return out;
}

std::string JsonNode::ToString() const {
  // The replace handler writes U+FFFD for invalid UTF-8, where the library's default would throw.
  // An indent of -1 means compact.
  return node_ ? node_->dump(-1, ' ', false, OrderedJson::error_handler_t::replace) : "";
}

std::string JsonNode::ToString(int indent) const {
  return node_ ? node_->dump(indent, ' ', false, OrderedJson::error_handler_t::replace) : "";
}

bool JsonNode::IsObject() const { return node_ && node_->is_object(); }
bool JsonNode::IsArray() const { return node_ && node_->is_array(); }
bool JsonNode::IsString() const { return node_ && node_->is_string(); }
bool JsonNode::IsNumber() const { return node_ && node_->is_number(); }
bool JsonNode::IsBool() const { return node_ && node_->is_boolean(); }
bool JsonNode::IsNull() const { return node_ && node_->is_null(); }

JsonNode::Iterator JsonNode::begin() const { return Iterator(this, 0); }

// Scalars and empty nodes count 0, so a loop over them runs no steps.
JsonNode::Iterator JsonNode::end() const { return Iterator(this, Count()); }

// There is no bounds check: the node must be an object or array, and `index` below Count().
JsonNode JsonNode::Member(size_t index) const {
  // An ordered object is a sequence of members, so a position reaches one
  // directly, as it does an array element.
  if (IsObject()) return JsonNode(doc_, &(node_->get_ref<const OrderedJson::object_t&>().begin() + index)->second);
  return JsonNode(doc_, &(*node_)[index]);
}

// Goes through the float's shortest decimal text so the output stays short: 0.1f is stored as 0.1,
// where plain widening would give 0.10000000149011612. Infinity and NaN become null, as JSON has
// no form for them.
OrderedJson FloatJson(float v) {
  if (!std::isfinite(v)) return OrderedJson();
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  double d = static_cast<double>(v);
  if (ec == std::errc()) std::from_chars(buf, p, d);
  return OrderedJson(d);
}

JsonBuilder::JsonBuilder(OrderedJson v) : value_(std::make_unique<OrderedJson>(std::move(v))) {}
// Copies are deep, so two builders never share a document.
JsonBuilder::JsonBuilder(const JsonBuilder& o) : value_(std::make_unique<OrderedJson>(*o.value_)) {}
// Moving leaves the source without a document, so it must be assigned again before further use.
JsonBuilder::JsonBuilder(JsonBuilder&& o) noexcept = default;
JsonBuilder& JsonBuilder::operator=(const JsonBuilder& o) {
  if (this != &o) value_ = std::make_unique<OrderedJson>(*o.value_);
  return *this;
}
JsonBuilder& JsonBuilder::operator=(JsonBuilder&& o) noexcept = default;
JsonBuilder::~JsonBuilder() = default;

JsonBuilder JsonBuilder::Object() { return JsonBuilder(OrderedJson::object()); }
JsonBuilder JsonBuilder::Array() { return JsonBuilder(OrderedJson::array()); }

JsonBuilder& JsonBuilder::Add(const std::string& key, bool v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, int v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, std::int64_t v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, float v) { return Put(key, FloatJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, double v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, const char* v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, const std::string& v) { return Put(key, OrderedJson(v)); }
JsonBuilder& JsonBuilder::Add(const std::string& key, const JsonBuilder& v) { return Put(key, *v.value_); }
JsonBuilder& JsonBuilder::Add(const std::string& key, const JsonNode& v) {
  // A node without a value is added as null, so the key still appears.
  return Put(key, v.raw() ? *v.raw() : OrderedJson());
}
JsonBuilder& JsonBuilder::AddNull(const std::string& key) { return Put(key, OrderedJson()); }

JsonBuilder& JsonBuilder::Push(bool v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(int v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(std::int64_t v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(float v) { return Append(FloatJson(v)); }
JsonBuilder& JsonBuilder::Push(double v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(const char* v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(const std::string& v) { return Append(OrderedJson(v)); }
JsonBuilder& JsonBuilder::Push(const JsonBuilder& v) { return Append(*v.value_); }
JsonBuilder& JsonBuilder::PushNull() { return Append(OrderedJson()); }

// A repeated key replaces the earlier value but keeps its place in the order. On a builder that is
// not an object the call does nothing.
JsonBuilder& JsonBuilder::Put(const std::string& key, OrderedJson v) {
  if (value_->is_object()) (*value_)[key] = std::move(v);
  return *this;
}

JsonBuilder& JsonBuilder::Append(OrderedJson v) {
  // The library turns a null value into an array here, but throws when the value is an object or
  // another scalar.
  value_->push_back(std::move(v));
  return *this;
}

// Copies the document, so the builder can go on being extended and built again.
JsonNode JsonBuilder::Build() const { return JsonNode(*value_); }

std::string JsonBuilder::ToString() const {
  return value_->dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

std::string JsonBuilder::ToString(int indent) const {
  return value_->dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace engine
