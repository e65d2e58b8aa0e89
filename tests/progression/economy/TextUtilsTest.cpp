/*
 * Checks three text helpers against tables of inputs: thousands grouping, removal of Vietnamese
 * marks, and the e-mail grammar. The culture is set to the invariant one first, since separators
 * can depend on it.
 */
#include <gtest/gtest.h>

#include "engine/text/Culture.h"
#include "progression/economy/TextUtils.h"

namespace game {
namespace {

TEST(TextUtilsTest, FormatThousandsGroupsAndRoundsHalvesAway) {
  engine::Culture::SetCurrent(engine::Culture::Invariant);
  struct Case {
    double value;
    const char* text;
  };
  // Rounding comes before grouping, so 999.5 turns into 1000 and gains a comma. 2.5 gives 3, where
  // rounding to even would give 2.
  for (const Case& c :
       {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12345, "12,345"}, Case{1000000, "1,000,000"},
        Case{0.4, "0"}, Case{2.5, "3"}, Case{999.5, "1,000"}, Case{-1234, "-1,234"}}) {
    EXPECT_EQ(TextUtils::FormatThousands(c.value), c.text) << c.value;
  }
}

TEST(TextUtilsTest, RemoveVietnameseMarksFoldsPrecomposedLettersOnly) {
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks("Tiếng Việt"), "Tieng Viet");
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks("ĐƯỜNG"), "DUONG");
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks("café"), "cafe");
  // The ï is not a Vietnamese letter and stays.
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks("naïve"), "naïve");
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks("a\xCC\x81"), "a\xCC\x81");  // base letter plus combining mark
  EXPECT_EQ(TextUtils::RemoveVietnameseMarks(""), "");
}

TEST(TextUtilsTest, IsValidEmailFollowsTheAddressGrammar) {
  // One newline at the very end is accepted; two, or a trailing space, are refused below.
  for (const char* ok :
       {"player@example.com", "A.B@Mail.Example.ORG", "a@b.c", "x+tag!#$%&'*/=?^_`{|}~-@d-1.io", "a@b.c\n"}) {
    EXPECT_TRUE(TextUtils::IsValidEmail(ok)) << ok;
  }
  for (const char* bad :
       {"", "a@localhost", ".a@b.c", "a.@b.c", "a..b@c.d", "a@-b.c", "a@b-.c", " a@b.c", "a@b.c ", "a@b.c\n\n",
        "a@@b.c", "a@b@c.d", "\"q\"@b.c", "a@[1.2.3.4]", "t\xC3\xA9@b.c", "a@b..c", "a@b.c."}) {
    EXPECT_FALSE(TextUtils::IsValidEmail(bad)) << bad;
  }
}

}  // namespace
}  // namespace game
