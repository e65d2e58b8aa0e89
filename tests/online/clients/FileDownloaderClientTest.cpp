/*
 * Tests the client that downloads asset bundles and keeps them on disk, using a local HTTP server
 * and real files. A URL gives the cache path, while the fetch time is stored apart under a key
 * made from the same URL, so tests can set up either one without the other. A routine needs engine
 * frames to advance, so the fixture starts it, runs frames until it ends and hands back the items
 * it yielded. The note inside a bundle tells which copy was opened, and the server's hit count
 * tells whether the network was used.
 */
#include "online/clients/FileDownloaderClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "content/delivery/AssetBundleCenter.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/resources/TextAsset.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/DateTime.h"
#include "online/gateway/ApplicationClient.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"

namespace game {
namespace {

using download_test::Collect;
using download_test::Collected;
using download_test::DownloadTestServer;
using download_test::RunFramesUntil;
using engine::File;

// The archive holds a single text entry whose content differs from test to test, so NoteOf can
// tell a cached copy from a downloaded one.
std::vector<uint8_t> Pack(const std::string& text) {
  engine::AssetArchiveWriter writer;
  writer.name = "stagepack";
  writer.AddText("assets/note.txt", text);
  return writer.ToBytes();
}

// A null bundle and a missing note both give "(none)", so a failed load shows up as a readable
// mismatch instead of a null dereference.
std::string NoteOf(const std::shared_ptr<engine::AssetArchive>& bundle) {
  auto asset = bundle ? bundle->LoadAsset<engine::TextAsset>("assets/note.txt") : nullptr;
  return asset ? asset->text : "(none)";
}

class FileDownloaderClientTest : public engine::EngineTest {
 protected:
  IFileDownloaderClient& client() { return ApplicationClient::Instance()->FileDownloaderClient(); }
  // If the frames run out first, the expectation fails but the unfinished collection is still
  // returned, so callers check what it holds before using it.
  std::shared_ptr<Collected> Run(HttpRoutine routine) {
    auto out = Collect(ApplicationClient::Instance(), std::move(routine));
    EXPECT_TRUE(RunFramesUntil([&] { return out->done; }));
    return out;
  }
  ICachedAssetDataStorage& times() { return ApplicationStorageRegistry::Instance().CacheDates(); }
  // Puts a file where the client would look for it, without a download. With timed false no fetch
  // time is recorded, which the client treats as expired.
  void Cache(const std::string& url, const std::vector<uint8_t>& bytes, bool timed) {
    const std::string path = client().GetLocalPath(url);
    // The local path repeats the folders of the URL, so /files/pack needs a "files" folder before
    // the write.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    File::WriteAllBytes(path, bytes);
    if (timed) times().SetCachedTime(engine::DateTime::UtcNow(), url);
  }

