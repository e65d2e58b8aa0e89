#pragma once
// A player's journey through the game's screens, read from a text file, one
// step a line, '#' (at the start or after a space, outside quotes) starting
// a comment; blank lines are skipped:
//   [<seconds>] tap <object path>       a click on the object's centre (a picture on
//                                       the play field: where the camera draws it)
//   [<seconds>] tap? <object path>      the same for a popup that may not come (none within a moment,
//                                       or a play starts meanwhile: on)
//   [<seconds>] tap* <object path>      tap? for each of a run of popups (reward popups), the first
//                                       within 10 s, each next within a moment
//   [<seconds>] tap2 <object path>      a double tap: the click, and a second at the same point a
//                                       few hundredths of a second after it, whatever the first opened
//   [<seconds>] wheel <object path> <notches>   the mouse wheel turned over the object's centre, once it
//                                       is on screen: that many notches down the page (towards the
//                                       player), or up for a number below 0
//   [<seconds>] type <text>             text typed into the focused field
//   [<seconds>] key <key name>          a key pressed and let go (Return, Escape, A, Alpha1, ...)
//   [<seconds>] wait <seconds>          time passes
//   [<seconds>] expect <object path> [<text>]   the object is on screen (with that text; one the game
//                                       breaks over lines, a toast's, reads with a space at each break)
//   [<seconds>] absent <object path>    no such object is on screen (none, or hidden)
//   [<seconds>] shot <name>             a picture of the window, named
//   [<seconds>] page <address>          the open web page navigates there (its call to the game)
//   [<seconds>] touches <file>          the next play (at the food table: the next plate) is played by
//                                       that touch timeline (the --input format); a relative path
//                                       is found beside the script, else in
//                                       the journeys data folder (RB_JOURNEY_DATA)
//   [<seconds>] autoplay                the next play is played by the game's own auto play
//   [<seconds>] background              the game goes to the background and comes back
//   [<seconds>] close                   the window is closed (headless: the game quits) there and then,
//                                       as a player ends the game: it saves what it saves on quit and
//                                       the route ends, with no settling time after; no step may follow
//   [<seconds>] network down            the backend and the content host stop, as the player's network
//                                       drops: what they were sending is cut off (the journey runner
//                                       does it, named by RB_JOURNEY_HOSTS)
//   [<seconds>] network up              they start again at the same addresses, with what they kept
//   [<seconds>] resize <width>x<height>  the window is made that size, as a player drags its corner
//                                       (headless: the screen), in pixels, 100 to 8000 each
// Outcomes, each waited for as an expect is and failing with what it found
// ("line 9: coins are 120, not >= 150"); <op> is one of == != < <= > >=:
//   [<seconds>] expect-number <object path> <op> <number>   the first number the object shows
//   [<seconds>] count <object path> <op> <number>   how many such objects are on screen (rows of a list)
//   [<seconds>] gap <object path> <object path> <op> <pixels>   the room across the screen from the
//                                               first object's right edge to the second's left edge
//                                               (a picture on the play field as box measures it)
//   [<seconds>] gap-down <object path> <object path> <op> <pixels>   the same down the screen, from
//                                               the first object's bottom edge to the second's top
//   [<seconds>] type-size <object path> <op> <pixels>   the smallest type of the texts shown at or
//                                               under the object, screen pixels (as tall as a
//                                               tall window draws them, say)
//   [<seconds>] line-share <object path> <op> <share>   the shortest line of the first text shown
//                                               at or under the object, as its rect's width
//                                               wraps it, against its longest (1 for one line):
//                                               a word or two left alone under a full line is
//                                               about a half
//   [<seconds>] room <object path> <op> <pixels> [in <object path>]   the least room across the
//                                               screen between the widest line of the object's text,
//                                               as drawn, and the sides of the button it labels (else
//                                               of what it stands on; with in: of that object): a
//                                               caption clear of its button's rounded ends, a stepper's
//                                               value clear of the arrows its own rect stands between
//   [<seconds>] contrast <object path> <op> <ratio>   the contrast of the first text shown at or
//                                               under the object (none: of the object's own
//                                               picture, an icon, as its tint draws its sprite's
//                                               middle) against the face it stands on (the
//                                               nearest picture behind it, its tint over its
//                                               sprite's middle): 21 black on white, 1 alike
//   [<seconds>] shadow <object path> <op> <pixels>   how far the drop shadow (or outline) of the first
//                                               text shown at or under the object stands from the text,
//                                               screen pixels along its longer offset; 0 without one
//   [<seconds>] inside <object path> <object path> [<pixels>]   the first object stands within the
//                                               second on the screen (rounding aside), and at least
//                                               the pixels clear of each of its sides when given: a
//                                               line within its panel, a badge clear of its card's rim
//   [<seconds>] covers <object path> <object path>   the first object's picture hides all the second
//                                               draws: in front of it and opaque over its whole
//                                               rectangle (a popup's card over the screen's button)
//   [<seconds>] box <object path> <measure> <op> <pixels>   the object's rectangle on the screen
//                                               (a picture on the play field or the stage: where the
//                                               camera that draws its layer draws it):
//                                               left, right, top or bottom: the room from that edge
//                                               of the screen to the rectangle's (below 0: past it);
//                                               width or height
//   [<seconds>] stretch <object path> <op> <pixels>   how many screen pixels one pixel of the
//                                               pictures at or under the object spans (the most
//                                               over its sprites, a skeleton's parts and its
//                                               plain canvas pictures, either way): above 1 a
//                                               picture drawn bigger than it was made, soft or
//                                               blocky the further above
//   [<seconds>] picture <object path> <name>    the object's picture (its image's sprite, else its
//                                               sprite renderer's) is the one of that name, the
//                                               file's name without folder or extension ("coin");
//                                               none: it draws nothing, not even a plate without a sprite
//   [<seconds>] corner <object path> <op> <pixels>   how far in from its bottom-left corner, along
//                                               its bottom edge, the object's own picture stays
//                                               clear, screen pixels as its rectangle stretches
//                                               it: above 0 a rounded card or button face, 0 a
//                                               plain box (or a picture without a sprite)
//   [<seconds>] painted <object path> <op> <share>   how much of the object's own picture the window
//                                               shows as it is made, where its rectangle (turned
//                                               or not) places it: of its opaque, even-coloured
//                                               pixels, the share the window's next frame shows in
//                                               their colour under its tint, the least over the
//                                               rectangle's tenths across and down (1 whole; a
//                                               picture cut, drawn beside its place or covered
//                                               in a tenth far below); looked at once, not waited
//                                               for; headless, with no window, it holds
//   [<seconds>] stored <key> <op> <value>       a stored setting; a value that is not a number
//                                               is a text, compared with == or != only
//   [<seconds>] coins <op> <number>             the player's coins
//   [<seconds>] best [<mode>:]<song> <op> <number>   the song's stored best (mode FreePlay unless named)
//   [<seconds>] achievement <id> collected      the achievement is collected (or: not collected)
//   [<seconds>] music playing                   the background music plays, its position moving on
//                                               (or: music not playing, paused or stopped)
//   [<seconds>] sound <clip> started            a clip of that name ("clickSong", the file's name
//                                               without folder or extension; * any) started above
//                                               zero volume since the last 'sound .. started' step
//                                               or the run's start (or: not started)
//   [<seconds>] sound <clip> playing            such a clip sounds now above zero volume (or: not
//                                               playing, none does); a 'not' looks once, at once
// Without a touches or autoplay step a play is played by touches made from
// its chart: every note of the player's side pressed at its perfect time.
// The leading seconds of the run's virtual clock (a decimal number, not
// below 0) hold the step back until then. An object path names an object by
// its object names, parent first, joined by '/', matched against the end of
// the object's path ("btnNext" or "WeekPanel/btnBack"); a name with '|'
// stands for any of its words ("rival|pal": whichever stands there). A text runs to the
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
  enum class Kind {
    Tap,
    Wheel,
    Drag,
    Type,
    Key,
    Wait,
    Expect,
    Absent,
    Shot,
    Page,
    Touches,
    AutoPlay,
    Background,
    Hidden,     // the window minimised for `seconds`, then shown again
    Unfocused,  // the window's focus lost for `seconds`, then back
    Close,      // the game ended here, as its window closes
    Network,
    Resize,
    ExpectNumber,
    Count,
    Stored,
    Coins,
    Best,
    Achievement,
    Music,
    Sound,
    Gap,
    TypeSize,
    LineShare,
    Room,
    Contrast,
    Shadow,
    Inside,
    Covers,
    Box,
    Stretch,
    Picture,
    Corner,
    Painted,
    OnNote
  };
  enum class Measure { Left, Right, Top, Bottom, Width, Height };
  enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
  Kind kind = Kind::Tap;
  double time = 0;                 // not before these seconds of the run
  std::vector<std::string> path;   // tap, expect, absent: object names, parent first
  std::vector<std::string> other;  // gap, inside: the second object's; room: what the room is measured in
  // type: the text; expect: the text wanted; shot: the name; page: the address; touches: the file;
  // stored: the key; best: the song; achievement: the id; picture: the sprite's name
  std::string text;
  Op op = Op::Eq;         // the outcome steps' comparison
  double number = 0;      // ... against this number; inside: the room wanted on each side; wheel: the notches
  std::string value;      // stored: a text value (when `hasNumber` is false)
  bool hasNumber = true;  // stored: the value is a number
  std::string mode;       // best: the mode's name
  bool collected = true;  // achievement: collected, or not; music, sound: playing (started), or not
  bool started = false;   // sound: started since the last look, not sounding now
  bool hasText = false;   // expect: a text was given
  bool ifShown = false;   // tap?: a popup that may not come; none within a moment is no fault
  bool repeat = false;    // tap*: tapped again for as long as it comes
  bool twice = false;     // tap2: a second click at the same point straight after the first
  bool atOnce = false;    // absent!, stretch!, corner!, picture!: holds now, without waiting for it to
  bool down = false;      // gap: measured down the screen (gap-down), not across it
  bool drawn = false;     // inside: what of the first its scroll views let be drawn (drawn-inside)
  bool up = false;        // network: the hosts answer again, or (false) stop
  engine::KeyCode key = engine::KeyCode::None;
  std::vector<engine::KeyCode> held;  // key: held down while the key is pressed (LeftControl+V)
  double dx = 0, dy = 0;              // drag: pixels across and down the screen
  double seconds = 0;                 // wait, hidden, unfocused
  int width = 0, height = 0;          // resize: the window's new size
  Measure measure = Measure::Width;   // box: what is measured
  int line = 0;
  std::string PathText() const { return app::PathText(path); }
};

// ">=": the comparison as a script writes it; whether `found op wanted` holds.
const char* OpText(UiStep::Op op);
// "top": a box step's measure as a script writes it.
const char* MeasureText(UiStep::Measure measure);
bool Holds(double found, UiStep::Op op, double wanted);

class UiScript {
 public:
  static constexpr size_t kMaxFileBytes = 1u << 20;
  static constexpr double kMaxNotches = 100;  // a wheel step's turn at most, either way
  static constexpr double kMaxDrag = 10000;   // a drag step's pixels at most, either way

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
