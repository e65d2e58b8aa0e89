#pragma once
// Paces the desktop loop: waits out the rest of a frame when a rate cap is
// set and measures the real time from one frame to the next.
#include <cstdint>

namespace platform {

class DesktopFrameClock {
 public:
  // Longest step handed to the engine: after a stall (a dragged window, a
  // breakpoint) the game moves on by this much rather than jumping.
  static constexpr double kMaxStep = 0.25;

  explicit DesktopFrameClock(int fpsCap = 0) { set_fpsCap(fpsCap); }
  // 0 or less: no cap (vsync, if on, paces the frames).
  void set_fpsCap(int fps) { cap_ = fps > 0 ? fps : 0; }
  int fpsCap() const { return cap_; }

  // Waits until the next frame is due and returns the seconds since the last
  // one (the cap's step, or 1/60 s, for the first).
  double NextFrame();

 private:
  static double Now();
  int cap_ = 0;
  double last_ = -1;
  double due_ = 0;
};

}  // namespace platform
