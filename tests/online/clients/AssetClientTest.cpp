/*
 * Runs the asset client's downloads against a local test server and checks what reaches the
 * caller, the cached file, the stored cache times and the analytics events. Most tests hand a
 * download routine to Run, which turns frames until it is done and returns the items it yielded,
 * the last one being the outcome. The popup tests collect the routine without waiting, so that
 * they can answer the dialog while the transfer is still going. Cache times are looked up by URL,
 * while the content is looked up by path, so the two are checked separately.
 */
#include "online/clients/AssetClient.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/config/GameConfig.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/files/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "ui/dialogs/CommonPopup.h"

namespace game {
namespace {

using download_test::Collect;
using download_test::Collected;
using download_test::DownloadTestServer;
using download_test::RunFramesUntil;
using engine::File;

// A missing file becomes a text of its own, so one string comparison tells it from an empty file
// or wrong content.
std::string Text(const std::optional<engine::Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(no file)");
}

class AssetClientTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameConfig::TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER = 100000;  // no popup unless a test asks for it
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // The raw pointer has to be taken before the move hands the fake over to PlatformServices.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    server.Serve("song.bin", "fresh song");
    server.Serve("backup.bin", "backup song");
    // The bundles folder is not made here, so a first download also shows that the client creates
    // missing folders.
    path = dataDir() + "/bundles/song";
  }

  IAssetClient& client() { return ApplicationClient::Instance()->AssetClient(); }
  // A routine that does not finish is reported by EXPECT, which does not stop the test, so callers
  // check the type of the last item before they use it.
  std::shared_ptr<Collected> Run(HttpRoutine routine) {
    auto out = Collect(ApplicationClient::Instance(), std::move(routine));
    EXPECT_TRUE(RunFramesUntil([&] { return out->done; }));
    return out;
  }
  std::string CachedText() const { return Text(File::ReadAllBytes(path)); }
  void PutOldFile() {
    // The folder must exist before the write. Writing the file directly also leaves it without a
    // cache time.
    std::filesystem::create_directories(dataDir() + "/bundles");
    File::WriteAllText(path, "old song");
  }
  ICachedAssetDataStorage& times() { return ApplicationStorageRegistry::Instance().CacheDates(); }

  DownloadTestServer server;
  platform::FakeAnalyticsService* analytics = nullptr;
  std::string path;
};

