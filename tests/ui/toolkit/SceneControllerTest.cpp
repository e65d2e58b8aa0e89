/*
 * Checks the scene names that SceneController keeps in static strings and rebuilds from two
 * configured numbers. One table copies names during static initialization, which shows that they
 * are usable before main. The other cases rebuild the names or read the defaults, so the fixture
 * restores the defaults after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

// Read while the program starts, before main, as start-up tables elsewhere
// read them: long names and the configured ones too.
const std::vector<std::pair<std::string, const char*>> kReadBeforeMain = {
    {SceneController::SCENE_HOME, "Home"},
    {SceneController::SCENE_MODE_SELECT, "ModeSelect5"},
    {SceneController::SCENE_GAME_RESULT, "GameResult"},
    {SceneController::SCENE_GAME_NOTE_UP_LANDSCAPE, "GameDownToUpLandscape"},
    {SceneController::SCENE_GAME_CHALLENGE_SHOOTING_GAME, "GameChallengeShooting"},
    {SceneController::SCENE_GAME_CHARACTER_TEST_V2, "GameCharTestSimulatorV2"},
    {SceneController::SCENE_BEAT_RECORDER, "BeatRecorder"},
};

class SceneControllerNamesTest : public ::testing::Test {
 protected:
  // The names are shared by the whole process. Rebuilding them without arguments brings back
  // "ModeSelect5" and "GameResult" for the next test.
  void TearDown() override { SceneController::SetUpSceneNames(); }
};

TEST_F(SceneControllerNamesTest, ConfiguredNumbersNameModeSelectAndResultScenes) {
  struct Case {
    int modeSelect, gameResult;
    const char* modeScene;
    const char* resultScene;
  };
  // The mode number is appended even when it is 0, giving "ModeSelect0". The result number is
  // appended for 2, while 0 and -1 leave the plain "GameResult".
  for (const Case& c : {Case{5, 0, "ModeSelect5", "GameResult"}, Case{0, 2, "ModeSelect0", "GameResult2"},
                        Case{3, -1, "ModeSelect3", "GameResult"}}) {
    SceneController::SetUpSceneNames(c.modeSelect, c.gameResult);
    EXPECT_EQ(SceneController::SCENE_MODE_SELECT, c.modeScene);
    EXPECT_EQ(SceneController::SCENE_GAME_RESULT, c.resultScene);
  }
  EXPECT_EQ(SceneController::SCENE_HOME, "Home");
  EXPECT_EQ(SceneController::SCENE_GAME_SHOTTING_GAME, "ShottingGame");
  EXPECT_EQ(SceneController::SCENE_EVENT_REGULAR, "EventRegular");
}

TEST_F(SceneControllerNamesTest, NamesReadBeforeMainAreTheFullNames) {
  // The table holds copies, so a later SetUpSceneNames cannot change what was read at start-up.
  for (const auto& [read, name] : kReadBeforeMain) EXPECT_EQ(read, name);
}

TEST_F(SceneControllerNamesTest, StartUpTableUsesTheConfigurationDefaults) {
  EXPECT_EQ(SceneController::SCENE_MODE_SELECT, "ModeSelect5");
  EXPECT_EQ(SceneController::SCENE_GAME_RESULT, "GameResult");
}

}  // namespace
}  // namespace game
