// A song outside the build played in process as the executable plays it:
// the catalogue from a content host (a real HTTP server on 127.0.0.1), the
// song's archive fetched by the level load, checked and played from; a bad
// archive ends the load on the download failure popup with nothing cached.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "app/HeadlessPlay.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/delivery/SongArchiveCheck.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Str.h"
#include "tests/content/net/DownloadTestServer.h"
#include "ui/dialogs/CommonPopup.h"

namespace app {
namespace {

using download_test::DownloadTestServer;

class DownloadedSongPlayTest : public engine::EngineTest {
 protected:
  static std::string Shipped(const std::string& relative) {
    return engine::File::ReadAllText(engine::Application::streamingAssetsPath() + "/" + relative).value_or("");
  }
  static std::vector<uint8_t> ShippedBytes(const std::string& relative) {
    return engine::File::ReadAllBytes(engine::Application::streamingAssetsPath() + "/" + relative)
        .value_or(engine::Bytes{});
  }

  // The shipped demo song's stage, charts and music, packed as the song "drift"
  // (without its charts: a stage that checks but does not load).
  static std::vector<uint8_t> DriftArchive(bool charts = true) {
    engine::AssetArchiveWriter w;
    w.name = "drift";
    w.AddText("maps/drift.json", engine::Str::Replace(Shipped("maps/neon-stride.json"), "neon-stride", "drift"));
    for (const char* suffix : {"-easy", "", "-hard", "-hell", "-events"})
      if (charts)
        w.AddText(std::string("Level/drift") + suffix + ".json",
                  Shipped(std::string("Level/neon-stride") + suffix + ".json"));
    w.Add("MusicData/drift.mp3", "audio", ShippedBytes("MusicData/neon-stride.mp3"));
    w.Add("stages/drift/background.png", "texture", ShippedBytes("stages/neon-stride/background.png"));
    return w.ToBytes();
  }

  // The catalogue on the host: the demo song and "drift", which downloads, with its digest.
  static std::vector<uint8_t> Catalogue(const std::string& sha256) {
    engine::AssetArchiveWriter w;
    w.AddText("SongData.asset",
              R"({"listSong": [{"id": "neon-stride", "songName": "Neon Stride", "weekId": "week-demo"},)"
              R"( {"id": "drift", "songName": "Drift", "weekId": "week-demo", "isIncludeInBuild": false,)"
              R"( "endTime": 12, "songUrlCollection": {"songUrls": [{"difficultMode": 1,)"
              R"( "assetUrl": "/files/drift", "sha256": ")" +
                  sha256 +
                  R"("}]}}],)"
                  R"( "weeksRelationships": [{"weekId": "week-demo"}]})");
    return w.ToBytes();
  }

  RunOptions Options() const {
    RunOptions options;
    options.song = "drift";
    options.contentHost = server.Url("/files");
    return options;
  }

  // Frames until `done`: the download and its check run on worker threads in
  // real time while the frames run on the virtual clock, so a loaded machine
  // needs more frames; bounded by the wall clock instead of a frame count.
  static void StepUntil(HeadlessPlay& play, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done() && std::chrono::steady_clock::now() < deadline) play.Step();
  }

  DownloadTestServer server;
};

TEST_F(DownloadedSongPlayTest, TheSongFromTheHostPlaysFromItsArchive) {
  const std::vector<uint8_t> archive = DriftArchive();
  server.Serve("SongData/catalogue", Catalogue(game::SongArchiveCheck::Sha256Of(archive)));
  server.Serve("drift", archive);
  HeadlessPlay play(Options());
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  // The stage, its clip and charts are the archive's.
  bool checked = false;
  StepUntil(play, [&] { return play.firstPlayingFrame().has_value(); });
  ASSERT_TRUE(play.firstPlayingFrame());
  if (auto* gc = game::RunningPlay::Controller()) {
    auto opened = game::AssetDeliveryDownload::Instance().CurrentArchive();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(gc->StageMap());
    EXPECT_EQ(gc->StageMap()->musicInst.get(), opened->LoadAsset("musicdata/drift.mp3").get());
    checked = true;
  }
  EXPECT_TRUE(checked);
  ASSERT_TRUE(play.RunToResult());
  EXPECT_EQ(play.Report().result, "WIN");
  EXPECT_TRUE(engine::File::Exists(dataDir() + "/bundles/drift"));
  EXPECT_EQ(server.Hits("/files/drift"), 1);
}

TEST_F(DownloadedSongPlayTest, ADeliveredSongThatDoesNotLoadIsAFailedDownload) {
  const std::vector<uint8_t> archive = DriftArchive(false);
  server.Serve("SongData/catalogue", Catalogue(game::SongArchiveCheck::Sha256Of(archive)));
  server.Serve("drift", archive);
  HeadlessPlay play(Options());
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  engine::LogCapture log;
  EXPECT_FALSE(play.RunToResult());
  EXPECT_NE(play.failure().find("the play of 'drift' cannot start: the song 'drift' could not be delivered: its "
                                "delivered content does not load"),
            std::string::npos)
      << play.failure();
  game::CommonPopup* popup = game::CommonPopup::ins();
  ASSERT_TRUE(popup && popup->isShown()) << "the download failure popup";
  EXPECT_NE(popup->messageText->text.find("\nThe downloaded song is damaged</color>"), std::string::npos)
      << "the cause in the player's words: " << popup->messageText->text;
  EXPECT_FALSE(engine::File::Exists(dataDir() + "/bundles/drift")) << "the archive is gone, fetched again next time";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Song 'drift': its delivered content does not load"));
  EXPECT_FALSE(log.Contains("Download file completed"));
}

TEST_F(DownloadedSongPlayTest, AMismatchingArchiveEndsTheLoadOnTheFailurePopup) {
  server.Serve("SongData/catalogue", Catalogue(std::string(64, 'f')));
  server.Serve("drift", DriftArchive());
  HeadlessPlay play(Options());
  std::string error;
  ASSERT_TRUE(play.Start(error)) << error;
  game::CommonPopup* popup = nullptr;
  StepUntil(play, [&] {
    popup = game::CommonPopup::ins();
    return popup && popup->isShown();
  });
  ASSERT_TRUE(popup && popup->isShown());
  EXPECT_NE(popup->messageText->text.find("\nsId: drift"), std::string::npos);
  EXPECT_NE(popup->messageText->text.find("\nThe downloaded song is damaged</color>"), std::string::npos)
      << "the cause is told, in the player's words";
  EXPECT_EQ(popup->messageText->text.find("SHA-256"), std::string::npos) << "the check's own words are the log's";
  // The digest found is the log's: a 64-digit word runs off the popup's sides.
  EXPECT_EQ(popup->messageText->text.find(game::SongArchiveCheck::Sha256Of(DriftArchive())), std::string::npos)
      << popup->messageText->text;
  EXPECT_FALSE(play.firstPlayingFrame());
  ASSERT_NE(game::RunningPlay::Controller(), nullptr);
  EXPECT_FALSE(game::RunningPlay::Controller()->LevelLoaded());
  EXPECT_FALSE(engine::File::Exists(dataDir() + "/bundles/drift")) << "the bad archive is gone";
  EXPECT_EQ(server.Hits("/files/drift"), 1);
}

}  // namespace
}  // namespace app