  // GoogleTest builds a new fixture for each test, so hit counts and served files do not carry
  // over between tests.
  DownloadTestServer server;
};

TEST_F(FileDownloaderClientTest, LocalPathsStayInsideTheCache) {
  const std::string d = dataDir();
  struct Case {
    std::string url, expected;  // expected "" = refused
  };
  // Host, query and fragment are dropped, so the first two URLs share one file. Dots are resolved
  // before the check: a/../b stays inside as /b, while a/%2e%2e/%2E%2E/etc goes down one folder
  // and up two, and is refused. An encoded slash is refused outright. "httpish" is no scheme, so
  // that entry is read as a relative path that also climbs out.
  const std::vector<Case> cases{
      {"https://cdn.example/Notes/5.4/pack?v=3#x", d + "/Notes/5.4/pack"},
      {"http://other.host/Notes/5.4/pack", d + "/Notes/5.4/pack"},
      {"custom_avatars/a1.jpeg", d + "/custom_avatars/a1.jpeg"},
      {"/bundles/song", d + "/bundles/song"},
      {"https://cdn.example/a/../b", d + "/b"},
      {"https://cdn.example/a/%2e%2e/%2E%2E/etc", ""},
      {"https://cdn.example/a%2Fb", ""},
      {"https://cdn.example/", ""},
      {"httpish/../../x", ""},
      {"../secrets", ""},
      {"ftp://cdn.example/x", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(client().GetLocalPath(c.url), c.expected) << c.url;
}

// The same file is asked about under changing conditions: with no recorded time, with a fresh one,
// with caching declined by the second argument, and with a time past the limit.
TEST_F(FileDownloaderClientTest, CachedMeansTimedFreshAndPresent) {
  const std::string url = server.Url("/files/pack");
  Cache(url, Pack("a"), false);
  EXPECT_FALSE(client().IsCached(url, true, 12)) << "never timed";
  times().SetCachedTime(engine::DateTime::UtcNow(), url);
  EXPECT_TRUE(client().IsCached(url, true, 12));
  EXPECT_FALSE(client().IsCached(url, false, 12));
  // Thirteen hours is past the limit of 12, so the answer turns false although the file is still
  // on disk.
  times().SetCachedTime(engine::DateTime::UtcNow().AddHours(-13), url);
  EXPECT_FALSE(client().IsCached(url, true, 12));
}

TEST_F(FileDownloaderClientTest, DownloadTimesLiveInTheSettingsFileAcrossARestart) {
  const std::string file = dataDir() + "/settings.db";
  // With a settings file open, the recorded time can be read back after a close and reopen.
  ASSERT_TRUE(engine::Settings::Open(file));
  const std::string url = server.Url("/files/pack");
  server.Serve("pack", Pack("timed"));
  auto got = Run(client().DownloadBundle(url, true, 12));
  ASSERT_NE(As<DownloaderSuccess>(got->last()), nullptr);
  const std::string stored = engine::Settings::GetString(CachedAssetDataStorage::KeyFor(url));
  // regex_match must cover the whole string, so a stored time with seconds or a zone would fail.
  // Times are therefore kept to the minute, which is fine enough for limits given in hours.
  EXPECT_TRUE(std::regex_match(stored, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d)"))) << stored;
  engine::Settings::Close();

  ASSERT_TRUE(engine::Settings::Open(file));  // as the next run finds it
  EXPECT_TRUE(client().IsCached(url, true, 12));
  // One stored time of 13 hours ago is expired for a limit of 12 and fresh for 14: the limit
  // belongs to the call and is not saved with the time.
  times().SetCachedTime(engine::DateTime::UtcNow().AddHours(-13), url);
  EXPECT_FALSE(client().IsCached(url, true, 12));
  EXPECT_TRUE(client().IsCached(url, true, 14));
  engine::Settings::Close();
}

TEST_F(FileDownloaderClientTest, DeletingStaysInTheCache) {
  const std::string url = server.Url("/files/pack");
  // An empty URL counts as success with nothing to delete, unlike a valid URL that has no file,
  // which gives false.
  EXPECT_TRUE(client().DeleteCached(""));
  EXPECT_FALSE(client().DeleteCached(url)) << "nothing there";
  Cache(url, Pack("a"), true);
  EXPECT_TRUE(client().DeleteCached(url));
  EXPECT_FALSE(File::Exists(client().GetLocalPath(url)));
  // Since the time outlives the file, a fresh time alone does not prove that a bundle can be
  // opened.
  EXPECT_FALSE(times().IsExpired(url, 12)) << "the time stays";

  // The file sits directly above the data directory, exactly where a single "../" would lead if it
  // were followed.
  const std::string outside = (std::filesystem::path(dataDir()).parent_path() / "rb-keep-me.txt").string();
  File::WriteAllText(outside, "keep");
  EXPECT_FALSE(client().DeleteCached("../rb-keep-me.txt"));
  EXPECT_FALSE(client().DeleteCached("https://cdn.example/%2e%2e/rb-keep-me.txt"));
  EXPECT_TRUE(File::Exists(outside));
  // This file lies outside the data directory, so the test removes it itself.
  File::Delete(outside);
}

TEST_F(FileDownloaderClientTest, AFreshCachedBundleOpensWithoutARequest) {
  const std::string url = server.Url("/files/pack");
  Cache(url, Pack("cached"), true);
  auto got = Run(client().DownloadBundle(url, true, 12));
  // A cache hit yields the success and nothing before it, so there are no progress items to skip.
  ASSERT_EQ(got->items.size(), 1u);
  const auto* success = As<DownloaderSuccess>(got->items[0]);
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(NoteOf(success->Bundle), "cached");
  EXPECT_EQ(server.Hits("/files/pack"), 0);
  // Pointers are compared here, not contents: loading the same path again must give the very same
  // archive object, which a bundle opened privately by the client would not.
  EXPECT_EQ(success->Bundle, AssetBundleCenter::Instance()->LoadLocalAssetBundle(client().GetLocalPath(url), false))
      << "opened through the registry";
}

// A good download first fills the cache and records its time. After that, three kinds of bad
// answer are fetched over a cached copy, which must keep its bytes.
TEST_F(FileDownloaderClientTest, ADownloadedBundleReplacesTheCacheOnlyWhenItOpens) {
  const std::string url = server.Url("/files/pack");
  const std::string path = client().GetLocalPath(url);
  server.Serve("pack", Pack("fresh"));
  auto got = Run(client().DownloadBundle(url, true, 12));
  const auto* success = As<DownloaderSuccess>(got->last());
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(NoteOf(success->Bundle), "fresh");
  EXPECT_FALSE(times().IsExpired(url, 12));
  success->Bundle->Unload(true);

  const auto good = File::ReadAllBytes(path);
  struct Case {
    std::string what, route, error;
  };
  // The text starts with the zip signature but no archive follows, so the failure comes from
  // opening the file and not from a missing signature.
  server.Serve("corrupt", std::string("PK\x03\x04 not really a zip"));
  const std::vector<Case> cases{
      {"corrupt zip", "/files/corrupt", "Downloaded file is not an asset bundle!"},
      {"empty", "/empty", "Empty downloaded file!"},
      {"404", "/status/404", "Protocol error, checking url again!!!"},
  };
  for (const Case& c : cases) {
    // Each failure is fetched under the cached file's own address.
    const std::string failing = server.Url(c.route);
    // Left untimed on purpose: a fresh time would let the cached copy answer, and the failing
    // route would never be requested.
    Cache(failing, *good, false);
    auto failed = Run(client().DownloadBundle(failing, true, 12));
    const auto* error = As<HttpError>(failed->last());
    ASSERT_NE(error, nullptr) << c.what;
    EXPECT_EQ(error->Message, c.error) << c.what;
    EXPECT_EQ(File::ReadAllBytes(client().GetLocalPath(failing)), good) << c.what << ": the cached bundle is kept";
  }
}

// With false as the second argument the bundle is still opened and returned, but no file may
// remain at its cache path.
TEST_F(FileDownloaderClientTest, WithoutCachingTheDownloadIsOpenedAndNothingIsKept) {
  const std::string url = server.Url("/files/pack");
  server.Serve("pack", Pack("passing"));
  auto got = Run(client().DownloadBundle(url, false, 12));
  const auto* success = As<DownloaderSuccess>(got->last());
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(NoteOf(success->Bundle), "passing");
  EXPECT_FALSE(File::Exists(client().GetLocalPath(url)));
}

// The second argument means something else here than in DownloadBundle: true accepts a cached file
// of whatever age, false applies the limit in hours.
TEST_F(FileDownloaderClientTest, LoadCachedBundleNeverUsesTheNetwork) {
  const std::string url = server.Url("/files/pack");
  auto missing = Run(client().LoadCachedBundle(url, true, 12));
  ASSERT_NE(As<HttpError>(missing->last()), nullptr);
  // A missing cache file is reported with the same message as an empty download, so callers cannot
  // tell the two apart by text.
  EXPECT_EQ(As<HttpError>(missing->last())->Message, "Empty downloaded file!");

  Cache(url, Pack("old"), false);
  auto expired = Run(client().LoadCachedBundle(url, false, 12));
  EXPECT_NE(As<HttpError>(expired->last()), nullptr) << "never timed counts as expired";
  auto anyAge = Run(client().LoadCachedBundle(url, true, 12));
  ASSERT_NE(As<DownloaderSuccess>(anyAge->last()), nullptr);
  EXPECT_EQ(NoteOf(As<DownloaderSuccess>(anyAge->last())->Bundle), "old");
  EXPECT_EQ(server.Hits("/files/pack"), 0);
}

TEST_F(FileDownloaderClientTest, CopyFromStreamingAssetsCopiesOnceAndKeepsAnExistingFile) {
  const std::string assets = dataDir() + "/installed";
  std::filesystem::create_directories(assets);
  engine::Application::set_streamingAssetsPath(assets);
  File::WriteAllText(assets + "/game.html", "<p>pal</p>");
  // The html5 folder is not created by the test, so the copy has to make it.
  const std::string target = dataDir() + "/html5/game.html";
  // This routine is judged by the file it leaves, so it is started directly and awaited through
  // its handle instead of having its items collected.
  auto copy = [&] {
    auto routine = client().CopyFromStreamingAssets("file://" + assets + "/game.html", target);
    auto* host = ApplicationClient::Instance();
    auto running = host->StartCoroutine(std::move(routine));
    EXPECT_TRUE(RunFramesUntil([&] { return !running.IsRunning(); }));
  };
  copy();
  EXPECT_EQ(File::ReadAllText(target), "<p>pal</p>");
  // Changing the source makes a second copy visible: if the target were overwritten, it would read
  // "changed".
  File::WriteAllText(assets + "/game.html", "<p>changed</p>");
  copy();
  EXPECT_EQ(File::ReadAllText(target), "<p>pal</p>") << "an existing copy stays, stale or not";
}

}  // namespace
}  // namespace game
