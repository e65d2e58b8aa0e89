/*
 * Checks the fake and local native kits: opening URLs, clipboard, sharing, notifications, web
 * views and the gallery. No browser or system dialog is involved; the kits record what was asked
 * and the tests read those records back. Web view work goes through a manual queue, so a load or a
 * script answer moves on only when a test drains it. Gallery calls answer at once from values set
 * on the fake.
 */
#include <gtest/gtest.h>

#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "platform/nativekit/NativeKit.h"
#include "tests/platform/ManualQueue.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

TEST(NativeKit, UrlOpenerRefusesNonWebSchemes) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/store?id=com.game", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"market://details?id=com.game", false},
      {"intent://x#Intent;end", false},
      {"https:///nohost", false},
      {"https:example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n", false},
      {"", false},
      {"example.com", false},
      {"https://x.com; rm -rf ~", false},
  };
  FakeNativeKit kit;
  for (const auto& [url, ok] : cases) {
    SCOPED_TRACE(url);
    EXPECT_EQ(kit.OpenURL(url), ok);
  }
  // Refused addresses leave no entry: only the three accepted ones are recorded.
  EXPECT_EQ(kit.openedUrls.size(), 3u);
  EXPECT_EQ(kit.calls.front(), "OpenURL https://example.com/store?id=com.game");
  // A scheme passes only where the caller allows it.
  EXPECT_TRUE(kit.OpenURL("market://details?id=com.game", {"https", "market"}));
  // The caller's list replaces the default schemes and does not add to them, so http is refused
  // when only https is named.
  EXPECT_FALSE(kit.OpenURL("http://example.com", {"https"}));
}

TEST(NativeKit, LocalKitPrintsTheUrlAndKeepsRecords) {
  LocalNativeKit kit;
  engine::LogCapture log;
  EXPECT_TRUE(kit.OpenURL("https://example.com/page"));
  EXPECT_TRUE(log.Contains("Open URL: https://example.com/page"));
  kit.RequestStoreReview();
  kit.SetClipboardText("backup-1234");
  EXPECT_EQ(kit.GetClipboardText(), "backup-1234");
  // Copied text stays out of the log, unlike the URL above, as a clipboard may hold something
  // private.
  EXPECT_FALSE(log.Contains("backup-1234"));
  EXPECT_EQ(kit.storeReviewRequests, 1);

  kit.Share({"Look", "My score", "https://example.com", ""});
  kit.ScheduleNotification({1, "Come back", "A new song", 3600});
  kit.ScheduleNotification({2, "Reward", "Coins", 60});
  // Scheduling an id again replaces the earlier entry. Ids 1, 2, 1 leave two entries, and
  // cancelling 2 leaves one, with the later body.
  kit.ScheduleNotification({1, "Come back", "Replaced", 10});
  kit.CancelNotification(2);
  ASSERT_EQ(kit.notifications.size(), 1u);
  EXPECT_EQ(kit.notifications[0].body, "Replaced");
  EXPECT_EQ(kit.shares.at(0).subject, "My score");
  kit.CancelAllNotifications();
  EXPECT_TRUE(kit.notifications.empty());
}

// Gives each web view test a page on disk and a view whose callbacks all append to one list, so
// the order between different events can be checked as well. An error text stands between the
// brackets of finished; empty brackets mean success.
class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page = dir.file("index.html");
    ASSERT_TRUE(engine::File::WriteAllText(page, "<html></html>"));
    // Sends the kit's deferred work to the queue that the tests drain by hand.
    kit.poster = queue.poster();
    view = kit.CreateWebView();
    view->onShown = [this](WebView&) { events.push_back("shown"); };
    view->onHidden = [this](WebView&) { events.push_back("hidden"); };
    view->onPageStarted = [this](WebView&) { events.push_back("started"); };
    view->onPageFinished = [this](WebView&, const std::string& e) { events.push_back("finished[" + e + "]"); };
    view->onMessageReceived = [this](WebView&, const std::string& u) { events.push_back("message " + u); };
  }
  testing::TempFolder dir;
  testing::ManualQueue queue;
  FakeNativeKit kit;
  std::string page;
  std::shared_ptr<WebView> view;
  std::vector<std::string> events;
};

