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

// The scenes whose names never change, each with its name; the mode select
// and the result are named from the configuration's numbers.
#define RB_FIXED_SCENE_NAMES(X)                                  \
  X(SCENE_HOME, "Home")                                          \
  X(SCENE_GAME, "Game")                                          \
  X(SCENE_GAME_LANDSCAPE, "GameLandscape")                       \
  X(SCENE_GAME_HTML5, "GameMusicLoopHtml")                       \
  X(SCENE_GAME_MUSIC_LOOP, "GameMusicLoop")                      \
  X(SCENE_WEB_GAME_LIST, "WebGameList")                          \
  X(SCENE_GAME_NOTE_UP, "GameDownToUp")                          \
  X(SCENE_GAME_NOTE_UP_LANDSCAPE, "GameDownToUpLandscape")       \
  X(SCENE_GAME_TWO_DRUMMEL, "GameTwoDrummel")                    \
  X(SCENE_GAME_CHALLENGE, "GameChallenge")                       \
  X(SCENE_GAME_BOUNCEWAY, "BouncewayGame")                       \
  X(SCENE_GAME_SHOTTING_GAME, "ShottingGame")                    \
  X(SCENE_GAME_CHARACTER_TEST, "GameCharTestSimulator")          \
  X(SCENE_CHALLENGE_GAME_RESULT, "ChallengeGameResult")          \
  X(SCENE_LEADERBOARD, "Leaderboard")                            \
  X(SCENE_TWO_DRUMMEL_GAME_RESULT, "TwoDrummelGameResult")       \
  X(SCENE_GAME_CHALLENGE_NOTE_UP, "GameChallengeDownToUp")       \
  X(SCENE_GAME_CHALLENGE_BOUNCEWAY, "GameChallengeBounceway")    \
  X(SCENE_GAME_CHALLENGE_SHOOTING_GAME, "GameChallengeShooting") \
  X(SCENE_FOOD_GAME_RESULT, "GameResultFood")                    \
  X(SCENE_GAME_CHARACTER_TEST_V2, "GameCharTestSimulatorV2")     \
  X(SCENE_EVENT_REGULAR, "EventRegular")                         \
  X(SCENE_BEAT_RECORDER, "BeatRecorder")

// Start-up objects of other files (the screens' tables, their registrations)
// read the names while the program starts: the names are made before any of
// them, whatever order the files are linked in. The configuration's numbers
// are plain constants by then.
#define RB_SCENE_NAME(member, name) [[gnu::init_priority(101)]] std::string SceneNames::member = name;
RB_FIXED_SCENE_NAMES(RB_SCENE_NAME)
#undef RB_SCENE_NAME
[[gnu::init_priority(101)]] std::string SceneNames::SCENE_MODE_SELECT = ModeSelectName(ConfiguredModeSelect());
[[gnu::init_priority(101)]] std::string SceneNames::SCENE_GAME_RESULT = GameResultName(ConfiguredGameResult());

void SceneNames::SetUpSceneNames(int modeSelect3, int gameResult) {
#define RB_SCENE_NAME(member, name) member = name;
  RB_FIXED_SCENE_NAMES(RB_SCENE_NAME)
#undef RB_SCENE_NAME
  SCENE_MODE_SELECT = ModeSelectName(modeSelect3);
  SCENE_GAME_RESULT = GameResultName(gameResult);
}

void SceneNames::SetUpSceneNames() { SetUpSceneNames(ConfiguredModeSelect(), ConfiguredGameResult()); }

}  // namespace game
