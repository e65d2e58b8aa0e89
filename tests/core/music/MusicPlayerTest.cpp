/*
 * Loads songs into the player from each of its sources (clips held by a map, a clip handed over
 * directly, and MP3 files under MusicData) and counts the completed and error events that follow.
 * Map and file loads report from a later frame, so tests run frames before they check the
 * counters, while a handed clip reports inside the call. The remaining tests cover who frees the
 * clips, how file addresses are formed, and how volume, speed and time reach the main and vocal
 * tracks.
 */
#include "core/music/MusicPlayer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/music/MusicTestAudio.h"

namespace game {
namespace {

// The listeners are added before any load and count instead of setting a flag, so a second report
// of the same load shows up as 2.
class MusicPlayerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = Create("Player")->AddComponent<MusicPlayer>();
    player->onLoadMusicCompleted.Add([this] { ++completed; });
    player->onLoadMusicError.Add([this] { ++errors; });
  }
  // Ends on either event, so a failed load does not wait out the limit. It does not clear the
  // counters: a test that loads again must zero them first, or this returns at once.
  bool WaitForLoad() {
    return testing::FramesUntil([this] { return completed > 0 || errors > 0; });
  }
  MusicPlayer* player = nullptr;
  int completed = 0;
  int errors = 0;
};

TEST_F(MusicPlayerTest, MapClipsReportOnceAFixedStepLater) {
  auto inst = testing::MakeClip("inst", 3);
  auto voice = testing::MakeClip("voice", 3);
  Song song;
  song.id = "s";
  song.hasVocal = false;
  MusicMapData map;
  map.musicInst = Ref<AudioClip>(inst.get());
  map.musicVoice = Ref<AudioClip>(voice.get());

  // The vocal source is set playing first, so that the check below proves the load stopped it.
  player->voiceSource->set_clip(voice.get());
  player->voiceSource->Play();
  player->LoadSongAudio(&song, &map);
  EXPECT_EQ(completed, 0) << "reported from a later step, so late subscribers hear it";
  EXPECT_FALSE(player->voiceSource->isPlaying()) << "a single-track song stops the vocal source";
  EXPECT_EQ(player->mainSource->clip(), inst.get());
  RunFrames(3);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(player->isLoadReported);

  // Two tracks from the map: both clips, still one report.
  completed = 0;
  song.hasVocal = true;
  player->LoadSongAudio(&song, &map);
  // More frames than the report needs, so that a second one, say one per track, would be counted.
  RunFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(player->voiceSource->clip(), voice.get());

  // The map lent these clips and may use them again, so Dispose leaves them loaded and even still
  // assigned.
  player->Dispose();
  EXPECT_EQ(player->mainSource->clip(), inst.get()) << "map clips are not the player's to free";
  EXPECT_TRUE(inst->isLoaded());
}

TEST_F(MusicPlayerTest, HandedClipIsOneTrackAndReportsAtOnce) {
  auto clip = testing::MakeClip("custom", 2);
  Song song;
  // Set to true on purpose: the load writes false into the caller's Song, because one clip holds
  // everything, and Play then leaves the vocal source silent.
  song.hasVocal = true;
  player->LoadSongAudio(&song, clip.get());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(song.hasVocal);
  player->Play();
  EXPECT_TRUE(player->mainSource->isPlaying());
  EXPECT_FALSE(player->voiceSource->isPlaying());
}

