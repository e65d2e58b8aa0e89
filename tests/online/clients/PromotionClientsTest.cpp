// The banner and support clients: what each call sends, that every bad
// answer ends in one failure, and a whole exchange with the real backend.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"
#include "online/ads/CloudAdsBanner.h"
#include "online/clients/BackendSettings.h"
#include "online/clients/ServiceClientBase.h"
#include "online/gateway/ApplicationClient.h"
#include "server/BackendServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;

// Counts the callbacks of one call. Done serves calls whose success carries no value and raises
// the same counter as Ok. The callbacks point back to this object, so it has to live until the
// call has been settled.
struct Tally {
  int ok = 0, failed = 0;
  template <class T>
  std::function<void(const T&)> Ok() {
    return [this](const T&) { ++ok; };
  }
  std::function<void()> Done() {
    return [this] { ++ok; };
  }
  std::function<void()> Failed() {
    return [this] { ++failed; };
  }
  int total() const { return ok + failed; }
};

class PromotionClientsTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    UseBackend(server.Url());
  }
  // Banner requests are expected with the general token and support requests with the desk token.
  // The mode token is set but belongs to neither, so sending it by mistake would be noticed.
  static void UseBackend(const std::string& url) {
    BackendSettings s;
    s.baseUrl = url;
    s.modeToken = "mode-token";
    s.generalToken = "general-token";
    s.supporterToken = "desk-token";
    BackendSettings::Current() = s;
  }
  // The wait ends at once if a callback has already come. The 20 further frames give a second
  // callback the chance to appear and spoil the exact counts.
  static void Settle(const Tally& tally) {
    EXPECT_TRUE(RunFramesUntil([&] { return tally.total() > 0; }));
    for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  }
  // Being static, these accessors can be used in the case table from lambdas that capture nothing.
  static IAdsBannerClient& banners() { return ApplicationClient::AdsBanners(); }
  static ISupporterClient& desk() { return ApplicationClient::Supporter(); }

  BackendTestServer server;
};

// Each of the nine calls is compared with the last request the server recorded, so a call must be
// completely over before the next one starts.
TEST_F(PromotionClientsTest, EachCallSendsItsMethodPathTokenAndBody) {
  const std::string app = engine::Application::identifier;
  // The braces are left out so that a case can append its own fields: subscribing sends just these
  // three, following adds an email.
  const std::string device = R"("deviceId":"devA","gamePackageId":")" + app + R"(","os":"android")";
  AdsBannerEventRequest events;
  // The values are the banner id, clicks and views, which become "clicked":1 and "viewed":3 in the
  // expected body.
  events.bannerCounters = {{"b1", 1, 3}};
  FollowUsRequest follow;
  follow.email = "pal@moonvault.example";
  SendFeedbackRequest feedback;
  // The user id and package name in the expected body are not set here; they match the device and
  // application identifiers.
  feedback.feedback = Feedback::Make();
  feedback.feedback.type = 2;
  feedback.feedback.email = "pal@moonvault.example";
  feedback.feedback.content = "More songs";
  OnAdsBannerClickedRequest click;
  click.bannerId = "b1";
  OnAdsBannerViewedRequest view;
  view.rawBannerIds = "b1,b2";
  // A report whose answer nobody hears: done once it went out and came back.
  auto unanswered = [this](std::function<void()> send) {
    // send is captured by value because the returned function runs later, when the argument of
    // unanswered is gone.
    return [this, send](Tally& t) {
      // The count is taken before sending, so a request that arrives quickly is still seen as new.
      const size_t before = server.Requests().size();
      send();
      // Arrival alone is not enough: the exchange must also have ended, or it would overlap the
      // next case. If the frames run out, ok stays 0 and the case fails.
      if (RunFramesUntil(
              [&] { return server.Requests().size() > before && ServiceClientBase::ExchangesInFlight() == 0; }))
        ++t.ok;
    };
  };
  // Click and view reports name no device, and their list of counters is sent empty instead of
  // being left out.
  const std::string noCounters = R"(","os":"android","bannerCounters":[]})";
  const struct {
    const char* what;
    std::function<void(Tally&)> call;
    std::string method, target, token, body;
  } cases[] = {
      {"banners", [](Tally& t) { banners().GetAdsBanners(t.Ok<CloudAdsBannerCollection>(), t.Failed()); }, "GET",
       "/adsBanners?gamePackageId=" + app + "&os=android", "general-token", ""},
      {"events", [&](Tally& t) { banners().SubmitAdsBannerEvents(events, t.Done(), t.Failed()); }, "POST",
       "/adsBanners/events", "general-token",
       "{" + device + R"(,"bannerCounters":[{"bannerId":"b1","clicked":1,"viewed":3}]})"},
      {"click", unanswered([&] { banners().OnAdsBannerClicked(click); }), "POST", "/adsBanners/click", "general-token",
       R"({"bannerId":"b1","gamePackageId":")" + app + noCounters},
      {"view", unanswered([&] { banners().OnAdsBannerViewed(view); }), "POST", "/adsBanners/view", "general-token",
       R"({"rawBannerIds":"b1,b2","gamePackageId":")" + app + noCounters},
      {"user", [](Tally& t) { desk().GetUserInformation(t.Ok<UserInformation>(), t.Failed()); }, "GET",
       "/supporter/user-information?os=android&deviceId=devA&gamePackageId=" + app, "desk-token", ""},
      {"follow", [&](Tally& t) { desk().FollowUs(follow, t.Ok<FollowUsResponse>(), t.Failed()); }, "POST",
       "/supporter/follow-us", "desk-token", "{" + device + R"(,"email":"pal@moonvault.example"})"},
      {"subscribe", [](Tally& t) { desk().Subscribe(t.Ok<SuccessResponse>(), t.Failed()); }, "POST",
       "/supporter/subscribe", "desk-token", "{" + device + "}"},
      {"unsubscribe", [](Tally& t) { desk().Unsubscribe(t.Ok<SuccessResponse>(), t.Failed()); }, "POST",
       "/supporter/unsubscribe", "desk-token", "{" + device + "}"},
      {"feedback", [&](Tally& t) { desk().SendFeedback(feedback, t.Ok<SendFeedbackResponse>(), t.Failed()); }, "POST",
       "/supporter/feedback", "desk-token",
       R"({"feedback":{"userId":"devA","type":2,"gamePackageId":")" + app +
           R"(","email":"pal@moonvault.example","content":"More songs"}})"},
  };
  for (const auto& c : cases) {
    Tally tally;
    c.call(tally);
    Settle(tally);
    EXPECT_EQ(tally.ok, 1) << c.what;
    backend_test::ExpectLastRequest(server, c.what, c.method, c.target, c.token, c.body);
  }
}

