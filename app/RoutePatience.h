#pragma once
// How long a route's step has waited for the game, frame by frame. Only the
// game standing still counts: a running play's seconds do not (the next
// button comes after the song), nor virtual seconds while work on the real
// clock is in flight (a loaded machine reads files and decodes music slower
// while the frames run on), and the wait starts over each time the game
// moves on (a scene comes up, a play starts, pauses or ends). A step runs out
// once both its virtual and its real seconds since the last move are past
// their patience; a game that keeps moving on without the step holding runs
// out at ten times that, counted over the whole step. The real seconds are
// the wall clock's from one count to the next, whatever ran between them: the
// step's own looks at the screen weigh as much as the frames on a big screen
// headless, and a wait that counted the frames alone outlasted its patience
// many times over.
#include <functional>
#include <string>

namespace app {

class RoutePatience {
 public:
  // What one frame looked like to the route.
  struct Frame {
    std::string state;  // where the game stands after the frame (its scene, its play's state)
    bool playing = false;
    bool workInFlight = false;  // work on the real clock ran beside the frame
    double virtualSeconds = 0;
    double realSeconds = 0;  // RoutePatience::Count sets it: the real seconds since the last count
  };
  static constexpr double kOverallTimes = 10;

  // `realClock`: seconds on the wall clock (a steady one unless a test gives its own); the
  // wait's real seconds start at the patience's making.
  RoutePatience(double virtualPatience, double realPatience, std::function<double()> realClock = {});

  // Counts the frame, with the real seconds since the last count (or the start).
  void Count(Frame& frame);
  bool RunOut() const;
  // Virtual and real seconds counted since the game last moved on.
  double waited() const { return waited_; }
  double waitedReal() const { return waitedReal_; }

 private:
  double virtualPatience_, realPatience_;
  std::function<double()> realClock_;
  double lastReal_ = 0;
  bool seen_ = false;
  std::string state_;
  double waited_ = 0, waitedReal_ = 0;
  double overall_ = 0, overallReal_ = 0;
};

// How long a tap? has looked for a popup that may not come: the game's own
// seconds out of a play, and none while work on the real clock is in flight
// (up to a real patience of it), so a loaded machine's slow file read or
// download before the popup does not spend the wait.
class PopupWait {
 public:
  PopupWait(double patience, double realPatience) : patience_(patience), realPatience_(realPatience) {}
  // One frame; `looking`: the screen could be read in it.
  void Count(const RoutePatience::Frame& frame, bool looking = true) {
    if (frame.playing || !looking) return;
    if (frame.workInFlight && workReal_ <= realPatience_) {
      workReal_ += frame.realSeconds;
      return;
    }
    waited_ += frame.virtualSeconds;
  }
  bool Over() const { return waited_ > patience_; }
  double waited() const { return waited_; }

 private:
  double patience_, realPatience_;
  double waited_ = 0, workReal_ = 0;
};

}  // namespace app
