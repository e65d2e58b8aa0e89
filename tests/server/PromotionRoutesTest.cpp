/*
 * Runs a real BackendServer on a loopback port and checks its banner, support desk, cloud
 * configuration, time and hit routes over HTTP. A test fills config_ as it needs, calls Start,
 * registers its devices and then sends requests through Get and Post with headers from Key or
 * Desk. The server and those header helpers both read config_, so the tokens sent match the ones
 * the server was given. Refusals differ by cause: 401 for a missing or wrong key or token, 403 for
 * a device the key does not belong to, 400 for a body or id the route cannot accept.
 */
#include "server/PromotionRoutes.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/image/PngCodec.h"
#include "engine/json/Json.h"
#include "server/BackendServer.h"

namespace backend {
namespace {

using engine::OrderedJson;
namespace fs = std::filesystem;

class PromotionRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel test processes out of each other's folders;
    // remove_all then clears what an earlier run with the same id may have left.
    dir_ = fs::temp_directory_path() / ("rb_promotion_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  // Kept apart from SetUp because the constructor takes config_, which a test must have filled by
  // then. Port 0 lets the system pick a free one, so port_ is known only after this call.
  void Start() {
    server_ = std::make_unique<BackendServer>(config_, dir_.string());
    port_ = server_->Start(0);
    ASSERT_GT(port_, 0);
  }
  // The server goes first, since it was given this folder to work in.
  void TearDown() override {
    server_.reset();
    fs::remove_all(dir_);
  }
  // A new client per call, so no connection or header carries over between requests; the
  // five-second read timeout turns a hanging route into a failed check.
  httplib::Client Client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(5, 0);
    return c;
  }
  std::string Register(const std::string& device) {
    auto res = Client().Post("/identity/register", OrderedJson{{"deviceId", device}}.dump(), "application/json");
    if (!res || res->status != 200) return "";
    return engine::Json::ParseOrderedDocument(res->body)->value("deviceKey", "");
  }
  // The banner service's headers, and the support desk's.
  httplib::Headers Key(const std::string& key) const {
    return {{"deviceKey", key}, {"cloudToken", config_.generalToken}};
  }
  // Same header names as Key; only the token differs, which lets a test show that one service's
  // token does not open the other's routes.
  httplib::Headers Desk(const std::string& key) const {
    return {{"deviceKey", key}, {"cloudToken", config_.supporterToken}};
  }
  // Status and parsed body (null when it is no JSON).
  std::pair<int, OrderedJson> Get(const std::string& path, const httplib::Headers& headers) {
    auto res = Client().Get(path.c_str(), headers);
    // No answer at all gives -1, which no HTTP status can equal, so a dead server cannot pass for
    // a refusal.
    if (!res) return {-1, nullptr};
    auto parsed = engine::Json::ParseOrderedDocument(res->body);
    return {res->status, parsed ? *parsed : OrderedJson()};
  }
  std::pair<int, OrderedJson> Post(const std::string& path, const OrderedJson& body, const httplib::Headers& headers) {
    auto res = Client().Post(path.c_str(), headers, body.dump(), "application/json");
    if (!res) return {-1, nullptr};
    auto parsed = engine::Json::ParseOrderedDocument(res->body);
    return {res->status, parsed ? *parsed : OrderedJson()};
  }
  static OrderedJson Device(const std::string& device) {
    return {{"deviceId", device}, {"gamePackageId", "com.rhythmbattle.game"}, {"os", "android"}};
  }
  static OrderedJson FeedbackOf(const std::string& user, const std::string& email, const std::string& content) {
    return {{"feedback",
             {{"userId", user},
              {"type", 1},
              {"gamePackageId", "com.rhythmbattle.game"},
              {"email", email},
              {"content", content}}}};
  }

