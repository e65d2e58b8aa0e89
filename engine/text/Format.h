#pragma once
// Composite formatting: "{0}", "{1:0.#}", "{0,5}", "{0,-5:F2}", "{{" and "}}".
// Templates often come from translations at run time, so a bad index or format
// throws FormatError and the caller can fall back to the raw text.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/Number.h"

namespace engine {

// One argument of a composite format.
class FormatArg {
 public:
  FormatArg(bool v) : kind_(Kind::Text), text_(v ? "True" : "False") {}
  FormatArg(char v) : kind_(Kind::Text), text_(1, v) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  template <Numeric T>
  FormatArg(T v) : kind_(Kind::Number), number_(NumberValue::Of(v)) {}
  // Types with ToString(format, culture), such as dates and time spans.
  template <class T>
  requires requires(const T& t, std::string_view f, const Culture& c) {
    { t.ToString(f, c) } -> std::convertible_to<std::string>;
  }
  FormatArg(const T& v)
      : kind_(Kind::Custom), custom_([v](std::string_view f, const Culture& c) { return v.ToString(f, c); }) {}
  // Types with a plain ToString().
  template <class T>
  requires(
      !requires(const T& t, std::string_view f, const Culture& c) { t.ToString(f, c); } &&
      requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
      }) FormatArg(const T& v)
      : kind_(Kind::Text), text_(v.ToString()) {}

  std::string Render(std::string_view format, const Culture& culture) const;

 private:
  enum class Kind { Text, Number, Custom } kind_;
  std::string text_;
  NumberValue number_{};
  std::function<std::string(std::string_view, const Culture&)> custom_;
};

std::string FormatArgs(const Culture& culture, std::string_view fmt, const std::vector<FormatArg>& args);

// Formats with the current culture.
template <class... A>
std::string Format(std::string_view fmt, const A&... args) {
  return FormatArgs(Culture::Current(), fmt, std::vector<FormatArg>{FormatArg(args)...});
}

template <class... A>
std::string FormatWith(const Culture& culture, std::string_view fmt, const A&... args) {
  return FormatArgs(culture, fmt, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
