#pragma once
// The screen the game draws on. Headless it is a settable size; the desktop
// backend sets it from the window.
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

enum class ScreenOrientation {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void set_dpi(float v);
  // The part of the screen clear of notches and rounded corners, in pixels.
  // Follows the size unless set explicitly.
  static Rect safeArea();
  static void set_safeArea(Rect r);
  static ScreenOrientation orientation();
  // Switching between portrait and landscape swaps width and height at the next
  // frame, as a device does once it has turned.
  static void set_orientation(ScreenOrientation o);
  // Whether a w x h screen turns for `o`: a landscape one must be wider than
  // tall; back upright, only a screen the game turned wide (`turnedWide`,
  // kept by the caller across turns) turns again, so one the player had
  // wide stays wide.
  static bool TurnsFor(ScreenOrientation o, int w, int h, bool& turnedWide);
  static std::vector<Resolution> resolutions();
  static void set_resolutions(std::vector<Resolution> r);
  static Resolution currentResolution();

  // Headless and desktop: the current size (takes effect at once).
  static void SetResolution(int width, int height);
  // Applies a pending orientation change; the loop calls it at frame start.
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
