// Frame animation on a fixed step: when each frame shows, how a list ends
// or loops, and which list a named play picks.
#include <gtest/gtest.h>

#include "content/skins/ImageAnimate.h"
#include "engine/image/Texture2D.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

class ImageAnimateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetFrameStep(1.0 / 64);  // exact in binary: no rounding at the frame edges
    auto texture = std::make_shared<Texture2D>(40, 10);
    for (int i = 0; i < 4; ++i)
      cells.push_back(Sprite::Create(texture, Rect(10.0f * i, 0, 10, 10), Vector2(0.5f, 0.5f)));
    GameObject* go = Create("Press");
    drawer = go->AddComponent<SpriteRenderer>();
    anim = go->AddComponent<ImageAnimate>();
    anim->autoPlay = false;
    anim->timeChange = 1.0f / 32;  // two frames
    anim->spriteList = {cells[0], cells[1], cells[2]};
    anim->dataList = {{"press", {cells[3]}}};
    RunFrame();  // start: finds the drawer
  }
  // The cell on screen, -1 for none.
  int Shown() const {
    for (size_t i = 0; i < cells.size(); ++i)
      if (drawer->sprite == cells[i]) return static_cast<int>(i);
    return -1;
  }
  // The cell shown after each of the next frames.
  std::vector<int> Timeline(int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      RunFrame();
      out.push_back(Shown());
    }
    return out;
  }

  std::vector<std::shared_ptr<Sprite>> cells;
  SpriteRenderer* drawer = nullptr;
  ImageAnimate* anim = nullptr;
};

TEST_F(ImageAnimateTest, OnePassShowsTheFirstFrameTwiceAndEndsOnTheLast) {
  anim->isLoop = false;
  anim->Play();
  EXPECT_EQ(Shown(), 0);
  // Frame 0 holds two intervals (four frames), then one picture per interval; the last stays.
  EXPECT_EQ(Timeline(10), (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2, 2, 2}));
  EXPECT_FALSE(anim->isPlaying);
  EXPECT_EQ(anim->frameIndex, 3);
}

TEST_F(ImageAnimateTest, LoopingWrapsAndStopShowsTheLastFrame) {
  anim->Play();
  EXPECT_EQ(Timeline(11), (std::vector<int>{0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 1}));
  EXPECT_TRUE(anim->isPlaying);
  anim->Stop();
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(Timeline(4), (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(ImageAnimateTest, NamedPlayPicksItsListAndFallsBackToTheDefault) {
  anim->Play("press");
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(anim->spriteList.size(), 3u);  // the default list stays
  anim->Play("release");                   // no such list
  EXPECT_EQ(Shown(), 0);
  anim->UpdateSprite(7);  // wraps on the list shown
  EXPECT_EQ(Shown(), 1);
  EXPECT_EQ(anim->frameIndex, 0);
}

TEST_F(ImageAnimateTest, ALateFrameCatchesUpOneStepAFrame) {
  anim->isLoop = false;
  anim->Play();
  SetFrameStep(3.0 / 32);  // one frame of three intervals
  RunFrame();
  EXPECT_EQ(Shown(), 0);  // the step that shows frame 0 a second time
  EXPECT_FLOAT_EQ(anim->elapsed, 2.0f / 32);
  SetFrameStep(1.0 / 64);  // then short frames: one step each until the surplus is used
  EXPECT_EQ(Timeline(4), (std::vector<int>{1, 2, 2, 2}));
  EXPECT_FALSE(anim->isPlaying);
}

TEST_F(ImageAnimateTest, AnEmptyListOrNoDrawerNeverAdvances) {
  anim->spriteList.clear();
  drawer->sprite = cells[3];
  anim->Play();
  anim->Stop();
  EXPECT_EQ(anim->frameIndex, -1);
  EXPECT_EQ(Shown(), 3);

  GameObject* bare = Create("Bare");
  auto* lone = bare->AddComponent<ImageAnimate>();
  lone->timeChange = 0.1f;
  lone->spriteList = {cells[0], cells[1]};
  RunFrames(10);  // autoplays on start, but has nothing to draw on
  EXPECT_TRUE(lone->isPlaying);
  EXPECT_EQ(lone->frameIndex, 0);
}

}  // namespace
}  // namespace game
