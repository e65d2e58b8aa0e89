/*
 * Tests ImageDownloader against a local HTTP server: the coroutine that fetches a picture with an
 * optional cached copy, the download call that stores files in the data folder, and the helpers
 * that read and write there directly. Pictures differ in width so that a result shows its source:
 * 8 for the cached copy, 4 for the served PNG and 6 for the JPEG. Fetch starts the coroutine on a
 * host component and runs frames until one of its callbacks has come. Server and files are local
 * to the test, so it needs no outside network.
 */
#include "content/delivery/ImageDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"

namespace game {
namespace {

using download_test::DownloadTestServer;
using download_test::RunFramesUntil;
using download_test::TestHost;
using engine::File;
using engine::Texture2D;

// Encoding the same size twice must give the same bytes, as the checks on stored files compare
// them directly.
std::vector<uint8_t> Png(int w, int h) { return Texture2D(w, h).EncodeToPNG(); }

class ImageDownloaderTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host = Create("Host")->AddComponent<TestHost>();
    server.Serve("avatar.png", Png(4, 2));
    server.Serve("avatar.jpg", Texture2D(6, 3).EncodeToJPG());
    server.Serve("junk.png", std::string("not a picture"));
    server.Serve("data.json", std::string(R"({"pal":1})"));
    // The name ends in .jpeg although PNG bytes are stored there, so reading the cache has to go
    // by content and not by extension.
    path = dataDir() + "/custom_avatars/a1.jpeg";
    std::filesystem::create_directories(dataDir() + "/custom_avatars");
  }
  // Failures are counted instead of flagged, so that a callback made twice is noticed.
  struct Outcome {
    std::shared_ptr<Texture2D> texture;
    int failures = 0;
    bool done() const { return texture || failures > 0; }
  };
  std::shared_ptr<Outcome> Fetch(const std::string& route, const std::string& local, bool allowCache) {
    // Shared with both callbacks, so they still have somewhere to write if the coroutine outlasts
    // this function.
    auto out = std::make_shared<Outcome>();
    host->StartCoroutine(ImageDownloader::DownloadImageCor(
        server.Url(route), local, [out](std::shared_ptr<Texture2D> t) { out->texture = t; }, [out] { ++out->failures; },
        allowCache));
    EXPECT_TRUE(RunFramesUntil([&] { return out->done(); }));
    // The extra frames give a wrong second callback time to arrive before the outcome is judged.
    RunFrames(3);
    return out;
  }

  DownloadTestServer server;
  TestHost* host = nullptr;
  std::string path;
};

TEST_F(ImageDownloaderTest, TheCachedPictureIsUsedOnlyWhenAllowed) {
  File::WriteAllBytes(path, Png(8, 8));
  auto cached = Fetch("/files/avatar.png", path, true);
  ASSERT_NE(cached->texture, nullptr);
  EXPECT_EQ(cached->texture->width(), 8);
  // The right width alone would not show that the network was left out; the hit count does.
  EXPECT_EQ(server.Hits("/files/avatar.png"), 0);

  auto fresh = Fetch("/files/avatar.png", path, false);
  ASSERT_NE(fresh->texture, nullptr);
  EXPECT_EQ(fresh->texture->width(), 4);
  EXPECT_EQ(File::ReadAllBytes(path), Png(4, 2)) << "stored as received";

  auto loose = Fetch("/files/avatar.jpg", "", true);
  ASSERT_NE(loose->texture, nullptr);
  EXPECT_EQ(loose->texture->width(), 6);

  // Caching is allowed here, yet the damaged file must not end in a failure: it is replaced with
  // the served picture.
  File::WriteAllText(path, "damaged");
  auto repaired = Fetch("/files/avatar.png", path, true);
  ASSERT_NE(repaired->texture, nullptr) << "a cached copy that does not decode is fetched again";
  EXPECT_EQ(File::ReadAllBytes(path), Png(4, 2));
}

TEST_F(ImageDownloaderTest, FailuresCallBackOnceAndLeaveTheCachedFile) {
  File::WriteAllBytes(path, Png(8, 8));
  // An error status, a body that is no picture and an empty body. In each case the old 8 by 8 file
  // must survive, so a reply has to prove good before it replaces the cached copy.
  for (const char* route : {"/status/404", "/files/junk.png", "/empty"}) {
    auto failed = Fetch(route, path, false);
    EXPECT_EQ(failed->failures, 1) << route;
    EXPECT_EQ(failed->texture, nullptr) << route;
    EXPECT_EQ(File::ReadAllBytes(path), Png(8, 8)) << route;
  }
  // The route serves a good picture, so the failure comes from the path, which leads out of the
  // data folder.
  const std::string outside = dataDir() + "/../rb-avatar.png";
  EXPECT_EQ(Fetch("/files/avatar.png", outside, false)->failures, 1);
  EXPECT_FALSE(File::Exists(outside));
}

