#pragma once
// Reading and writing records described by field tables. Reading starts from
// a new T's defaults: members fill fields by exact name, unknown members are
// ignored, missing ones and ones of the wrong kind keep the default. Writing
// puts base-class fields first in declaration order and skips fields marked
// not serialised (and references, which have no JSON form).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Fields.h"

namespace engine {

// One value of a row that the plain reader reads (PlainRows): a whole
// number of at most 18 digits, another number, or a text without escapes.
struct PlainScalar {
  enum class Kind : std::uint8_t { Whole, Real, Text };
  Kind kind = Kind::Whole;
  std::int64_t whole = 0;
  double real = 0;
  std::string_view text;  // a text's characters, in the text read

  bool IsNumber() const { return kind != Kind::Text; }
  // A number's value as JsonView reads it: AsInt truncates toward zero and
  // clamps to the int range. 0 for a text.
  double AsDouble() const { return kind == Kind::Whole ? static_cast<double>(whole) : kind == Kind::Real ? real : 0; }
  int AsInt() const {
    if (kind == Kind::Whole)
      return static_cast<int>(
          std::clamp<std::int64_t>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return kind == Kind::Real ? Mathf::TruncToInt(real) : 0;
  }
};

// An array of rows (arrays of scalars) read without a parsed document: each
// row goes to `call` as it is read, its first `columns` values (`count`
// tells how many it holds; the ones past `columns` are checked and passed
// over). A row that is no array, a value that is no plain scalar, or `call`
// saying false stops the read, which the parser then decides.
struct PlainRows {
  size_t columns = 0;
  bool (*call)(void* context, const PlainScalar* values, size_t count) = nullptr;
  void* context = nullptr;

  template <class F>
  static PlainRows Of(size_t columns, F& f) {
    return {columns,
            [](void* context, const PlainScalar* values, size_t count) {
              return (*static_cast<F*>(context))(values, count);
            },
            &f};
  }
};

// Where the plain reader below puts a member of no field: a value of its
// own (a record, a text, ...), or, with `source`, the text of an object
// checked and passed over, to be read later, or, with `rows`, an array of
// rows handed over row by row; with none of them, nowhere.
struct PlainTarget {
  void* value = nullptr;
  const TypeOps* type = nullptr;
  std::string_view* source = nullptr;
  const PlainRows* rows = nullptr;
};

namespace detail {
struct PlainOther {
  PlainTarget (*call)(void* context, std::string_view key) = nullptr;
  void* context = nullptr;
};
size_t ReadPlainRecord(std::string_view text, void* value, const TypeOps& type, PlainOther other);
// False when the JSON value has the wrong kind for the type (nothing changed).
bool ReadJsonValue(const OrderedJson& json, void* value, const TypeOps& type);
bool ReadJsonViewValue(const JsonView& json, void* value, const TypeOps& type);
OrderedJson WriteJsonValue(const void* value, const TypeOps& type);
std::string DumpJson(const OrderedJson& json, bool pretty);
// The two above in one step, so a caller needs no complete document type.
std::string WriteJsonText(const void* value, const TypeOps& type, bool pretty);
JsonNode WriteJsonNode(const void* value, const TypeOps& type);
}  // namespace detail

// One record read straight from the start of `text`, with no parsed
// document, when its JSON is plain: texts without escapes, whole numbers of
// at most 18 digits for whole-number fields, each member of its field's kind
// and written once, nested a few levels at most. A member of no field goes
// where `other(key)` says (PlainTarget), read there as a field of that type
// would be. The bytes the object took; 0 when it does not read so, the
// record and targets then partly written: the caller reads the text through
// a parser instead (ParseView), which takes and refuses what it always did.
// Whatever this takes, that parser takes too and reads to the same values.
template <class T, class F>
size_t ReadPlainRecord(std::string_view text, T& value, F&& other) {
  using Fn = std::remove_reference_t<F>;
  detail::PlainOther hook{
      [](void* context, std::string_view key) -> PlainTarget { return (*static_cast<Fn*>(context))(key); },
      const_cast<void*>(static_cast<const void*>(&other))};
  return detail::ReadPlainRecord(text, &value, OpsOf<T>(), hook);
}
template <class T>
size_t ReadPlainRecord(std::string_view text, T& value) {
  return detail::ReadPlainRecord(text, &value, OpsOf<T>(), {});
}

template <class T>
JsonResult<T> Json::FromJson(std::string_view text) {
  auto doc = Parse(text);
  if (!doc) return JsonResult<T>::Fail(doc.error, doc.position);
  return FromJson<T>(*doc);
}

template <class T>
JsonResult<T> Json::FromJson(const JsonNode& node) {
  T value{};
  if (!FromJsonOverwrite(node, value)) {
    return JsonResult<T>::Fail("JSON value does not have the shape of " + OpsOf<T>().typeName);
  }
  return JsonResult<T>::Ok(std::move(value));
}

template <class T>
bool Json::FromJsonOverwrite(const JsonNode& node, T& value) {
  if (!node.raw()) return false;
  return detail::ReadJsonValue(*node.raw(), &value, OpsOf<T>());
}

template <class T>
bool Json::FromJsonOverwrite(const JsonView& view, T& value) {
  return detail::ReadJsonViewValue(view, &value, OpsOf<T>());
}

template <class T>
bool Json::FromJsonOverwrite(std::string_view text, T& value) {
  auto doc = Parse(text);
  return doc && FromJsonOverwrite(*doc, value);
}

template <class T>
std::string Json::ToJson(const T& value, bool pretty) {
  return detail::WriteJsonText(&value, OpsOf<T>(), pretty);
}

template <class T>
JsonNode Json::ToNode(const T& value) {
  return detail::WriteJsonNode(&value, OpsOf<T>());
}

}  // namespace engine
