#include "base/sceneflow/SceneNames.h"

#include "base/config/GameConfig.h"
#include "engine/text/Format.h"

namespace game {
using namespace engine;

namespace {
int ConfiguredModeSelect() { return GameConfig::MODE_SELECT_3; }
int ConfiguredGameResult() { return GameConfig::GAME_RESULT; }
std::string ModeSelectName(int modeSelect3) { return Format("ModeSelect{0}", modeSelect3); }
std::string GameResultName(int gameResult) {
  return gameResult <= 0 ? std::string("GameResult") : Format("GameResult{0}", gameResult);
}
}  // namespace

std::string SceneNames::SCENE_HOME = "Home";
std::string SceneNames::SCENE_MODE_SELECT = ModeSelectName(ConfiguredModeSelect());
std::string SceneNames::SCENE_GAME = "Game";
std::string SceneNames::SCENE_GAME_LANDSCAPE = "GameLandscape";
std::string SceneNames::SCENE_GAME_HTML5 = "GameMusicLoopHtml";
std::string SceneNames::SCENE_GAME_MUSIC_LOOP = "GameMusicLoop";
std::string SceneNames::SCENE_WEB_GAME_LIST = "WebGameList";
std::string SceneNames::SCENE_GAME_NOTE_UP = "GameDownToUp";
std::string SceneNames::SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
std::string SceneNames::SCENE_GAME_TWO_DRUMMEL = "GameTwoDrummel";
std::string SceneNames::SCENE_GAME_CHALLENGE = "GameChallenge";
std::string SceneNames::SCENE_GAME_BOUNCEWAY = "BouncewayGame";
std::string SceneNames::SCENE_GAME_SHOTTING_GAME = "ShottingGame";
std::string SceneNames::SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
std::string SceneNames::SCENE_GAME_RESULT = GameResultName(ConfiguredGameResult());
std::string SceneNames::SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
std::string SceneNames::SCENE_LEADERBOARD = "Leaderboard";
std::string SceneNames::SCENE_TWO_DRUMMEL_GAME_RESULT = "TwoDrummelGameResult";
std::string SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
std::string SceneNames::SCENE_GAME_CHALLENGE_BOUNCEWAY = "GameChallengeBounceway";
std::string SceneNames::SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
std::string SceneNames::SCENE_FOOD_GAME_RESULT = "GameResultFood";
std::string SceneNames::SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";
std::string SceneNames::SCENE_EVENT_REGULAR = "EventRegular";
std::string SceneNames::SCENE_BEAT_RECORDER = "BeatRecorder";

void SceneNames::SetUpSceneNames(int modeSelect3, int gameResult) {
  SCENE_HOME = "Home";
  SCENE_MODE_SELECT = ModeSelectName(modeSelect3);
  SCENE_GAME = "Game";
  SCENE_GAME_LANDSCAPE = "GameLandscape";
  SCENE_GAME_HTML5 = "GameMusicLoopHtml";
  SCENE_GAME_MUSIC_LOOP = "GameMusicLoop";
  SCENE_WEB_GAME_LIST = "WebGameList";
  SCENE_GAME_NOTE_UP = "GameDownToUp";
  SCENE_GAME_NOTE_UP_LANDSCAPE = "GameDownToUpLandscape";
  SCENE_GAME_TWO_DRUMMEL = "GameTwoDrummel";
  SCENE_GAME_CHALLENGE = "GameChallenge";
  SCENE_GAME_BOUNCEWAY = "BouncewayGame";
  SCENE_GAME_SHOTTING_GAME = "ShottingGame";
  SCENE_GAME_CHARACTER_TEST = "GameCharTestSimulator";
  SCENE_GAME_RESULT = GameResultName(gameResult);
  SCENE_CHALLENGE_GAME_RESULT = "ChallengeGameResult";
  SCENE_LEADERBOARD = "Leaderboard";
  SCENE_TWO_DRUMMEL_GAME_RESULT = "TwoDrummelGameResult";
  SCENE_GAME_CHALLENGE_NOTE_UP = "GameChallengeDownToUp";
  SCENE_GAME_CHALLENGE_BOUNCEWAY = "GameChallengeBounceway";
  SCENE_GAME_CHALLENGE_SHOOTING_GAME = "GameChallengeShooting";
  SCENE_FOOD_GAME_RESULT = "GameResultFood";
  SCENE_GAME_CHARACTER_TEST_V2 = "GameCharTestSimulatorV2";
  SCENE_EVENT_REGULAR = "EventRegular";
  SCENE_BEAT_RECORDER = "BeatRecorder";
}

void SceneNames::SetUpSceneNames() { SetUpSceneNames(ConfiguredModeSelect(), ConfiguredGameResult()); }

}  // namespace game