TEST_F(MusicPlayerTest, TwoTrackFilesReportOnceAfterBothAndDisposeFreesThem) {
  ASSERT_FALSE(testing::WriteMusicFile(dataDir(), "duet_Inst", 2.0).empty());
  ASSERT_FALSE(testing::WriteMusicFile(dataDir(), "duet_Voices", 2.0).empty());
  Song song;
  song.id = "ignored";
  // `fileId` wins over `id`: the files are duet_Inst and duet_Voices, and nothing named "ignored"
  // exists.
  song.fileId = "duet";
  song.hasVocal = true;
  // The cast picks the map overload; a bare nullptr would fit the clip overload as well.
  player->LoadSongAudio(&song, static_cast<const MusicMapData*>(nullptr));
  ASSERT_TRUE(WaitForLoad());
  RunFrames(10);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(errors, 0);
  ASSERT_NE(player->mainSource->clip(), nullptr);
  ASSERT_NE(player->voiceSource->clip(), nullptr);
  EXPECT_NEAR(player->GetLength(), 2.0f, 0.1f);
  EXPECT_TRUE(player->isClipFromFile);

  // This Ref does not keep the clip alive: it compares equal to null once the clip is destroyed,
  // which is how the test sees the freeing.
  Ref<AudioClip> mainClip(player->mainSource->clip());
  player->Dispose();
  EXPECT_EQ(player->mainSource->clip(), nullptr);
  EXPECT_EQ(player->voiceSource->clip(), nullptr);
  EXPECT_TRUE(mainClip == nullptr) << "file clips are destroyed at once";
}

TEST_F(MusicPlayerTest, FileAddresses) {
  testing::WriteMusicFile(dataDir(), "local_Inst", 0.5);
  engine::Application::set_dataPath("/opt/game");
  // A file present in the data folder gives a plain file address. The name "packed" has no such
  // file, so it falls back to the address inside the package at the data path.
  EXPECT_EQ(MusicPlayer::MusicFileAddress("local_Inst"), "file://" + dataDir() + "/MusicData/local_Inst.mp3");
  EXPECT_EQ(MusicPlayer::MusicFileAddress("packed"), "jar:file:///opt/game!/assets/MusicData/packed.mp3");
  // Names with a slash, the empty name and ".." give an empty result instead of an address outside
  // MusicData.
  for (const char* bad : {"../escape", "a/b", "", ".."}) EXPECT_FALSE(MusicPlayer::MusicFileAddress(bad)) << bad;
}

TEST_F(MusicPlayerTest, BadFilesAreReportedErrorsNeverReady) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
  };
  std::vector<Case> cases = {
      {"missing", [](const std::string&) {}},
      {"garbage", [](const std::string& p) { std::ofstream(p) << "not audio at all"; }},
      {"truncated",
       [](const std::string& p) {
         // The bytes must be read before the stream opens, since `trunc` empties the file. The
         // first 40 are written back, leaving a file that exists but cannot be decoded.
         auto bytes = engine::File::ReadAllBytes(p);
         std::ofstream out(p, std::ios::binary | std::ios::trunc);
         out.write(reinterpret_cast<const char*>(bytes->data()), 40);
       }},
      {"unsafe/../../id", [](const std::string&) {}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    completed = errors = 0;
    // Each round starts from a valid file; all but the truncated case then delete it, so nothing
    // from the round before can be loaded.
    std::string path = testing::WriteMusicFile(dataDir(), "victim", 1.0);
    if (std::string(c.name) != "truncated") std::filesystem::remove(path);
    if (std::string(c.name) == "garbage") path = dataDir() + "/MusicData/victim.mp3";
    c.make(path);
    Song song;
    song.hasVocal = false;
    // The unsafe name goes in as the song's id itself, so it must fail through the same error
    // event as a bad file.
    song.id = std::string(c.name) == "unsafe/../../id" ? c.name : "victim";
    player->LoadSongAudio(&song, static_cast<const MusicMapData*>(nullptr));
    ASSERT_TRUE(WaitForLoad());
    RunFrames(3);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(player->IsSongAudioReady());
    EXPECT_FALSE(player->loadError.empty());
    // A file that is not there is named as missing, not as a lost connection.
    if (std::string(c.name) == "missing") {
      EXPECT_EQ(player->loadError, "Music file missing: MusicData/victim.mp3");
    }
  }
}

