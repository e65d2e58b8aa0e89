/*
 * Registers what the two character test modes are built from, so that later code can look it up by
 * GameMode or scene name. Both modes share the display and the health bar, and each has its own
 * play controller and play scene. Install only stores makers; no object is created until one of
 * them is called.
 */
#include "modes/charactertest/CharacterTestMode.h"

#include "core/play/scene/PlayControllerChoice.h"
#include "core/play/scene/PlayScene.h"
#include "modes/charactertest/CharacterTestGameUI.h"
#include "modes/charactertest/CharacterTestSimulatorGameController.h"
#include "modes/charactertest/CharacterTestSimulatorGameControllerV2.h"
#include "modes/charactertest/CharacterTestSimulatorMusicControllerV2.h"
#include "modes/charactertest/CharacterTestSongUI.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/SelectMode.h"
#include "ui/toolkit/SceneController.h"

namespace game {

void CharacterTestMode::Install() {
  SetPlayControllerMaker(GameMode::CharacterTest, &CharacterTestSimulatorGameController::AddTo);
  SetGameUIMaker(GameMode::CharacterTest, &CharacterTestGameUI::AddTo);
  SetHealthBarMaker(GameMode::CharacterTest, &CharacterTestHealthBar::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHARACTER_TEST);
  SetPlayControllerMaker(GameMode::CharacterTestV2, &CharacterTestSimulatorGameControllerV2::AddTo);
  // Only the second mode names a music controller here, so its entry must stay paired with
  // CharacterTestV2.
  SetMusicControllerMaker(GameMode::CharacterTestV2, &CharacterTestSimulatorMusicControllerV2::AddTo);
  SetGameUIMaker(GameMode::CharacterTestV2, &CharacterTestGameUI::AddTo);
  SetHealthBarMaker(GameMode::CharacterTestV2, &CharacterTestHealthBar::AddTo);
  RegisterPlaySceneAs(SceneController::SCENE_GAME_CHARACTER_TEST_V2);
  // The second test's song list is the free-play list in its mode; the rows
  // always play the hard chart, so they show no difficulty.
  FreePlayScene::AddModeRow({GameMode::CharacterTestV2,
                             "CharacterTestV2SongRow",
                             [](GameObject& row) -> SongUI* { return row.AddComponent<CharacterTestSongUIV2>(); },
                             {},
                             [](SongUI& row) {
                               // The selector is switched off, not removed, so the row's
                               // selectMode reference still points at a live object. A row without
                               // one is left as it is.
                               if (SelectMode* difficulty = row.selectMode.get())
                                 difficulty->gameObject()->SetActive(false);
                             }});
}

}  // namespace game
