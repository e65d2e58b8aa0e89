#pragma once
// A read-only view of a document parsed at full speed, for readers of large
// outside texts (charts). Values read as JsonNode reads them (a missing key
// or index reads 0, false or "", a text holding a number reads as that
// number), members keep their document order, and a key written twice reads
// its last value, as in the other readers. Views are plain values that stay
// valid while the JsonViewDocument they came from lives.
#include <simdjson.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/JsonNode.h"

namespace engine {

class JsonView {
 public:
  using Kind = simdjson::dom::element_type;

  JsonView() = default;  // missing
  explicit JsonView(simdjson::dom::element e) : el_(e), present_(true) {}

  bool IsMissing() const { return !present_; }
  bool IsObject() const { return Is(Kind::OBJECT); }
  bool IsArray() const { return Is(Kind::ARRAY); }
  bool IsString() const { return Is(Kind::STRING); }
  bool IsNumber() const { return Is(Kind::INT64) || Is(Kind::UINT64) || Is(Kind::DOUBLE); }
  bool IsBool() const { return Is(Kind::BOOL); }
  bool IsNull() const { return Is(Kind::NULL_VALUE); }
  explicit operator bool() const { return present_; }

  // The member of that key (its last one when the key is written twice).
  JsonView operator[](std::string_view key) const;
  JsonView operator[](const char* key) const { return (*this)[std::string_view(key)]; }
  JsonView operator[](const std::string& key) const { return (*this)[std::string_view(key)]; }
  template <class I>
  requires std::is_integral_v<I> JsonView operator[](I index) const { return At(static_cast<long long>(index)); }
  JsonView At(long long index) const;

  // Members of an object (a repeated key counted once) or elements of an
  // array; 0 otherwise.
  size_t Count() const;

  // As JsonNode: numbers as they are, texts holding a number (invariant
  // form) as that number, anything else 0; AsInt truncates toward zero and
  // clamps to the int range.
  int AsInt() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  // true/false as such; null and missing false; a text "true"/"false" in any
  // case; otherwise true exactly when Value() is not empty.
  bool AsBool() const;
  // A text's own characters, without a copy; empty for any other kind.
  std::string_view Text() const;
  // A text's own characters; the JSON text of a number, bool or null; "" for
  // a missing node, an object or an array.
  std::string Value() const;
  // Compact JSON as JsonNode writes it; texts keep their quotes. "" for a
  // missing node.
  std::string ToString() const;
  // The value as an ordered document.
  OrderedJson ToOrdered() const;

  // Elements of an array in order; none for any other kind.
  class ElementIterator {
   public:
    ElementIterator() = default;
    explicit ElementIterator(simdjson::dom::array::iterator it) : it_(it) {}
    JsonView operator*() const { return JsonView(*it_); }
    ElementIterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const ElementIterator& o) const { return it_ == o.it_; }
    bool operator!=(const ElementIterator& o) const { return it_ != o.it_; }

   private:
    simdjson::dom::array::iterator it_;
  };
  struct Elements {
    ElementIterator first, last;
    ElementIterator begin() const { return first; }
    ElementIterator end() const { return last; }
  };
  Elements AsElements() const;

  // Members of an object exactly as written, repeated keys too, in document
  // order: a reader that lets a later member overwrite an earlier one reads
  // the last value, as everywhere else.
  template <class F>
  void ForEachMember(F&& f) const {
    simdjson::dom::object object;
    if (!present_ || el_.get(object)) return;
    for (auto [key, value] : object) f(key, JsonView(value));
  }
  // Object values in member order, a repeated key once (its last value in
  // its first place), as the ordered document reader keeps them.
  std::vector<JsonView> MemberValues() const;

  const simdjson::dom::element& raw() const { return el_; }

 private:
  bool Is(Kind k) const { return present_ && el_.type() == k; }

  simdjson::dom::element el_;
  bool present_ = false;
};

// Owns a parsed document; its views stay valid when it is moved.
class JsonViewDocument {
 public:
  JsonView Root() const { return root_; }

 private:
  friend class Json;
  std::unique_ptr<simdjson::dom::parser> parser_;
  JsonView root_;
};

// A large object read one member at a time, each value parsed as a small
// document of its own, so the whole text is never held parsed at once: a
// catalogue of thousands of records costs the text and its records, not a
// document of all of them. The elements of the array member named `listKey`
// are parsed one by one (`list` starts each such list, as a key may come
// twice); every other member goes whole to `member`. Views last for their
// call only. Every value is checked as the whole-text reader checks it; false
// when the text does not read this way or a callback says stop, and the
// caller then reads the text whole (ParseView), so that what is taken and
// refused, and the error texts, stay the whole reader's.
struct JsonMemberReader {
  std::string_view listKey;
  std::function<bool(std::string_view key)> list;
  std::function<bool(const JsonView& element)> element;
  // When set, tried first on each element: reads it straight from the text
  // (which starts at the element and runs to the end), and gives the bytes
  // it took, or 0 to have the element parsed for `element` instead; it
  // must refuse an element nested past the depth limit from where it stands.
  std::function<size_t(std::string_view rest)> elementText;
  std::function<bool(std::string_view key, const JsonView& value)> member;
  // How deep the object stands in the text it came from (1: a member's value
  // of the text's root), so the depth limit falls where it falls there.
  size_t above = 0;

  // The text must have the parser's spare room after it (a padded string,
  // or a view of one).
  bool Read(simdjson::padded_string_view text) const;
};

}  // namespace engine
