#pragma once
// Banner captions come with their line breaks and odd characters written as
// escapes ("Two\nlines", "\u00e9"), as the operators type them into the
// banner service; the slots show them resolved.
#include <string>
#include <string_view>

namespace game {

struct BannerText {
  // Resolves \n \t \r \f \v \a \b \e, \xHH, \uHHHH (a pair of surrogates
  // joins into one character), \cX, octal \0-\777 and a backslash before
  // any other sign (\\ \" \.). An escape that does not read (\q, \x4, a
  // backslash at the end) stays as it was typed.
  static std::string Resolve(std::string_view text);
};

}  // namespace game
