// What the web view's stand-in reads of a page: the title and the readable
// text, scripts and styles left out, references read, all within bounds.
#include <gtest/gtest.h>

#include <string>

#include "modes/webgame/WebPageText.h"

namespace game {
namespace {

// Feeds small pages to WebPageText::Read and compares the title and body it returns. The first
// test mixes tags, scripts, references and loose spacing in one page; the second checks what
// remains of broken or very long ones.
TEST(WebPageTextTest, TheTitleAndTheTextWithoutScriptsStylesOrTags) {
  const WebPageText page = WebPageText::Read(
      "<!doctype html><html><head><title> Star &amp; Hop </title><style>body{color:red}</style>"
      "<script>var a = '<b>not text</b>';</script></head>"
      "<body><h1>Hop&nbsp;the stars</h1>\n<p>Tap   to jump,<br>tap &lt;twice&gt; to &quot;fly&quot;.</p>"
      "<SCRIPT type=x>hidden()</SCRIPT></body></html>");
  EXPECT_EQ(page.title, "Star & Hop");
  // Line breaks, runs of spaces, the br tag and the nbsp reference each come out as one plain
  // space. The decoded <twice> stays, so references are not taken for tags.
  EXPECT_EQ(page.body, "Hop the stars Tap to jump, tap <twice> to \"fly\".");
}

TEST(WebPageTextTest, BrokenAndLongPagesStayBoundedAndWhole) {
  struct Row {
    const char* name;
    std::string html, title, body;
  };
  // Text gathered before the break is kept; a bare ampersand passes through like an unknown
  // reference.
  const Row rows[] = {
      {"an unclosed tag ends the text", "<title>t</title>ok <b", "t", "ok"},
      {"an unclosed script hides the rest", "a<script>b c", "", "a"},
      {"an unknown reference stays", "x &copy; &#9731; y & z", "", "x &copy; &#9731; y & z"},
      {"nothing", "", "", ""},
  };
  for (const Row& r : rows) {
    const WebPageText page = WebPageText::Read(r.html);
    EXPECT_EQ(page.title, r.title) << r.name;
    EXPECT_EQ(page.body, r.body) << r.name;
  }
  std::string stars;
  for (int i = 0; i < 500; ++i) stars += "\xE2\x98\x85";  // three bytes each
  const WebPageText page = WebPageText::Read("<title>" + stars + "</title>" + stars);
  EXPECT_LE(page.title.size(), WebPageText::kMaxTitle);
  EXPECT_LE(page.body.size(), WebPageText::kMaxBody);
  // A remainder would mean that the limit had split a three-byte star.
  EXPECT_EQ(page.body.size() % 3, 0u) << "cut between characters";
  EXPECT_FALSE(page.body.empty());
}

}  // namespace
}  // namespace game
