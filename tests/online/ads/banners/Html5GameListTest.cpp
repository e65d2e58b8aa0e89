// The HTML5 game list's reading: the file's shapes (an array, an object's
// values, anything else), where a read stops, and which entries are kept:
// pages only from the list's host (or the backend's) over https with a
// digest, packaged pages only under the assets, pictures only over https.
#include <gtest/gtest.h>

#include "online/ads/banners/Html5GameList.h"

namespace game {
namespace {

// Sixty-four hex digits, the written length of a SHA-256. Reading the list judges the form of the
// digest; no page is downloaded in these tests, so it need not match one.
const std::string kHtml5Digest(64, 'a');
const char* kHtml5ListUrl = "https://list.example/list.json";

// Joins the JSON by hand without escaping, so url and sha must not contain quotes or backslashes.
std::string Html5Page(const std::string& url, const std::string& sha = kHtml5Digest) {
  return R"({"fileUrl": ")" + url + R"(", "bannerText": "One", "sha256": ")" + sha + R"("})";
}

TEST(Html5GameListTest, OnlyPagesOnTheListsOwnHostWithADigestAreKept) {
  struct Case {
    std::string entry;
    bool kept;
  };
  // The same host on another port is refused, and so are parent steps written as %2e%2e, in either
  // case of the letters and with an encoded slash. A digest of three characters is as bad as an
  // empty one. Packaged entries need no digest, but must stay below the assets. The last entry is
  // dropped for its caption of 65 characters.
  const Case cases[] = {
      {Html5Page("/games/one/index.html"), true},
      {Html5Page("https://list.example/games/one/index.html"), true},
      {Html5Page("https://other.example/games/one/index.html"), false},
      {Html5Page("http://list.example/games/one/index.html"), false},
      {Html5Page("https://list.example:8443/games/one/index.html"), false},
      {Html5Page("/games/../secret.html"), false},
      {Html5Page("/games/%2e%2e/secret.html"), false},
      {Html5Page("/games/%2E%2E%2Fsecret.html"), false},
      {Html5Page("/games/one/index.html", "abc"), false},
      {Html5Page("/games/one/index.html", ""), false},
      {Html5Page("file:///etc/passwd"), false},
      {R"({"isStreamming": true, "fileUrl": "webgames/pocket/index.html", "bannerText": "One"})", true},
      {R"({"isStreamming": true, "fileUrl": "../pocket/index.html", "bannerText": "One"})", false},
      {R"({"isStreamming": true, "fileUrl": "/etc/passwd", "bannerText": "One"})", false},
      {R"({"bannerText": "One", "sha256": ")" + kHtml5Digest + R"("})", false},
      {R"({"isStreamming": true, "fileUrl": "webgames/a.html", "bannerText": ")" + std::string(65, 'x') + R"("})",
       false},
  };
  for (const Case& c : cases) {
    const Html5GameList list = Html5GameList::Read("[" + c.entry + "]", kHtml5ListUrl);
    // A refused entry does not stop the read: it goes to skipped and the list still counts as
    // complete. Reading each entry in a list of its own ties the counts to that one case.
    EXPECT_TRUE(list.complete) << c.entry;
    EXPECT_EQ(list.games.size(), c.kept ? 1u : 0u) << c.entry;
    EXPECT_EQ(list.skipped.size(), c.kept ? 0u : 1u) << c.entry;
  }
  const Html5GameList kept = Html5GameList::Read("[" + Html5Page("/games/one/index.html") + "]", kHtml5ListUrl);
  ASSERT_EQ(kept.games.size(), 1u);
  EXPECT_EQ(kept.games[0].fileUrl, "https://list.example/games/one/index.html") << "resolved on the list's host";
  // The page's path is joined to the origin of the list, so scheme and port are carried over as
  // well.
  const Html5GameList local =
      Html5GameList::Read("[" + Html5Page("/games/one/index.html") + "]", "http://127.0.0.1:8080/list.json");
  ASSERT_EQ(local.games.size(), 1u) << "plain http to this machine, for tests";
  EXPECT_EQ(local.games[0].fileUrl, "http://127.0.0.1:8080/games/one/index.html");
  EXPECT_TRUE(
      Html5GameList::Read("[" + Html5Page("/games/one/index.html") + "]", "http://list.example/l").games.empty())
      << "a list over plain http names no page to download";
}

TEST(Html5GameListTest, TheBackendIsTheOneOtherHostPagesMayComeFrom) {
  // One entry read three times: with no backend named, with the matching one, and with one that
  // differs in the port alone. The port is part of the match.
  const std::string entry = "[" + Html5Page("http://127.0.0.1:7000/html5_games/a/index.html") + "]";
  EXPECT_TRUE(Html5GameList::Read(entry, kHtml5ListUrl).games.empty());
  EXPECT_EQ(Html5GameList::Read(entry, kHtml5ListUrl, "http://127.0.0.1:7000").games.size(), 1u);
  EXPECT_TRUE(Html5GameList::Read(entry, kHtml5ListUrl, "http://127.0.0.1:7001").games.empty()) << "another port";
}

TEST(Html5GameListTest, TheFilesShapesAndWhereAReadStops) {
  const std::string packaged = R"({"isStreamming": true, "fileUrl": "webgames/a.html", "bannerText": "A"})";
  const std::string second = R"({"isStreamming": true, "fileUrl": "webgames/b.html", "bannerText": "B"})";
  // An array and an object's member values read alike, in order.
  for (const std::string& text :
       {"[" + packaged + "," + second + "]", R"({"z": )" + packaged + R"(, "a": )" + second + "}"}) {
    // The object names "z" before "a", so a parser that sorts members would give B before A and
    // fail here.
    const Html5GameList list = Html5GameList::Read(text, kHtml5ListUrl);
    ASSERT_EQ(list.games.size(), 2u) << text;
    EXPECT_EQ(list.games[0].bannerText, "A");
    EXPECT_EQ(list.games[1].bannerText, "B");
    EXPECT_TRUE(list.complete);
  }
  // Other values: no games, and the screen empties.
  for (const char* text : {R"("games")", "12", "null", "[]", "{}"}) {
    // Empty and complete together mean that the list was understood and holds nothing, unlike the
    // stopped reads below, where complete is false.
    const Html5GameList list = Html5GameList::Read(text, kHtml5ListUrl);
    EXPECT_TRUE(list.games.empty()) << text;
    EXPECT_TRUE(list.complete) << text;
  }
  // Not JSON, a child that is no object, or too long a text: the read stops and nothing is rebuilt.
  for (const std::string& text :
       {std::string("[{"), "[" + packaged + R"(, "x", )" + second + "]", R"({"games": [)" + packaged + "]}",
        std::string(Html5GameList::kMaxListBytes + 1, ' ')}) {
    // The third text fails because its member "games" holds an array where an entry object is
    // expected. The last one is a single byte over the limit.
    const Html5GameList list = Html5GameList::Read(text, kHtml5ListUrl);
    EXPECT_FALSE(list.complete) << text.substr(0, 40);
  }
  // Missing members read empty; unknown ones are ignored.
  const Html5GameList bare = Html5GameList::Read(R"([{"fileUrl": "webgames/a.html", "extra": 3}])", kHtml5ListUrl);
  // Without isStreamming the entry counts as a page to download, and that kind needs a digest.
  ASSERT_EQ(bare.games.size(), 0u) << "not packaged, and no digest: nothing to check a download against";
  const Html5GameList many = Html5GameList::Read(
      "[" +
          [&] {
            std::string all;
            // The condition is <=, so the text holds kMaxEntries + 1 entries, one more than the
            // read may keep.
            for (size_t i = 0; i <= Html5GameList::kMaxEntries; ++i) all += (i ? "," : "") + packaged;
            return all;
          }() +
          "]",
      kHtml5ListUrl);
  EXPECT_EQ(many.games.size(), Html5GameList::kMaxEntries);
}

TEST(Html5GameListTest, PicturesComeOnlyOverHttpsOrFromThisMachine) {
  struct Case {
    const char* bannerUrl;
    const char* listUrl;
    // The address expected after reading, with a path resolved on the list's origin; empty when
    // the picture is refused.
    const char* want;
  };
  const Case cases[] = {
      {"https://pics.example/a.png", kHtml5ListUrl, "https://pics.example/a.png"},
      {"/pics/a.png", kHtml5ListUrl, "https://list.example/pics/a.png"},
      {"/pics/a.png", "http://127.0.0.1:9/list.json", "http://127.0.0.1:9/pics/a.png"},
      {"http://pics.example/a.png", kHtml5ListUrl, ""},
      {"file:///etc/passwd", kHtml5ListUrl, ""},
      {"/pics/%2e%2e/a.png", kHtml5ListUrl, ""},
      {"", kHtml5ListUrl, ""},
  };
  for (const Case& c : cases) {
    const Html5GameList list = Html5GameList::Read(
        std::string(R"([{"isStreamming": true, "fileUrl": "webgames/a.html", "bannerText": "A", "bannerUrl": ")") +
            c.bannerUrl + R"("}])",
        c.listUrl);
    // A refused picture costs the game its picture and not its place, so each case still expects
    // one game.
    ASSERT_EQ(list.games.size(), 1u) << c.bannerUrl;
    EXPECT_EQ(list.games[0].bannerUrl, c.want) << c.bannerUrl << " from " << c.listUrl;
  }
}

}  // namespace
}  // namespace game
