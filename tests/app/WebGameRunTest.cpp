// The executable's web game run against rb_content_server: the good page
// is downloaded once, shown, tapped and closed to the hub; a second run on
// the same data reuses the copy; a page that does not match its SHA-256 is
// never opened and the run fails saying so.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "tests/app/ContentServerProcess.h"
#include "tests/platform/TempFolder.h"

namespace app {
namespace {

class WebGameRunTest : public ::testing::Test {
 protected:
  struct Result {
    bool ok = false;
    std::string out;
  };
  void SetUp() override { ASSERT_TRUE(server.started()) << server.output(); }
  // The game's names and the test's own folders only: nothing of it comes from outside.
  Result Run(const std::string& game) {
    // The adverts as a player meets them: the day's offer is closed when it comes.
    const std::string command = std::string(RB_GAME) + " --mode WebGame --web-game " + game +
                                " --headless --verbose --debug-mode --assets " + RB_SOURCE_DIR + "/assets" +
                                " --content-host " + server.Url("") + " --data-dir " + folder.file("data") + " 2>&1";
    Result r;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
    r.ok = ::pclose(pipe) == 0;
    return r;
  }
  testing::ContentServerProcess server{RB_CONTENT_SERVER_DIR};
  platform::testing::TempFolder folder;
};

TEST_F(WebGameRunTest, TheGoodPageIsFetchedOnceShownTappedAndClosed) {
  Result r = Run("Starhop");
  ASSERT_TRUE(r.ok) << r.out;
  const std::string& out = r.out;
  EXPECT_NE(out.find("scene: GameMusicLoopHtml"), std::string::npos) << out;
  EXPECT_NE(out.find("page: vexa://tap?hops=1"), std::string::npos) << out;
  EXPECT_NE(out.find("web game: page downloaded"), std::string::npos) << out;
  EXPECT_NE(out.find("scene: ModeSelect5"), std::string::npos) << out;
  r = Run("Starhop");
  ASSERT_TRUE(r.ok) << r.out;
  EXPECT_EQ(r.out.find("web game: page downloaded"), std::string::npos) << "no second copy";
  EXPECT_NE(r.out.find("page: vexa://tap?hops=1"), std::string::npos) << r.out;
}

TEST_F(WebGameRunTest, APageNotMatchingItsDigestIsNeverOpened) {
  const Result r = Run("Brokenhop");
  EXPECT_FALSE(r.ok);
  const std::string& out = r.out;
  EXPECT_NE(out.find("does not match its SHA-256"), std::string::npos) << out;
  EXPECT_EQ(out.find("WebView Show"), std::string::npos) << out;
}

}  // namespace
}  // namespace app
