#pragma once
// What a tween can be tagged with: an object (by identity) or a text.
// Objects are compared through their Object base so a component and the
// same component seen as Object match. A kept text is made once and shared
// by its copies, so tagging tween after tween with it copies no text.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

class TweenId {
 public:
  TweenId() = default;
  TweenId(std::nullptr_t) {}
  TweenId(std::string text) : v_(std::move(text)) {}
  TweenId(const char* text) {
    if (text) v_ = std::string(text);
  }
  template <class T>
  TweenId(const T* object) {
    if (object) v_ = Identity(object);
  }
  template <class T>
  TweenId(const Ref<T>& ref) {
    if (ref.Raw()) v_ = Identity(ref.Raw());
  }

  static TweenId Kept(std::string text) {
    TweenId id;
    id.v_ = std::make_shared<const std::string>(std::move(text));
    return id;
  }

  bool IsSet() const { return !std::holds_alternative<std::monostate>(v_); }
  bool IsObject() const { return std::holds_alternative<const void*>(v_); }
  const void* object() const { return IsObject() ? std::get<const void*>(v_) : nullptr; }
  bool operator==(const TweenId& o) const {
    if (!IsSet()) return false;
    if (IsText() && o.IsText()) return Text() == o.Text();
    return v_ == o.v_;
  }

  template <class T>
  static const void* Identity(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return static_cast<const Object*>(p);
    else return static_cast<const void*>(p);
  }

 private:
  bool IsText() const { return v_.index() >= 2; }
  std::string_view Text() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    return **std::get_if<std::shared_ptr<const std::string>>(&v_);
  }

  std::variant<std::monostate, const void*, std::string, std::shared_ptr<const std::string>> v_;
};

}  // namespace engine
