/*
 * Runs the video component inside engine frames and checks its events, clock and state for clips
 * and for addresses. NewPlayer() wires the events into a log, the test picks a source and starts
 * it, and RunFrame() or RunFrames() does the work. Results of Prepare(), Play() and a seek are
 * reported by a later frame, not inside the call, so the tests check both before and after a
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoSources.h"

namespace engine {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  struct Log {
    std::vector<std::string> lines;
  };
  // Play on awake is off so that the test decides when the video starts. The listeners keep a
  // reference to the log, so it has to outlive the last event the player can send.
  VideoPlayer* NewPlayer(Log& log) {
    auto* vp = Create("Screen")->AddComponent<VideoPlayer>();
    vp->playOnAwake = false;
    vp->prepareCompleted.Add([&log](VideoPlayer*) { log.lines.push_back("prepared"); });
    vp->started.Add([&log](VideoPlayer*) { log.lines.push_back("started"); });
    vp->loopPointReached.Add([&log](VideoPlayer*) { log.lines.push_back("end"); });
    vp->errorReceived.Add([&log](VideoPlayer*, const std::string& m) { log.lines.push_back("error " + m); });
    return vp;
  }
};

TEST_F(VideoPlayerTest, ClipPreparesPlaysAndEnds) {
  VideoClip clip("intro", 1.0, 30.0);
  Log log;
  VideoPlayer* vp = NewPlayer(log);
  vp->clip = &clip;
  vp->Prepare();
  EXPECT_FALSE(vp->isPrepared());
  RunFrame();
  EXPECT_TRUE(vp->isPrepared());
  EXPECT_EQ(vp->length(), 1.0);
  EXPECT_FALSE(vp->isPlaying());

  std::vector<int64_t> frames;
  // The frame events are sent with this flag set, so it goes on before Play() to catch frame 0 as
  // well.
  vp->sendFrameReadyEvents = true;
  vp->frameReady.Add([&](VideoPlayer*, int64_t f) { frames.push_back(f); });
  vp->Play();
  SetTimeScale(0);  // videos run on the unscaled clock
  RunFrames(30);
  EXPECT_NEAR(vp->time(), 0.5, 1e-9);
  // 30 engine frames make 0.5 s, which is 15 frames of a clip with 30 a second.
  EXPECT_EQ(vp->frame(), 15);
  ASSERT_EQ(frames.size(), 16u);  // video frames 0..15, each once
  EXPECT_EQ(frames.back(), 15);
  RunFrames(30);
  EXPECT_FALSE(vp->isPlaying());
  EXPECT_EQ(log.lines, (std::vector<std::string>{"prepared", "started", "end"}));
}

TEST_F(VideoPlayerTest, UrlsAreCheckedAndScripted) {
  VideoSources::SetAllowedFolders({"/data"});
  VideoUrlScript slow;
  slow.length = 8;
  slow.prepareFrames = 5;
  VideoSources::Script("https://cdn.test/v.mp4", slow);
  VideoUrlScript broken;
  broken.error = "HTTP 404";
  VideoSources::Script("https://cdn.test/missing.mp4", broken);

  struct Case {
    const char* url;
    int frames;
    const char* expect;  // first event
  };
  // The number is the frame in which the first event arrives. Refused addresses also wait for
  // frame 1, so Play() itself reports nothing even for them.
  for (Case c :
       {Case{"https://cdn.test/v.mp4", 5, "prepared"}, Case{"https://cdn.test/missing.mp4", 1, "error HTTP 404"},
        Case{"ftp://cdn.test/v.mp4", 1, "error VideoPlayer: unsupported video address scheme 'ftp'"},
        Case{"file:///etc/passwd", 1,
             "error VideoPlayer: video file address outside the data folders: file:///etc/passwd"}}) {
    Log log;
    VideoPlayer* vp = NewPlayer(log);
    vp->source = VideoSource::Url;
    vp->url = c.url;
    vp->Play();
    RunFrames(c.frames - 1);
    EXPECT_TRUE(log.lines.empty()) << c.url;
    RunFrame();
    // Stops the test here if nothing was logged, as the next line reads the first entry.
    ASSERT_FALSE(log.lines.empty()) << c.url;
    EXPECT_EQ(log.lines[0], c.expect);
    EXPECT_EQ(vp->isPlaying(), std::string(c.expect) == "prepared") << c.url;
  }
}

TEST_F(VideoPlayerTest, SeekCompletesNextFrameAndStopUnprepares) {
  VideoClip clip("loop", 4.0);
  Log log;
  VideoPlayer* vp = NewPlayer(log);
  int seeks = 0;
  vp->seekCompleted.Add([&](VideoPlayer*) { ++seeks; });
  vp->clip = &clip;
  vp->isLooping = true;
  vp->Play();
  RunFrames(1 + 60 * 5);  // ready, then 5 s of a 4 s loop
  EXPECT_NEAR(vp->time(), 1.0, 1e-6);
  EXPECT_TRUE(vp->isPlaying());
  vp->set_time(vp->time() - 2);  // "back 2 s" stays at or above 0
  // 1.0 less 2 would be -1, so the time is clamped to 0. It reads back at once, while the event
  // waits for the next frame.
  EXPECT_EQ(vp->time(), 0.0);
  EXPECT_EQ(seeks, 0);
  RunFrame();
  EXPECT_EQ(seeks, 1);

  vp->Stop();
  EXPECT_FALSE(vp->isPrepared());
  EXPECT_EQ(vp->time(), 0.0);
  // Switched off first, so that switching it on again counts as an enable with the flag already
  // set.
  vp->gameObject()->SetActive(false);
  vp->playOnAwake = true;
  vp->gameObject()->SetActive(true);  // plays on enable
  // The stop dropped the prepared clip, so it has to be prepared again before it plays.
  RunFrames(2);
  EXPECT_TRUE(vp->isPlaying());
}

}  // namespace
}  // namespace engine
