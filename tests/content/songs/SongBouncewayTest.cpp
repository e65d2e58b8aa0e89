// The shipped lane-hop song records: read from the assets by name, with the
// stars the player earned on each (none until some are stored).
#include "content/songs/SongBounceway.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

class SongBouncewayTest : public engine::EngineTest {};

TEST_F(SongBouncewayTest, AShippedSongHasItsTempoAndStarsOnlyOnceStored) {
  const char* env = std::getenv("RB_ASSETS");
  engine::Application::set_streamingAssetsPath(env && *env ? env : "assets");
  SongBounceway::RegisterResourceLoader();
  auto song = engine::Resources::Load<SongBounceway>("Songs/echo-bloom");
  ASSERT_NE(song, nullptr);
  EXPECT_GT(song->BPM, 0);
  EXPECT_EQ(song->songClip, "MusicData/echo-bloom_Inst");
  song->LoadStars();
  EXPECT_EQ(song->stars, 0) << "nothing stored under echo-bloomStars";
  engine::Settings::SetInt("echo-bloomStars", 2);
  song->LoadStars();
  EXPECT_EQ(song->stars, 2);
}

}  // namespace
}  // namespace game
