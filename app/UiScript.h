#pragma once
// A player's journey through the game's screens, read from a text file, one
// step a line, '#' (at the start or after a space, outside quotes) starting
// a comment; blank lines are skipped:
//   [<seconds>] tap <object path>       a click on the object's centre (a picture on
//                                       the play field: where the camera draws it)
//   [<seconds>] type <text>             text typed into the focused field
//   [<seconds>] key <key name>          a key pressed and let go (Return, Escape, A, Alpha1, ...)
//   [<seconds>] wait <seconds>          time passes
//   [<seconds>] expect <object path> [<text>]   the object is on screen (with that text)
//   [<seconds>] absent <object path>    no such object is on screen (none, or hidden)
//   [<seconds>] shot <name>             a picture of the window, named
//   [<seconds>] page <address>          the open web page navigates there (its call to the game)
// The leading seconds of the run's virtual clock (a decimal number, not
// below 0) hold the step back until then. An object path names an object by
// its object names, parent first, joined by '/', matched against the end of
// the object's path ("btnNext" or "WeekPanel/btnBack"). A text runs to the
// end of the line; in double quotes it keeps its outer spaces and may hold
// '#'. The file comes from outside: a bad line is reported with file and
// number.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace app {

// "Parent/child": an object path as a script writes it.
std::string PathText(const std::vector<std::string>& path);

struct UiStep {
  enum class Kind { Tap, Type, Key, Wait, Expect, Absent, Shot, Page };
  Kind kind = Kind::Tap;
  double time = 0;                // not before these seconds of the run
  std::vector<std::string> path;  // tap, expect, absent: object names, parent first
  std::string text;               // type: the text; expect: the text wanted; shot: the name; page: the address
  bool hasText = false;           // expect: a text was given
  bool ifShown = false;           // tap?: a popup that may not come; none within a moment is no fault
  engine::KeyCode key = engine::KeyCode::None;
  double seconds = 0;  // wait
  int line = 0;
  std::string PathText() const { return app::PathText(path); }
};

class UiScript {
 public:
  static constexpr size_t kMaxFileBytes = 1u << 20;

  static std::optional<UiScript> Parse(const std::string& text, const std::string& source,
                                       std::string* error = nullptr);
  static std::optional<UiScript> LoadFile(const std::string& path, std::string* error = nullptr);
  // The demo route: Home, the mode hub, the demo week's two plays and their
  // results, the week clear back to the hub's weeks (where the tickets the
  // wins earned open the lucky wheel once), Echo Bloom played hard
  // from the free-play list's ALL tab, its result, the hub again and home.
  static UiScript DemoRoute();
  // The web game's own run: the page shows, reports a tap, the player closes it, the hub shows.
  static UiScript WebGameRoute();
  // The hub's backup screen: the upload, its "Successfully" toast; the
  // restore of an id (typed as it is), its toast.
  static UiScript BackupRoute();
  static UiScript RestoreRoute(const std::string& backupId);

  const std::vector<UiStep>& steps() const { return steps_; }

 private:
  std::vector<UiStep> steps_;
};

}  // namespace app
