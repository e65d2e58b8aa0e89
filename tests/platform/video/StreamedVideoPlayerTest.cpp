/*
 * Plays scripted streams through StreamedVideoPlayer on the engine's test clock, with no network.
 * A test registers a script for an address, or a default one, before loading; the script sets the
 * length, the delay until ready or an error. Frames are then run by hand, and the player's state,
 * its loading indicator and the recorded events are compared with the script.
 */
#include <gtest/gtest.h>

#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "platform/video/StreamedVideoPlayer.h"

namespace platform {
namespace {

using engine::GameObject;

class StreamedVideoPlayerTest : public engine::EngineTest {
 protected:
  StreamedVideoPlayer* NewPlayer(const std::string& address) {
    GameObject* go = Create("Intro");
    auto* p = go->AddComponent<StreamedVideoPlayer>();
    p->videoAddress = address;
    // A child of the player, so copying the player copies it too. The member follows the newest
    // player only, so check it before calling NewPlayer again.
    indicator = Create("Loading", go->transform());
    indicator->SetActive(false);
    p->loadingIndicator = indicator;
    p->events()->readyToStart.Add([this] { events.push_back("ready"); });
    p->events()->loadError.Add([this](const std::string& m) { events.push_back("error " + m); });
    return p;
  }
  GameObject* indicator = nullptr;
  std::vector<std::string> events;
};

TEST_F(StreamedVideoPlayerTest, ReadyAfterScriptedDelayThenPlaysAndSeeks) {
  StreamedVideoScript s;
  s.length = 20;
  s.readyDelay = 0.5;
  StreamedVideoPlayer::Script("abc123", s);
  StreamedVideoPlayer* p = NewPlayer("abc123");
  p->Preload();
  EXPECT_TRUE(indicator->activeSelf());
  // At 60 frames a second, 29 frames are about 0.483 s, just short of the 0.5 s delay; the next
  // one reaches it.
  RunFrames(29);
  EXPECT_FALSE(p->isReadyToStart());
  EXPECT_EQ(p->GetLength(), 0.0);
  RunFrame();
  EXPECT_TRUE(p->isReadyToStart());
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"ready"});
  EXPECT_EQ(p->GetLength(), 20.0);
  EXPECT_EQ(p->videoPlayer()->url, "https://stream.invalid/watch?v=abc123");

  p->Seek(3);
  EXPECT_FALSE(p->isSeekComplete());
  RunFrame();
  EXPECT_TRUE(p->isSeekComplete());
  p->Play();
  RunFrames(60);
  // Sixty frames add one second to the seek position of 3.
  EXPECT_NEAR(p->time(), 4.0, 1e-9);
  p->Pause();
  RunFrames(10);
  EXPECT_NEAR(p->time(), 4.0, 1e-9);
  EXPECT_FALSE(p->isPlaying());
}

TEST_F(StreamedVideoPlayerTest, LoadErrorIsReported) {
  StreamedVideoScript s;
  s.error = "video unavailable";
  s.readyDelay = 0.1;
  // Used for addresses without a script of their own, such as "gone".
  StreamedVideoPlayer::ScriptDefault(s);
  StreamedVideoPlayer* p = NewPlayer("gone");
  p->Preload();
  RunFrames(10);
  EXPECT_TRUE(p->isLoadError());
  EXPECT_FALSE(p->isReadyToStart());
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_EQ(events, std::vector<std::string>{"error video unavailable"});

  // Anything but a web address is taken as a video id: it never reaches the disk.
  StreamedVideoPlayer* local = NewPlayer("file:///etc/passwd");
  local->Preload();
  // The check is on the address handed to the inner player, whatever the load itself does.
  EXPECT_EQ(local->videoPlayer()->url.find("file:"), std::string::npos);
}

TEST_F(StreamedVideoPlayerTest, PlayBeforePreloadLoadsThenStarts) {
  StreamedVideoScript s;
  s.length = 5;
  StreamedVideoPlayer::Script("https://videos.test/clip", s);
  StreamedVideoPlayer* p = NewPlayer("https://videos.test/clip");
  p->Play();
  RunFrame();
  EXPECT_TRUE(p->isReadyToStart());
  EXPECT_TRUE(p->isPlaying());
  RunFrames(30);
  // Only the 30 frames after the start count; the frame spent loading adds no playing time.
  EXPECT_NEAR(p->time(), 0.5, 1e-9);
}

TEST_F(StreamedVideoPlayerTest, CopiesPointAtTheirOwnLoadingIndicator) {
  StreamedVideoPlayer* p = NewPlayer("abc");
  auto* copy = engine::Object::Instantiate(p);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->videoAddress, "abc");
  ASSERT_TRUE(copy->loadingIndicator.IsAlive());
  // A plain copy of the reference would leave the copy switching the original's indicator on and
  // off.
  EXPECT_NE(copy->loadingIndicator.get(), indicator);
  EXPECT_EQ(copy->loadingIndicator->transform()->parent(), copy->transform());
}

}  // namespace
}  // namespace platform
