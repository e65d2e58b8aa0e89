#pragma once
// The game scene, headless, set up to play the demo song `neon-stride` at
// normal difficulty (or another shipped song, see ChooseSong) on a 60 fps
// virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "base/config/GameConfig.h"
#include "core/music/INotePlayer.h"
#include "core/play/controller/GameController.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/play/session/RunningPlay.h"
#include "core/results/ResultScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "modes/piano/PianoSoundController.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class DemoPlayFixture : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Asset loaders are process-wide: register them once.
    static const bool loaders = [] {
      RegisterImageLoaders();
      AudioClip::RegisterResourceLoader();
      return true;
    }();
    (void)loaders;
    SetFrameStep(1.0 / 60.0);
    RegisterPlayScene();
    RegisterResultScene();
    // The characters sing through the game's note player, as the game installs it.
    PianoSoundController::Install();
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->StartGame(GameMode::FreePlay, "neon-stride", false);
    level->gameDifficultMode = Difficulty::normal;
  }
  void TearDown() override {
    GameConfig::AUTO_PLAY = false;
    Time::set_timeScale(1);
    INotePlayer::SetAccessor(nullptr);
    EngineTest::TearDown();
  }

  // Another shipped song or difficulty for the next LoadGameScene.
  void ChooseSong(const std::string& id, Difficulty difficulty) {
    level->StartGame(GameMode::FreePlay, id, false);
    level->gameDifficultMode = difficulty;
    songId = id;
  }

  // Loads the game scene; `gc` is its play controller.
  void LoadGameScene() {
    ASSERT_TRUE(level->GetCurrentSong());
    ASSERT_EQ(level->GetCurrentSong()->id, songId);
    ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME));
    gc = RunningPlay::Controller();
    ASSERT_NE(gc, nullptr);
  }

  LevelController* level = nullptr;
  GameController* gc = nullptr;
  std::string songId = "neon-stride";
};

}  // namespace game
