// The map preview harness in a real play: the play takes the harness's map
// instead of the song's own and drops the harness's video player.
#include <gtest/gtest.h>

#include "content/delivery/StageMapBuilder.h"
#include "content/songs/TestMap.h"
#include "core/music/SongStreamVideoPlayer.h"
#include "engine/objects/Instantiate.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class MapPreviewTest : public DemoPlayFixture {};

TEST_F(MapPreviewTest, ThePlayUsesTheHarnessMapAndDropsItsUnusedVideoPlayer) {
  GameObject* shown = Object::Instantiate(StageMapBuilder::LoadTemplate("maps/echo-bloom"));
  ASSERT_NE(shown, nullptr);
  shown->name = "preview-stage";
  shown->SetActive(true);
  // Placed under the harness, so it survives the scene change with it.
  GameObject* harnessObject = GameObject::Create("Harness");
  shown->transform()->SetParent(harnessObject->transform(), false);
  auto* video = GameObject::Create("Video")->AddComponent<SongStreamVideoPlayer>();
  Ref<GameObject> videoObject(video->gameObject());
  auto* harness = harnessObject->AddComponent<TestMap>();
  harness->youtubeVideoPlayer = video;
  ASSERT_EQ(harness->mapData.get(), shown->GetComponent<MapData>());
  LoadGameScene();
  ASSERT_TRUE(RunUntil([&] { return gc->StageMap() && gc->LevelLoaded(); }, 60 * 10));
  EXPECT_EQ(gc->StageMap()->bpm, 96) << "the harness's stage, not the song's";
  EXPECT_EQ(gc->StageMap()->gameObject(), shown) << "a map with a parent is played itself";
  EXPECT_EQ(videoObject, nullptr) << "a map without a video drops the harness's player";
}

}  // namespace
}  // namespace game
