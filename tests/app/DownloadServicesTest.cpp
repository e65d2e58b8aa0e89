// The download services as the shipped game has them: made at start-up,
// kept across the song's scene load, and working during the play.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/HeadlessPlay.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/AssetBundleCenter.h"
#include "content/delivery/DownloadManager.h"
#include "content/delivery/GameAssetManager.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "online/gateway/ApplicationClient.h"
#include "tests/app/TouchPlay.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace app {
namespace {

// Both tests start a real headless play and use the game's own download objects from inside it, so
// the code under test runs on the play's frames. One queues a character and a song on the download
// queue and compares the order of their callbacks and toasts. The other fetches an archive from a
// local server through the gateway's downloader, then looks for it on disk, in the cache check and
// in the bundle registry. Nothing moves on unless the test keeps calling Step.
class DownloadServicesTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    // The hook is static and the lambda holds this fixture's address, so it must not stay
    // installed once the fixture is gone.
    game::SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
  }
  std::vector<std::string> toasts;
};

TEST_F(DownloadServicesTest, TheQueueServesCharactersAndSongsDuringAPlay) {
  HeadlessPlay play(RunOptions{});
  ASSERT_TRUE(StartTouchPlay(play));
  game::DownloadManager* queue = game::DownloadManager::Instance.get();
  ASSERT_NE(queue, nullptr) << "made at start-up and kept across the song's load";
  ASSERT_NE(game::GameAssetManager::Find(), nullptr);

  auto hero = std::make_shared<game::CharacterResource>();
  hero->id = "hero";  // a shipped character
  std::vector<std::string> outcomes;
  queue->DownloadCharacter(
      hero, [&](auto) { outcomes.push_back("hero ok"); }, [&](auto) { outcomes.push_back("hero failed"); }, nullptr);
  auto song = std::make_shared<game::Song>();
  song->id = "far-away";
  song->isIncludeInBuild = false;
  queue->DownloadSong(
      song, [&](auto) { outcomes.push_back("song ok"); }, [&](auto) { outcomes.push_back("song failed"); }, nullptr);
  // Ends as soon as both callbacks have come; 30 frames is the limit, so a stuck download fails
  // the comparison below instead of hanging.
  for (int i = 0; i < 30 && outcomes.size() < 2; ++i) play.Step();
  // Song delivery is not part of this build yet: the song's download fails.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"hero ok", "song failed"}));
  EXPECT_EQ(toasts, (std::vector<std::string>{"Downloaded successfully", "Download failed"}));
}

TEST_F(DownloadServicesTest, TheGatewayDownloadsABundleIntoTheCacheAndTheRegistryOpensIt) {
  download_test::DownloadTestServer server;
  engine::AssetArchiveWriter writer;
  writer.AddText("assets/welcome.txt", "pal");
  server.Serve("stage/pack", writer.ToBytes());
  HeadlessPlay play(RunOptions{});
  ASSERT_TRUE(StartTouchPlay(play));

  game::IFileDownloaderClient& files = game::ApplicationClient::Instance()->FileDownloaderClient();
  const std::string url = server.Url("/files/stage/pack");
  auto got = download_test::Collect(game::ApplicationClient::Instance(), files.DownloadBundle(url, true, 12));
  // The transfer takes real time while frames can run much faster, hence the 1 ms sleep: 5000
  // rounds give the server at least five seconds.
  for (int i = 0; i < 5000 && !got->done; ++i) {
    play.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(got->done);
  const auto* success = game::As<game::DownloaderSuccess>(got->last());
  ASSERT_NE(success, nullptr);
  ASSERT_NE(success->Bundle, nullptr);
  // The file's place follows the URL's path: /files/stage/pack on the server is files/stage/pack
  // under the data folder.
  EXPECT_TRUE(engine::File::Exists(dataDir() + "/files/stage/pack"));
  EXPECT_TRUE(files.IsCached(url, true, 12));
  EXPECT_EQ(game::AssetBundleCenter::Instance()->bundleInfos().size(), 1u);
  // The entry carries the name of the scene that was active when the bundle came, here still the
  // play's.
  EXPECT_EQ(game::AssetBundleCenter::Instance()->bundleInfos()[0].ActivatedScene(),
            engine::SceneManager::GetActiveScene().name);
}

}  // namespace
}  // namespace app
