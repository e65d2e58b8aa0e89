/*
 * Checks that names from outside can be joined to a root folder without leaving it. Join takes a
 * single path part, JoinRelative takes several, and both answer with no value when they refuse.
 * Join also logs a warning, which the tests read through LogCapture.
 */
#include "engine/files/SafePath.h"

#include <gtest/gtest.h>

#include "engine/log/Debug.h"

namespace engine {
namespace {

TEST(SafePathTest, JoinAcceptsPlainIdsOnly) {
  // Only a part that is exactly "." or ".." is refused, so "..a" and "a.." pass as ordinary names.
  struct Case {
    const char* id;
    bool ok;
  } cases[] = {
      {"song_01", true}, {"My Song (remix)", true},
      {"..a", true},     {"a..", true},
      {"", false},       {".", false},
      {"..", false},     {"a/b", false},
      {"../x", false},   {"/etc", false},
      {"a\\b", false},   {"..\\x", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // A fresh capture for each row, so a warning from an earlier row cannot satisfy this one.
    LogCapture log;
    auto joined = SafePath::Join("/root/songs", c.id);
    EXPECT_EQ(joined.has_value(), c.ok);
    EXPECT_EQ(SafePath::IsSafeId(c.id), c.ok);
    if (c.ok) EXPECT_EQ(*joined, std::string("/root/songs/") + c.id);
    else EXPECT_TRUE(log.Contains(LogLevel::Warning, "Refused unsafe path part"));
  }
  // The explicit length keeps the zero byte in the string; built from the literal alone it would
  // end after "a" and be accepted.
  EXPECT_FALSE(SafePath::Join("/r", std::string("a\0b", 3)).has_value());
}

TEST(SafePathTest, JoinRelativeAllowsFoldersButNoEscape) {
  struct Case {
    const char* rel;
    const char* result;
  } cases[] = {
      {"a/b.json", "/root/a/b.json"},
      {"maps\\m1", "/root/maps/m1"},
      {"x", "/root/x"},
      {"a/../../etc/passwd", nullptr},
      {"../a", nullptr},
      {"a/..", nullptr},
      {"/abs/path", nullptr},
      {"a//b", nullptr},
      {"a/./b", nullptr},
      {"a/", nullptr},
      {"", nullptr},
  };
  // A null result marks a refusal. "a/.." is refused although it would stay within the root, since
  // parts are judged one by one and not resolved. The root's own trailing slash is not doubled.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rel);
    auto joined = SafePath::JoinRelative("/root/", c.rel);
    if (c.result) EXPECT_EQ(joined, std::optional<std::string>(c.result));
    else EXPECT_FALSE(joined.has_value());
  }
}

TEST(SafePathTest, RefusalLogEscapesControlCharacters) {
  LogCapture log;
  // The slash causes the refusal; the line break then must not reach the log raw, where it would
  // start a line of its own.
  EXPECT_FALSE(SafePath::Join("/r", "a/\nFAKE LINE").has_value());
  ASSERT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(log.Texts(LogLevel::Warning)[0].find('\n'), std::string::npos);
}

}  // namespace
}  // namespace engine