TEST_F(ImageDownloaderTest, APictureThatCannotBeKeptIsShownAndTheFailedWriteSaid) {
  // The cache folder is a file: nothing can be written under it.
  ASSERT_TRUE(File::WriteAllText(dataDir() + "/blocked", "a file"));
  const std::string unwritable = dataDir() + "/blocked/a1.jpeg";
  engine::LogCapture log;
  auto shown = Fetch("/files/avatar.png", unwritable, false);
  // The picture has already been received, so the caller gets it through the success callback; the
  // lost cache copy shows only in the log.
  ASSERT_NE(shown->texture, nullptr);
  EXPECT_EQ(shown->failures, 0);
  EXPECT_FALSE(File::Exists(unwritable));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not kept at " + unwritable + ": the cache write failed"));
}

TEST_F(ImageDownloaderTest, DownloadStoresPicturesAsPngAndDataAsReceived) {
  std::vector<bool> stored;
  // Captures local variables by reference, so the test has to wait for all these downloads before
  // it returns.
  auto note = [&](bool ok) { stored.push_back(ok); };
  ImageDownloader::download(server.Url("/files/avatar.jpg"), "banner7", "image", note);
  ASSERT_TRUE(RunFramesUntil([&] { return stored.size() == 1; }));
  Texture2D back(1, 1);
  ASSERT_TRUE(back.LoadImage(*File::ReadAllBytes(dataDir() + "/banner7")));
  // A JPEG was served, so finding the PNG letter here shows that the picture was encoded anew
  // before it was stored.
  EXPECT_EQ(File::ReadAllBytes(dataDir() + "/banner7")->at(1), 'P') << "PNG signature";
  EXPECT_EQ(back.width(), 6);

  // The leading slash makes no difference: the file is read back below as "songs.json".
  ImageDownloader::download(server.Url("/files/data.json"), "/songs.json", "json", note);
  ImageDownloader::download(server.Url("/files/junk.png"), "banner8", "image", note);
  ImageDownloader::download(server.Url("/status/404"), "banner9", "image", note);
  // A refused name gives no request object but still calls back with false. That makes five
  // results in all: the first picture and the JSON file succeed, while the junk picture, the 404
  // and this one fail.
  EXPECT_EQ(ImageDownloader::download(server.Url("/files/data.json"), "../escape.json", "json", note), nullptr);
  ASSERT_TRUE(RunFramesUntil([&] { return stored.size() == 5; }));
  EXPECT_EQ(std::count(stored.begin(), stored.end(), true), 2) << "failures are told, not dropped";
  EXPECT_EQ(ImageDownloader::loadText("songs.json"), R"({"pal":1})");
  EXPECT_FALSE(File::Exists(dataDir() + "/banner8"));
  EXPECT_FALSE(File::Exists(dataDir() + "/../escape.json"));

  engine::LogCapture log;
  // The name is already taken, so the JSON must not be written over it. If it were, the decoding
  // below would fail.
  auto request = ImageDownloader::download(server.Url("/files/data.json"), "banner7", "json");
  ASSERT_TRUE(RunFramesUntil([&] { return log.Contains("File exists :: " + dataDir() + "/banner7"); }));
  EXPECT_EQ(back.LoadImage(*File::ReadAllBytes(dataDir() + "/banner7")), true) << "kept as it was";
}

TEST_F(ImageDownloaderTest, LocalReadsAndWritesReportWhatTheyCouldNotDo) {
  EXPECT_EQ(ImageDownloader::loadText("missing.json"), "");
  // A missing file, an empty one and one that does not decode all give a null sprite, so a caller
  // needs only one check.
  EXPECT_EQ(ImageDownloader::loadSprite("missing.png"), nullptr);
  File::WriteAllText(dataDir() + "/empty.png", "");
  EXPECT_EQ(ImageDownloader::loadSprite("empty.png"), nullptr);
  File::WriteAllText(dataDir() + "/junk.png", "junk");
  EXPECT_EQ(ImageDownloader::loadSprite("junk.png"), nullptr);
  File::WriteAllBytes(dataDir() + "/banner.png", Png(200, 100));
  auto sprite = ImageDownloader::loadSprite("banner.png");
  ASSERT_NE(sprite, nullptr);
  // 200 pixels at 100 per unit.
  EXPECT_FLOAT_EQ(sprite->bounds().size().x, 2);
  EXPECT_TRUE(ImageDownloader::isFileExist("/banner.png"));

  auto* view = Create("View")->AddComponent<engine::RawImage>();
  // The load reports failure and leaves the view without a texture, instead of showing a broken
  // one.
  EXPECT_FALSE(ImageDownloader::loadImage(view, "/junk.png"));
  EXPECT_EQ(view->texture, nullptr);
  EXPECT_TRUE(ImageDownloader::loadImage(view, "/banner.png"));
  ASSERT_NE(view->texture, nullptr);

  EXPECT_TRUE(ImageDownloader::writeText("/1.json", "{}"));
  EXPECT_EQ(ImageDownloader::loadText("1.json"), "{}");
  // Folders are not created on the way; a write into a missing one simply reports false.
  EXPECT_FALSE(ImageDownloader::writeText("no/such/folder/1.json", "{}"));
  EXPECT_FALSE(ImageDownloader::writeText("../1.json", "{}"));
  // This path climbs out and comes straight back to the 1.json written above. The file exists, so
  // the answer false comes from the ".." in the name.
  EXPECT_FALSE(ImageDownloader::isFileExist("../" + std::filesystem::path(dataDir()).filename().string() + "/1.json"));
}

}  // namespace
}  // namespace game
