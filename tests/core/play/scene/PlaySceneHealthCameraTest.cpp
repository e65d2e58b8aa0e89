// The demo song played in the game scene: health moves once per change and
// by the configured step, a revival restores the promised health, the music
// keeps pace with the notes at any game speed, and the camera keeps its
// focus while the player hits notes and zooms in once as the play opens.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/music/MusicPlayer.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/ui/GameUI.h"
#include "core/scoring/HealthBar.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Button.h"
#include "tests/core/play/scene/DemoPlayFixture.h"

namespace game {
namespace {

class PlaySceneHealthCameraTest : public DemoPlayFixture {
 protected:
  void LoadPlay() {
    LoadGameScene();
    bar = Object::FindObjectOfType<HealthBar>();
    ASSERT_NE(bar, nullptr);
  }
  float MusicTime() const { return gc->musicController->GetCurrentTimePlay(); }
  bool RunUntilMusic(float seconds, int frameLimit = 60 * 120) {
    return RunUntil([&] { return gc->isPlaying() && MusicTime() >= seconds; }, frameLimit);
  }
  static bool Press(const std::string& name) {
    for (Button* b : Object::FindObjectsOfType<Button>(true))
      if (b->gameObject()->name == name && b->gameObject()->activeInHierarchy() && b->Press()) return true;
    return false;
  }

  HealthBar* bar = nullptr;
};

TEST_F(PlaySceneHealthCameraTest, AHitRaisesHealthByTheConfiguredStepAndIsHeardOnce) {
  GameConfig::HEALTH_INCREASE_AMOUNT = 2;
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  // The demo's first notes are the rival's, and they cost nothing on this stage.
  ASSERT_TRUE(RunUntilMusic(0.5f));
  const float before = bar->currentHealth;
  ASSERT_FLOAT_EQ(before, 20) << "half health and the stage clip's opening heal of 5";
  std::vector<float> heard;
  gc->onHealthChange.Add([&](float f) { heard.push_back(f); });
  float healthAtHit = -1;
  size_t heardAtHit = 0;
  gc->onTouchBox.Add([&](BoxBase* box) {
    if (box->isOpponent || healthAtHit >= 0) return;
    healthAtHit = bar->currentHealth;
    heardAtHit = heard.size();
  });
  ASSERT_TRUE(RunUntil([&] { return healthAtHit >= 0; }, 60 * 15));
  EXPECT_FLOAT_EQ(healthAtHit, before + 2);
  ASSERT_EQ(heardAtHit, 1u);
  EXPECT_FLOAT_EQ(heard[0], (before + 2) / bar->MAX_HEALTH);
}

struct RevivalCase {
  int freeRevivalWindow;  // seconds of music in which a lost play revives at half health
  float expectedShare;
};

class RevivalTest : public PlaySceneHealthCameraTest, public ::testing::WithParamInterface<RevivalCase> {};

TEST_P(RevivalTest, TheFreeRevivalRestoresThePromisedHealthAndPlaysOn) {
  // A step worth 2 health must not leak into what a revival restores.
  GameConfig::HEALTH_INCREASE_AMOUNT = 2;
  GameConfig::TIME_PLAY_SONG_FREE_REVIVAL = GetParam().freeRevivalWindow;
  LoadPlay();
  ASSERT_TRUE(RunUntilMusic(0.5f));
  // No touches: health runs out, then the game-over screen leads to the offer.
  ASSERT_TRUE(RunUntil([&] { return gc->gameState == GameState::GAME_OVER; }, 60 * 90));
  ASSERT_FLOAT_EQ(bar->currentHealth, 0);
  auto* ui = Object::FindObjectOfType<GameUI>();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(RunUntil([&] { return Press("btnNext"); }, 60 * 15));
  ASSERT_TRUE(RunUntil([&] { return ui->gReplayScreen->activeSelf(); }, 60));
  std::vector<float> heard;
  gc->onHealthChange.Add([&](float f) { heard.push_back(f); });
  ASSERT_TRUE(Press("btnFreeRevival"));

  EXPECT_FLOAT_EQ(bar->currentHealth, bar->MAX_HEALTH * GetParam().expectedShare);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0], GetParam().expectedShare);
  EXPECT_EQ(level->numRevival, 1);
  // The count-in runs again and the play goes on from there.
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 10));
  EXPECT_GT(bar->currentHealth, 0);
}

INSTANTIATE_TEST_SUITE_P(Revival, RevivalTest,
                         ::testing::Values(RevivalCase{1000, 0.5f},  // still early in the song
                                           RevivalCase{0, 1.0f}));

