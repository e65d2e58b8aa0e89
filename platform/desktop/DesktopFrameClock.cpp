#include "platform/desktop/DesktopFrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

double DesktopFrameClock::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double DesktopFrameClock::NextFrame() {
  double now = Now();
  if (last_ < 0) {
    last_ = now;
    due_ = now;
    return cap_ > 0 ? 1.0 / cap_ : 1.0 / 60.0;
  }
  if (cap_ > 0) {
    const double step = 1.0 / cap_;
    due_ = std::max(due_ + step, now - step);  // a late frame does not make the next ones rush
    // Sleep most of the wait, then yield for the last bit.
    while (now < due_) {
      const double left = due_ - now;
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
      else SDL_Delay(0);
      now = Now();
    }
  }
  const double dt = std::clamp(now - last_, 0.0, kMaxStep);
  last_ = now;
  return dt;
}

}  // namespace platform
