/*
 * Turns the command line into a filled RunOptions, or into one message saying why the run is
 * refused. ParseRunOptions works in two passes: the loop stores each option and checks its value
 * alone, then the tests after it weigh the options against each other, so a clash between two of
 * them is caught whichever came first. The second pass also fills in what follows from the
 * options, such as the screen of a scene mode or the configuration sources of a backend. Growing a
 * small window is a separate step for the caller, and the help text is written by hand beside the
 * parser.
 */
#include "app/RunOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include <cstdlib>
#include <optional>

#include "app/WindowScene.h"
#include "base/localisation/LanguageChoice.h"
#include "engine/files/File.h"
#include "engine/text/Uri.h"
#include "online/clients/BackendSettings.h"

namespace app {

namespace {

// Options the platform services read for themselves.
bool IsPlatformOption(const std::string& a) {
  // These carry their value after the equals sign, in one argument; "--ads" followed by a separate
  // value matches nothing here and ends as an unknown option. rfind with position 0 looks at the
  // start of the string alone, so it is a plain "starts with" test.
  for (const char* prefix : {"--platform=", "--ads=", "--ads-delivery=", "--remote-config=", "--cloud-config="})
    if (a.rfind(prefix, 0) == 0) return true;
  return a == "--debug-console";
}

}  // namespace

// Sizes are grown or left alone, never shrunk, and keep their shape. Width and height are sorted
// into a short and a long side first, so a sideways window is held to the same limits as an
// upright one.
std::pair<int, int> ReadableWindowSize(int width, int height) {
  // Zero or less would be divided by below, so such a size goes back as it came.
  if (width <= 0 || height <= 0) return {width, height};
  const double shortNow = std::min(width, height), longNow = std::max(width, height);
  // The side that falls shorter of its limit sets the factor for both. With the 338 and 600 of the
  // usage text, 200x400 needs 1.69 for its short side and 1.5 for its long one; it takes 1.69 and
  // becomes 338x676. The 1.0 in the list keeps a large window from being scaled down.
  const double grow = std::max({1.0, kSmallestWindowShortSide / shortNow, kSmallestWindowLongSide / longNow});
  if (grow <= 1.0) return {width, height};
  // A hair under: the ratio's float noise adds no pixel.
  return {static_cast<int>(std::ceil(width * grow - 1e-6)), static_cast<int>(std::ceil(height * grow - 1e-6))};
}

// Changes the options in place and returns the notice to show, or an empty string when the size
// was large enough and nothing changed. The parser does not call it, so it has to run before the
// window size is used.
std::string GrowToReadableWindow(RunOptions& options) {
  const auto [w, h] = ReadableWindowSize(options.windowWidth, options.windowHeight);
  if (w == options.windowWidth && h == options.windowHeight) return {};
  // Written down before the fields are overwritten, since the notice quotes both sizes.
  const std::string asked = std::to_string(options.windowWidth) + "x" + std::to_string(options.windowHeight);
  options.windowWidth = w;
  options.windowHeight = h;
  return "--size " + asked + " would draw type too small to read; the window is " + std::to_string(w) + "x" +
         std::to_string(h) + ", the smallest of that shape";
}

// Matches the exact lower-case names; "Hard" gives no value. The parser turns a missing value into
// its own message, so no difficulty is assumed for a misspelt name.
std::optional<game::Difficulty> DifficultyFromName(const std::string& name) {
  using game::Difficulty;
  if (name == "easy") return Difficulty::easy;
  if (name == "normal") return Difficulty::normal;
  if (name == "hard") return Difficulty::hard;
  if (name == "hell") return Difficulty::hell;
  return std::nullopt;
}

// The way back from DifficultyFromName. The default branch covers normal and any value outside the
// named ones, so the result is a name that DifficultyFromName accepts.
std::string DifficultyName(game::Difficulty d) {
  switch (d) {
    case game::Difficulty::easy: return "easy";
    case game::Difficulty::hard: return "hard";
    case game::Difficulty::hell: return "hell";
    default: return "normal";
  }
}

// Everything but the list of screens is literal text. A new option, a changed default or a new
// smallest window size has to be edited here as well as in the code that applies it.
std::string UsageText() {
  std::string text =
      "usage: rhythmbattle [--song ID] [--difficulty easy|normal|hard|hell] [--autoplay | --input FILE]\n"
      "                    [--result-json FILE] [--data-dir DIR] [--assets DIR] [--content-host URL]\n"
      "                    [--backend URL|FILE [--backup | --restore ID]]\n"
      "                    [--music FILE|URL] [--verbose] [--help]\n"
      "                    [--window | --headless] [--fps N] [--screenshot FILE --frames N]\n"
      "                    [--screen NAME [--character ID]... [--song ID]] [--debug-mode]\n"
      "                    [--language CODE] [--mode NAME] [--challenge ID:TASK [--challenge-mode NAME]]\n"
      "                    [--from-home] [--ui-script FILE [--screen NAME]] [--shots DIR] [--screen-check]\n"
      "  With a display and no option that asks for a play, a screen or a route, the game opens in the\n"
      "  window on its home screen (the intro on a first start) and runs until the window closes.\n"
      "  --song ID            song to play (default neon-stride)\n"
      "  --difficulty NAME    easy, normal (default), hard or hell\n"
      "  --tap-control 1|2|3  sideways play (FreePlayLandscape): the tap-area layout (default 1)\n"
      "  --mode NAME          the play's mode: FreePlay (default), Challenge, FreePlayNoteUp, ...; MusicLoop\n"
      "                       (the loop toy, with --ui-script) and WebGame (with --web-game NAME) start on\n"
      "                       their own scenes\n"
      "  --web-game NAME      with --mode WebGame: the web game of the list opened (by its name)\n"
      "  --side 1|2           versus (TwoDrummel): the half the auto play plays, 1 the lower (default), 2 the upper\n"
      "  --challenge ID:TASK  play that task of that challenge (its song and difficulty) in the Challenge mode\n"
      "  --challenge-mode NAME  the kind the task is played in: FreePlay (default: the task's first),\n"
      "                       StoryMode, FreePlayNoteUp, BouncewayFreePlay, FreePlayShottingGame\n"
      "  --autoplay           the notes play themselves (headless: the default without --input)\n"
      "  --input FILE         touches to play: lines '<song seconds> <down|up> <lane>', '#' comments;\n"
      "                       lanes 0-3, and in a versus play 4-7 for the upper half\n"
      "  --result-json FILE   write the play result as one JSON object (its folder must exist)\n"
      "  --data-dir DIR       user data folder (default $XDG_DATA_HOME/rhythmbattle or "
      "~/.local/share/rhythmbattle)\n"
      "  --assets DIR         installed assets folder (default $RB_ASSETS, assets/ beside the executable, or\n"
      "                       assets/ in the working folder)\n"
      "  --content-host URL   fetch the song catalogue (and the songs outside the build) from this\n"
      "                       http(s) host, e.g. rb_content_server's; later runs reuse the device copies\n"
      "  --backend URL|FILE   the game's backend (rb_backend's address, or the backend.json it writes):\n"
      "                       leaderboards, profiles and the cloud backup; without it every backend call\n"
      "                       fails at once\n"
      "  --backup             from the home screen, back the player's data up (MORE, BACKUP) and print the\n"
      "                       toast; fails when the backup does\n"
      "  --restore ID         the same for restoring the backup ID\n"
      "  --music FILE|URL     play the song's notes to this music instead (wav, ogg, mp3, flac): a file\n"
      "                       of the data folder (a name inside it) or an http(s) address; its\n"
      "                       rhythm is analysed first, as the custom-music screen does\n"
      "  --verbose            print the game's log lines too\n"
      "  --frames N           boot check: load the first scene, run N frames and stop\n"
      "  --window             play in a window (the default when a display is there)\n"
      "  --headless           play without a window, on the virtual clock\n"
      "  --fps N              frame rate cap in the window (default: the game's setting)\n"
      "  --screenshot FILE    with --frames N: play in the window, save it as PNG after frame N, stop\n"
      "  --tap-area WHERE     tap line height: low, medium, high, or a custom height in pixels from the bottom\n"
      "  --note-skin ID       play with this note skin (glow-note ships with the game)\n"
      "  --banner N           a bottom banner N pixels high; the low tap line keeps clear of it\n"
      "  --size WxH           window size in pixels (default 450x800); the play fits any aspect; a size\n"
      "                       under 338 on its short side or 600 on its long one is grown at its aspect\n"
      "  --screen NAME        show one screen alone in the window instead of a play:\n";
  // Taken from the table of screens, so a screen added there shows up in the help by itself.
  for (const WindowScene::Screen& s : WindowScene::Screens())
    text += "                         " + std::string(s.name) + ": " + s.help + "\n";
  text +=
      "  --debug-mode         the game's debug mode: a play shows the seek bar under the time bar\n"
      "  --screen-check       a route fails at its end when the screen check found a fault\n"
      "  --language CODE      store this language (de, en, es, fr, it, ja, ko, pt, ru, vi, zh-CN) before the run\n"
      "  --character ID       with --screen character-bench: a character to show (repeat for more);\n"
      "                       with --mode CharacterTest or CharacterTestV2: the character tested (one the\n"
      "                       assets or the list do not hold is refused, naming those they hold)\n"
      "  --from-home          start on the home screen and tap through the screens as a player:\n"
      "                       the demo route (Home, mode hub, story week, both plays, results, back home)\n"
      "  --ui-script FILE     a player's steps from home (or from --screen NAME, or from the play scene\n"
      "                       of --mode NAME, headless too), one a\n"
      "                       line: [SECONDS] tap PATH | type TEXT | key NAME | wait SECONDS |\n"
      "                       expect PATH [TEXT] | shot NAME | page URL; '#' comments. A tap clicks the object's\n"
      "                       centre once nothing covers it; a bad step ends the run with its line\n"
      "  --shots DIR          with a route in the window: save a picture of every screen into DIR\n"
      "  --platform=local|fake, --ads=completed|skipped|failed|nofill, --ads-delivery=immediate|main|worker,\n"
      "  --remote-config=SRC, --cloud-config=SRC, --debug-console: platform service options\n";
  return text;
}

// Fills `o` as it reads, so after Error some fields are already set and should not be used;
// `error` then holds the message. Help returns before the cross checks, and fields no option names
// keep what the caller put in them.
ParseOutcome ParseRunOptions(const std::vector<std::string>& args, RunOptions& o, std::string& error) {
  // The song has a default, so its field cannot tell whether the player named one; the clashes
  // with routes, challenges and the boot check need to know.
  bool songAsked = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the following argument and moves `i` onto it, so the loop does not read the value as
    // an option. An empty argument is refused like a missing one, which lets the branches below
    // look at the first character of a value without testing its length.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // Answered on the spot: "--help --fps 0" shows the help, while "--fps 0 --help" stops at the
    // bad frame rate first.
    if (a == "--help" || a == "-h") return ParseOutcome::Help;
    if (a == "--song") {
      if (!value(o.song)) return ParseOutcome::Error;
      // playAsked is set by the options that describe a play, such as this one, --difficulty and
      // --side. Options about folders, the window or the log leave it as it was.
      songAsked = o.playAsked = true;
    } else if (a == "--difficulty") {
      o.playAsked = true;
      std::string name;
      if (!value(name)) return ParseOutcome::Error;
      auto d = DifficultyFromName(name);
      if (!d) {
        error = "--difficulty must be easy, normal, hard or hell, got '" + name + "'";
        return ParseOutcome::Error;
      }
      o.difficulty = *d;
    } else if (a == "--mode") {
      o.playAsked = true;
      std::string name;
      if (!value(name)) return ParseOutcome::Error;
      // These two are kept as text and leave o.mode alone. They are tested before the table of
      // modes, and the screen each one starts on is chosen after the loop, once --ui-script and
      // --web-game have been read too.
      if (name == RunOptions::kMusicLoopMode || name == RunOptions::kWebGameMode) {
        o.sceneMode = name;
        continue;
      }
      // Names only: a number would pick a mode no player can choose.
      std::optional<game::GameMode> mode;
      for (const auto& e : engine::EnumTable<game::GameMode>::Entries())
        if (e.name == name) mode = e.value;
      if (!mode) {
        // The message lists the table's own names, so it stays right when a mode is added.
        std::string names;
        for (const auto& n : engine::EnumTable<game::GameMode>::Names()) names += (names.empty() ? "" : ", ") + n;
        error = "--mode must be one of " + names + ", got '" + name + "'";
        return ParseOutcome::Error;
      }
      o.mode = *mode;
    } else if (a == "--tap-control") {
      o.playAsked = true;
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      if (n != "1" && n != "2" && n != "3") {
        error = "--tap-control must be 1, 2 or 3 (the sideways play's tap-area layout), got '" + n + "'";
        return ParseOutcome::Error;
      }
      // The test above leaves a single character from '1' to '3', so taking away '0' gives the
      // number itself: '2' - '0' is 2.
      o.tapControl = n[0] - '0';
    } else if (a == "--side") {
      o.playAsked = true;
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      if (n != "1" && n != "2") {
        error = "--side must be 1 (the lower half) or 2 (the upper half), got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.side = n == "1" ? 1 : 2;
    } else if (a == "--challenge") {
      o.playAsked = true;
      std::string pair;
      if (!value(pair)) return ParseOutcome::Error;
      // Exactly one colon, with text on both sides. "12:3" splits into challenge "12" and task
      // "3"; "12:", ":3" and "1:2:3" are refused. Whether such a challenge exists is not looked up
      // here.
      const size_t colon = pair.find(':');
      if (colon == std::string::npos || colon == 0 || colon + 1 == pair.size() ||
          pair.find(':', colon + 1) != std::string::npos) {
        error = "--challenge needs CHALLENGE:TASK (ids of the road map), got '" + pair + "'";
        return ParseOutcome::Error;
      }
      o.challengeId = pair.substr(0, colon);
      o.challengeGoal = pair.substr(colon + 1);
    } else if (a == "--challenge-mode") {
      o.playAsked = true;
      std::string name;
      if (!value(name)) return ParseOutcome::Error;
      // The kinds a challenge task can be played in.
      static const std::vector<game::GameMode> kKinds = {
          game::GameMode::FreePlay, game::GameMode::StoryMode, game::GameMode::FreePlayNoteUp,
          game::GameMode::BouncewayFreePlay, game::GameMode::FreePlayShottingGame};
      // The loop does not stop at a match, so the list is complete if the message needs it. That
      // the kind comes with a --challenge is tested after the loop, as --challenge may follow
      // later on the line.
      std::string names;
      for (game::GameMode k : kKinds) {
        const std::string kind(engine::EnumTable<game::GameMode>::ToString(k));
        names += (names.empty() ? "" : ", ") + kind;
        if (kind == name) o.challengeMode = k;
      }
      if (!o.challengeMode) {
        error = "--challenge-mode must be one of " + names + ", got '" + name + "'";
        return ParseOutcome::Error;
      }
    } else if (a == "--autoplay") {
      o.playAsked = true;
      o.autoplayAsked = true;
    } else if (a == "--window" || a == "--headless") {
      const auto d = a == "--window" ? RunOptions::Display::Window : RunOptions::Display::Headless;
      // Auto means neither was given yet. Repeating the same option is accepted; the opposite one
      // is refused in either order.
      if (o.display != RunOptions::Display::Auto && o.display != d) {
        error = "--window and --headless exclude each other";
        return ParseOutcome::Error;
      }
      o.display = d;
    } else if (a == "--fps") {
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      char* end = nullptr;
      // `end` is left at the first character that is not part of the number, so "60fps" stops at
      // 'f' and is refused. A number too large for a long comes back as the largest long and fails
      // the upper limit, and the limits also make the cast to int exact.
      long v = std::strtol(n.c_str(), &end, 10);
      if (*end != '\0' || v < 1 || v > 1000) {
        error = "--fps needs a whole number from 1 to 1000, got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.fps = static_cast<int>(v);
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return ParseOutcome::Error;
    } else if (a == "--input") {
      o.playAsked = true;
      if (!value(o.inputFile)) return ParseOutcome::Error;
    } else if (a == "--result-json") {
      o.playAsked = true;
      if (!value(o.resultJson)) return ParseOutcome::Error;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return ParseOutcome::Error;
    } else if (a == "--assets") {
      if (!value(o.assets)) return ParseOutcome::Error;
    } else if (a == "--content-host") {
      if (!value(o.contentHost)) return ParseOutcome::Error;
      // The scheme is tested on the address as typed; slashes at its end are removed only once it
      // has passed.
      if (!engine::UrlPolicy::IsWebUrl(o.contentHost)) {
        error = "--content-host must be an http or https address, got '" + o.contentHost + "'";
        return ParseOutcome::Error;
      }
      while (!o.contentHost.empty() && o.contentHost.back() == '/') o.contentHost.pop_back();
    } else if (a == "--backend") {
      if (!value(o.backend)) return ParseOutcome::Error;
      // Whatever is not a web address has to be a file that exists. Its contents are read after
      // the loop.
      if (!engine::UrlPolicy::IsWebUrl(o.backend) && !engine::File::Exists(o.backend)) {
        error = "--backend must be an http or https address or a backend.json file, got '" + o.backend + "'";
        return ParseOutcome::Error;
      }
    } else if (a == "--music") {
      o.playAsked = true;
      if (!value(o.music)) return ParseOutcome::Error;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--debug-mode") {
      o.debugMode = true;
    } else if (a == "--screen-check") {
      o.screenCheck = true;
    } else if (a == "--language") {
      if (!value(o.language)) return ParseOutcome::Error;
      if (game::LanguageChoice::IndexOf(o.language) < 0) {
        error = "--language wants one of the game's language codes (de, en, es, fr, ...), got '" + o.language + "'";
        return ParseOutcome::Error;
      }
    } else if (a == "--frames") {
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      char* end = nullptr;
      long v = std::strtol(n.c_str(), &end, 10);
      // Zero is allowed and still counts as given: the later tests ask whether bootFrames holds a
      // value, not whether it is above zero. --screenshot is the one that asks for at least 1.
      if (*end != '\0' || v < 0 || v > 100000000) {
        error = "--frames needs a whole number from 0, got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.bootFrames = static_cast<int>(v);
    } else if (a == "--tap-area") {
      if (!value(o.tapArea)) return ParseOutcome::Error;
      char* end = nullptr;
      const long px = std::strtol(o.tapArea.c_str(), &end, 10);
      // strtol skips leading blanks and accepts a sign, so the first character must be a digit as
      // well: "120" is a height, while "-5", " 120" and "120px" are not. The option is stored as
      // text either way, a name or a number.
      const bool pixels = !o.tapArea.empty() && *end == '\0' && std::isdigit(static_cast<unsigned char>(o.tapArea[0]));
      if (o.tapArea != "low" && o.tapArea != "medium" && o.tapArea != "high" && !(pixels && px <= 100000)) {
        error = "--tap-area must be low, medium, high or a height in pixels, got '" + o.tapArea + "'";
        return ParseOutcome::Error;
      }
    } else if (a == "--note-skin") {
      if (!value(o.noteSkin)) return ParseOutcome::Error;
    } else if (a == "--banner") {
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      char* end = nullptr;
      long v = std::strtol(n.c_str(), &end, 10);
      // There is no test for v < 0 because a minus sign already fails the digit test on the first
      // character. "0" passes and gives a banner of no height.
      if (*end != '\0' || !std::isdigit(static_cast<unsigned char>(n[0])) || v > 10000) {
        error = "--banner needs a height in pixels from 0, got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.bannerPixels = static_cast<int>(v);
    } else if (a == "--size") {
      std::string n;
      if (!value(n)) return ParseOutcome::Error;
      int w = 0, h = 0;
      char rest = 0;
      // The extra %c is there to catch leftovers: "450x800" fills two fields and passes,
      // "450x800px" fills a third and is refused, and "450" fills only one.
      if (std::sscanf(n.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 100 || h < 100 || w > 8000 || h > 8000) {
        error = "--size needs WIDTHxHEIGHT in pixels (100 to 8000 each), got '" + n + "'";
        return ParseOutcome::Error;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--screen") {
      if (!value(o.screen)) return ParseOutcome::Error;
      // An empty scene is the answer for a name the table of screens does not hold.
      if (WindowScene::SceneFor(o.screen).empty()) {
        error =
            "--screen must be one of the window's screens (" + WindowScene::ScreenNames() + "), got '" + o.screen + "'";
        return ParseOutcome::Error;
      }
    } else if (a == "--web-game") {
      if (!value(o.webGame)) return ParseOutcome::Error;
    } else if (a == "--from-home") {
      o.fromHome = true;
    } else if (a == "--backup") {
      o.backup = true;
    } else if (a == "--restore") {
      if (!value(o.restoreId)) return ParseOutcome::Error;
      // A quoted argument can contain a line break, so the id is searched for one.
      if (o.restoreId.empty() || o.restoreId.find_first_of("\r\n") != std::string::npos) {
        error = "--restore needs a backup id on one line";
        return ParseOutcome::Error;
      }
    } else if (a == "--ui-script") {
      if (!value(o.uiScript)) return ParseOutcome::Error;
    } else if (a == "--shots") {
      if (!value(o.shotsDir)) return ParseOutcome::Error;
    } else if (a == "--character") {
      std::string id;
      if (!value(id)) return ParseOutcome::Error;
      // Repeats add to the list in the order given, where most other options keep their last
      // value.
      o.characters.push_back(id);
    } else if (IsPlatformOption(a)) {
      // Kept whole, with its prefix, because the backend step below looks for sources by that
      // prefix. The values are not checked here.
      o.platformArgs.push_back(a);
    } else {
      error = "unknown option '" + a + "'";
      return ParseOutcome::Error;
    }
  }
  if (!o.sceneMode.empty()) {
    if (o.fromHome || !o.screen.empty() || !o.challengeId.empty()) {
      error = "--mode " + o.sceneMode + " starts on its own scene; it takes no --from-home, --screen or --challenge";
      return ParseOutcome::Error;
    }
    if (o.sceneMode == RunOptions::kMusicLoopMode && o.uiScript.empty()) {
      error = "--mode MusicLoop is played by a route: give --ui-script FILE";
      return ParseOutcome::Error;
    }
    if (o.sceneMode == RunOptions::kWebGameMode && o.webGame.empty()) {
      error = "--mode WebGame opens one web game: give --web-game NAME";
      return ParseOutcome::Error;
    }
    // From here on the scene counts as a --screen, so the tests for screens further down hold for
    // it too: WebGame with --result-json and no route is refused there. It has to come after the
    // test above, which would otherwise take this name for a --screen the player gave.
    o.screen = o.sceneMode == RunOptions::kMusicLoopMode ? "music-loop" : "web-games";
  }
  // The backend serves the operators' configuration too; an explicit source wins.
  if (!o.backend.empty()) {
    std::string base = o.backend, why;
    game::BackendSettings from;
    // A web address is used directly; a file is parsed for the address inside it. If the file
    // cannot be read or parsed, `base` ends up empty and no source is added, without an error at
    // this point. o.backend keeps what was typed.
    if (!engine::UrlPolicy::IsWebUrl(base)) {
      const std::optional<std::string> text = engine::File::ReadAllText(o.backend);
      base = text && game::BackendSettings::FromText(*text, from, why) ? from.baseUrl : std::string();
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Looks for a source given on the command line. Each of the two is decided alone: with
    // --cloud-config=SRC given, only the remote configuration is pointed at the backend. This must
    // run after the loop, since such an option may come after --backend.
    auto asked = [&o](const char* prefix) {
      return std::any_of(o.platformArgs.begin(), o.platformArgs.end(),
                         [prefix](const std::string& a) { return a.rfind(prefix, 0) == 0; });
    };
    if (!base.empty() && !asked("--remote-config="))
      o.platformArgs.push_back("--remote-config=" + base + "/remote_config.json");
    if (!base.empty() && !asked("--cloud-config="))
      o.platformArgs.push_back("--cloud-config=" + base + "/cloud_config.json");
  }
  // Three clashes in one test: a script beside the built-in route, a scene mode beside it, or both
  // backup options at once.
  if ((o.backup || !o.restoreId.empty()) &&
      (!o.uiScript.empty() || !o.sceneMode.empty() || (o.backup && !o.restoreId.empty()))) {
    error = "--backup and --restore run a route of their own: one of them, without --ui-script or a scene --mode";
    return ParseOutcome::Error;
  }
  // The opposite case, WebGame without a name, was refused above, so past this point a web game's
  // name and its mode come together.
  if (!o.webGame.empty() && o.sceneMode != RunOptions::kWebGameMode) {
    error = "--web-game goes with --mode WebGame";
    return ParseOutcome::Error;
  }
  if (o.challengeMode && o.challengeId.empty()) {
    error = "--challenge-mode goes with --challenge";
    return ParseOutcome::Error;
  }
  if (!o.challengeId.empty()) {
    // FreePlay passes because it is the default: a typed "--mode FreePlay" looks the same as no
    // --mode at all. Both are replaced by Challenge below, while the kind asked for stays in
    // challengeMode.
    if (o.mode != game::GameMode::FreePlay && o.mode != game::GameMode::Challenge) {
      error = "--challenge plays the Challenge mode; it takes no other --mode";
      return ParseOutcome::Error;
    }
    // songAsked is used because o.song may hold the default. bootFrames counts even when it is 0.
    if (songAsked || o.route() || o.bootFrames || !o.music.empty()) {
      error = "--challenge plays its task's song; it takes no --song, --music, --frames or route";
      return ParseOutcome::Error;
    }
    o.mode = game::GameMode::Challenge;
  }
  if (o.autoplayAsked && !o.inputFile.empty()) {
    error = "--autoplay and --input exclude each other";
    return ParseOutcome::Error;
  }
  if (!o.shotsDir.empty() && !o.route()) {
    error = "--shots goes with --from-home or --ui-script";
    return ParseOutcome::Error;
  }
  if (o.fromHome && !o.screen.empty()) {
    error = "--from-home starts on the home screen; --screen NAME with --ui-script starts on another";
    return ParseOutcome::Error;
  }
  // The song-options screen is the one place where a route may be given a song. A script from home
  // with --song is refused, and the same script with --screen song-options is accepted.
  if (o.route() && ((songAsked && o.screen != "song-options") || !o.inputFile.empty() || o.bootFrames ||
                    !o.music.empty() || !o.screenshot.empty())) {
    error =
        "a route plays its own songs; it takes no --song (but with --screen song-options), --input, --music, "
        "--frames or --screenshot";
    return ParseOutcome::Error;
  }
  // Only a typed --headless is refused. Auto passes, as the parser does not find out whether there
  // is a display.
  if (!o.shotsDir.empty() && o.display == RunOptions::Display::Headless) {
    error = "--shots saves the window; it cannot run --headless";
    return ParseOutcome::Error;
  }
  const bool characterTest = o.mode == game::GameMode::CharacterTest || o.mode == game::GameMode::CharacterTestV2;
  // The ids are not looked up here; this only asks for a screen or a character test mode that
  // could use them.
  if (!o.characters.empty() && o.screen.empty() && !characterTest) {
    error = "--character goes with --screen character-bench or --mode CharacterTest";
    return ParseOutcome::Error;
  }
  // Without a route a screen is only shown, which needs a window. With a route these tests are
  // skipped, so a script can start on a screen headless.
  if (!o.screen.empty() && !o.route()) {
    if (o.display == RunOptions::Display::Headless) {
      error = "--screen shows a screen in the window; it cannot run --headless";
      return ParseOutcome::Error;
    }
    if ((songAsked && o.screen != "song-options") || o.autoplayAsked || !o.inputFile.empty() || !o.resultJson.empty()) {
      error = "--screen plays no song; it takes no --song (but song-options), --autoplay, --input or --result-json";
      return ParseOutcome::Error;
    }
  }
  // The branches of this chain depend on their order. A screenshot is handled first, so --frames
  // with --song is fine when a picture is asked for: "--song ID --frames 60 --screenshot FILE"
  // passes. The later branches see --frames without a picture, which is the boot check and takes
  // neither a screen nor a song.
  if (!o.screenshot.empty()) {
    if (!o.bootFrames || *o.bootFrames < 1) {
      error = "--screenshot needs --frames N (from 1): the frame after which to save the window";
      return ParseOutcome::Error;
    }
    if (o.display == RunOptions::Display::Headless) {
      error = "--screenshot saves the window; it cannot run --headless";
      return ParseOutcome::Error;
    }
  } else if (o.bootFrames && !o.screen.empty()) {
    error = "--frames with --screen needs --screenshot FILE";
    return ParseOutcome::Error;
  } else if (o.bootFrames && (songAsked || !o.inputFile.empty() || !o.resultJson.empty())) {
    error = "--frames runs the boot check only; it takes no --song, --input or --result-json";
    return ParseOutcome::Error;
  }
  // The window size is still the one asked for; GrowToReadableWindow has not been applied.
  return ParseOutcome::Run;
}

}  // namespace app