TEST_F(PromotionClientsTest, EveryBadAnswerEndsInOneFailure) {
  using Mode = BackendTestServer::Mode;
  for (Mode mode : {Mode::Status500, Mode::Stall, Mode::Garbage, Mode::Truncated, Mode::Huge, Mode::NotObject}) {
    server.SetMode(mode);
    // The three calls are under way together, so every one needs its own failure even while the
    // others are failing too.
    Tally delivery, events, user;
    banners().GetAdsBanners(delivery.Ok<CloudAdsBannerCollection>(), delivery.Failed());
    // This call also fails on garbage, so its answer is checked even though its success callback
    // receives nothing from it.
    banners().SubmitAdsBannerEvents(AdsBannerEventRequest(), events.Done(), events.Failed());
    desk().GetUserInformation(user.Ok<UserInformation>(), user.Failed());
    // All three are settled before any is checked. They are locals of this loop pass, and a
    // callback arriving after it would write to a counter that no longer exists.
    for (const Tally* t : {&delivery, &events, &user}) Settle(*t);
    for (const Tally* t : {&delivery, &events, &user}) {
      EXPECT_EQ(t->failed, 1) << static_cast<int>(mode);
      EXPECT_EQ(t->ok, 0) << static_cast<int>(mode);
    }
  }
  // A delivery whose banners are no list does not fit.
  server.SetMode(Mode::Answer);
  // This is valid JSON with the expected field name, so the failure comes from the type of its
  // value and not from parsing.
  server.SetAnswer(R"({"banners":"none"})");
  Tally wrong;
  banners().GetAdsBanners(wrong.Ok<CloudAdsBannerCollection>(), wrong.Failed());
  Settle(wrong);
  EXPECT_EQ(wrong.failed, 1);
  // Without a backend every call fails before it returns.
  BackendSettings::Current() = BackendSettings{};
  // No frames are run before the check, so a failure delivered later would leave the count at 0.
  Tally none;
  desk().SendFeedback(SendFeedbackRequest(), none.Ok<SendFeedbackResponse>(), none.Failed());
  EXPECT_EQ(none.failed, 1);
}