TEST_F(AssetClientTest, EveryFailureEndsInOneErrorAndLeavesTheCachedFileAsItWas) {
  // The limits are shared by all requests, so the short timeout set next has to be undone when
  // this test ends.
  const engine::SlotRestore keep(HttpRequestClient::limits());
  // The stall case ends only through this timeout; one second keeps the table quick.
  HttpRequestClient::limits().getTimeoutSeconds = 1;
  struct Case {
    std::string what, main, backup;
    bool oldFile;
    std::string outcome;  // error message; empty: the backup's file
  };
  // With a backup given, the message expected is that of the last attempt: an empty main file
  // followed by a 404 from the backup ends in the protocol error, not in "Empty downloaded file!".
  const std::vector<Case> cases{
      {"404", "/status/404", "", true, "Protocol error, checking url again!!!"},
      {"500, nothing cached", "/status/500", "", false, "Protocol error, checking url again!!!"},
      {"truncated", "/truncated/4096", "", true, "Connection error!!!"},
      {"empty", "/empty", "", true, "Empty downloaded file!"},
      {"empty, backup fails too", "/empty", "/status/404", true, "Protocol error, checking url again!!!"},
      {"stall", "/stall", "", true, "Connection error!!!"},
      {"404, then the backup", "/status/404", "/files/backup.bin", true, ""},
      {"500, then the backup", "/status/500", "/files/backup.bin", false, ""},
      {"empty, then the backup", "/empty", "/files/backup.bin", true, ""},
  };
  for (const Case& c : cases) {
    // An earlier case may have left the backup's content here, which would spoil the cases that
    // expect no file.
    std::filesystem::remove(path);
    if (c.oldFile) PutOldFile();
    analytics->Clear();
    const std::string backup = c.backup.empty() ? "" : server.Url(c.backup);
    // A copy never timed counts as expired: refetched, but kept until replaced.
    auto got = Run(client().Download(server.Url(c.main), path, 12, true, backup, true));
    // Counts over all items, not just the last, so a main failure reported before the backup's
    // success would make 2 and fail.
    EXPECT_EQ(got->Count<HttpError>() + got->Count<HttpClientResponse>(), 1) << c.what;
    if (c.outcome.empty()) {
      const auto* response = As<HttpClientResponse>(got->last());
      ASSERT_NE(response, nullptr) << c.what;
      EXPECT_EQ(response->Text(), "backup song") << c.what;
      EXPECT_FALSE(response->IsFromCache);
      EXPECT_EQ(CachedText(), "backup song") << c.what;
      // The time is kept under the backup's URL, the address the content really came from.
      EXPECT_FALSE(times().IsExpired(backup, 12)) << c.what;
      // The events were cleared at the start of the round, so the front one belongs to this case.
      EXPECT_EQ(analytics->DesignEventIds().front(), "Download:SongData:FromBackup:song") << c.what;
    } else {
      const auto* error = As<HttpError>(got->last());
      ASSERT_NE(error, nullptr) << c.what;
      EXPECT_EQ(error->Message, c.outcome) << c.what;
      // A failed refresh must neither delete the old copy nor leave an empty or partial file where
      // there was none.
      EXPECT_EQ(CachedText(), c.oldFile ? "old song" : "(no file)") << c.what;
    }
  }
  // The client gave up on the stalled request, but the server still holds it until it is released.
  server.ReleaseStall();
}

TEST_F(AssetClientTest, ADownloadIsWrittenTimedAndReportedThenServedFromTheDevice) {
  const std::string url = server.Url("/files/song.bin");
  auto first = Run(client().Download(url, path, 12, false, "", false));
  ASSERT_NE(As<HttpClientResponse>(first->last()), nullptr);
  EXPECT_EQ(As<HttpClientResponse>(first->last())->Text(), "fresh song") << "a download always carries its content";
  EXPECT_EQ(CachedText(), "fresh song");
  EXPECT_FALSE(times().IsExpired(url, 12));
  ASSERT_EQ(analytics->DesignEventIds().size(), 1u);
  EXPECT_EQ(analytics->DesignEventIds()[0].rfind("DownloadSongTime:127001:", 0), 0u) << analytics->DesignEventIds()[0];

  // On a cache hit the flag only decides whether the content is loaded: with false the response
  // still says the file is there, but its text is empty.
  for (bool isLoadData : {false, true}) {
    auto again = Run(client().Download(url, path, 12, isLoadData, "", false));
    ASSERT_EQ(again->items.size(), 2u) << "progress 1, then the file";
    ASSERT_NE(As<HttpProgress>(again->items[0]), nullptr);
    EXPECT_EQ(As<HttpProgress>(again->items[0])->Progress, 1.0f);
    const auto* local = As<HttpClientResponse>(again->items[1]);
    ASSERT_NE(local, nullptr);
    EXPECT_TRUE(local->IsFromCache);
    EXPECT_EQ(local->Text(), isLoadData ? "fresh song" : "");
  }
  // One hit after three calls proves that the two later ones sent no request.
  EXPECT_EQ(server.Hits("/files/song.bin"), 1);
}

TEST_F(AssetClientTest, WithoutCacheHoursEveryCallDownloadsAndNothingIsKept) {
  const std::string url = server.Url("/files/song.bin");
  // The second round would be served from the device if the first had left a file or a time
  // behind.
  for (int i = 0; i < 2; ++i) {
    auto got = Run(client().Download(url, path, 0, true, "", false));
    ASSERT_NE(As<HttpClientResponse>(got->last()), nullptr);
  }
  EXPECT_EQ(server.Hits("/files/song.bin"), 2);
  EXPECT_FALSE(File::Exists(path));
  // Asked with 12 hours, not 0, so that the answer depends on whether a time was stored.
  EXPECT_TRUE(times().IsExpired(url, 12));
}

