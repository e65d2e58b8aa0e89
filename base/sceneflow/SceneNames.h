#pragma once
// The one table of scene names: no other code spells a scene name. Every
// screen controller inherits it (ui/toolkit/SceneController); the services
// below the screens read it here. The names are whole before any other
// start-up object runs, so tables made while the program starts may read them.
#include <string>

namespace game {

class SceneNames {
 public:
  static std::string SCENE_HOME;
  static std::string SCENE_MODE_SELECT;
  static std::string SCENE_GAME;
  static std::string SCENE_GAME_LANDSCAPE;
  static std::string SCENE_GAME_HTML5;
  static std::string SCENE_GAME_MUSIC_LOOP;
  static std::string SCENE_WEB_GAME_LIST;
  static std::string SCENE_GAME_NOTE_UP;
  static std::string SCENE_GAME_NOTE_UP_LANDSCAPE;
  static std::string SCENE_GAME_TWO_DRUMMEL;
  static std::string SCENE_GAME_CHALLENGE;
  static std::string SCENE_GAME_BOUNCEWAY;
  static std::string SCENE_GAME_SHOTTING_GAME;
  static std::string SCENE_GAME_CHARACTER_TEST;
  static std::string SCENE_GAME_RESULT;
  static std::string SCENE_CHALLENGE_GAME_RESULT;
  static std::string SCENE_LEADERBOARD;
  static std::string SCENE_TWO_DRUMMEL_GAME_RESULT;
  static std::string SCENE_GAME_CHALLENGE_NOTE_UP;
  static std::string SCENE_GAME_CHALLENGE_BOUNCEWAY;
  static std::string SCENE_GAME_CHALLENGE_SHOOTING_GAME;
  static std::string SCENE_FOOD_GAME_RESULT;
  static std::string SCENE_GAME_CHARACTER_TEST_V2;
  static std::string SCENE_EVENT_REGULAR;
  static std::string SCENE_BEAT_RECORDER;

  // Fills the table from the configuration integers MODE_SELECT_3 and
  // GAME_RESULT. Runs once at start-up; later configuration changes do not
  // rename the scenes unless this is called again.
  static void SetUpSceneNames(int modeSelect3, int gameResult);
  static void SetUpSceneNames();
};

}  // namespace game
