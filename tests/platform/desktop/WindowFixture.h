#pragma once
// A test with the game's window on a virtual display of its own (Xvfb), no
// sound card, and pictures of what the window shows saved under screens/ of
// the build folder for a person to look at.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectGeometry.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/XvfbServer.h"

namespace platform::test {

inline std::string OutputDir() {
  std::string dir = RB_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return dir;
}

// Runs the game's executable with ARGS on the test's display, in a data folder
// of its own under the output folder, and returns the picture it saved after
// FRAMES frames as "executable-NAME.png" (none, with a failure, when it did
// not run or saved no picture).
inline std::shared_ptr<engine::Texture2D> ShootGame(const std::string& name, const std::string& args, int frames,
                                                    const std::string& dataName) {
  const std::string dir = OutputDir();
  const std::string out = dir + "/executable-" + name + ".png";
  std::filesystem::remove(out);
  const std::string command = std::string("RB_ASSETS=") + RB_ASSETS_DIR + " " + RB_GAME_EXE + " " + args +
                              " --screenshot " + out + " --frames " + std::to_string(frames) + " --data-dir " + dir +
                              "/" + dataName + " > " + out + ".txt 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(status, 0) << command;
  if (status != 0) return nullptr;
  std::ifstream in(out, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto picture = std::make_shared<engine::Texture2D>(2, 2);
  if (!picture->LoadImage(bytes)) {
    ADD_FAILURE() << out << " is not a picture";
    return nullptr;
  }
  return picture;
}

class WindowFixture : public engine::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    ASSERT_TRUE(xvfb.Start(&error)) << error;
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card on a test machine
  }
  void TearDown() override {
    window.reset();
    EngineTest::TearDown();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("DISPLAY");
    xvfb.Stop();
  }
  void OpenWindow() {
    DesktopWindow::Options o;
    o.softwareRenderer = true;
    o.vsync = false;
    std::string error;
    window = DesktopWindow::Open(o, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_EQ(engine::Screen::width(), 450);
    ASSERT_EQ(engine::Screen::height(), 800);
  }
  static void Save(const engine::Texture2D& picture, const std::string& name) {
    std::string error;
    EXPECT_TRUE(SavePng(picture, OutputDir() + "/" + name + ".png", &error)) << error;
  }
  // Steps one drawn frame and returns what the window showed.
  std::shared_ptr<engine::Texture2D> Shoot(app::HeadlessPlay& play, const std::string& name) {
    window->Attach();
    window->CaptureNextFrame();
    play.Step();
    window->Detach();
    auto picture = window->lastCapture();
    EXPECT_TRUE(picture);
    if (picture) Save(*picture, name);
    return picture;
  }

  XvfbServer xvfb;
  std::unique_ptr<DesktopWindow> window;
};

// A window over the game's own scenes (no play): the shipped assets and the
// game registered, frames stepped by the test.
class GameSceneWindowFixture : public WindowFixture {
 public:
  void SetUp() override {
    WindowFixture::SetUp();
    if (HasFatalFailure()) return;
    OpenWindow();
    if (HasFatalFailure()) return;
    engine::Application::set_streamingAssetsPath(RB_ASSETS_DIR);
    app::RegisterGame();
  }
  // Steps one drawn frame and returns what the window showed.
  std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
    window->Attach();
    window->CaptureNextFrame();
    RunFrame();
    window->Detach();
    auto picture = window->lastCapture();
    EXPECT_TRUE(picture);
    if (picture) Save(*picture, name);
    return picture;
  }
};

// The game's scenes in a window that stays attached, driven by the window's
// own mouse, finger and key events as a player's would arrive.
class WindowInputFixture : public GameSceneWindowFixture {
 public:
  void SetUp() override {
    GameSceneWindowFixture::SetUp();
    if (HasFatalFailure()) return;
    window->Attach();
  }
  void TearDown() override {
    if (window) window->Detach();
    GameSceneWindowFixture::TearDown();
  }
  virtual void Frame() {
    window->Pump();
    RunFrame();
  }
  bool Until(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  static void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
  }
  static engine::Rect WorldRect(engine::GameObject* go) {
    return engine::RectGeometry::WorldRect(dynamic_cast<engine::RectTransform*>(go->transform()));
  }
  // A left click at a fraction of the object's width (0.5: its middle).
  void Click(engine::GameObject* go, float across = 0.5f) {
    ASSERT_TRUE(go);
    const engine::Rect r = WorldRect(go);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(r.x + r.width * across);
    e.button.y = engine::Screen::height() - static_cast<int>(r.center().y);
    Push(e);
    Frame();
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    Push(e);
    Frame();
  }
  void Click(const engine::Ref<engine::GameObject>& go, float across = 0.5f) { Click(go.get(), across); }
  // A finger down and up on the object (touch coordinates run 0..1 from the top left).
  void Tap(engine::GameObject* go) {
    ASSERT_TRUE(go);
    const engine::Vector2 c = WorldRect(go).center();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 11;
    e.tfinger.x = c.x / static_cast<float>(engine::Screen::width());
    e.tfinger.y = 1.0f - c.y / static_cast<float>(engine::Screen::height());
    Push(e);
    Frame();
    e.type = SDL_FINGERUP;
    Push(e);
    Frame();
  }
  void Tap(const engine::Ref<engine::GameObject>& go) { Tap(go.get()); }
  // The mouse wheel turned over the object's centre, `notches` (down the page
  // below 0) a frame, until `done` holds: a row brought into its list's view
  // before a click, as a player does. False when it does not within `turns`.
  bool WheelUntil(engine::GameObject* go, float notches, const std::function<bool()>& done, int turns = 40) {
    if (!go) return false;
    const engine::Vector2 c = WorldRect(go).center();
    for (int i = 0; i < turns && !done(); ++i) {
      SDL_Event e{};
      e.type = SDL_MOUSEWHEEL;
      e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
      e.wheel.y = static_cast<Sint32>(notches);
      e.wheel.preciseY = notches;
      e.wheel.mouseX = static_cast<Sint32>(c.x);
      e.wheel.mouseY = engine::Screen::height() - static_cast<Sint32>(c.y);
      Push(e);
      Frame();
    }
    return done();
  }
  // Text as the window's text input gives it while a field has the keyboard.
  void Type(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
    Push(e);
    Frame();
  }
  void Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    Push(e);
    Frame();
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Push(e);
    Frame();
  }
  // Steps one drawn frame and returns what the window showed.
  std::shared_ptr<engine::Texture2D> Shoot(const std::string& name) {
    window->CaptureNextFrame();
    Frame();
    auto picture = window->lastCapture();
    EXPECT_TRUE(picture);
    if (picture) Save(*picture, name);
    return picture;
  }
};

}  // namespace platform::test