TEST_F(MusicPlayerTest, SecondTrackFailureIsReported) {
  // Only the first track exists. Its successful load must not count as completed while the vocal
  // track is still owed.
  testing::WriteMusicFile(dataDir(), "half_Inst", 1.0);
  Song song;
  song.id = "half";
  song.hasVocal = true;
  player->LoadSongAudio(&song, static_cast<const MusicMapData*>(nullptr));
  ASSERT_TRUE(testing::FramesUntil([this] { return errors > 0; }));
  RunFrames(5);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(player->IsSongAudioReady());
}

TEST_F(MusicPlayerTest, TransportVolumesAndSpeedReachBothTracks) {
  auto inst = testing::MakeClip("inst", 10);
  auto voice = testing::MakeClip("voice", 10);
  Song song;
  song.hasVocal = true;
  MusicMapData map;
  map.musicInst = Ref<AudioClip>(inst.get());
  map.musicVoice = Ref<AudioClip>(voice.get());
  player->LoadSongAudio(&song, &map);
  RunFrames(2);

  // The stored game volume level, 5 of 10.
  engine::Settings::SetInt("volume_level", 5);
  player->SetVolume(true, 1);
  EXPECT_FLOAT_EQ(player->voiceSource->volume, 0.5f);
  player->SetVolume(true, 0);
  EXPECT_FLOAT_EQ(player->voiceSource->volume, 0.0f);
  player->SetVolume(false, 0.8f);
  EXPECT_FLOAT_EQ(player->mainSource->volume, 0.4f);

  player->ChangePlaybackSpeed(1.5f);
  EXPECT_FLOAT_EQ(player->mainSource->pitch(), 1.5f);
  EXPECT_FLOAT_EQ(player->voiceSource->pitch(), 1.5f);
  // Back to normal speed, so that the 60 frames below make 1.0 s and not 1.5.
  player->ChangePlaybackSpeed(1.0f);

  player->Play();
  RunFrames(60);
  float t = player->GetTime();
  EXPECT_NEAR(t, 1.0f, 0.02f);
  EXPECT_FLOAT_EQ(player->voiceSource->time(), t) << "the tracks run in lock-step";
  player->Pause();
  RunFrames(30);
  EXPECT_FLOAT_EQ(player->GetTime(), t);
  player->Play();
  RunFrames(30);
  EXPECT_NEAR(player->GetTime(), t + 0.5f, 0.02f) << "resuming goes on, it does not rewind";
  player->ChangeTime(4.0f);
  EXPECT_FLOAT_EQ(player->GetTime(), 4.0f);
  EXPECT_FLOAT_EQ(player->voiceSource->time(), 4.0f);

  // Without vocals only the main track moves, but the speed still reaches both.
  song.hasVocal = false;
  player->ChangeTime(1.0f);
  EXPECT_FLOAT_EQ(player->voiceSource->time(), 4.0f);
  player->ChangePlaybackSpeed(1.25f);
  EXPECT_FLOAT_EQ(player->voiceSource->pitch(), 1.25f);
}

TEST_F(MusicPlayerTest, VideoBackendDrivesTheMapVideoButKeepsTheAudioClock) {
  auto* vplayer = Create("Video")->AddComponent<MusicVideoPlayer>();
  auto* video = Create("MapVideo")->AddComponent<engine::VideoPlayer>();
  auto inst = testing::MakeClip("inst", 5);
  Song song;
  song.hasVocal = false;
  MusicMapData map;
  map.musicInst = Ref<AudioClip>(inst.get());
  map.videoPlayer = Ref<engine::VideoPlayer>(video);
  vplayer->LoadSongAudio(&song, &map);
  EXPECT_EQ(vplayer->videoPlayer.get(), video);
  // Loading clears this flag so that the video waits for Play instead of starting by itself.
  EXPECT_FALSE(video->playOnAwake);
  RunFrames(2);
  vplayer->Play();
  RunFrames(30);
  // The video was given nothing to play, so the 0.5 s after 30 frames can only come from the audio
  // track.
  EXPECT_NEAR(vplayer->GetTime(), 0.5f, 0.02f);
  vplayer->Pause();
  EXPECT_FALSE(vplayer->mainSource->isPlaying());
}

}  // namespace
}  // namespace game
