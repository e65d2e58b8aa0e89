// The executable's custom music (--music): the demo song's notes played to
// the player's own music, taken from the data folder or a real local server
// and analysed first, as the custom-music screen does; music that cannot be
// had stops the run before any frame of play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/HeadlessPlay.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/platform/rhythm/ClickTrack.h"
#include "ui/sceneflow/AlphaLoading.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ClickWav() {
  return engine::AudioFile::Encode(engine::AudioFileFormat::Wav16, rhythm_test::ClickTrack(12.0f, 0.25f, 0.5f), 1,
                                   44100);
}

class CustomMusicPlayTest : public engine::EngineTest {
 protected:
  RunOptions Options(const std::string& music) const {
    RunOptions options;
    options.music = music;
    return options;
  }
};

TEST_F(CustomMusicPlayTest, TheSongsNotesPlayToMusicFromTheDataFolderOrTheWeb) {
  download_test::DownloadTestServer server;
  server.Serve("clicks.wav", ClickWav());
  fs::create_directories(fs::path(dataDir()) / "music");
  const auto wav = ClickWav();
  std::ofstream(fs::path(dataDir()) / "music" / "clicks.wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  for (const std::string& music : {std::string("music/clicks.wav"), server.Url("/files/clicks.wav")}) {
    SCOPED_TRACE(music);
    RunOptions options = Options(music);
    options.verbose = true;
    HeadlessPlay play(options);
    std::vector<std::string> lines;
    play.onLog = [&](engine::LogLevel, const std::string& line) { lines.push_back(line); };
    std::string error;
    ASSERT_TRUE(play.Start(error)) << error;
    // The chart is the stored song's (the level load takes the entry up).
    EXPECT_EQ(game::SelectionStore::Get().GetInUseMap(), RunOptions::kDemoSong);
    for (int i = 0; i < 60 * 60 && !play.firstPlayingFrame(); ++i) play.Step();
    ASSERT_TRUE(play.firstPlayingFrame());
    EXPECT_EQ(game::AlphaLoading::instance.get(), nullptr) << "the loading overlay ends with the load";
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Onset count 24"), lines.end());
    ASSERT_NE(game::LevelController::ins->GetCurrentSong(), nullptr);
    EXPECT_EQ(game::LevelController::ins->GetCurrentSong()->id, RunOptions::kDemoSong);
    auto* clip = dynamic_cast<engine::AudioClip*>(game::LevelController::ins->customAudioClip.get());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 12.0f, 0.01f);
    // The play runs as long as the music, not the song's own.
    auto* gc = game::RunningPlay::Controller();
    ASSERT_NE(gc, nullptr);
    EXPECT_NEAR(gc->MusicLength(), 12.0f, 0.01f);
    ASSERT_TRUE(play.RunToResult());
    EXPECT_EQ(play.Report().result, "WIN");
    play.Stop();
  }
}

TEST_F(CustomMusicPlayTest, MusicThatCannotBeHadStopsTheRun) {
  download_test::DownloadTestServer server;
  for (const std::string& music :
       {std::string("music/none.wav"), server.Url("/status/404"), std::string("../../etc/hostname")}) {
    HeadlessPlay play(Options(music));
    std::string error;
    EXPECT_FALSE(play.Start(error)) << music;
    EXPECT_NE(error.find("music '" + music + "' could not be loaded"), std::string::npos) << error;
    EXPECT_FALSE(play.firstPlayingFrame());
    play.Stop();
  }
}

}  // namespace
}  // namespace app
