#pragma once
// Pictures drawn in code are painted on first use. While a window draws the
// frames, what a play builds ahead of its showing is painted ahead too, so
// the frame that shows it paints nothing; headless, where nothing reads the
// pixels, it waits.
namespace engine {

struct PaintAhead {
  // Set by the window's presenter.
  static inline bool wanted = false;
};

}  // namespace engine
