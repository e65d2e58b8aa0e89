/*
 * Holds the screen's size, density, safe area and orientation in one static state that the static
 * methods share. A new size counts at once, while an orientation request waits until BeginFrame
 * takes it, swaps the sides if TurnsFor agrees, and records the orientation.
 */
#include "engine/input/Screen.h"

#include "engine/input/Input.h"
#include "engine/objects/EngineStatics.h"

#include <optional>
#include <utility>

namespace engine {

namespace {
struct ScreenState {
  int width = 720;
  int height = 1280;
  float dpi = 320;
  std::optional<Rect> safeArea;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  // Holds one request, so of several made within a frame the last wins.
  std::optional<ScreenOrientation> pending;
  bool turnedWide = false;
  std::vector<Resolution> resolutions{{720, 1280, 60}};
};

ScreenState& ScreenData() {
  static ScreenState s;
  // Whoever touched the screen first, a reset of the engine puts it back.
  static const int reset = EngineStatics::OnReset([] { s = ScreenState{}; });
  (void)reset;
  return s;
}

bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
}  // namespace

int Screen::width() { return ScreenData().width; }
int Screen::height() { return ScreenData().height; }
float Screen::dpi() { return ScreenData().dpi; }
void Screen::set_dpi(float v) {
  Input::InstallLoopHook();  // engine resets then restore the default screen
  ScreenData().dpi = v;
}

Rect Screen::safeArea() {
  auto& s = ScreenData();
  // Worked out on each call while unset, so it follows later size changes.
  return s.safeArea ? *s.safeArea : Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
}
void Screen::set_safeArea(Rect r) {
  Input::InstallLoopHook();
  ScreenData().safeArea = r;
}

ScreenOrientation Screen::orientation() { return ScreenData().orientation; }
void Screen::set_orientation(ScreenOrientation o) {
  Input::InstallLoopHook();  // the turn lands at the next frame's input stage
  ScreenData().pending = o;
}

std::vector<Resolution> Screen::resolutions() { return ScreenData().resolutions; }
void Screen::set_resolutions(std::vector<Resolution> r) { ScreenData().resolutions = std::move(r); }
Resolution Screen::currentResolution() {
  auto& s = ScreenData();
  int rate = s.resolutions.empty() ? 60 : s.resolutions.front().refreshRate;
  return {s.width, s.height, rate};
}

void Screen::SetResolution(int width, int height) {
  Input::InstallLoopHook();
  auto& s = ScreenData();
  // Sizes of zero or below become 1, so neither side can be set to zero here.
  s.width = width > 0 ? width : 1;
  s.height = height > 0 ? height : 1;
}

bool Screen::TurnsFor(ScreenOrientation o, int w, int h, bool& turnedWide) {
  if (IsLandscape(o)) {
    // A square or already wide screen stays as it is, and the flag is left alone.
    if (w >= h) return false;
    turnedWide = true;
    return true;
  }
  if (!IsPortrait(o) || w <= h) return false;
  // Read before it is cleared: 720x1280 turned to landscape sets the flag, and going back to
  // portrait uses it up.
  const bool turns = turnedWide;
  turnedWide = false;
  return turns;
}

void Screen::BeginFrame() {
  auto& s = ScreenData();
  if (!s.pending) return;
  ScreenOrientation o = *s.pending;
  // Cleared before the early return below, so an AutoRotation request is dropped instead of coming
  // back each frame.
  s.pending.reset();
  if (o == ScreenOrientation::AutoRotation || o == ScreenOrientation::Unknown) return;
  if (TurnsFor(o, s.width, s.height, s.turnedWide)) {
    std::swap(s.width, s.height);
    // The safe area swaps axes with the screen: (0, 40, 720, 1200) becomes (40, 0, 1200, 720).
    if (s.safeArea) s.safeArea = Rect(s.safeArea->y, s.safeArea->x, s.safeArea->height, s.safeArea->width);
  }
  // Recorded even when the sides were not swapped.
  s.orientation = o;
}

void Screen::Reset() { ScreenData() = ScreenState{}; }

}  // namespace engine
