/*
 * Steps a video's playback by hand, one Tick at a time, and checks its clock, state and event
 * order; then checks which video addresses are accepted and what scripted data they give. The
 * player's clock moves by the time passed to Tick, so the number of ticks fixes the expected
 * times. Address rules and scripts are static and shared by the process, so those tests begin with
 * a reset.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/video/VideoPlayback.h"
#include "engine/video/VideoSources.h"

namespace engine {
namespace {

// Writes the callbacks down in the order they come. They capture this, so the recorder has to stay
// in place and alive while the player can still call them.
struct Recorder {
  std::vector<std::string> events;
  void Attach(VideoPlayback& p) {
    p.onPrepared = [this] { events.push_back("prepared"); };
    p.onStarted = [this] { events.push_back("started"); };
    p.onLoopPoint = [this] { events.push_back("loop"); };
    p.onSeekCompleted = [this] { events.push_back("seek"); };
    p.onError = [this](const std::string& m) { events.push_back("error:" + m); };
  }
};

constexpr double kFrame = 1.0 / 60;

// A non-empty error makes the preparation fail with that text once its frames have passed.
VideoSourceInfo Info(double length, int prepareFrames, std::string error = "") {
  VideoSourceInfo i;
  i.length = length;
  i.prepareFrames = prepareFrames;
  i.error = std::move(error);
  return i;
}

VideoUrlScript Script(double length, int prepareFrames, std::string error = "") {
  VideoUrlScript s;
  s.length = length;
  s.prepareFrames = prepareFrames;
  s.error = std::move(error);
  return s;
}

TEST(VideoPlayback, PreparesAfterScriptedFramesThenTimeRunsWithTheClock) {
  VideoPlayback p;
  Recorder r;
  r.Attach(p);
  p.Play(Info(2.0, 3));
  p.Tick(kFrame);
  p.Tick(kFrame);
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(p.length(), 0);
  p.Tick(kFrame);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_TRUE(p.isPlaying());
  EXPECT_EQ(p.length(), 2.0);
  EXPECT_EQ(r.events, (std::vector<std::string>{"prepared", "started"}));

  // The tick that finished the preparation did not move the clock, so these 60 ticks give 1.0 s
  // exactly. Frame 30 at that time means 30 video frames a second.
  for (int i = 0; i < 60; ++i) p.Tick(kFrame);
  EXPECT_NEAR(p.time(), 1.0, 1e-9);
  EXPECT_EQ(p.frame(), 30);

  p.Pause();
  p.Tick(kFrame);
  EXPECT_NEAR(p.time(), 1.0, 1e-9);
  p.playbackSpeed = 2;
  // An empty source resumes the paused video instead of loading a new one. 15 ticks at double
  // speed add 0.5 s to the 1.0 s already played.
  p.Play({});
  for (int i = 0; i < 15; ++i) p.Tick(kFrame);
  EXPECT_NEAR(p.time(), 1.5, 1e-9);

  p.Stop();
  EXPECT_FALSE(p.isPrepared());
  EXPECT_EQ(p.time(), 0);
}

TEST(VideoPlayback, SlowSourceWaitsForItsDelay) {
  VideoPlayback p;
  VideoSourceInfo info = Info(3, 1);
  info.prepareSeconds = 0.5;
  p.Prepare(info);
  // The one preparing frame is long over, but 29 ticks are just short of 0.5 s. Both the frames
  // and the seconds have to pass.
  for (int i = 0; i < 29; ++i) p.Tick(kFrame);
  EXPECT_FALSE(p.isPrepared());
  p.Tick(kFrame);
  EXPECT_TRUE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());  // Prepare alone does not start it
}

TEST(VideoPlayback, EndRaisesLoopPointAndStopsOrWraps) {
  for (bool looping : {false, true}) {
    VideoPlayback p;
    Recorder r;
    r.Attach(p);
    p.isLooping = looping;
    p.Play(Info(0.5, 1));
    for (int i = 0; i < 1 + 36; ++i) p.Tick(kFrame);  // ready, then 0.6 s
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "loop"), 1) << looping;
    EXPECT_EQ(p.isPlaying(), looping);
    // The clock reached 0.6 s of a 0.5 s video: looping keeps the 0.1 s beyond the end, while a
    // single run stays at the end.
    EXPECT_NEAR(p.time(), looping ? 0.1 : 0.5, 1e-9);
  }
}

TEST(VideoPlayback, ScriptedErrorAndSeek) {
  VideoPlayback p;
  Recorder r;
  r.Attach(p);
  p.Play(Info(0, 2, "404"));
  p.Tick(kFrame);
  p.Tick(kFrame);
  // One tick more than the two scripted ones, to show that the error is not raised again.
  p.Tick(kFrame);
  EXPECT_FALSE(p.isPrepared());
  EXPECT_FALSE(p.isPlaying());
  EXPECT_EQ(r.events, (std::vector<std::string>{"error:404"}));
  EXPECT_EQ(p.lastError(), "404");

  r.events.clear();
  p.Prepare(Info(10, 1));
  p.Tick(kFrame);
  p.set_time(12);  // clamped to the length
  EXPECT_EQ(p.time(), 10);
  p.set_time(4);
  p.Tick(kFrame);
  // Two seeks before the same tick end in one event, and the later position counts.
  EXPECT_EQ(r.events, (std::vector<std::string>{"prepared", "seek"}));
  EXPECT_EQ(p.time(), 4);  // not playing: a seek does not start it
}

TEST(VideoSources, AcceptsWebAndDataFolderAddressesOnly) {
  VideoSources::ResetForTests();
  VideoSources::SetAllowedFolders({"/data/user", "/opt/game/assets"});
  struct Case {
    const char* url;
    bool ok;
  };
  // A file must lie below an allowed folder: the folder itself is refused, and so is "username",
  // which merely begins with the same letters as "user". Parent steps are refused both plain and
  // percent-encoded, and a file address may name no host but localhost.
  for (Case c :
       {Case{"https://cdn.example.com/v/intro.mp4", true}, Case{"HTTP://example.com/a.mp4", true},
        Case{"file:///data/user/videos/a.mp4", true}, Case{"file://localhost/opt/game/assets/b.mp4", true},
        Case{"file:///data/user", false}, Case{"file:///data/username/a.mp4", false},
        Case{"file:///data/user/../../etc/passwd", false}, Case{"file:///data/user/%2e%2e/x.mp4", false},
        Case{"file:///etc/passwd", false}, Case{"file://relative/a.mp4", false}, Case{"ftp://example.com/a.mp4", false},
        Case{"javascript:alert(1)", false}, Case{"https:///nohost", false}, Case{"", false},
        Case{"https://example.com/a\n.mp4", false}, Case{"file:///data/user/%zz", false}}) {
    // CheckUrl gives an empty string for an accepted address and the reason otherwise.
    EXPECT_EQ(VideoSources::CheckUrl(c.url).empty(), c.ok) << c.url << " -> " << VideoSources::CheckUrl(c.url);
  }
  // With an empty list the persistent data path becomes the allowed folder, and the folders set
  // earlier no longer count.
  VideoSources::SetAllowedFolders({});
  Application::set_persistentDataPath("/home/p/.local/share/game");
  EXPECT_TRUE(VideoSources::CheckUrl("file:///home/p/.local/share/game/v.mp4").empty());
  EXPECT_FALSE(VideoSources::CheckUrl("file:///data/user/videos/a.mp4").empty());
  Application::ResetForTests();
}

TEST(VideoSources, ScriptsPerUrlWithDefault) {
  VideoSources::ResetForTests();
  VideoSources::Script("https://a/1.mp4", Script(12.5, 4));
  VideoSources::ScriptDefault(Script(0, 1, "offline"));
  EXPECT_EQ(VideoSources::Lookup("https://a/1.mp4").length, 12.5);
  EXPECT_EQ(VideoSources::Lookup("https://a/1.mp4").prepareFrames, 4);
  // An address without a script of its own gets the default one.
  EXPECT_EQ(VideoSources::Lookup("https://a/2.mp4").error, "offline");
  VideoSources::ResetForTests();
}

}  // namespace
}  // namespace engine
