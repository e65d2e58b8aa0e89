/*
 * Loads one named scene and runs engine frames on the real clock in a desktop window, then
 * detaches the window and quits the application. Settings reach the scene through statics filled
 * before it loads. Each way out of the frame loop is a break, so the detach and the quit below it
 * follow whichever one ends the run.
 */
#include "app/WindowScene.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"
#include "platform/desktop/DesktopFrameClock.h"
#include "platform/desktop/DesktopWindow.h"
#include "ui/popups/ExitGamePopup.h"

namespace app {
bool WindowScene::Run(platform::DesktopWindow& window, const Settings& settings, std::string& error, bool* shotSaved) {
  if (shotSaved) *shotSaved = false;
  const std::string scene = SceneFor(settings.name);
  // An unknown name returns before anything is loaded or attached, and without quitting the
  // application.
  if (scene.empty()) {
    error = "no screen '" + settings.name + "'";
    return false;
  }
  if (!settings.characters.empty()) game::CharacterBenchScene::characters = settings.characters;
  // Assigned even when empty, unlike the characters above, which then keep their present value.
  game::SongOptionScenes::songId = settings.song;
  game::SceneFlowServices::ApplySettings();
  engine::SceneManager::LoadSceneNow(scene);
  window.Attach();
  platform::DesktopFrameClock clock;
  bool ok = true;
  for (int frame = 0;;) {
    if (!window.Pump() || engine::Application::isQuitting()) break;
    // The settings' frame rate once the panel sets one.
    clock.set_fpsCap(settings.fps                               ? *settings.fps
                     : engine::Application::targetFrameRate > 0 ? engine::Application::targetFrameRate
                                                                : game::GameConfig::DEFAULT_FPS);
    // With screenshotFrame 1 the first frame is captured; 0 never matches. The capture has to be
    // requested before the frame that draws it.
    const bool shoot = !settings.screenshot.empty() && frame + 1 == settings.screenshotFrame;
    if (shoot) window.CaptureNextFrame();
    engine::EngineLoop::RunFrame(clock.NextFrame());
    ++frame;
    // Runs before the exits below, so the last frame is reported too.
    if (settings.afterFrame) settings.afterFrame();
    if (shoot) {
      auto picture = window.lastCapture();
      if (!picture) error = "the window's picture could not be read";
      // A missing picture skips the save, which leaves the message set above in place.
      ok = picture && platform::SavePng(*picture, settings.screenshot, &error);
      if (shotSaved) *shotSaved = ok;
      break;
    }
    // A lone screen ends on an Escape nothing on it took (the game's back
    // key takes it where there is a way back; the quit question at home).
    if (settings.endOnEscape && engine::Input::GetKeyDown(engine::KeyCode::Escape) &&
        !engine::Object::FindObjectOfType<game::ExitGamePopup>())
      break;
  }
  // ok is still true after a close, a quit or an Escape; only a failed picture clears it.
  window.Detach();
  if (!engine::Application::isQuitting()) engine::Application::Quit();
  return ok;
}

}  // namespace app