TEST_F(AssetClientTest, AFileThatCannotBeWrittenIsAnErrorAndGetsNoTime) {
  std::filesystem::create_directories(path);  // a folder where the file should go
  const std::string url = server.Url("/files/song.bin");
  auto got = Run(client().Download(url, path, 12, true, "", false));
  ASSERT_NE(As<HttpError>(got->last()), nullptr);
  EXPECT_EQ(As<HttpError>(got->last())->Message, "Cannot write the downloaded file!");
  // A time stored here would mark content as fresh that is not on the device.
  EXPECT_TRUE(times().IsExpired(url, 12));
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(AssetClientTest, APathOutsideTheDataFolderIsRefusedUntouched) {
  const std::string outside = (std::filesystem::temp_directory_path() / "rb-outside-cache.bin").string();
  std::filesystem::remove(outside);
  // The second target starts with the data folder's own path and leaves it through "..", so
  // comparing the beginning of the raw text would not be enough to refuse it.
  for (const std::string& target : {outside, dataDir() + "/../escape.bin"}) {
    auto got = Run(client().Download(server.Url("/files/song.bin"), target, 12, true, "", true));
    ASSERT_NE(As<HttpError>(got->last()), nullptr) << target;
    EXPECT_FALSE(File::Exists(target)) << target;
  }
  // The refusal comes before any request is sent.
  EXPECT_EQ(server.Hits("/files/song.bin"), 0);
}

class AssetClientPopupTest : public AssetClientTest {
 protected:
  void SetUp() override {
    AssetClientTest::SetUp();
    RegisterCommonPopupTemplate();
    // Must follow the base SetUp, which sets the wait so long that no popup appears.
    GameConfig::TIME_WAIT_DOWNLOAD_TO_CHANGE_SERVER = 1;
  }
  void TearDown() override {
    // Lets the held transfer go even when a test stopped early on a failed ASSERT.
    server.ReleaseSlow();
    AssetClientTest::TearDown();
  }
  // Starts the download without waiting for its end. The 65536 bytes of 'm' cannot be mistaken for
  // the backup's content, so the cached text tells which server won.
  std::shared_ptr<Collected> StartSlow() {
    server.Serve("big.bin", std::string(64 * 1024, 'm'));
    return Collect(ApplicationClient::Instance(), client().Download(server.Url("/slow/big.bin"), path, 12, true,
                                                                    server.Url("/files/backup.bin"), false));
  }
  static CommonPopup* Popup() { return CommonPopup::ins(); }
  // The popup may not exist yet while the frames are turning, so the pointer is tested first.
  static bool Shown() { return Popup() && Popup()->isShown(); }
};

TEST_F(AssetClientPopupTest, ASlowServerOffersTheBackupOnceAndYesSwitchesToIt) {
  auto got = StartSlow();
  ASSERT_TRUE(RunFramesUntil(Shown));
  EXPECT_EQ(Popup()->messageText->text, "The server is too slow, do you want to change to another server?");
  EXPECT_EQ(Popup()->buttonTexts[0]->text, "Yes");
  EXPECT_EQ(Popup()->buttonTexts[1]->text, "No");
  EXPECT_FALSE(Popup()->bg->activeSelf()) << "the background is hidden while asked";
  // Needs one value strictly between 0 and 1; the plain start and end values would not show
  // progress during the transfer.
  bool halfway = false;
  for (const auto& item : got->items)
    if (const auto* p = As<HttpProgress>(item)) halfway |= p->Progress > 0.0f && p->Progress < 1.0f;
  EXPECT_TRUE(halfway) << "progress is reported while the data comes";

  Popup()->OnClickButton1();
  EXPECT_FALSE(Shown());
  // The slow transfer has not been released at this point, so the routine can finish only through
  // the backup.
  ASSERT_TRUE(RunFramesUntil([&] { return got->done; }));
  ASSERT_NE(As<HttpClientResponse>(got->last()), nullptr);
  EXPECT_EQ(As<HttpClientResponse>(got->last())->Text(), "backup song");
  EXPECT_EQ(CachedText(), "backup song");
  EXPECT_EQ(got->Count<HttpClientResponse>(), 1) << "the main transfer's answer is dropped";
}

TEST_F(AssetClientPopupTest, NoKeepsTheMainDownloadAndIsNotAskedAgain) {
  auto got = StartSlow();
  ASSERT_TRUE(RunFramesUntil(Shown));
  Popup()->OnClickButton2();
  EXPECT_FALSE(Shown());
  RunFrames(120);  // two more seconds of slow progress
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(got->done);
  // Only now may the main transfer complete. The full content and zero backup hits then show that
  // the answer "No" held to the end.
  server.ReleaseSlow();
  ASSERT_TRUE(RunFramesUntil([&] { return got->done; }));
  EXPECT_EQ(CachedText(), std::string(64 * 1024, 'm'));
  EXPECT_EQ(server.Hits("/files/backup.bin"), 0);
}

TEST_F(AssetClientTest, TheCallbackFormReportsOnceAndFallsBackToTheBackup) {
  struct Outcome {
    std::vector<bool> successes;
    int failures = 0;
    std::string cause;
  };
  auto run = [&](const std::string& url, bool allowToCache, const std::string& backup) {
    // Both callbacks share ownership of the outcome, so an answer that arrives after run has
    // returned still has a place to write to.
    auto out = std::make_shared<Outcome>();
    client().Download(
        url, path, [out](bool cached) { out->successes.push_back(cached); },
        [out](const std::string& cause) {
          ++out->failures;
          out->cause = cause;
        },
        nullptr, allowToCache, backup);
    return out;
  };
  auto finished = [](const std::shared_ptr<Outcome>& o) { return !o->successes.empty() || o->failures > 0; };

  PutOldFile();
  // This form answers from an existing file even though no time was stored for it, unlike the
  // routine form, where such a copy counts as expired. The true passed to the callback means the
  // file was cached.
  auto cached = run(server.Url("/files/song.bin"), true, "");
  EXPECT_EQ(cached->successes, std::vector<bool>{true}) << "answered before the call returns";

  auto refreshed = run(server.Url("/files/song.bin"), false, "");
  ASSERT_TRUE(RunFramesUntil([&] { return finished(refreshed); }));
  EXPECT_EQ(refreshed->successes, std::vector<bool>{false});
  EXPECT_EQ(CachedText(), "fresh song");

  // The main server's 404 adds no entry to the successes; the single false comes from the backup's
  // fresh file.
  auto fallback = run(server.Url("/status/404"), false, server.Url("/files/backup.bin"));
  ASSERT_TRUE(RunFramesUntil([&] { return finished(fallback); }));
  EXPECT_EQ(fallback->successes, std::vector<bool>{false});
  EXPECT_EQ(CachedText(), "backup song");

  auto failed = run(server.Url("/empty"), false, "");
  ASSERT_TRUE(RunFramesUntil([&] { return finished(failed); }));
  // A few more frames give a wrongly repeated report the chance to arrive before the count is
  // checked.
  RunFrames(5);
  EXPECT_EQ(failed->failures, 1);
  EXPECT_EQ(failed->cause, "Empty downloaded file!");
  EXPECT_TRUE(failed->successes.empty());
  EXPECT_EQ(CachedText(), "backup song");

  // The web layer's own words reach the caller.
  auto missing = run(server.Url("/status/404"), false, "");
  // The callback's cause starts with the status line itself, where the routine form gives its
  // fixed protocol error message.
  ASSERT_TRUE(RunFramesUntil([&] { return finished(missing); }));
  EXPECT_EQ(missing->cause.rfind("HTTP/1.1 404", 0), 0u) << missing->cause;
}

}  // namespace
}  // namespace game