class GameSpeedTest : public PlaySceneHealthCameraTest, public ::testing::WithParamInterface<float> {};

TEST_P(GameSpeedTest, NotesAreJudgedOnTheMusicAtAnyGameSpeed) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilMusic(0.5f));
  ASSERT_TRUE(gc->changeGameSpeed(GetParam()));
  auto* player = Object::FindObjectOfType<MusicPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->GetAudioSource()->pitch(), GetParam());

  // How late each hit came against the music, as the hit text shows it.
  std::vector<float> late;
  gc->onTouchBox.Add([&](BoxBase* box) {
    if (box->isOpponent) return;
    late.push_back(MusicTime() - (box->noteStartTime + GameConfig::DELAY_TIME_PLAY_MUSIC +
                                  GameConfig::DELAY_TIME_CUSTOM_DEFAULT + gc->timeNoteDelay / 1000.0f));
  });
  ASSERT_TRUE(RunUntilMusic(28.0f, 60 * 60));
  ASSERT_GT(late.size(), 30u);
  // Within two frames of game time (auto play hits as a note crosses the line).
  const float frame = GetParam() / 60.0f;
  // (A hundredth of a millisecond over is the float sum of the times, not a frame.)
  for (size_t i = 0; i < late.size(); ++i) EXPECT_LE(std::fabs(late[i]), 2 * frame + 1e-5f) << "hit " << i;
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(gc->tally.perfectCount, static_cast<int>(late.size()));
}

INSTANTIATE_TEST_SUITE_P(Speeds, GameSpeedTest, ::testing::Values(1.5f, 0.75f));

TEST_F(PlaySceneHealthCameraTest, NotesOfOneSideHoldTheFocusUntilTheOtherSideSings) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  MapData* map = nullptr;
  // The rival's first notes have turned the stage to the rival.
  ASSERT_TRUE(RunUntilMusic(4.8f));
  map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  ASSERT_EQ(camera.focusedCharacter.get(), map->opPlayer.get());
  // Each side sings four seconds in turn, with no gap of two beats between
  // notes: the focus follows the turns only.
  std::vector<Character*> focus;
  Character* last = camera.focusedCharacter.get();
  ASSERT_TRUE(RunUntil(
      [&] {
        if (camera.focusedCharacter.get() != last) {
          last = camera.focusedCharacter.get();
          focus.push_back(last);
        }
        return MusicTime() >= 16.0f;
      },
      60 * 20));
  EXPECT_EQ(focus, (std::vector<Character*>{map->myPlayer.get(), map->opPlayer.get()}));
}

TEST_F(PlaySceneHealthCameraTest, TheResetReleasesALockedFocus) {
  GameConfig::AUTO_PLAY = true;
  LoadPlay();
  ASSERT_TRUE(RunUntilMusic(0.5f));
  MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  // A stage animation locked the focus: the chart's focus request centres the stage.
  camera.LockFocusCharacter();
  Character* before = camera.focusedCharacter.get();
  ASSERT_NE(before, map->partnerPlayer.get());
  gc->FocusCharacter("partner");
  EXPECT_EQ(camera.focusedCharacter.get(), before);

  gc->ResetPlayState();
  gc->FocusCharacter("partner");
  EXPECT_EQ(camera.focusedCharacter.get(), map->partnerPlayer.get());
}

TEST_F(PlaySceneHealthCameraTest, TheCountInOpensWithOneZoomThatEasesBackWithTheBeat) {
  LoadPlay();
  ASSERT_TRUE(RunUntil([&] { return gc->StartGameCount() == 1; }, 60 * 10));
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  Camera* mapCamera = gc->Wiring().mapCamera.get();
  ASSERT_NE(mapCamera, nullptr);
  ASSERT_TRUE(RunUntil([&] { return camera.isStartZoomDone; }, 60 * 5));
  const float base = camera.mapCameraBaseSize;
  EXPECT_NEAR(mapCamera->orthographicSize, base / 1.4f, 1e-4f);
  EXPECT_TRUE(camera.isFocusLocked);
  // 150 / 120 bpm = 1.25 s back to the stage's own size; the focus is free again.
  RunSeconds(0.6);
  EXPECT_GT(mapCamera->orthographicSize, base / 1.4f + 0.01f);
  EXPECT_LT(mapCamera->orthographicSize, base - 0.01f);
  EXPECT_TRUE(camera.isFocusLocked);
  RunSeconds(0.75);
  EXPECT_NEAR(mapCamera->orthographicSize, base, 1e-4f);
  EXPECT_FALSE(camera.isFocusLocked);
  EXPECT_FLOAT_EQ(camera.mapCameraSize, base);
}

}  // namespace
}  // namespace game