  BackendConfig config_;
  fs::path dir_;
  std::unique_ptr<BackendServer> server_;
  int port_ = 0;
};

// The first three requests each lack one thing: the device key, the right token, then any token.
// With both in place, the bad package id is the reason for the 400.
TEST_F(PromotionRoutesTest, DeliveryNamesThisGameAndPicturesOfThisServer) {
  config_.generalToken = "general-token";
  config_.modeToken = "mode-token";
  Start();
  const std::string key = Register("devA");
  EXPECT_EQ(Get("/adsBanners?gamePackageId=com.rhythmbattle.game&os=android", {{"cloudToken", "general-token"}}).first,
            401);
  EXPECT_EQ(Get("/adsBanners?gamePackageId=com.rhythmbattle.game&os=android",
                {{"deviceKey", key}, {"cloudToken", "mode-token"}})
                .first,
            401)
      << "the banners take the backup's token";
  EXPECT_EQ(Get("/adsBanners?gamePackageId=com.rhythmbattle.game&os=android", {{"deviceKey", key}}).first, 401);
  EXPECT_EQ(Get("/adsBanners?gamePackageId=..%2F..&os=android", Key(key)).first, 400);
  auto [status, delivery] = Get("/adsBanners?gamePackageId=com.rhythmbattle.game&os=android", Key(key));
  ASSERT_EQ(status, 200);
  const OrderedJson& banners = delivery["banners"];
  ASSERT_GE(banners.size(), 3u);
  EXPECT_EQ(banners[0]["adsId"], "home-banner");
  EXPECT_EQ(banners[0]["url"], "market://details?id=com.rhythmbattle.game");
  EXPECT_EQ(banners[0]["screenId"], "bloom-fest-week-1");
  const std::string base = "http://127.0.0.1:" + std::to_string(port_) + "/adsBanners/picture/";
  const std::string icon = banners[0]["imageUrl"].get<std::string>();
  // rfind with position 0 can match only at the very start: 0 means the address begins with base,
  // anything else is npos.
  ASSERT_EQ(icon.rfind(base, 0), 0u) << icon;
  // The picture is drawn here, a real PNG, the same twice.
  auto picture = Client().Get(icon.substr(icon.find("/adsBanners")).c_str());
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
  auto decoded = engine::PngCodec::Decode(reinterpret_cast<const uint8_t*>(picture->body.data()), picture->body.size());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(picture->body, Client().Get(icon.substr(icon.find("/adsBanners")).c_str())->body);
  // The encoded slash hides a "../x" in the banner id; the answer is a plain 404.
  EXPECT_EQ(Client().Get("/adsBanners/picture/..%2Fx/icon")->status, 404);
}

// A seeded "ads_banners" takes the place of the built-in delivery whole: one banner comes back,
// not one added to the three or more above.
TEST_F(PromotionRoutesTest, OperatorsDeliveryReplacesTheBuiltInOne) {
  OrderedJson banner = {{"id", "b1"}, {"adsId", "support"}, {"imageUrl", "b1/icon"}, {"bgUrl", ""}};
  OrderedJson operators = OrderedJson::object();
  operators["banners"] = OrderedJson::array({banner});
  operators["bannerOrders"] = OrderedJson::array({"b1"});
  config_.seed = OrderedJson::object();
  config_.seed["ads_banners"] = operators;
  Start();
  const std::string key = Register("devA");
  auto [status, delivery] = Get("/adsBanners?gamePackageId=pkg&os=android", Key(key));
  ASSERT_EQ(status, 200);
  ASSERT_EQ(delivery["banners"].size(), 1u);
  // The stored "b1/icon" is relative and gains this server's picture address, while the empty
  // bgUrl stays empty instead of becoming a bare address.
  EXPECT_EQ(delivery["banners"][0]["imageUrl"],
            "http://127.0.0.1:" + std::to_string(port_) + "/adsBanners/picture/b1/icon");
  EXPECT_EQ(delivery["banners"][0]["bgUrl"], "");
  EXPECT_EQ(delivery["bannerOrders"][0], "b1");
}

// Each refused body is sound but for one thing, so its status can come only from that one thing.
TEST_F(PromotionRoutesTest, EventCountersAreCheckedBeforeTheyCount) {
  Start();
  const std::string key = Register("devA");
  // devB is registered so that its 403 means "not this key's device" and not "unknown device".
  Register("devB");
  OrderedJson good = Device("devA");
  good["bannerCounters"] = {{{"bannerId", "b1"}, {"clicked", 1}, {"viewed", 4}}};
  OrderedJson other = good;
  other["deviceId"] = "devB";
  OrderedJson negative = good;
  negative["bannerCounters"][0]["viewed"] = -3;
  OrderedJson text = good;
  text["bannerCounters"][0]["clicked"] = "1";
  OrderedJson tooMany = Device("devA");
  tooMany["bannerCounters"] = OrderedJson::array();
  // i runs from 0 to 100, which makes 101 counters, each valid by itself.
  for (int i = 0; i < 101; ++i) tooMany["bannerCounters"].push_back({{"bannerId", "b"}, {"clicked", 0}, {"viewed", 1}});
  const struct {
    const char* what;
    OrderedJson body;
    int status;
  } cases[] = {{"another device", other, 403},
               {"negative", negative, 400},
               {"text number", text, 400},
               {"over 100", tooMany, 400},
               {"good", good, 200}};
  for (const auto& c : cases) EXPECT_EQ(Post("/adsBanners/events", c.body, Key(key)).first, c.status) << c.what;
  EXPECT_EQ(Post("/adsBanners/events", good, Key(key)).second["counted"], 1);
  EXPECT_EQ(Post("/adsBanners/click", {{"bannerId", "b1"}}, Key(key)).first, 200);
  EXPECT_EQ(Post("/adsBanners/events", good, {}).first, 401);
}

TEST_F(PromotionRoutesTest, DeskKeepsTheAddressAndTheSubscription) {
  config_.supporterToken = "desk-token";
  config_.generalToken = "general-token";
  Start();
  const std::string key = Register("devA");
  Register("devB");
  const std::string info = "/supporter/user-information?os=android&deviceId=devA&gamePackageId=com.rhythmbattle.game";
  EXPECT_EQ(Get(info, Key(key)).first, 401) << "the desk has a token of its own";
  auto first = Get(info, Desk(key));
  EXPECT_EQ(first.first, 200);
  EXPECT_EQ(first.second, (OrderedJson{{"email", ""}, {"subscribed", false}}));
  EXPECT_EQ(Get("/supporter/user-information?os=android&deviceId=devB&gamePackageId=x", Desk(key)).first, 403);
  OrderedJson follow = Device("devA");
  follow["email"] = "pal at moonvault";
  EXPECT_EQ(Post("/supporter/follow-us", follow, Desk(key)).second["success"], false);
  follow["email"] = "pal@moonvault.example";
  EXPECT_EQ(Post("/supporter/follow-us", follow, Desk(key)).second,
            (OrderedJson{{"success", true}, {"subscribed", true}}));
  OrderedJson otherDevice = follow;
  otherDevice["deviceId"] = "devB";
  EXPECT_EQ(Post("/supporter/follow-us", otherDevice, Desk(key)).first, 403);
  // Read back after the refused devB request, this shows that devA's record is as follow-us left
  // it.
  EXPECT_EQ(Get(info, Desk(key)).second, (OrderedJson{{"email", "pal@moonvault.example"}, {"subscribed", true}}));
  EXPECT_EQ(Post("/supporter/unsubscribe", Device("devA"), Desk(key)).second["success"], true);
  EXPECT_EQ(Get(info, Desk(key)).second["subscribed"], false);
}

TEST_F(PromotionRoutesTest, FeedbackIsAnsweredRefusedOrLimited) {
  Start();
  const std::string key = Register("devA");
  Register("devB");
  EXPECT_EQ(Post("/supporter/feedback", FeedbackOf("devB", "pal@moonvault.example", "hi"), Desk(key)).first, 403);
  EXPECT_EQ(Post("/supporter/feedback", {{"feedback", "hi"}}, Desk(key)).first, 400);
  const auto blank = Post("/supporter/feedback", FeedbackOf("devA", "pal@moonvault.example", "  \n"), Desk(key));
  EXPECT_EQ(blank.second["success"], false);
  EXPECT_EQ(blank.second["message"], "Please write your feedback first!");
  const auto sent = Post("/supporter/feedback", FeedbackOf("devA", "pal@moonvault.example", "More songs"), Desk(key));
  EXPECT_EQ(sent.first, 200);
  EXPECT_EQ(sent.second["success"], true);
  // The three refusals before it used up no number, so the first accepted feedback is fb-1.
  EXPECT_EQ(sent.second["id"], "fb-1");
  EXPECT_EQ(Post("/supporter/feedback", FeedbackOf("devA", "a@b.c", std::string(5000, 'x')), Desk(key)).first, 400);
  // i runs from 1 to 19; with "More songs" that makes 20 sound feedbacks, and the one after them
  // is turned down.
  for (int i = 1; i < 20; ++i) Post("/supporter/feedback", FeedbackOf("devA", "a@b.cd", "again"), Desk(key));
  const auto limited = Post("/supporter/feedback", FeedbackOf("devA", "a@b.cd", "again"), Desk(key));
  EXPECT_EQ(limited.second["success"], false);
  EXPECT_EQ(limited.second["message"], "Too many feedbacks for now, please try again later!");
}

}  // namespace
}  // namespace backend