TEST_F(PromotionClientsTest, TheDeliveryKeepsTheDateItCameWith) {
  server.SetMode(BackendTestServer::Mode::Answer);
  // Both a dated and an undated delivery are tried. An empty date must stay empty and not be
  // replaced by the current time.
  for (const std::string date : {"05/01/2026 12:00:00", ""}) {
    server.SetAnswer(R"({"banners":[],"bannerOrders":["b1"],"savedDate":")" + date + R"("})");
    // An optional tells a callback that never ran from one that delivered an empty collection.
    std::optional<CloudAdsBannerCollection> delivered;
    Tally fetched;
    banners().GetAdsBanners(
        [&](const CloudAdsBannerCollection& c) {
          delivered = c;
          ++fetched.ok;
        },
        fetched.Failed());
    Settle(fetched);
    ASSERT_TRUE(delivered) << date;
    EXPECT_EQ(delivered->savedDate, date);
    // The order still names b1 although the banner list is empty, so ids without a banner are not
    // filtered out on arrival.
    EXPECT_EQ(delivered->bannerOrders, std::vector<std::string>{"b1"});
  }
}

// Runs the steps in the order a player would cause them: fetch banners, report counters, follow,
// read the user back and send feedback. Later steps depend on what earlier ones left in the
// backend.
TEST_F(PromotionClientsTest, AWholeExchangeWithTheBackend) {
  const std::string folder = dataDir() + "/backend";
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  // These three must match the tokens in UseBackend, or the backend would not recognise the
  // client's requests.
  config.modeToken = "mode-token";
  config.generalToken = "general-token";
  config.supporterToken = "desk-token";
  backend::BackendServer real(config, folder);
  // Port 0 asks the system for a free port, which avoids clashes with other servers on the
  // machine.
  const int port = real.Start(0);
  ASSERT_GT(port, 0);
  UseBackend("http://127.0.0.1:" + std::to_string(port));

  std::optional<CloudAdsBannerCollection> delivered;
  Tally fetched;
  banners().GetAdsBanners(
      [&](const CloudAdsBannerCollection& c) {
        delivered = c;
        ++fetched.ok;
      },
      fetched.Failed());
  Settle(fetched);
  ASSERT_TRUE(delivered);
  EXPECT_FALSE(delivered->savedDate.empty()) << "the backend dates its list";
  EXPECT_FALSE(delivered->Expired());
  const auto home = BannersOfKind<HomeAdsBanner>(*delivered);
  // Stops the test on an empty list, because the first banner is used below for its link and its
  // id.
  ASSERT_FALSE(home.empty());
  EXPECT_EQ(home[0]->GameUrl, "market://details?id=" + engine::Application::identifier);

  AdsBannerEventRequest events;
  // The id comes from the delivery itself, so the counters refer to a banner the backend knows.
  events.bannerCounters = {{home[0]->Id, 1, 2}};
  Tally sent;
  banners().SubmitAdsBannerEvents(events, sent.Done(), sent.Failed());
  Settle(sent);
  EXPECT_EQ(sent.ok, 1);

  FollowUsRequest follow;
  follow.email = "pal@moonvault.example";
  Tally followed;
  desk().FollowUs(follow, followed.Ok<FollowUsResponse>(), followed.Failed());
  // Following must be finished before the user is asked for, since the answer is expected to
  // contain the email it stored.
  Settle(followed);
  std::optional<UserInformation> known;
  Tally asked;
  desk().GetUserInformation(
      [&](const UserInformation& info) {
        known = info;
        ++asked.ok;
      },
      asked.Failed());
  Settle(asked);
  ASSERT_TRUE(known);
  EXPECT_EQ(known->email, "pal@moonvault.example");
  // Subscribe is never called in this test, so following with an email is enough to count as
  // subscribed.
  EXPECT_TRUE(known->subscribed);

  SendFeedbackRequest feedback;
  feedback.feedback = Feedback::Make();
  feedback.feedback.email = "pal@moonvault.example";
  feedback.feedback.content = "More songs";
  std::optional<SendFeedbackResponse> answer;
  Tally answered;
  desk().SendFeedback(
      feedback,
      [&](const SendFeedbackResponse& r) {
        // The answer is copied because it is examined after the callback has ended.
        answer = r;
        ++answered.ok;
      },
      answered.Failed());
  Settle(answered);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->success);
  // The id was not part of the request, so the backend has given the feedback one of its own.
  EXPECT_FALSE(answer->id.empty());
}

}  // namespace
}  // namespace game
