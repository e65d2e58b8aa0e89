#pragma once
// The game executable's command line. With a display and no option that
// asks for a play, a screen or a route, it opens the whole game in the
// window. Otherwise, without --frames, it plays one song (the demo song at
// normal difficulty unless told otherwise): in a window when a display is
// there, where the player plays by keys, mouse or touch unless --autoplay or
// --input is given; headless otherwise, by auto play unless an input
// timeline is given.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/config/LevelModes.h"

namespace app {

struct RunOptions {
  static constexpr const char* kDemoSong = "neon-stride";
  // Modes of a scene of their own, named as --mode takes them.
  static constexpr const char* kMusicLoopMode = "MusicLoop";
  static constexpr const char* kWebGameMode = "WebGame";

  std::string song = kDemoSong;
  game::Difficulty difficulty = game::Difficulty::normal;
  game::GameMode mode = game::GameMode::FreePlay;  // --mode: the play's mode by its stored name
  int tapControl = 1;                              // --tap-control: the sideways play's tap-area layout, 1, 2 or 3
  int side = 1;  // --side: the versus half the auto play plays, 1 (lower) or 2 (upper)
  // --challenge ID:TASK: the task played (its song and difficulty); empty: none.
  std::string challengeId, challengeGoal;
  std::optional<game::GameMode> challengeMode;  // --challenge-mode; none: the task's first kind
  std::string inputFile;                        // empty: auto play
  std::string resultJson;                       // empty: no record file
  std::string dataDir;
  std::string assets;
  std::string contentHost;        // empty: the catalogue and songs of the build only
  std::string music;              // empty: the song's own music
  std::string backend;            // --backend: the backend's address or backend.json; empty: none
  std::optional<int> bootFrames;  // --frames: run the boot check instead of a play
  bool verbose = false;           // pass the game's own log lines through
  std::vector<std::string> platformArgs;

  enum class Display { Auto, Window, Headless };
  Display display = Display::Auto;  // --window / --headless
  std::optional<int> fps;           // --fps: frame rate cap in the window
  std::string screenshot;           // --screenshot: the window as PNG after frame --frames
  bool autoplayAsked = false;       // --autoplay
  bool livePlayer = false;          // a person plays in the window (set by the window driver)
  // The tap-area height setting: "low", "medium", "high" or a custom height in
  // screen pixels from the bottom; empty: the stored one.
  std::string tapArea;
  std::string noteSkin;                   // --note-skin: the note skin to play with; empty: the stored one
  std::optional<int> bannerPixels;        // --banner: a bottom banner this many pixels high
  int windowWidth = 0, windowHeight = 0;  // --size WxH; 0: the default 9:16 window
  std::string screen;                     // --screen: show this screen alone in the window, no play
  std::vector<std::string> characters;    // --character: who the character preview shows, or the character test plays
  bool debugMode = false;                 // --debug-mode: the game's debug mode stays on
  bool screenCheck = false;               // --screen-check: a route with a screen fault fails at its end
  std::string language;                   // --language: a language code stored before the run; empty: the stored one
  bool fromHome = false;                  // --from-home: start on the home screen and follow a route
  std::string uiScript;                   // --ui-script: the route's steps; empty: the demo route
  std::string shotsDir;                   // --shots: a picture of every screen of the route, in the window
  // --mode MusicLoop or WebGame: a mode of its own scene, no song; the route starts there.
  std::string sceneMode;
  std::string webGame;  // --web-game: the web game opened (its name in the list)

  bool autoplay() const { return inputFile.empty() && !livePlayer; }
  // A route of a player's steps: from home, or from --screen's screen.
  // --backup, --restore ID: the backup screen's upload or restore, from the home screen.
  bool backup = false;
  std::string restoreId;
  bool route() const { return fromHome || !uiScript.empty() || !sceneMode.empty() || backup || !restoreId.empty(); }
  bool playAsked = false;  // an option of one song's play was given (--song, --difficulty, --mode, --autoplay, ...)
  // The whole game as a player meets it, from its home screen, in the window:
  // nothing asked for one play, one screen, a route or a boot check.
  bool wholeGame() const { return !playAsked && screen.empty() && !route() && !bootFrames && screenshot.empty(); }
};

// The smallest window whose screens draw no type under 8 pixels: the screens'
// 450x800 frame at three quarters, its smallest labels (10 units) at 8 px.
// Its short side and its long side, whichever way the window stands.
inline constexpr int kSmallestWindowShortSide = 338;
inline constexpr int kSmallestWindowLongSide = 600;
// The size grown at its own aspect until both sides reach that floor; the
// same size when they do already.
std::pair<int, int> ReadableWindowSize(int width, int height);
// --size below the floor is grown so; the line that says so, empty when it was not.
std::string GrowToReadableWindow(RunOptions& options);

enum class ParseOutcome { Run, Help, Error };

// Reads argv[1..]; on Error `error` holds one line saying what is wrong.
ParseOutcome ParseRunOptions(const std::vector<std::string>& args, RunOptions& out, std::string& error);
std::string UsageText();

// "easy", "normal", "hard", "hell"; none for anything else.
std::optional<game::Difficulty> DifficultyFromName(const std::string& name);
std::string DifficultyName(game::Difficulty d);

}  // namespace app