TEST_F(WebViewTest, LoadsOverStepsThenShowsAndAnswersScripts) {
  view->SetFullScreen();
  view->loadSteps = 4;
  view->showWhenFinished = true;
  view->Load("file://" + page);
  std::vector<float> progress;
  // Each Drain runs one of the four steps, so the values read before it are quarters from 0 to
  // 0.75; 1 is reached only as loading ends. The assertion on the count ends the test if the queue
  // runs dry, where the loop would otherwise spin forever.
  while (view->isLoading()) {
    progress.push_back(view->progress());
    ASSERT_GT(queue.Drain(), 0u);
  }
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(view->progress(), 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"started", "finished[]", "shown"}));

  std::vector<std::string> answers;
  auto log = [&](const std::string& e, const std::string& r) {
    answers.push_back(e.empty() ? "ok " + r : "error " + e);
  };
  view->EvaluateJavaScript("start()", log);  // scripts are off until enabled
  view->javaScriptEnabled = true;
  view->scriptResults["start()"] = {"", "42"};
  view->scriptResults["broken()"] = {"ReferenceError", ""};
  view->EvaluateJavaScript("start()", log);
  view->EvaluateJavaScript("broken()", log);
  // A script with no prepared result answers with an empty value and no error, hence the bare "ok
  // " at the end.
  view->EvaluateJavaScript("other()", log);
  EXPECT_TRUE(answers.empty());  // answers arrive through the queue
  queue.Drain();
  EXPECT_EQ(answers,
            (std::vector<std::string>{"error JavaScript is disabled", "ok 42", "error ReferenceError", "ok "}));

  // Hiding twice reports one event, since the second call finds the view already hidden.
  view->Hide();
  view->Hide();
  EXPECT_EQ(events.back(), "hidden");
  EXPECT_EQ(std::count(events.begin(), events.end(), "hidden"), 1);
}

TEST_F(WebViewTest, MissingAndForeignPagesFinishWithAnError) {
  for (const std::string& url : {"file://" + dir.file("none.html"), std::string("https://example.com/game.html")}) {
    SCOPED_TRACE(url);
    events.clear();
    view->Load(url);
    while (view->isLoading()) queue.Drain();
    // A failed load reports both a start and a finish, so a caller waiting for the finish is not
    // left hanging.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[1], "finished[]");
    EXPECT_FALSE(view->isShown());
  }
  // A new load replaces one in progress: only its own finish is reported.
  events.clear();
  // The first page does not exist and its finish would carry an error. The single empty finish
  // therefore belongs to the second load, and the extra Drain below gives leftovers of the first a
  // chance to show up.
  view->Load("file://" + dir.file("none.html"));
  view->Load("file://" + page);
  while (view->isLoading()) queue.Drain();
  queue.Drain();
  EXPECT_EQ(events, (std::vector<std::string>{"started", "started", "finished[]"}));
}

TEST_F(WebViewTest, RegisteredSchemesComeBackAsMessages) {
  // Not registered yet, so no message comes. Once it is, the scheme matches whatever its case, and
  // the message keeps the address as written.
  view->Navigate("vexa://tap?level=3");
  view->AddUrlScheme("vexa");
  view->Navigate("VEXA://tap");
  view->Navigate("https://example.com/next");
  view->RemoveUrlScheme("vexa");
  view->Navigate("vexa://tap");
  EXPECT_EQ(events, (std::vector<std::string>{"message VEXA://tap"}));
  // Every attempt is recorded, whether or not it became a message.
  EXPECT_EQ(view->navigations.size(), 4u);
}

TEST(NativeKit, GalleryPermissionPickAndLoad) {
  testing::TempFolder dir;
  engine::Texture2D picture(3, 2);
  picture.SetPixel32(0, 0, engine::Color32(255, 0, 0, 255));
  ASSERT_TRUE(engine::File::WriteAllBytes(dir.file("a.png"), picture.EncodeToPNG()));
  ASSERT_TRUE(engine::File::WriteAllText(dir.file("not.png"), "text"));

  FakeNativeKit kit;
  kit.pickedImagePath = dir.file("a.png");
  // Decides how the fake user answers the next permission request.
  kit.grantOnRequest = false;
  std::vector<std::string> picked;
  auto onPicked = [&](const std::string& p) { picked.push_back(p); };

  EXPECT_EQ(kit.CheckGalleryPermission(), GalleryPermission::ShouldAsk);
  // Without permission the callback still runs, with an empty path; this is the first entry of
  // picked.
  kit.PickImage("Select a PNG image", "image/png", onPicked);
  GalleryPermission answer = GalleryPermission::ShouldAsk;
  kit.RequestGalleryPermission([&](GalleryPermission p) { answer = p; });
  EXPECT_EQ(answer, GalleryPermission::Denied);
  kit.grantOnRequest = true;
  kit.RequestGalleryPermission();
  EXPECT_EQ(kit.CheckGalleryPermission(), GalleryPermission::Granted);
  kit.PickImage("Select a PNG image", "image/png", onPicked);
  EXPECT_EQ(picked, (std::vector<std::string>{"", dir.file("a.png")}));

  auto texture = kit.LoadImageAtPath(picked[1]);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_TRUE(texture->isReadable());
  engine::LogCapture log;
  // One file exists but holds no image, the other does not exist; both give null.
  EXPECT_EQ(kit.LoadImageAtPath(dir.file("not.png")), nullptr);
  EXPECT_EQ(kit.LoadImageAtPath(dir.file("gone.png")), nullptr);
}

}  // namespace
}  // namespace platform
