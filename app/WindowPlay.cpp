/*
 * Drives an already started play in a desktop window, one real-clock tick at a time, until
 * something ends it. Run owns the loop: it builds a session, feeds clock ticks to Frame until that
 * returns false, and quits the application once the session is gone. Frame pumps the window, steps
 * the play and records in end_ why it stopped. The constructor attaches the window, turns
 * declineRevival off and registers empty scenes for menus that have none; the destructor detaches,
 * restores the flag and unregisters those scenes.
 */
#include "app/WindowPlay.h"

#include <algorithm>

#include "app/TouchScriptPlayer.h"
#include "base/config/GameConfig.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scenes/SceneManager.h"
#include "platform/desktop/DesktopFrameClock.h"
#include "platform/desktop/DesktopWindow.h"
#include "ui/toolkit/SceneController.h"

namespace app {

void WindowPlay::BindLaneKeys(platform::DesktopInput& input) {
  for (const LaneKey& k : kLaneKeys) {
    const int lane = k.lane;
    // The controller is looked up on each call, not captured, so keys bound before any play starts
    // still work and follow later plays. With no play running the key gives no touch point.
    input.BindKeyTouch(k.key, [lane]() -> std::optional<engine::Vector2> {
      game::GameController* gc = game::RunningPlay::Controller();
      if (!gc || !gc->isPlaying()) return std::nullopt;
      return TouchScriptPlayer::LaneScreenPoint(*gc, lane);
    });
  }
}

std::vector<std::string> WindowPlay::HomeScenes() {
  return {game::SceneController::SCENE_HOME, game::SceneController::SCENE_MODE_SELECT,
          game::SceneController::SCENE_EVENT_REGULAR};
}

WindowPlay::WindowPlay(HeadlessPlay& play, platform::DesktopWindow& window, Settings settings,
                       std::function<void()> onResultShown)
    : play_(play), window_(window), settings_(std::move(settings)), onResultShown_(std::move(onResultShown)) {
  engine::Input::set_touchSupported(true);
  // Someone is there: the play's screens wait for their answer.
  declinedBefore_ = play_.declineRevival;
  play_.declineRevival = false;
  // Until the menus are built, reaching one ends the session as closing the
  // window does (the home screen's work fills these names in).
  for (const std::string& name : HomeScenes()) {
    // A menu that is already registered keeps its own scene. Only names put in standIns_ are
    // unregistered later, so the destructor cannot remove one the game registered.
    if (name.empty() || engine::SceneManager::IsRegistered(name) ||
        std::find(standIns_.begin(), standIns_.end(), name) != standIns_.end())
      continue;
    // Loading this scene builds nothing; its name becoming the active scene is the signal Frame
    // looks for.
    engine::SceneManager::Register(name, [] {});
    standIns_.push_back(name);
  }
  window_.Attach();
}

WindowPlay::~WindowPlay() {
  window_.Detach();
  for (const std::string& name : standIns_) engine::SceneManager::Unregister(name);
  play_.declineRevival = declinedBefore_;
}

bool WindowPlay::Frame(double seconds) {
  // Once ended, further calls return at once and the first reason stays.
  if (end_ != End::None) return false;
  if (!window_.Pump()) end_ = End::Closed;
  else if (engine::Application::isQuitting()) end_ = End::Quit;
  if (end_ != End::None) return false;

  // frame_ counts finished frames: with screenshotFrame 3 this holds when frame_ is 2, just before
  // the third step. A screenshotFrame of 0 never matches.
  const bool shoot = !settings_.screenshot.empty() && frame_ + 1 == settings_.screenshotFrame;
  if (shoot) window_.CaptureNextFrame();
  play_.Step(seconds);
  ++frame_;
  if (shoot) {
    auto picture = window_.lastCapture();
    if (!picture) error_ = "the window's picture could not be read";
    else platform::SavePng(*picture, settings_.screenshot, &error_);
    // Set for a failed picture too; error_ tells the two apart.
    end_ = End::Screenshot;
    return false;
  }
  const std::string scene = engine::SceneManager::GetActiveScene().name;
  if (std::find(standIns_.begin(), standIns_.end(), scene) != standIns_.end()) {
    if (play_.onEvent) play_.onEvent("home: " + scene + " is not part of this build, the window closes");
    end_ = End::Home;
    return false;
  }
  if (!shown_ && play_.isResultShown()) {
    shown_ = true;
    if (onResultShown_) onResultShown_();
  }
  AnswerKeys();
  return end_ == End::None;
}

void WindowPlay::AnswerKeys() {
  using engine::Input;
  using engine::KeyCode;
  // shown_ stays true for the whole session, so the second test keeps these keys from ending it
  // once the result screen has gone.
  if (shown_ && play_.isResultShown()) {
    if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space))
      end_ = End::Result;
  }
  // Escape in the play is the game's own back key (the pause, the resume).
}

bool WindowPlay::Run(HeadlessPlay& play, platform::DesktopWindow& window, const Settings& settings,
                     const std::function<void()>& onResultShown, std::string& error, bool* shotSaved) {
  bool ok = true;
  {
    // The inner scope destroys the session before Quit below, so the window is detached and the
    // flag restored by then.
    WindowPlay session(play, window, settings, onResultShown);
    platform::DesktopFrameClock clock;
    do {
      // Worked out anew each round, because the game may change its target rate while running. An
      // fps of 30 in the settings wins over a target of 60.
      const int cap = settings.fps                               ? *settings.fps
                      : engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate
                                                                 : game::GameConfig::DEFAULT_FPS;
      clock.set_fpsCap(cap);
    } while (session.Frame(clock.NextFrame()));
    if (shotSaved) *shotSaved = session.end() == End::Screenshot && session.error().empty();
    if (!session.error().empty()) {
      error = session.error();
      ok = false;
    }
  }
  // What the game saves on quit is saved as the window goes.
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  return ok;
}

}  // namespace app
