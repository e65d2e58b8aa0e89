/*
 * These tests drive a song player whose clock is a streamed video, and check loading, seeking,
 * playing, volume and failure. The fixture puts the stream and the player on one object, scripts
 * how an address answers, and counts load completions. A test scripts the address first, then
 * loads or preloads, then runs frames until flags such as isStreamReadyToStart and
 * isVideoPlayerSeekComplete change. Those flags are separate: a stream can be ready while its seek
 * to the start is still pending.
 */
#include "core/music/SongStreamVideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/core/music/MusicTestAudio.h"

namespace game {
namespace {

class SongStreamVideoPlayerTest : public engine::EngineTest {
 protected:
  // Script registers its answers through a static call rather than on an object, so they are reset
  // before this test makes its components.
  void SetUp() override {
    EngineTest::SetUp();
    platform::StreamedVideoPlayer::ResetForTests();
    videoObject = Create("MapVideo");
    stream = videoObject->AddComponent<platform::StreamedVideoPlayer>();
    video = stream->videoPlayer();
    yt = videoObject->AddComponent<SongStreamVideoPlayer>();
    yt->onLoadMusicCompleted.Add([this] { ++completed; });
    map.videoPlayer = Ref<engine::VideoPlayer>(video);
    song.hasVocal = false;
  }
  // Call this before LoadSongAudio or Preload, since it also sets the address they load. An empty
  // error scripts a stream that becomes ready after readyDelay seconds.
  void Script(const std::string& address, double length, double readyDelay, std::string error = "") {
    stream->videoAddress = address;
    platform::StreamedVideoPlayer::Script(address, {length, readyDelay, error});
  }
  engine::GameObject* videoObject = nullptr;
  platform::StreamedVideoPlayer* stream = nullptr;
  engine::VideoPlayer* video = nullptr;
  SongStreamVideoPlayer* yt = nullptr;
  MusicMapData map;
  Song song;
  int completed = 0;
};

TEST_F(SongStreamVideoPlayerTest, VideoClockAndLength) {
  Script("abc", 200, 0.1);
  yt->LoadSongAudio(&song, &map);
  ASSERT_TRUE(RunUntil([this] { return completed > 0; }, 60));
  EXPECT_TRUE(yt->isStreamReadyToStart);
  EXPECT_EQ(completed, 1);

  // The video lasts 200 s. An end of 0 means the video's own end, so 200 - 30 = 170; an end of 120
  // gives 120 - 30 = 90; an end of 250 lies past the video and is cut to 200.
  struct Case {
    int start, end;
    float length;
  } cases[] = {{30, 0, 170}, {30, 120, 90}, {0, 250, 200}};
  for (auto c : cases) {
    yt->startTime = c.start;
    yt->endTime = c.end;
    EXPECT_FLOAT_EQ(yt->GetLength(), c.length) << c.start << " " << c.end;
  }
  yt->startTime = 30;
  yt->endTime = 0;
  // Song time is video time minus startTime. The start was moved to 30 after loading without a
  // seek, so the clock reads negative.
  EXPECT_FLOAT_EQ(yt->GetTime(), static_cast<float>(video->time()) - 30.0f);
  EXPECT_LT(yt->GetTime(), 0.0f) << "before the seek to the start lands";

  yt->ChangeTime(12.5f);
  EXPECT_FALSE(yt->isVideoPlayerSeekComplete);
  // 12.5 s of song plus the 30 s start. The video reports the target time at once, while the
  // completion flag waits for later frames.
  EXPECT_DOUBLE_EQ(video->time(), 42.5);
  RunUntil([this] { return yt->isVideoPlayerSeekComplete; }, 10);
  EXPECT_TRUE(yt->isVideoPlayerSeekComplete);

  // A second ready notification changes nothing in the play use.
  yt->isVideoPlayerSeekComplete = true;
  // The first notification seeks to the start; doing so again would clear the flag set above and
  // throw a running song back.
  yt->OnVideoReadyToStart();
  EXPECT_TRUE(yt->isVideoPlayerSeekComplete);
  EXPECT_EQ(completed, 1);
}

TEST_F(SongStreamVideoPlayerTest, PlayWaitsForThePendingSeek) {
  Script("abc", 60, 0.1);
  yt->LoadSongAudio(&song, &map);
  ASSERT_TRUE(RunUntil([this] { return completed > 0; }, 60));
  ASSERT_FALSE(yt->isVideoPlayerSeekComplete) << "the ready notification seeks to the start";
  yt->Play();
  EXPECT_TRUE(yt->isPlayed);
  EXPECT_FALSE(video->isPlaying());
  // Play only records the wish while the seek is pending; the video starts once the seek lands.
  ASSERT_TRUE(RunUntil([this] { return video->isPlaying(); }, 30));
  EXPECT_TRUE(yt->isVideoPlayerSeekComplete);
  RunFrames(60);
  EXPECT_NEAR(yt->GetTime(), 1.0f, 0.05f);
  yt->Pause();
  EXPECT_FALSE(video->isPlaying());
}

TEST_F(SongStreamVideoPlayerTest, GivesUpWaitingAndStartsWithoutTheVideo) {
  Script("slow", 60, 100);
  auto* notice = Create("Notice");
  notice->SetActive(false);
  yt->gLoadingError = Ref<engine::GameObject>(notice);
  yt->LoadSongAudio(&song, &map);
  // The video would need 100 s, so the two checks pin the waiting limit between 4.9 and 5.1 s.
  // Both flags are then set to let the song begin, and the notice is shown although no load error
  // is recorded.
  RunSeconds(4.9);
  EXPECT_EQ(completed, 0);
  RunSeconds(0.2);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(yt->isStreamReadyToStart);
  EXPECT_TRUE(yt->isVideoPlayerSeekComplete);
  EXPECT_FALSE(yt->isStreamLoadError);
  EXPECT_TRUE(notice->activeSelf());
}

TEST_F(SongStreamVideoPlayerTest, PictureOnlyVideoNeedsTheAudioToo) {
  Script("pic", 60, 0.05);
  // This local pointer must outlive the loading and playing below, because the map gets only a Ref
  // made from the raw pointer.
  auto inst = testing::MakeClip("inst", 8);
  map.isStreamVideoOnly = true;
  map.musicInst = Ref<AudioClip>(inst.get());
  yt->LoadSongAudio(&song, &map);
  EXPECT_TRUE(yt->isVideoOnly);
  RunFrames(2);  // the audio is in, the video not yet
  EXPECT_EQ(completed, 0);
  ASSERT_TRUE(RunUntil([this] { return completed > 0; }, 60));
  EXPECT_FLOAT_EQ(yt->GetLength(), 8.0f) << "the audio is the clock";
  // A level of 5 halves the requested volume of 1, and 10 is full scale. The setting is global, so
  // it is put back afterwards.
  engine::Settings::SetInt("volume_level", 5);
  yt->SetVolume(false, 1);
  EXPECT_FLOAT_EQ(yt->mainSource->volume, 0.5f);
  engine::Settings::SetInt("volume_level", 10);

  // In video mode the same calls leave the audio alone.
  yt->isVideoOnly = false;
  float before = yt->mainSource->volume;
  yt->SetVolume(false, 0.1f);
  EXPECT_FLOAT_EQ(yt->mainSource->volume, before);
}

TEST_F(SongStreamVideoPlayerTest, StandAlonePreloadAndItsErrors) {
  Script("clip", 12, 0.1);
  yt->Preload();
  ASSERT_TRUE(RunUntil([this] { return yt->isStreamReadyToStart && yt->isVideoPlayerSeekComplete; }, 60));
  EXPECT_FALSE(yt->isStreamLoadError);
  EXPECT_FLOAT_EQ(yt->GetLength(), 12.0f);

  auto* other = Create("Broken");
  auto* s2 = other->AddComponent<platform::StreamedVideoPlayer>();
  auto* y2 = other->AddComponent<SongStreamVideoPlayer>();
  s2->videoAddress = "broken";
  platform::StreamedVideoPlayer::Script("broken", {0, 0.1, "gone"});
  y2->Preload();
  // A failed stream still raises the ready and seek flags, so code waiting for them does not hang;
  // isStreamLoadError tells the cases apart.
  ASSERT_TRUE(RunUntil([y2] { return y2->isStreamLoadError; }, 60));
  EXPECT_TRUE(y2->isStreamReadyToStart);
  EXPECT_TRUE(y2->isVideoPlayerSeekComplete);

  // Only plain ids and web addresses are streamed.
  auto* third = Create("Local");
  auto* s3 = third->AddComponent<platform::StreamedVideoPlayer>();
  auto* y3 = third->AddComponent<SongStreamVideoPlayer>();
  s3->videoAddress = "file:///etc/passwd";
  y3->Preload();
  // The address is refused inside Preload itself: the error is there before a frame has run, and
  // the player is never prepared.
  EXPECT_TRUE(y3->isStreamLoadError);
  EXPECT_FALSE(s3->videoPlayer()->isPrepared());
  // The scheme is compared without regard to case, as the HTTP row shows, and an id without a
  // scheme passes.
  for (const char* ok : {"dQw4w9WgXcQ", "https://v.example/x", "HTTP://v.example/y"})
    EXPECT_TRUE(SongStreamVideoPlayer::IsAllowedAddress(ok)) << ok;
  for (const char* bad : {"file:///x", "javascript:alert(1)", "jar:file:///a!/assets/b", "ftp://h/x"})
    EXPECT_FALSE(SongStreamVideoPlayer::IsAllowedAddress(bad)) << bad;
}

}  // namespace
}  // namespace game
