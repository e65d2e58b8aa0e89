/*
 * Loads pictures from a local test server into an ImageLoader and checks three results together:
 * what is displayed, which file is cached and which download time is recorded. The server's
 * request count tells a cached picture from a fetched one. Downloads and file writes finish in
 * real time on other threads, so the tests run frames with short sleeps until things settle.
 */
#include "ui/toolkit/ImageLoader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/files/File.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/engine/web/TestHttpServer.h"

namespace game {
namespace {

// Runs a frame before each check, so done is never asked before the loader has had one frame. It
// gives up with false after 10000 rounds, at least ten seconds of sleeping, instead of hanging.
bool RunFramesUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 10000; ++i) {
    EngineLoop::RunFrame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

class ImageLoaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The encoded bytes are kept, so a cached file can be compared with exactly what the server
    // sent.
    picture = Texture2D(6, 4).EncodeToPNG();
    server.Serve("banner.png", picture, "image/png");
    // Served like the picture but not decodable as one, for the failure test.
    server.Serve("note.txt", {'h', 'e', 'r', 'o'}, "text/plain");
    GameObject* go = GameObject::CreateUI("Banner");
    loader = go->AddComponent<ImageLoader>();
    loader->rawImage = go->AddComponent<RawImage>();
    loader->image = GameObject::CreateUI("Icon", go->transform())->AddComponent<Image>();
  }
  std::string CachePath() const { return dataDir() + "/banners/banner.png"; }
  ICachedAssetDataStorage& dates() { return ApplicationStorageRegistry::Instance().CacheDates(); }
  // Runs until the loader's routines have ended (the file write included).
  void Settle() {
    // A load ends either with the object hidden or with a texture set. A texture left from an
    // earlier load would end this wait at once, so callers clear it before loading again. It also
    // needs rawImage to be set.
    RunFramesUntil([&] { return !loader->gameObject()->activeSelf() || loader->rawImage->texture != nullptr; });
    // The copy is written on the file worker.
    for (int i = 0; i < 150; ++i) {
      RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  testing_web::TestHttpServer server;
  std::vector<uint8_t> picture;
  ImageLoader* loader = nullptr;
};

TEST_F(ImageLoaderTest, DownloadShowsCachesThenRecordsAndAFreshCopyIsServedWithoutTheNetwork) {
  const std::string url = server.Url("/files/banner.png");
  loader->LoadFromUrl(url, CachePath(), 0);  // no cache read, yet written
  Settle();
  ASSERT_TRUE(loader->rawImage->texture);
  EXPECT_EQ(loader->rawImage->texture->width(), 6);
  ASSERT_TRUE(loader->image->sprite);
  EXPECT_EQ(loader->image->sprite->rect().height, 4);
  EXPECT_EQ(File::ReadAllBytes(CachePath()).value_or(Bytes{}), picture);
  EXPECT_FALSE(dates().IsExpired(url));
  EXPECT_EQ(server.fileRequests(), 1);

  // Fresh copy: shown from the file, nothing sent.
  loader->rawImage->texture = nullptr;
  loader->LoadFromUrl(url, CachePath(), 24);
  Settle();
  EXPECT_TRUE(loader->rawImage->texture);
  EXPECT_EQ(server.fileRequests(), 1);

  // Expired copy: fetched, rewritten, then the time recorded again.
  dates().SetCachedTime(DateTime::UtcNow().AddDays(-30), url);
  // Junk in the old copy, so finding the picture's bytes there afterwards proves the file was
  // rewritten.
  File::WriteAllBytes(CachePath(), Bytes{1, 2, 3});
  loader->rawImage->texture = nullptr;
  loader->LoadFromUrl(url, CachePath(), 24);
  Settle();
  EXPECT_EQ(server.fileRequests(), 2);
  EXPECT_EQ(File::ReadAllBytes(CachePath()).value_or(Bytes{}), picture);
  EXPECT_FALSE(dates().IsExpired(url));
}

TEST_F(ImageLoaderTest, FailuresHideAndWriteNothing) {
  const std::string paths[] = {"/missing", "/fail", "/files/note.txt", "/files/none.png"};
  for (const auto& p : paths) {
    const std::string url = server.Url(p);
    // The failure before has hidden the object, so it is shown again to let each case prove its
    // own hiding.
    loader->gameObject()->SetActive(true);
    loader->rawImage->texture = nullptr;
    loader->LoadFromUrl(url, CachePath(), 24);
    Settle();
    EXPECT_FALSE(loader->gameObject()->activeSelf()) << p;
    EXPECT_FALSE(File::Exists(CachePath())) << p;
    // A failed load must record no time, or the address would pass for freshly cached.
    EXPECT_TRUE(dates().IsExpired(url)) << p;
  }
  // Refused before any request: empty, other schemes, a cache path that leaves the data folder.
  for (const char* url : {"", "file:///etc/hostname", "ftp://127.0.0.1/x.png"}) {
    loader->gameObject()->SetActive(true);
    loader->LoadFromUrl(url, CachePath(), 24);
    // Checked without running a frame: these addresses are refused inside the call itself.
    EXPECT_FALSE(loader->gameObject()->activeSelf()) << url;
  }
  // Taken as a base, since the failed loads above may have been counted too.
  const int before = server.fileRequests();
  loader->gameObject()->SetActive(true);
  loader->LoadFromUrl(server.Url("/files/banner.png"), "../../outside.png", 0);
  Settle();
  EXPECT_TRUE(loader->gameObject()->activeSelf());
  // With this cache path the download still goes ahead: one more request is counted and the object
  // stays visible. Just the file is left out.
  EXPECT_EQ(server.fileRequests(), before + 1);
  // Two folders above the data folder is where the relative path would have landed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataDir()).parent_path().parent_path() / "outside.png"));
}

TEST_F(ImageLoaderTest, WithoutCacheNeverTouchesFilesAndAnUnreadableTimeCountsAsExpired) {
  const std::string url = server.Url("/files/banner.png");
  loader->LoadFromUrlWithoutCache(url);
  Settle();
  EXPECT_TRUE(loader->rawImage->texture);
  EXPECT_TRUE(dates().IsExpired(url));

  File::WriteAllBytes(CachePath(), picture);
  // The file beside it is a valid picture, so a second request can only come from the unreadable
  // time.
  Settings::SetString(CachedAssetDataStorage::KeyFor(url), "not a time");
  loader->rawImage->texture = nullptr;
  loader->LoadFromUrl(url, CachePath(), 24);
  Settle();
  EXPECT_EQ(server.fileRequests(), 2);

  // Neither display set: a load only shows the object.
  loader->rawImage = nullptr;
  loader->image = nullptr;
  loader->SetBackgroundColor(Color(1, 0, 0, 1));
  loader->gameObject()->SetActive(false);
  loader->gameObject()->SetActive(true);
  loader->LoadFromUrlWithoutCache(url);
  // Settle() reads rawImage, which is null here, so the wait is for the third request instead. The
  // frames after it give the answer time to arrive and be handled with no display set.
  RunFramesUntil([&] { return server.fileRequests() == 3; });
  for (int i = 0; i < 150; ++i) {
    RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(loader->gameObject()->activeSelf());
}

}  // namespace
}  // namespace game
