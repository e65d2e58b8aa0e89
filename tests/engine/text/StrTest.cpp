/*
 * Pins down the string helpers with tables and single calls: splitting and joining, searching,
 * cutting, trimming, padding, case mapping and UTF-16 conversion. Strings are held as UTF-8, but
 * the padding and length cases count UTF-16 units, so byte size and expected length differ for
 * accented text. Failing input follows two patterns: searches answer -1 and the clamped cut
 * shortens its range, while the strict cut throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/text/Str.h"

using namespace engine;
using V = std::vector<std::string>;

TEST(Str, SplitKeepsOrDropsEmptyParts) {
  struct Case {
    std::string text, sep;
    SplitOptions opt;
    V parts;
  };
  // Separators at the ends and side by side leave empty parts: ":a::b:" has four colons and so
  // five parts, of which RemoveEmptyEntries keeps two. Empty text is itself one empty part, or no
  // part when empties are dropped. An empty separator never matches and returns the text whole.
  const Case cases[] = {
      {"a:b:c", ":", SplitOptions::None, {"a", "b", "c"}},
      {":a::b:", ":", SplitOptions::None, {"", "a", "", "b", ""}},
      {":a::b:", ":", SplitOptions::RemoveEmptyEntries, {"a", "b"}},
      {"", ",", SplitOptions::None, {""}},
      {"", ",", SplitOptions::RemoveEmptyEntries, {}},
      {"one\n--two\n--", "\n--", SplitOptions::None, {"one", "two", ""}},
      {"x++y++++z", "++", SplitOptions::None, {"x", "y", "", "z"}},
      {"x++y++++z", "++", SplitOptions::RemoveEmptyEntries, {"x", "y", "z"}},
      {"a=1&b=&=3", "&", SplitOptions::None, {"a=1", "b=", "=3"}},
      {"abc", "", SplitOptions::None, {"abc"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Str::Split(c.text, c.sep, c.opt), c.parts) << c.text << " by " << c.sep;
    // A one-character separator also goes through the char overload, which must agree with the
    // string one.
    if (c.sep.size() == 1) {
      EXPECT_EQ(Str::Split(c.text, c.sep[0], c.opt), c.parts) << c.text;
    }
  }
  // Here the second argument is a set of single characters, not one separator, so ";;" still
  // yields an empty part.
  EXPECT_EQ(Str::SplitAny("a,b;;c", ",;"), (V{"a", "b", "", "c"}));
  EXPECT_EQ(Str::Join(", ", {"a", "", "c"}), "a, , c");
  EXPECT_EQ(Str::Join("-", {}), "");
}

TEST(Str, KeysSplitAtEveryUnderscoreAndTheTailAfterTheSecondKeepsItsOwn) {
  const struct {
    std::string key;
    V parts;
    std::string tail;
  } cases[] = {
      {"dev1_Alex_av03", {"dev1", "Alex", "av03"}, "av03"},
      {"dev1_Alex_custom_17", {"dev1", "Alex", "custom", "17"}, "custom_17"},
      {"dev1_Alex", {"dev1", "Alex"}, ""},
      {"dev1_Alex_", {"dev1", "Alex", ""}, ""},
      {"dev1", {"dev1"}, ""},
      {"dev1__av03", {"dev1", "", "av03"}, "av03"},
      {"a1b2_b2_av9", {"a1b2", "b2", "av9"}, "av9"},
      {"", {""}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Str::Split(c.key, '_'), c.parts) << c.key;
    // The tail starts after the second underscore and keeps later ones, so "dev1_Alex_custom_17"
    // gives "custom_17" although Split cuts it in four. With fewer than two underscores the tail
    // is empty, the same answer as for a key that ends at the second.
    EXPECT_EQ(Str::AfterNth(c.key, '_', 2), c.tail) << c.key;
  }
  // Zero separators to skip means the whole text.
  EXPECT_EQ(Str::AfterNth("a_b", '_', 0), "a_b");
  EXPECT_EQ(Str::AfterNth("a_b", '_', 1), "b");
}

TEST(Str, SearchReplaceAndSubstring) {
  EXPECT_EQ(Str::IndexOf("abcabc", "c"), 2);
  EXPECT_EQ(Str::IndexOf("abcabc", "c", 3), 5);
  // A start beyond the end is a plain miss, not an error.
  EXPECT_EQ(Str::IndexOf("abc", "c", 9), -1);
  EXPECT_EQ(Str::LastIndexOf("abcabc", "ab"), 3);
  EXPECT_EQ(Str::LastIndexOf("abc", 'z'), -1);
  EXPECT_TRUE(Str::StartsWith("Hello", "He"));
  EXPECT_FALSE(Str::StartsWith("He", "Hello"));
  EXPECT_TRUE(Str::EndsWith("file.json", ".json"));
  EXPECT_FALSE(Str::Contains("Hello", "hello"));  // ordinal, case-sensitive
  // Matches are taken from the left without overlap: the first two letters become b and the last a
  // remains.
  EXPECT_EQ(Str::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Str::Replace("a.b.c", ".", ""), "abc");
  EXPECT_EQ(Str::Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Str::Replace("a/b/c", '/', '.'), "a.b.c");

  EXPECT_EQ(Str::Substring("hello", 1, 3), "ell");
  // A start equal to the length is still valid and gives an empty text; one further throws, as
  // does a range whose end passes the length, such as 3 + 3 over 5.
  EXPECT_EQ(Str::Substring("hello", 5), "");
  EXPECT_THROW(Str::Substring("hello", 6), std::out_of_range);
  EXPECT_THROW(Str::Substring("hello", 3, 3), std::out_of_range);
  EXPECT_EQ(Str::SubstringClamped("hello", 3, 10), "lo");
  // The range is cut, not moved: four characters from -2 cover -2 to 1, and only positions 0 and 1
  // exist, hence "he" and not "hell".
  EXPECT_EQ(Str::SubstringClamped("hello", -2, 4), "he");
  EXPECT_EQ(Str::SubstringClamped("hello", 9, 2), "");
  EXPECT_EQ(Str::SubstringClamped("hello", 1, -1), "");
}

TEST(Str, TrimAndPadding) {
  EXPECT_EQ(Str::Trim(" \t\r\n x y \n"), "x y");
  EXPECT_EQ(Str::Trim("\xC2\xA0"
                      "a"
                      "\xE3\x80\x80"),
            "a");  // no-break and ideographic spaces
  EXPECT_EQ(Str::TrimStart("  a  "), "a  ");
  EXPECT_EQ(Str::TrimEnd("  a  "), "  a");
  EXPECT_EQ(Str::TrimStart("000120", "0"), "120");
  EXPECT_EQ(Str::Trim("\"quoted\"", "\""), "quoted");
  // The characters form a set, not a suffix: both zeros go and trimming stops at the 5. With
  // "1.000" the same set would take the dot as well.
  EXPECT_EQ(Str::TrimEnd("1.500", "0."), "1.5");
  EXPECT_EQ(Str::Trim("xx", "x"), "");
  EXPECT_TRUE(Str::IsNullOrWhiteSpace(" \t\n"));
  EXPECT_FALSE(Str::IsNullOrWhiteSpace(" a "));
  EXPECT_TRUE(Str::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
  EXPECT_EQ(Str::PadLeft("7", 3, '0'), "007");
  EXPECT_EQ(Str::PadRight("ab", 4), "ab  ");
  EXPECT_EQ(Str::PadLeft("long", 2), "long");
  // The letter is two bytes long, so a byte count would find width 2 already reached and add no
  // star.
  EXPECT_EQ(Str::PadLeft("\xC3\xA9", 2, '*'), "*\xC3\xA9");  // é counts as one unit
}

TEST(Str, UnicodeCaseWithoutTurkishRule) {
  struct Case {
    std::string lower, upper;
  };
  const Case cases[] = {
      {"hello world 123", "HELLO WORLD 123"},
      {"tiếng việt", "TIẾNG VIỆT"},
      {"đường phố", "ĐƯỜNG PHỐ"},
      {"ơn trời ữ", "ƠN TRỜI Ữ"},
      {"àéîõü ñç", "ÀÉÎÕÜ ÑÇ"},
      {"łódź", "ŁÓDŹ"},
      {"istanbul", "ISTANBUL"},
      {"привет", "ПРИВЕТ"},
      {"αβγ", "ΑΒΓ"},
  };
  // Each pair is checked in both directions, so a table entry must be reversible; one-way mappings
  // belong below the loop.
  for (const Case& c : cases) {
    EXPECT_EQ(Str::ToUpper(c.lower), c.upper);
    EXPECT_EQ(Str::ToLower(c.upper), c.lower);
    EXPECT_TRUE(Str::EqualsIgnoreCase(c.lower, c.upper)) << c.lower;
  }
  EXPECT_EQ(Str::ToUpper("straße"), "STRAßE");  // no expansion to SS
  // The capital lies outside the Latin-1 range, at U+0178, so a fixed offset between small and
  // capital letters would miss it.
  EXPECT_EQ(Str::ToUpper("ÿ"), "Ÿ");
  EXPECT_TRUE(Str::ContainsIgnoreCase("Best Friend Việt", "VIỆT"));
  EXPECT_FALSE(Str::ContainsIgnoreCase("abc", "abd"));
  EXPECT_TRUE(Str::StartsWithIgnoreCase("Hello", "hE"));
  EXPECT_TRUE(Str::EndsWithIgnoreCase("song.OGG", ".ogg"));
  EXPECT_FALSE(Str::EqualsIgnoreCase("abc", "abd"));
  EXPECT_FALSE(Str::EqualsIgnoreCase("abc", "ab"));
  // FF can't occur in valid UTF-8; it must be copied unchanged while the letters around it are
  // still mapped.
  EXPECT_EQ(Str::ToLower("A\xFF"
                         "B"),
            "a\xFF"
            "b");  // stray bytes pass through
}

TEST(Str, Utf16UnitsAndReversal) {
  EXPECT_EQ(Str::Utf16Length(""), 0u);
  EXPECT_EQ(Str::Utf16Length("abc"), 3u);
  // Three units for the opening tag, one for the letter and four for the closing tag; in bytes it
  // would be nine.
  EXPECT_EQ(Str::Utf16Length("<b>é</b>"), 8u);
  EXPECT_EQ(Str::Utf16Length("日本"), 2u);
  EXPECT_EQ(Str::Utf16Length("\xF0\x9F\x8E\xB5"), 2u);  // a note emoji is a surrogate pair
  EXPECT_EQ(Str::ReverseUtf16("abc"), "cba");
  // Characters of two and three bytes stay whole, because units are reversed and not bytes. The
  // next check shows the limit: a lone surrogate has no UTF-8 form, so each half is written as EF
  // BF BD.
  EXPECT_EQ(Str::ReverseUtf16("añ日"), "日ña");
  // Reversed unit by unit, the pair splits into two lone surrogates.
  EXPECT_EQ(Str::ReverseUtf16("a\xF0\x9F\x8E\xB5"),
            "\xEF\xBF\xBD\xEF\xBF\xBD"
            "a");
  EXPECT_EQ(Str::FromUtf16(Str::ToUtf16("x\xF0\x9F\x8E\xB5y")), "x\xF0\x9F\x8E\xB5y");
}
