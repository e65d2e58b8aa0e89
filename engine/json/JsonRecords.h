#pragma once
// Reading and writing records described by field tables. Reading starts from
// a new T's defaults: members fill fields by exact name, unknown members are
// ignored, missing ones and ones of the wrong kind keep the default. Writing
// puts base-class fields first in declaration order and skips fields marked
// not serialised (and references, which have no JSON form).
#include "engine/json/Json.h"
#include "engine/reflect/Fields.h"

namespace engine {

namespace detail {
// False when the JSON value has the wrong kind for the type (nothing changed).
bool ReadJsonValue(const OrderedJson& json, void* value, const TypeOps& type);
bool ReadJsonViewValue(const JsonView& json, void* value, const TypeOps& type);
OrderedJson WriteJsonValue(const void* value, const TypeOps& type);
std::string DumpJson(const OrderedJson& json, bool pretty);
}  // namespace detail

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
  return detail::DumpJson(detail::WriteJsonValue(&value, OpsOf<T>()), pretty);
}

template <class T>
JsonNode Json::ToNode(const T& value) {
  return JsonNode(detail::WriteJsonValue(&value, OpsOf<T>()));
}

}  // namespace engine
