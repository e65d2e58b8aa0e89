// The executable's command line.
#include "app/RunOptions.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>
#include <utility>

#include "app/WindowScene.h"

namespace app {
namespace {

// Takes the list by value, so a test can pass a braced list or a table row, and the row keeps its
// strings whatever the parser does with its copy. The outcome, the options and the error text are
// all handed back as the parser left them.
ParseOutcome ParseArgs(std::vector<std::string> args, RunOptions& o, std::string& error) {
  return ParseRunOptions(args, o, error);
}

// Parses an empty command line, so each value below comes from the defaults alone. A change of
// default shows here first; the later tests lean on some of them, such as FreePlay for a run that
// names no song mode.
TEST(RunOptionsTest, DefaultsPlayTheDemoSongByAutoPlay) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(ParseArgs({}, o, error), ParseOutcome::Run);
  EXPECT_EQ(o.song, "neon-stride");
  EXPECT_EQ(o.difficulty, game::Difficulty::normal);
  EXPECT_EQ(o.mode, game::GameMode::FreePlay);
  EXPECT_EQ(o.side, 1);
  EXPECT_TRUE(o.autoplay());
  EXPECT_FALSE(o.bootFrames);
}

// With nothing asked of one play, screen, route or boot check the window opens the whole game;
// the stored settings' options (languages, tap area, folders) still let it.
TEST(RunOptionsTest, OnlyARunWithNothingToPlayOpensTheWholeGame) {
  // One command line and whether it leaves the whole game open. Apart from the first two rows and
  // the tap area with the window, each row names a single option that is enough by itself to turn
  // wholeGame() off.
  struct Case {
    std::vector<std::string> args;
    bool game;
  };
  for (const Case& c :
       {Case{{}, true}, Case{{"--language", "fr", "--data-dir", "/tmp/x", "--fps", "60"}, true},
        Case{{"--tap-area", "low", "--window"}, true}, Case{{"--song", "neon-stride"}, false},
        Case{{"--difficulty", "hard"}, false}, Case{{"--mode", "FreePlayNoteUp"}, false}, Case{{"--autoplay"}, false},
        Case{{"--input", "taps.txt"}, false}, Case{{"--result-json", "r.json"}, false},
        Case{{"--screen", "kit"}, false}, Case{{"--from-home"}, false}, Case{{"--ui-script", "a.journey"}, false},
        Case{{"--frames", "5"}, false}}) {
    // Fresh options for each row, so that what one command line set cannot decide the next row's
    // answer.
    RunOptions o;
    std::string error;
    ASSERT_EQ(ParseArgs(c.args, o, error), ParseOutcome::Run) << error;
    // The empty command line is a row of its own, and front() on an empty vector is undefined,
    // hence the check before the row is named.
    EXPECT_EQ(o.wholeGame(), c.game) << (c.args.empty() ? "no options" : c.args.front());
  }
}

// Parses one long command line and reads it back field by field. Options with a value take it from
// the next argument; the two written with an equals sign belong to the platform and go through as
// whole strings.
TEST(RunOptionsTest, ReadsEveryOptionAndKeepsPlatformOnes) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(ParseArgs({"--song",
                       "echo-bloom",
                       "--difficulty",
                       "hell",
                       "--input",
                       "t.txt",
                       "--result-json",
                       "r.json",
                       "--data-dir",
                       "d",
                       "--assets",
                       "a",
                       "--platform=fake",
                       "--ads=nofill",
                       "--verbose",
                       "--music",
                       "music/own.ogg",
                       "--mode",
                       "TwoDrummel",
                       "--side",
                       "2",
                       "--tap-control",
                       "3"},
                      o, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(o.song, "echo-bloom");
  EXPECT_EQ(o.difficulty, game::Difficulty::hell);
  EXPECT_EQ(o.mode, game::GameMode::TwoDrummel);
  EXPECT_EQ(o.side, 2);
  EXPECT_EQ(o.tapControl, 3);
  EXPECT_EQ(o.inputFile, "t.txt");
  // No option here speaks of auto play: naming an input file is enough to turn it off, where the
  // default run has it on.
  EXPECT_FALSE(o.autoplay());
  EXPECT_EQ(o.resultJson, "r.json");
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.assets, "a");
  EXPECT_TRUE(o.verbose);
  EXPECT_EQ(o.music, "music/own.ogg");
  // The platform's arguments keep their spelling and their order, without the options that stood
  // around them.
  EXPECT_EQ(o.platformArgs, (std::vector<std::string>{"--platform=fake", "--ads=nofill"}));

  // A boot check may name --autoplay beside its frame count, while --frames with a song and no
  // screenshot is refused in the table of bad command lines.
  RunOptions boot;
  ASSERT_EQ(ParseArgs({"--frames", "5", "--autoplay"}, boot, error), ParseOutcome::Run);
  EXPECT_EQ(boot.bootFrames, 5);
  // Help is its own outcome, neither Run nor Error, and it is given even when another option comes
  // before it.
  EXPECT_EQ(ParseArgs({"--song", "x", "--help"}, boot, error), ParseOutcome::Help);
}

// A backend serves the operators' configuration unless the run names its
// own; --backup and --restore run a route of their own.
TEST(RunOptionsTest, TheBackendsConfigurationAndTheBackupRoutes) {
  std::string error;
  RunOptions o;
  ASSERT_EQ(ParseArgs({"--backend", "http://127.0.0.1:7000/", "--backup"}, o, error), ParseOutcome::Run) << error;
  // The address above ends in a slash and the one further down does not, yet both give a single
  // slash before the file name. The remote configuration comes before the cloud one.
  EXPECT_EQ(o.platformArgs, (std::vector<std::string>{"--remote-config=http://127.0.0.1:7000/remote_config.json",
                                                      "--cloud-config=http://127.0.0.1:7000/cloud_config.json"}));
  EXPECT_TRUE(o.backup);
  EXPECT_TRUE(o.route());
  RunOptions own;
  ASSERT_EQ(
      ParseArgs({"--remote-config=rc.json", "--backend", "http://127.0.0.1:7000", "--restore", "0f1e-id"}, own, error),
      ParseOutcome::Run)
      << error;
  // The run's own remote configuration stays and the backend adds none beside it. The choice is
  // made for each of the two files, so the cloud one still comes from the backend.
  EXPECT_EQ(own.platformArgs, (std::vector<std::string>{"--remote-config=rc.json",
                                                        "--cloud-config=http://127.0.0.1:7000/cloud_config.json"}));
  EXPECT_EQ(own.restoreId, "0f1e-id");
  RunOptions bad;
  // Backup and restore exclude each other, and a backup takes no script, since each of these would
  // be the run's one route.
  EXPECT_EQ(ParseArgs({"--backup", "--restore", "x"}, bad, error), ParseOutcome::Error);
  EXPECT_EQ(ParseArgs({"--backup", "--ui-script", "a.journey"}, bad, error), ParseOutcome::Error);
}

TEST(RunOptionsTest, WindowOptionsAndAScreenshotOfAPlay) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(ParseArgs({"--window", "--fps", "60", "--autoplay"}, o, error), ParseOutcome::Run) << error;
  EXPECT_EQ(o.display, RunOptions::Display::Window);
  EXPECT_EQ(o.fps, 60);
  // autoplayAsked tells that the option was given. autoplay() could not show that, as it is true
  // for a run that asks for nothing.
  EXPECT_TRUE(o.autoplayAsked);
  RunOptions shot;
  // The screenshot is what lets --frames stand beside a song: the same pair without it is an
  // error, and so is a screenshot without frames.
  ASSERT_EQ(ParseArgs({"--song", "echo-bloom", "--screenshot", "s.png", "--frames", "300"}, shot, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(shot.screenshot, "s.png");
  EXPECT_EQ(shot.bootFrames, 300) << "the frame after which the picture is taken";
  EXPECT_EQ(shot.song, "echo-bloom");
  // A person at the window plays unless told otherwise.
  shot.livePlayer = true;
  // livePlayer is set by hand after the parsing, and autoplay() answers by its value at the call.
  // This run named neither --autoplay nor an input file, so the live player decides.
  EXPECT_FALSE(shot.autoplay());
  RunOptions bench;
  // --character may be given more than once; each name is added to the list in the order given,
  // and a later one does not replace an earlier.
  ASSERT_EQ(ParseArgs({"--screen", "character-bench", "--character", "hero", "--character", "reed"}, bench, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(bench.screen, "character-bench");
  EXPECT_EQ(bench.characters, (std::vector<std::string>{"hero", "reed"}));
  // The character test plays the character named.
  RunOptions test;
  // The character test is the other place where --character is allowed. Alone, with neither this
  // mode nor the bench screen, it is refused.
  ASSERT_EQ(ParseArgs({"--mode", "CharacterTest", "--character", "chime"}, test, error), ParseOutcome::Run) << error;
  EXPECT_EQ(test.mode, game::GameMode::CharacterTest);
  EXPECT_EQ(test.characters, (std::vector<std::string>{"chime"}));
  RunOptions options;
  // This screen takes a song, unlike the character bench, for which --song is an error.
  ASSERT_EQ(ParseArgs({"--screen", "song-options", "--song", "echo-bloom", "--debug-mode"}, options, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(options.screen, "song-options");
  EXPECT_EQ(options.song, "echo-bloom") << "the panel's song";
  EXPECT_TRUE(options.debugMode);
  // Off by default, so the true above comes from the option.
  EXPECT_FALSE(RunOptions().debugMode);
  RunOptions headless;
  ASSERT_EQ(ParseArgs({"--headless"}, headless, error), ParseOutcome::Run);
  EXPECT_EQ(headless.display, RunOptions::Display::Headless);
  EXPECT_TRUE(headless.autoplay());
}

TEST(RunOptionsTest, AChallengeTaskPlaysInTheChallengeMode) {
  RunOptions o;
  std::string error;
  // The value is split at its colon into challenge and task. Exactly two parts that are not empty
  // are wanted: a missing colon, an empty first part or a third part is an error in the table of
  // bad command lines.
  ASSERT_EQ(ParseArgs({"--challenge", "first-steps:clean-stride", "--challenge-mode", "FreePlayNoteUp"}, o, error),
            ParseOutcome::Run)
      << error;
  EXPECT_EQ(o.challengeId, "first-steps");
  EXPECT_EQ(o.challengeGoal, "clean-stride");
  EXPECT_EQ(o.challengeMode, game::GameMode::FreePlayNoteUp);
  // The run's mode becomes Challenge without being named, and the mode the task is played in stays
  // apart in challengeMode. Mixing the two would lose one of them.
  EXPECT_EQ(o.mode, game::GameMode::Challenge);
  RunOptions named;
  // Naming the Challenge mode beside --challenge is allowed because it says the same thing;
  // another mode there is refused. With no --challenge-mode the field stays unset and does not
  // fall back to a mode.
  ASSERT_EQ(ParseArgs({"--mode", "Challenge", "--challenge", "a:b"}, named, error), ParseOutcome::Run) << error;
  EXPECT_FALSE(named.challengeMode);
}

TEST(RunOptionsTest, TapAreaSkinBannerAndWindowSize) {
  RunOptions o;
  std::string error;
  ASSERT_EQ(
      ParseArgs({"--tap-area", "412", "--note-skin", "glow-note", "--banner", "150", "--size", "900x700"}, o, error),
      ParseOutcome::Run)
      << error;
  // The tap area is kept as text because it may be a word (low, medium, high) or a height in
  // pixels. The banner, which takes only a height, is already a number.
  EXPECT_EQ(o.tapArea, "412");
  EXPECT_EQ(o.noteSkin, "glow-note");
  EXPECT_EQ(o.bannerPixels, 150);
  EXPECT_EQ(o.windowWidth, 900);
  EXPECT_EQ(o.windowHeight, 700);
}

// A window too small for readable type grows at its own shape until both of
// its sides reach the floor; one at the floor or above keeps its size.
TEST(RunOptionsTest, ASizeUnderTheReadableFloorGrowsAtItsShape) {
  struct Case {
    int w, h, wantW, wantH;
  };
  // The floor is 338 for the short side and 600 for the long one, whichever way the window lies.
  // The larger of the two ratios scales both sides, and fractions round up: 320x568 needs 600/568,
  // which makes its width 338.03 and so 339; 300x700 needs 338/300, which makes its height 788.67
  // and so 789.
  const Case cases[] = {
      {320, 480, 400, 600},                        // 2:3, its long side short
      {480, 320, 600, 400},                        // sideways
      {320, 568, 339, 600},                        // 9:16 just under
      {300, 700, 338, 789},                        // 9:21, its short side short
      {338, 600, 338, 600},                        // the floor itself
      {600, 338, 600, 338}, {450, 600, 450, 600},  // 3:4
      {600, 600, 600, 600}, {1080, 1920, 1080, 1920},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableWindowSize(c.w, c.h), std::pair(c.wantW, c.wantH)) << c.w << "x" << c.h;
    // The grown size goes through once more and must come back unchanged. Otherwise rounding could
    // make a window creep larger each time the rule is applied.
    const auto [w, h] = ReadableWindowSize(c.wantW, c.wantH);
    EXPECT_EQ(std::pair(w, h), std::pair(c.wantW, c.wantH)) << "grown once, never again";
  }
  RunOptions o;
  std::string error;
  // The parser takes 320x480 as it stands; growing is a separate call. A size such as 20x900 never
  // gets that far, since the parser itself refuses it.
  ASSERT_EQ(ParseArgs({"--size", "320x480"}, o, error), ParseOutcome::Run) << error;
  EXPECT_EQ(GrowToReadableWindow(o),
            "--size 320x480 would draw type too small to read; the window is 400x600, the smallest of that shape");
  // The call changes the options as well as returning the message. That is why the second call
  // finds a size at the floor and has nothing to say.
  EXPECT_EQ(o.windowWidth, 400);
  EXPECT_EQ(o.windowHeight, 600);
  EXPECT_EQ(GrowToReadableWindow(o), "");
  RunOptions unsized;
  EXPECT_EQ(GrowToReadableWindow(unsized), "") << "no --size: the default window";
  // A width of 0 stands for no size asked. It has to stay 0 and not be taken for a window that is
  // too small.
  EXPECT_EQ(unsized.windowWidth, 0);
}

TEST(RunOptionsTest, BadCommandLinesSayWhatIsWrong) {
  // A command line that must fail and a piece of the message it must give. The piece is searched
  // for anywhere in the text, so where one row holds the full wording, the next rows for that
  // option may give only the value refused.
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // Rows cover missing and empty values, values out of range, and options that do not go together.
  // Names are matched by case ('Normal' is refused), a mode's number does not stand for its name,
  // and a number with letters after it is no number. The three rows for the screen 'menu' check
  // the start, one listed name and the end of a single message, so the list between can grow.
  const Case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--song"}, "--song needs a value"},
      {{"--music"}, "--music needs a value"},
      {{"--input", ""}, "--input needs a value"},
      {{"--difficulty", "insane"}, "--difficulty must be easy, normal, hard or hell, got 'insane'"},
      {{"--difficulty", "Normal"}, "got 'Normal'"},
      {{"--mode", "Arcade"}, "--mode must be one of FreePlay, StoryMode, EventMode, Challenge,"},
      {{"--mode", "3"}, "got '3'"},
      {{"--side", "3"}, "--side must be 1 (the lower half) or 2 (the upper half), got '3'"},
      {{"--side", "0"}, "got '0'"},
      {{"--side"}, "--side needs a value"},
      {{"--tap-control", "4"}, "--tap-control must be 1, 2 or 3 (the sideways play's tap-area layout), got '4'"},
      {{"--tap-control", "12"}, "got '12'"},
      {{"--challenge", "first-steps"}, "--challenge needs CHALLENGE:TASK (ids of the road map), got 'first-steps'"},
      {{"--challenge", ":task"}, "got ':task'"},
      {{"--challenge", "a:b:c"}, "got 'a:b:c'"},
      {{"--challenge", "a:b", "--mode", "TwoDrummel"}, "--challenge plays the Challenge mode"},
      {{"--challenge", "a:b", "--song", "echo-bloom"}, "--challenge plays its task's song"},
      {{"--challenge-mode", "FreePlay"}, "--challenge-mode goes with --challenge"},
      {{"--challenge", "a:b", "--challenge-mode", "TwoDrummel"},
       "--challenge-mode must be one of FreePlay, StoryMode, FreePlayNoteUp, BouncewayFreePlay, FreePlayShottingGame, "
       "got 'TwoDrummel'"},
      {{"--frames", "many"}, "--frames needs a whole number from 0, got 'many'"},
      {{"--frames", "-1"}, "got '-1'"},
      {{"--autoplay", "--input", "t.txt"}, "--autoplay and --input exclude each other"},
      {{"--frames", "3", "--song", "neon-stride"}, "--frames runs the boot check only"},
      {{"--window", "--headless"}, "--window and --headless exclude each other"},
      {{"--fps", "0"}, "--fps needs a whole number from 1 to 1000, got '0'"},
      {{"--fps", "60x"}, "got '60x'"},
      {{"--screenshot", "s.png"}, "--screenshot needs --frames N (from 1)"},
      {{"--screenshot", "s.png", "--frames", "0"}, "--screenshot needs --frames N (from 1)"},
      {{"--screenshot", "s.png", "--frames", "9", "--headless"}, "it cannot run --headless"},
      {{"--tap-area", "middle"}, "--tap-area must be low, medium, high or a height in pixels, got 'middle'"},
      {{"--tap-area", "-5"}, "got '-5'"},
      {{"--banner", "tall"}, "--banner needs a height in pixels from 0, got 'tall'"},
      {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
      {{"--size", "20x900"}, "got '20x900'"},
      {{"--screen", "menu"}, "--screen must be one of the window's screens (character-bench, mod-list, "},
      {{"--screen", "menu"}, "gif-builder"},
      {{"--screen", "menu"}, "), got 'menu'"},
      {{"--screen", "character-bench", "--headless"}, "--screen shows a screen in the window"},
      {{"--screen", "character-bench", "--song", "echo-bloom"}, "--screen plays no song"},
      {{"--screen", "character-bench", "--frames", "9"}, "--frames with --screen needs --screenshot FILE"},
      {{"--character", "hero"}, "--character goes with --screen character-bench"},
      {{"--shots", "d"}, "--shots goes with --from-home or --ui-script"},
      {{"--from-home", "--screen", "settings"}, "--from-home starts on the home screen"},
      {{"--from-home", "--song", "echo-bloom"}, "a route plays its own songs"},
      {{"--ui-script", "r.txt", "--screen", "kit", "--song", "echo-bloom"}, "a route plays its own songs"},
      {{"--from-home", "--input", "t.txt"}, "a route plays its own songs"},
      {{"--from-home", "--frames", "3"}, "a route plays its own songs"},
      {{"--from-home", "--shots", "d", "--headless"}, "--shots saves the window"},
      {{"--mode", "MusicLoop"}, "--mode MusicLoop is played by a route: give --ui-script FILE"},
      {{"--mode", "WebGame"}, "--mode WebGame opens one web game: give --web-game NAME"},
      {{"--mode", "MusicLoop", "--ui-script", "r.txt", "--from-home"}, "--mode MusicLoop starts on its own scene"},
      {{"--mode", "WebGame", "--web-game", "x", "--screen", "kit"}, "--mode WebGame starts on its own scene"},
      {{"--web-game", "x"}, "--web-game goes with --mode WebGame"},
      {{"--web-game"}, "--web-game needs a value"},
  };
  // Options and error are new for each row, so a message left from the row before cannot pass for
  // this one's. Each row needs at least one argument, as its first one names it on failure.
  for (const Case& c : cases) {
    RunOptions o;
    std::string error;
    EXPECT_EQ(ParseArgs(c.args, o, error), ParseOutcome::Error) << c.args[0];
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(RunOptionsTest, FromHomeTakesARouteAndAPictureFolder) {
  RunOptions o;
  std::string error;
  // A route started from home may still carry a difficulty; a song, an input file or a frame count
  // there is an error.
  ASSERT_EQ(ParseArgs({"--from-home", "--ui-script", "r.txt", "--shots", "pics", "--difficulty", "hard"}, o, error),
            ParseOutcome::Run)
      << error;
  EXPECT_TRUE(o.fromHome);
  EXPECT_EQ(o.uiScript, "r.txt");
  EXPECT_EQ(o.shotsDir, "pics");
  // A script alone starts at home; with a screen, headless too, on that screen.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--ui-script", "r.txt"},
        std::vector<std::string>{"--ui-script", "r.txt", "--screen", "settings", "--headless"},
        std::vector<std::string>{"--ui-script", "r.txt", "--screen", "song-options", "--song", "echo-bloom"}}) {
    // None of these rows asks for --from-home, so the script alone makes the run a route. The last
    // row shows that a song is allowed with the song-options screen, although a script with the
    // kit screen and a song is refused.
    RunOptions r;
    ASSERT_EQ(ParseArgs(args, r, error), ParseOutcome::Run) << error;
    EXPECT_TRUE(r.route());
  }
}

TEST(RunOptionsTest, TheLoopToyAndWebGamesStartOnTheirOwnScenes) {
  RunOptions loop, web, webRoute;
  std::string error;
  // MusicLoop is given as a mode but only picks the starting screen, so the mode field keeps its
  // default. Without a script this command line is an error.
  ASSERT_EQ(ParseArgs({"--mode", "MusicLoop", "--ui-script", "r.txt"}, loop, error), ParseOutcome::Run) << error;
  EXPECT_EQ(loop.screen, "music-loop");
  EXPECT_EQ(loop.mode, game::GameMode::FreePlay) << "no song mode";
  EXPECT_TRUE(loop.route());
  // A web game needs only its name, where the loop toy needs a script too. WebGame without
  // --web-game is refused, and so is --web-game without the mode.
  ASSERT_EQ(ParseArgs({"--mode", "WebGame", "--web-game", "Starhop"}, web, error), ParseOutcome::Run) << error;
  EXPECT_EQ(web.screen, "web-games");
  EXPECT_EQ(web.webGame, "Starhop");
  EXPECT_TRUE(web.route()) << "its own route when none is given";
  ASSERT_EQ(ParseArgs({"--mode", "WebGame", "--web-game", "Starhop", "--ui-script", "r.txt"}, webRoute, error),
            ParseOutcome::Run)
      << error;
}

// Every screen of the table opens by its name and has its line in the usage.
TEST(RunOptionsTest, EveryWindowScreenIsNamedAndDescribed) {
  const std::string usage = UsageText();
  // The loop runs over the window's own table, so a new screen is tested as soon as it is added
  // there. It must open with --screen alone, name a scene, and have a usage line that starts its
  // description with the name, a colon and a space.
  for (const WindowScene::Screen& s : WindowScene::Screens()) {
    RunOptions o;
    std::string error;
    EXPECT_EQ(ParseArgs({"--screen", s.name}, o, error), ParseOutcome::Run) << s.name << ": " << error;
    EXPECT_EQ(o.screen, s.name);
    EXPECT_FALSE(s.scene.empty()) << s.name;
    EXPECT_NE(usage.find(std::string(s.name) + ": "), std::string::npos) << s.name;
  }
}

// The executable with no display: a bench of a character the assets lack is
// refused before any window is asked for, naming the characters there are;
// a known one passes on to the window, which is missing here.
TEST(RunOptionsTest, TheBenchRefusesAnUnknownCharacterBeforeItsWindow) {
  struct Case {
    std::string characters, says;
    bool refused;
  };
  // The second row puts a known character before the unknown one, so checking only the first name
  // would not pass. The last row has known names only and must get as far as the missing window.
  const Case cases[] = {
      {"--character nobody", "unknown character 'nobody' (characters: ", true},
      {"--character hero --character ghost", "unknown character 'ghost' (characters: ", true},
      {"--character glim --character hero", "no window for --screen", false},
  };
  for (const Case& c : cases) {
    // Both display variables are removed for the child process, so the run finds no window on a
    // developer's desktop either. The error stream is joined to the output because popen reads
    // only the latter.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + RB_GAME +
                                " --screen character-bench " + c.characters + " --assets " + RB_SOURCE_DIR +
                                "/assets 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The output is read to its end first, as pclose closes the pipe and waits for the program.
    // Its result is a wait status and not the exit code, so it has to be taken apart below.
    const int status = ::pclose(pipe);
    // Every row must end in failure, the known characters too, as there is no window. WIFEXITED
    // makes sure the program ended by itself: one killed by a signal has no exit code to read.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << c.characters << "\n" << out;
    EXPECT_NE(out.find(c.says), std::string::npos) << c.characters << "\n" << out;
    // The row with known characters ends here, since the missing window that the next check
    // forbids is just what it should report.
    if (!c.refused) continue;
    // With no display, a bench that asked for its window first would report that instead, so the
    // absence of those words shows which check came first.
    EXPECT_EQ(out.find("no window"), std::string::npos) << "refused before the window: " << out;
    for (const char* known : {" hero", " glim", " reed"}) EXPECT_NE(out.find(known), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace app
