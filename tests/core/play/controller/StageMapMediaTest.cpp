// The stage map's media on its own: a pause holds every animator and keeps
// the speeds it found first, a resume gives them back, a rollback rewinds
// the videos but the map's own music video.
#include "core/play/controller/StageMapMedia.h"

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/testing/EngineTest.h"
#include "engine/video/VideoPlayer.h"

namespace game {
namespace {

class StageMapMediaTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    map = Ref<MapData>(Create("Map")->AddComponent<MapData>());
    dancer = Child("Dancer")->AddComponent<Animator>();
    dancer->speed = 1.5f;
    lights = Child("Lights")->AddComponent<Animator>();
    lights->speed = 0.5f;
  }
  GameObject* Child(const std::string& name) {
    GameObject* go = Create(name);
    go->transform()->SetParent(map->transform());
    return go;
  }

  Ref<MapData> map;
  Animator *dancer = nullptr, *lights = nullptr;
  StageMapMedia media{map};
};

TEST_F(StageMapMediaTest, APauseHoldsTheAnimatorsAndAResumeGivesTheirFirstSpeedsBack) {
  media.Pause();
  EXPECT_EQ(dancer->speed, 0);
  EXPECT_EQ(lights->speed, 0);
  // A second pause finds them at 0 and must not take that as their speed.
  media.Pause();
  media.RestoreAnimatorSpeeds();
  EXPECT_FLOAT_EQ(dancer->speed, 1.5f);
  EXPECT_FLOAT_EQ(lights->speed, 0.5f);
  EXPECT_EQ(media.pausedAnimatorSpeeds.size(), 2u);
}

TEST_F(StageMapMediaTest, ARollbackRewindsTheStageVideosButNotTheMapsMusicVideo) {
  auto* screen = Child("Screen")->AddComponent<engine::VideoPlayer>();
  auto* music = Child("MusicVideo")->AddComponent<engine::VideoPlayer>();
  map->videoPlayer = Ref<engine::VideoPlayer>(music);
  screen->set_time(5);
  music->set_time(5);
  const double screenAt = screen->time(), musicAt = music->time();
  ASSERT_DOUBLE_EQ(screenAt, 5);
  media.RewindVideos(2);
  EXPECT_DOUBLE_EQ(screen->time(), 3);
  EXPECT_DOUBLE_EQ(music->time(), musicAt);
  media.RewindVideos(100);
  EXPECT_DOUBLE_EQ(screen->time(), 0) << "never before the start";
}

TEST_F(StageMapMediaTest, WithoutAMapNothingIsTouched) {
  map = Ref<MapData>();
  media.Pause();
  media.RewindVideos(1);
  media.RestoreAnimatorSpeeds();
  EXPECT_FLOAT_EQ(dancer->speed, 1.5f);
  EXPECT_TRUE(media.pausedAnimatorSpeeds.empty());
}

}  // namespace
}  // namespace game
