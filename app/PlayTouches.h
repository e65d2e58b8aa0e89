#pragma once
// A player's touches for a play, made from the chart the play loaded: every
// note of the player's side pressed at its perfect time and held for its
// length, on the lanes a finger presses; the shooting play's one finger
// slides the sight onto each note instead. The timeline is in the --input
// format (see TouchScript), so it goes through the same path a file does.
#include <optional>
#include <string>
#include <vector>

#include "app/TouchScript.h"

namespace game {
class GameController;
}

namespace app {

// A note as a finger meets it: its lane (0-7, as in TouchScript), the song
// second it is perfect at and how long it is held.
struct NoteTouch {
  double time = 0;
  int lane = 0;
  double length = 0;
};

// Each note pressed at its time and held for its length (at least
// `minHold`), lifted just before the next on its lane.
std::string LaneTimelineFor(const std::vector<NoteTouch>& notes, double minHold = 0.03);

// One finger down at `downX` a moment before the first note, slid to each
// note's x (`laneX` by lane, screen pixels; below 0: no such lane) at its
// time and lifted after the last.
std::string SightTimelineFor(const std::vector<NoteTouch>& notes, const std::vector<double>& laneX, double downX);

// The loaded play's notes of the side played: the player's (lanes 0-3), or
// in a versus play on side 2 the upper half's (lanes 4-7).
std::vector<NoteTouch> PlayedNotes(const game::GameController& play, int side);

// The touches for the loaded play; none while it has no chart.
std::optional<TouchScript> TouchesForPlay(game::GameController& play, int side);

}  // namespace app
