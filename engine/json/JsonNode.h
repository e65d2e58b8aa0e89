#pragma once
// Lenient read-only view of a JSON document. A missing key or index gives a
// missing node that equals nullptr and reads as 0, 0.0, false, "" or an empty
// array, so chart readers can walk a document without checks at every step.
// Only the library's forward declarations: a reader that walks the
// library's documents itself includes <nlohmann/json.hpp>.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using OrderedJson = nlohmann::ordered_json;

// A value or an error text (with the byte position for parse errors).
template <class T>
struct JsonResult {
  std::optional<T> value;
  std::string error;
  size_t position = 0;

  bool ok() const { return value.has_value(); }
  explicit operator bool() const { return ok(); }
  T& operator*() { return *value; }
  const T& operator*() const { return *value; }
  T* operator->() { return &*value; }
  const T* operator->() const { return &*value; }

  static JsonResult Ok(T v) { return JsonResult{std::move(v), {}, 0}; }
  static JsonResult Fail(std::string e, size_t pos = 0) { return JsonResult{std::nullopt, std::move(e), pos}; }
};

// Raised by AsArray/AsObject where another kind of value stands.
class JsonKindError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A float as the JSON number of its shortest round-trip text (0.1f -> 0.1).
OrderedJson FloatJson(float v);

// A text read as a flag, alike in both views: "true" or "false" in any ASCII
// case, else whether there is any text.
bool TextAsBool(std::string_view text);

class JsonNode {
 public:
  JsonNode() = default;  // missing
  explicit JsonNode(OrderedJson value);
  JsonNode(std::shared_ptr<const OrderedJson> doc, const OrderedJson* node) : doc_(std::move(doc)), node_(node) {}

  JsonNode operator[](std::string_view key) const;
  JsonNode operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JsonNode operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
  template <class I>
  requires std::is_integral_v<I> JsonNode operator[](I index) const { return At(static_cast<long long>(index)); }
  JsonNode At(long long index) const;

  bool IsMissing() const { return node_ == nullptr; }
  bool IsObject() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsNumber() const;
  bool IsBool() const;
  bool IsNull() const;

  bool operator==(std::nullptr_t) const { return IsMissing(); }
  bool operator!=(std::nullptr_t) const { return !IsMissing(); }
  explicit operator bool() const { return !IsMissing(); }

  // Members of an object or elements of an array; 0 otherwise.
  size_t Count() const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> Keys() const;

  // Numbers as they are, texts that hold a number (invariant form) as that
  // number, anything else (true and false too) 0. AsInt truncates toward zero
  // and clamps to the int range.
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  // true/false as such; null and missing false; a text "true"/"false" in any
  // case; otherwise true exactly when Value() is not empty.
  bool AsBool() const;
  // A text's own characters; the JSON text of a number, bool or null; "" for
  // a missing node, an object or an array.
  std::string Value() const;
  // Elements of an array; empty for a missing node; JsonKindError otherwise.
  std::vector<JsonNode> AsArray() const;
  // Members of an object in order; empty for a missing node; JsonKindError otherwise.
  std::vector<std::pair<std::string, JsonNode>> AsObject() const;

  // Compact JSON; texts keep their quotes. "" for a missing node.
  std::string ToString() const;
  std::string ToString(int indent) const;

  const OrderedJson* raw() const { return node_; }

  // Walks array elements or object values in member order, by position
  // (both keep their members in a sequence).
  class Iterator {
   public:
    Iterator(const JsonNode* owner, size_t index) : owner_(owner), index_(index) {}
    JsonNode operator*() const { return owner_->Member(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const Iterator& o) const { return index_ == o.index_ && owner_ == o.owner_; }
    bool operator!=(const Iterator& o) const { return !(*this == o); }

   private:
    const JsonNode* owner_;
    size_t index_;
  };
  Iterator begin() const;
  Iterator end() const;

 private:
  // The element or member value at a position below Count().
  JsonNode Member(size_t index) const;

  std::shared_ptr<const OrderedJson> doc_;
  const OrderedJson* node_ = nullptr;
};

// Builds a document member by member, in insertion order. The document is
// held apart so this header needs only the library's forward declarations.
class JsonBuilder {
 public:
  static JsonBuilder Object();
  static JsonBuilder Array();

  JsonBuilder(const JsonBuilder& o);
  JsonBuilder(JsonBuilder&& o) noexcept;
  JsonBuilder& operator=(const JsonBuilder& o);
  JsonBuilder& operator=(JsonBuilder&& o) noexcept;
  ~JsonBuilder();

  JsonBuilder& Add(const std::string& key, bool v);
  JsonBuilder& Add(const std::string& key, int v);
  JsonBuilder& Add(const std::string& key, std::int64_t v);
  // Floats are written in their shortest form that reads back as the same float.
  JsonBuilder& Add(const std::string& key, float v);
  JsonBuilder& Add(const std::string& key, double v);
  JsonBuilder& Add(const std::string& key, const char* v);
  JsonBuilder& Add(const std::string& key, const std::string& v);
  JsonBuilder& Add(const std::string& key, const JsonBuilder& v);
  JsonBuilder& Add(const std::string& key, const JsonNode& v);
  JsonBuilder& AddNull(const std::string& key);
  // Appends to an array, as Add writes a member.
  JsonBuilder& Push(bool v);
  JsonBuilder& Push(int v);
  JsonBuilder& Push(std::int64_t v);
  JsonBuilder& Push(float v);
  JsonBuilder& Push(double v);
  JsonBuilder& Push(const char* v);
  JsonBuilder& Push(const std::string& v);
  JsonBuilder& Push(const JsonBuilder& v);
  JsonBuilder& PushNull();

  std::string ToString() const;
  std::string ToString(int indent) const;
  JsonNode Build() const;
  const OrderedJson& raw() const { return *value_; }

 private:
  explicit JsonBuilder(OrderedJson v);
  JsonBuilder& Put(const std::string& key, OrderedJson v);
  JsonBuilder& Append(OrderedJson v);
  std::unique_ptr<OrderedJson> value_;
};

}  // namespace engine
