// rb_backend's HTML5 game list: the built-in list's own page comes whole
// with the digest the list names, other pages are not there, and the
// operators' list is served as they wrote it.
#include "server/Html5GameRoutes.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "server/BackendServer.h"

namespace backend {
namespace {

using engine::OrderedJson;
namespace fs = std::filesystem;

// SetUp only prepares the directory. Each test calls Start() with its own seed, and port_ is 0
// until then.
class Html5GameRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("rb_html5_games_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Without an argument the seed is an empty object and the server falls back to its built-in
  // list.
  void Start(OrderedJson seed = OrderedJson::object()) {
    BackendConfig config;
    config.seed = std::move(seed);
    server_ = std::make_unique<BackendServer>(config, dir_.string());
    port_ = server_->Start(0);
    ASSERT_GT(port_, 0);
  }
  void TearDown() override {
    // Stops the server before its directory is removed.
    server_.reset();
    fs::remove_all(dir_);
  }
  // The result is empty when no answer came, so tests assert on it before reading the status.
  httplib::Result Get(const std::string& path) const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(5, 0);
    return c.Get(path.c_str());
  }

  fs::path dir_;
  std::unique_ptr<BackendServer> server_;
  int port_ = 0;
};

TEST_F(Html5GameRoutesTest, TheBuiltInListNamesItsOwnPageWithThatPagesDigest) {
  Start();
  auto list = Get(Html5GameRoutes::kListPath);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->status, 200);
  auto games = engine::Json::ParseOrderedDocument(list->body);
  ASSERT_TRUE(games && games->is_array());
  ASSERT_EQ(games->size(), 2u);
  const OrderedJson& served = (*games)[0];
  // The default is the opposite of what is expected, so a missing field fails the test too. The
  // second game's check below works the same way.
  EXPECT_FALSE(served.value("isStreamming", true));
  // The listed address is used directly as a path on this server.
  auto page = Get(served.value("fileUrl", ""));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->status, 200);
  // The digest is taken over the body as received, so a single changed byte would break the match.
  EXPECT_EQ(BackendServer::Digest(page->body), served.value("sha256", ""));
  EXPECT_NE(page->body.find("vexa://tap"), std::string::npos) << "the page calls the game on a tap";
  EXPECT_TRUE((*games)[1].value("isStreamming", false)) << "the second ships with the game";
  // Tries an unlisted folder, a climbing path and an upper-case name.
  for (const char* path :
       {"/html5_games/other/index.html", "/html5_games/../index.html", "/html5_games/SKY/index.html"}) {
    auto none = Get(path);
    ASSERT_TRUE(none) << path;
    EXPECT_EQ(none->status, 404) << path;
  }
}

TEST_F(Html5GameRoutesTest, TheOperatorsListIsServedAsWritten) {
  // The address points to another host and several fields of the built-in entries are absent. The
  // list must still come back unchanged, neither completed nor filtered.
  const OrderedJson mine =
      OrderedJson::array({OrderedJson{{"bannerText", "Theirs"}, {"fileUrl", "https://x.example/a"}}});
  Start(OrderedJson{{"html5_games", mine}});
  auto list = Get(Html5GameRoutes::kListPath);
  ASSERT_TRUE(list);
  EXPECT_EQ(*engine::Json::ParseOrderedDocument(list->body), mine);
}

}  // namespace
}  // namespace backend
