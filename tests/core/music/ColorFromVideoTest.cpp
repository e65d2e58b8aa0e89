// The sprite tint sampled from a video over the engine's video stand-in:
// the mean colour of a frame, recording in tool mode only and only on a
// change past the threshold, and replaying a recording against the clock.
#include "core/music/ColorFromVideo.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/image/RenderTexture.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"
#include "engine/video/VideoClip.h"

namespace game {
namespace {

// Runs the tint against generated clips whose frames are one flat colour chosen by frame number,
// so the expected sample is known exactly. The helpers build a stopped player and a tint wired to
// it; a test then starts the player, steps engine frames and reads the sprite and the two parallel
// lists, Colors and ColorTimes. Empty lists in tool mode lead to recording, while lists filled
// before the start are replayed.
class ColorFromVideoTest : public engine::EngineTest {
 protected:
  // A prepared-on-start video of `seconds` at 30 frames a second, 4 x 2,
  // each frame filled with the colour `paint` gives it.
  VideoPlayer* MakeVideo(double seconds, std::function<Color32(int64_t)> paint) {
    videoClip = std::make_shared<VideoClip>("lights", seconds, 30.0);
    videoClip->width = 4;
    videoClip->height = 2;
    videoClip->picture = [paint](int64_t frame, RenderTexture& target) {
      // Eight pixels are the 4 x 2 of the clip's size; the count has to change with it.
      target.SetPixels32(std::vector<Color32>(8, paint(frame)));
    };
    GameObject* screen = GameObject::Create("Screen");
    auto* player = screen->AddComponent<VideoPlayer>();
    // Playback waits for Play(), so a test can fill the tint's lists first.
    player->playOnAwake = false;
    player->clip = videoClip.get();
    return player;
  }
  ColorFromVideo* MakeTint(VideoPlayer* player) {
    GameObject* go = GameObject::Create("Tint");
    auto* tint = go->AddComponent<ColorFromVideo>();
    tint->videoPlayer = player;
    tint->targetSpriteRenderer = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    tint->rend = GameObject::Create("Monitor")->AddComponent<SpriteRenderer>();
    return tint;
  }
  // Channels are given as bytes and alpha is 1: C(63, 0, 63) is about (0.247, 0, 0.247).
  static Color C(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); }
  std::shared_ptr<VideoClip> videoClip;
};

TEST_F(ColorFromVideoTest, TheMeanColourCountsEveryPixelTruncatedAndIgnoresAlpha) {
  struct Case {
    std::vector<Color32> pixels;
    Color mean;
  };
  // First case: red and blue are 255 / 4 = 63.75, cut to 63. Third case: red 1 / 4 gives 0, green
  // 5 / 4 gives 1 and blue 1019 / 4 = 254.75 gives 254, where rounding would give 255.
  const Case cases[] = {
      {{Color32(255, 0, 0), Color32(0, 0, 255), Color32(0, 0, 0), Color32(0, 0, 0)}, C(63, 0, 63)},
      {{Color32(10, 20, 30, 0), Color32(10, 20, 30, 7), Color32(10, 20, 30, 99), Color32(10, 20, 30, 255)},
       C(10, 20, 30)},
      {{Color32(1, 2, 255), Color32(0, 3, 254), Color32(0, 0, 255), Color32(0, 0, 255)}, C(0, 1, 254)},
  };
  for (const Case& c : cases) {
    Texture2D t(2, 2);
    t.SetPixels32(c.pixels);
    EXPECT_EQ(ColorFromVideo::AverageColor(t), c.mean);
  }
}

TEST_F(ColorFromVideoTest, ToolModeRecordsAColourWhenItMovesPastTheThreshold) {
  Application::isEditor = true;
  LogCapture log;
  // Black, 4/255 brighter (too little), 6/255 more red, 4/255 more again, then orange.
  VideoPlayer* player = MakeVideo(2.0, [](int64_t f) {
    // The comparison is with the last recorded colour, not the previous frame. Black to (4, 4, 4)
    // is too little even with three channels moving; (6, 0, 0) is 6 from black and is recorded,
    // though it is at most 4 from the frame before. (10, 4, 4) is again only 4 from that record,
    // and orange is far past it.
    if (f < 10) return Color32(0, 0, 0);
    if (f < 20) return Color32(4, 4, 4);
    if (f < 30) return Color32(6, 0, 0);
    if (f < 40) return Color32(10, 4, 4);
    return Color32(200, 100, 50);
  });
  ColorFromVideo* tint = MakeTint(player);
  RunFrame();
  EXPECT_TRUE(Application::runInBackground);
  player->Play();
  // Playing does not have to begin at once; without this wait the next one could end before the
  // video had started.
  ASSERT_TRUE(RunUntil([&] { return player->isPlaying(); }, 10));
  ASSERT_TRUE(RunUntil([&] { return !player->isPlaying(); }, 300));
  RunFrames(2);
  ASSERT_EQ(tint->Colors.size(), 2u);
  ASSERT_EQ(tint->ColorTimes.size(), 2u);
  EXPECT_EQ(tint->Colors[0], C(6, 0, 0));
  EXPECT_EQ(tint->Colors[1], C(200, 100, 50));
  // Frame 20 at 30 frames a second is due at 0.667 s; the recorded time may be off by one step of
  // 1/60 s.
  EXPECT_NEAR(tint->ColorTimes[0], 20 / 30.0, 1.0 / 60 + 1e-6);
  EXPECT_NEAR(tint->ColorTimes[1], 40 / 30.0, 1.0 / 60 + 1e-6);
  EXPECT_EQ(tint->lastColor, C(200, 100, 50));
  EXPECT_EQ(tint->targetSpriteRenderer->color, C(200, 100, 50));
  EXPECT_EQ(tint->readTexture->width(), 4);
  EXPECT_EQ(tint->readTexture->height(), 2);
  EXPECT_EQ(tint->rend->material()->mainTexture(), player->texture());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Playing Video"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Video Time: 1"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Done Playing Video"));
}

TEST_F(ColorFromVideoTest, OutsideToolModeNothingIsRecorded) {
  // This red is far past the threshold from black, so an empty list comes from the mode and not
  // from too small a change.
  VideoPlayer* player = MakeVideo(1.0, [](int64_t) { return Color32(200, 0, 0); });
  ColorFromVideo* tint = MakeTint(player);
  player->Play();
  RunFrames(90);
  EXPECT_TRUE(tint->Colors.empty());
  EXPECT_FALSE(player->sendFrameReadyEvents);
  EXPECT_EQ(tint->targetSpriteRenderer->color, Color::white());
}

TEST_F(ColorFromVideoTest, ARecordingReplaysOneEntryAFrameAndEndsAtTheLastTime) {
  Application::isEditor = true;  // a recording is there: it plays back even in tool mode
  // The video is black throughout, so a red sprite can only come from the list.
  VideoPlayer* player = MakeVideo(10.0, [](int64_t) { return Color32(0, 0, 0); });
  ColorFromVideo* tint = MakeTint(player);
  tint->Colors = {C(255, 0, 0), C(0, 0, 255)};
  // Entry i of both lists belongs together. Red shows from 1 s; blue is not shown at 2 s, as its
  // time only marks the end.
  tint->ColorTimes = {1.0, 2.0};
  SpriteRenderer* sprite = tint->targetSpriteRenderer.get();
  player->Play();
  RunUntil([&] { return player->time() > 1.05; }, 200);
  EXPECT_EQ(sprite->color, C(255, 0, 0));
  RunUntil([&] { return player->time() > 2.5; }, 200);
  EXPECT_EQ(sprite->color, C(255, 0, 0)) << "the last entry's time ends the replay";
  EXPECT_TRUE(tint->Colors.size() == 2u && !player->sendFrameReadyEvents);

  // A jump past several entries catches up one entry a frame.
  VideoPlayer* second = MakeVideo(10.0, [](int64_t) { return Color32(0, 0, 0); });
  ColorFromVideo* catchUp = MakeTint(second);
  catchUp->Colors = {C(1, 0, 0), C(2, 0, 0), C(3, 0, 0), C(4, 0, 0)};
  catchUp->ColorTimes = {0.5, 0.6, 0.7, 9.0};
  second->Play();
  // Ten frames of 1/60 s are about 0.17 s, short of the first entry at 0.5 s, so no entry is used
  // up before the jump.
  RunUntil([&] { return second->isPlaying(); }, 10);
  // At 5 s three entries are overdue at once and the one at 9 s is not.
  second->set_time(5.0);
  std::vector<Color> seen;
  // Three frames take the overdue entries in turn, and the fourth shows that the colour then
  // holds.
  for (int i = 0; i < 4; ++i) {
    RunFrame();
    seen.push_back(catchUp->targetSpriteRenderer->color);
  }
  EXPECT_EQ(seen[0], C(1, 0, 0));
  EXPECT_EQ(seen[1], C(2, 0, 0));
  EXPECT_EQ(seen[2], C(3, 0, 0));
  EXPECT_EQ(seen[3], C(3, 0, 0)) << "the entry at 9 s is still ahead";
}

}  // namespace
}  // namespace game
