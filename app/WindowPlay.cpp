#include "app/WindowPlay.h"

#include "app/TouchScriptPlayer.h"
#include "core/play/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "platform/desktop/DesktopFrameClock.h"
#include "platform/desktop/DesktopWindow.h"

namespace app {

void WindowPlay::BindLaneKeys(platform::DesktopInput& input) {
  for (const LaneKey& k : kLaneKeys) {
    const int lane = k.lane;
    input.BindKeyTouch(k.key, [lane]() -> std::optional<engine::Vector2> {
      game::GameController* gc = game::GameController::THIS.get();
      if (!gc || !gc->isPlaying()) return std::nullopt;
      return TouchScriptPlayer::LaneScreenPoint(*gc, lane);
    });
  }
}

bool WindowPlay::Run(HeadlessPlay& play, platform::DesktopWindow& window, const Settings& settings,
                     const std::function<void()>& onResultShown, std::string& error) {
  using engine::Input;
  using engine::KeyCode;
  engine::Input::set_touchSupported(true);
  window.Attach();
  platform::DesktopFrameClock clock;
  bool shown = false;
  bool ok = true;
  int frame = 0;
  while (window.Pump() && !engine::Application::isQuitting()) {
    const int cap = settings.fps ? *settings.fps
                    : engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate
                                                               : game::GameConfig::DEFAULT_FPS;
    clock.set_fpsCap(cap);
    const double dt = clock.NextFrame();
    const bool shoot = !settings.screenshot.empty() && frame + 1 == settings.screenshotFrame;
    if (shoot) window.CaptureNextFrame();
    play.Step(dt);
    ++frame;
    if (shoot) {
      auto picture = window.lastCapture();
      if (!picture) {
        error = "the window's picture could not be read";
        ok = false;
      } else {
        ok = platform::SavePng(*picture, settings.screenshot, &error);
      }
      break;
    }
    if (!shown && play.isResultShown()) {
      shown = true;
      if (onResultShown) onResultShown();
    }
    if (shown && (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Return) ||
                  Input::GetKeyDown(KeyCode::Space)))
      break;
  }
  window.Detach();
  // What the game saves on quit is saved as the window goes.
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  return ok;
}

}  // namespace app
