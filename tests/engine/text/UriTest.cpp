/*
 * Checks percent escaping, query splitting, absolute address parsing and the web address filter.
 * Escaping works on UTF-8 bytes and is tested in both directions from one table. Addresses are
 * normalized while being parsed, so the expected parts differ from the input text.
 */
#include <gtest/gtest.h>

#include "engine/text/Uri.h"

using namespace engine;

TEST(Uri, EscapesDataWithUpperCaseHexAndRoundTrips) {
  struct Case {
    const char* raw;
    const char* escaped;
  };
  // Letters, digits and - . _ ~ pass unchanged; other characters are escaped byte by byte, so the
  // single letter ệ becomes %E1%BB%87.
  const Case cases[] = {
      {"abcXYZ019-._~", "abcXYZ019-._~"},
      {"a b", "a%20b"},
      {"a+b=c&d", "a%2Bb%3Dc%26d"},
      {"path/to?x#y", "path%2Fto%3Fx%23y"},
      {"100%", "100%25"},
      {"!*'()", "%21%2A%27%28%29"},
      {"Việt", "Vi%E1%BB%87t"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Uri::EscapeDataString(c.raw), c.escaped);
    EXPECT_EQ(Uri::UnescapeDataString(c.escaped), c.raw);
  }
  EXPECT_EQ(Uri::UnescapeDataString("%e1%bb%87"), "ệ");  // lower-case hex reads too
  // Only ParseQuery turns '+' into a space; this call must leave it alone.
  EXPECT_EQ(Uri::UnescapeDataString("a+b%2"), "a+b%2");  // '+' and a cut escape stay
  EXPECT_EQ(Uri::UnescapeDataString("%zz%4"), "%zz%4");
}

TEST(Uri, ParseQueryKeepsOrderAndDecodes) {
  using P = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Uri::ParseQuery("?id=12&name=a+b%21&id=13"), (P{{"id", "12"}, {"name", "a b!"}, {"id", "13"}}));
  // An empty piece between two '&' is skipped, but "=" with an empty name or value is kept. The
  // cut is at the first '=', so k gets "a=b".
  EXPECT_EQ(Uri::ParseQuery("flag&&x=&=v&k=a=b"), (P{{"flag", ""}, {"x", ""}, {"", "v"}, {"k", "a=b"}}));
  EXPECT_TRUE(Uri::ParseQuery("").empty());
  EXPECT_TRUE(Uri::ParseQuery("?").empty());
}

TEST(Uri, TryParseSplitsAbsoluteAddresses) {
  // Scheme and host are lowered while the user part keeps its case. In the path "." vanishes, ".."
  // takes b with it and the space is escaped, which leaves /a/c%20d.
  auto u = Uri::TryParse("HTTPS://User@Example.COM:8443/a/./b/../c d?x=1&y=%20#top");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->scheme, "https");
  EXPECT_EQ(u->userInfo, "User");
  EXPECT_EQ(u->host, "example.com");
  EXPECT_EQ(u->port, 8443);
  EXPECT_FALSE(u->IsDefaultPort());
  EXPECT_EQ(u->absolutePath, "/a/c%20d");
  EXPECT_EQ(u->query, "?x=1&y=%20");
  EXPECT_EQ(u->fragment, "#top");
  EXPECT_EQ(u->PathAndQuery(), "/a/c%20d?x=1&y=%20");

  auto plain = Uri::TryParse("http://host");
  ASSERT_TRUE(plain);
  // The port comes from the scheme when none is written, and an empty path becomes "/".
  EXPECT_EQ(plain->port, 80);
  EXPECT_EQ(plain->absolutePath, "/");
  EXPECT_EQ(plain->query, "");
  EXPECT_EQ(plain->AbsoluteUri(), "http://host/");

  auto v6 = Uri::TryParse("http://[::1]:8080/x");
  ASSERT_TRUE(v6);
  // The brackets stay in the host; they keep the colons of the address apart from the one before
  // the port.
  EXPECT_EQ(v6->host, "[::1]");
  EXPECT_EQ(v6->port, 8080);

  for (const char* bad : {"", "no scheme", "/relative/path", "http:/one-slash", "http://", "http://host:99999/",
                          "http://host:/", "http://ho st/", "1http://x", "http://[::1/"})
    EXPECT_FALSE(Uri::TryParse(bad)) << bad;
}

TEST(UrlPolicy, OnlyHttpAndHttpsCount) {
  for (const char* ok : {"http://a.b/c", "https://a.b", "HTTPS://A.B/?q"}) EXPECT_TRUE(UrlPolicy::IsWebUrl(ok)) << ok;
  for (const char* no :
       {"file:///etc/passwd", "javascript:alert(1)", "ftp://a.b", "market://details?id=x", "a.b/c", "", "http:///path"})
    EXPECT_FALSE(UrlPolicy::IsWebUrl(no)) << no;
}
