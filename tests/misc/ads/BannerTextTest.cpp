// Banner captions as the operators type them: escapes resolve, what does not
// read as one stays as typed.
#include "misc/ads/BannerText.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

struct EscapeCase {
  const char* typed;
  std::string shown;
};

TEST(BannerTextTest, ResolvesEscapesAndKeepsWhatDoesNotRead) {
  const EscapeCase cases[] = {
      {"Two\\nlines", "Two\nlines"},
      {"tab\\there", "tab\there"},
      {"\\r\\f\\v\\a\\b\\e", "\r\f\v\a\b\x1b"},
      {"caf\\u00e9", "caf\xc3\xa9"},
      {"\\u00E9\\x41",
       "\xc3\xa9"
       "A"},
      {"note \\ud83c\\udfb5", "note \xf0\x9f\x8e\xb5"},     // a surrogate pair: one character
      {"lone \\ud83c!", "lone \xef\xbf\xbd!"},              // half a pair: the stand-in
      {"\\101\\0end", "A" + std::string(1, '\0') + "end"},  // octal
      {"\\cA", "\x01"},
      {"a \\\\ b \\\" c \\. d", "a \\ b \" c . d"},
      {"\\q stays", "\\q stays"},
      {"\\x4 short", "\\x4 short"},
      {"\\u12 short", "\\u12 short"},
      {"ends with \\", "ends with \\"},
      {"no escapes", "no escapes"},
      {"", ""},
  };
  for (const EscapeCase& c : cases) EXPECT_EQ(BannerText::Resolve(c.typed), c.shown) << c.typed;
}

}  // namespace
}  // namespace game