namespace backend {
namespace {

// The in-house banners' share: the list in the cloud configuration (the
// operators' own when seeded), today's date and a hit count per key.
TEST_F(PromotionRoutesTest, InHouseBannersTimeAndHitCounter) {
  Start();
  // Asked for with no headers, as are the time and hit routes below.
  auto [status, cloud] = Get("/cloud_config.json", {});
  ASSERT_EQ(status, 200);
  const OrderedJson& list = cloud["banner"]["list"];
  ASSERT_TRUE(list.is_array());
  ASSERT_FALSE(list.empty());
  const std::string base = "http://127.0.0.1:" + std::to_string(port_) + "/adsBanners/picture/";
  EXPECT_EQ(list[0]["adsId"], "home-fullscreen");
  EXPECT_EQ(list[0]["imageUrl"].get<std::string>().rfind(base, 0), 0u);

  auto [timeStatus, date] = Get("/api/Time/current/zone?timeZone=Europe/Amsterdam", {});
  ASSERT_EQ(timeStatus, 200);
  EXPECT_GE(date["year"].get<int>(), 2024);
  EXPECT_GE(date["month"].get<int>(), 1);
  EXPECT_LE(date["day"].get<int>(), 31);

  // Each last path part has a count of its own: the same one goes 1, 2, and a new one starts at 1.
  EXPECT_EQ(Get("/hit/velmora/home-fullscreen-2024-3-7", {}).second["value"], 1);
  EXPECT_EQ(Get("/hit/velmora/home-fullscreen-2024-3-7", {}).second["value"], 2);
  EXPECT_EQ(Get("/hit/velmora/result-pal-2024-3-7", {}).second["value"], 1);

  // The operators' own list wins over the built-in one.
  server_.reset();
  // The second server starts on the same dir_ with the seed filled in, so the seed has to win
  // whatever the first one left there.
  config_.seed = OrderedJson{{"cloud_config", {{"banner", {{"list", OrderedJson::array()}}}, {"other", 3}}}};
  Start();
  auto [seededStatus, seeded] = Get("/cloud_config.json", {});
  // An empty operators' list is a valid choice and stays empty; falling back to the built-in list
  // would undo it. The unrelated "other" key passes through as seeded.
  EXPECT_TRUE(seeded["banner"]["list"].empty());
  EXPECT_EQ(seeded["other"], 3);
}

}  // namespace
}  // namespace backend
