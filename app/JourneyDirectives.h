#pragma once
// The "#!" lines at the head of a journey script: what the runner sets up
// before the game starts (its options, servers, stored settings, data files).
// The game reads them as comments; the runner reads them here. A line the
// runner cannot take is an error, so a mistyped verb or a stray word does not
// quietly leave a journey without what it asked for.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct JourneyDirectives {
  std::vector<std::string> args;
  bool server = false;
  bool serverQuiet = false;  // no --content-host for the game
  bool serverSlow = false;   // the server sends at a slow line's pace
  std::string serverRate;    // or at this many bytes a second
  std::vector<std::string> prints;
  bool quiet = false;
  std::optional<std::string> fails;
  struct DataFile {
    std::string file;    // of tests/journeys/data/
    std::string folder;  // of the data folder; empty: its top
  };
  std::vector<DataFile> data;
  std::vector<std::pair<std::string, std::string>> settings;
  std::vector<std::pair<std::string, int>> numbers;
  bool backend = false;
  std::string backendSeed;  // tests/journeys/data/FILE: the operators' content rb_backend starts with
  struct Install {
    std::string name;
    std::vector<std::vector<std::string>> runs;  // the options of each run
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::pair<std::string, int>> numbers;
    std::vector<std::string> data;  // files of tests/journeys/data/
    // The device's clock moved this many days from today before a run (its
    // index): the player coming back on later days, or setting the date back.
    std::vector<std::pair<size_t, int>> clockDays;
  };
  std::vector<Install> installs;
  std::string dataFrom;
  std::optional<int> clockDays;  // the journey's own run: the device's clock this many days from today
  std::vector<std::string> screens;
  // Files of the assets' copy: taken out (no source) or replaced by a data file.
  std::vector<std::pair<std::string, std::string>> assetChanges;

  Install& InstallNamed(const std::string& name);
};

struct JourneyDirectivesRead {
  JourneyDirectives directives;
  std::string error;  // the first line the runner cannot take, and why; empty when none
};

// Reads every "#!" line of `script`. A comment after a line's words is cut
// off the way the step lines cut theirs: '#' at the start of a word, outside
// quotes.
JourneyDirectivesRead ReadJourneyDirectives(const std::string& script);

// A script line without its comment: '#' at the start or after a space,
// outside quotes. The step lines and the "#!" lines share it.
std::string WithoutComment(const std::string& line);

}  // namespace app
