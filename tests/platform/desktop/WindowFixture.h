#pragma once
// A test with the game's window on a virtual display of its own (Xvfb), no
// sound card, and pictures of what the window shows saved under screens/ of
// the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "engine/app/Application.h"
#include "engine/input/Screen.h"
#include "engine/testing/EngineTest.h"
#include "platform/desktop/DesktopWindow.h"
#include "tests/platform/desktop/XvfbServer.h"

namespace platform::test {

inline std::string OutputDir() {
  std::string dir = RB_TEST_OUTPUT_DIR;
  std::filesystem::create_directories(dir);
  return dir;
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

}  // namespace platform::test
