#pragma once
// The game's window: an SDL window with a renderer (the hardware one where
// there is one, else the software one), the presenter that draws the engine's
// state into it each frame at the loop's Present stage, and the input that
// reads its events. The window's size is the engine's screen size.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopPresenter.h"
#include "platform/desktop/DesktopText.h"

namespace platform {

class DesktopWindow {
 public:
  struct Options {
    std::string title = "Rhythm Battle";
    int width = 450;  // a tall 9:16 screen, as the play is laid out for
    int height = 800;
    bool vsync = true;
    // The framebuffer path even when SDL_RENDER_DRIVER names another.
    bool softwareRenderer = false;
    bool resizable = true;
    // The smallest the window shrinks to, as its short side and its long side
    // whichever way it stands (0: no floor); a size asked below it opens, or
    // is resized to, that floor.
    int minShortSide = 0;
    int minLongSide = 0;
    std::string fontDir = DesktopText::kDefaultFontDir;
  };

  // Whether a window can be opened here: a display is named (DISPLAY or
  // WAYLAND_DISPLAY) and the video system starts on it.
  static bool DisplayAvailable(std::string* why = nullptr);
  // None with `error` set when the video system, the window or every renderer fails.
  static std::unique_ptr<DesktopWindow> Open(const Options& options, std::string* error);

  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  std::string rendererName() const;
  DesktopPresenter& presenter() { return *presenter_; }
  DesktopText& text() { return *text_; }
  DesktopInput& input() { return input_; }

  // Reads the window's events into the engine's input and keeps the screen
  // size equal to the window's; false once the window was asked to close.
  bool Pump();
  // Sets Screen to the drawable size when it differs (canvases refit at once).
  // When the game turns the screen (portrait to landscape or back) the window
  // turns with it: its width and height swap.
  void SyncScreenSize();
  // The window made this size (a player's drag of its corner), the screen
  // following at once; a drag stops at the window's floor.
  void Resize(int width, int height);

  // Draws and shows the engine's state at every frame's Present stage until
  // detached (the destructor detaches).
  void Attach();
  void Detach();
  // One frame drawn and shown now, outside the loop.
  void PresentNow();
  // Draws only every n-th frame of the loop (and any frame a picture is
  // asked of): a run that only wants pictures spends less on drawing.
  void set_presentInterval(int n) { presentInterval_ = n < 1 ? 1 : n; }

  // The next presented frame is also kept as a picture.
  void CaptureNextFrame() { captureWanted_ = true; }
  // The kept picture (bottom row first, as textures are); none before one was taken.
  std::shared_ptr<engine::Texture2D> lastCapture() const { return capture_; }
  // Reads what the renderer holds now.
  std::shared_ptr<engine::Texture2D> ReadPixels() const;

 private:
  DesktopWindow() = default;
  // The floor for a window standing as w x h: a tall one keeps a tall floor, a wide one a wide floor.
  void KeepFloor(int w, int h);

  SDL_Window* window_ = nullptr;
  // The orientation the window was last turned for, and whether a turn is
  // still on its way (the engine sees the turned size until it lands).
  engine::ScreenOrientation orientation_ = engine::ScreenOrientation::Portrait;
  bool turning_ = false;
  // The game turned the window wide: upright again undoes that turn only.
  bool turnedWide_ = false;
  int minShortSide_ = 0, minLongSide_ = 0;
  bool floorTall_ = false, floorSet_ = false;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DesktopText> text_;
  std::unique_ptr<DesktopPresenter> presenter_;
  DesktopInput input_;
  int hook_ = 0;
  std::vector<std::function<void(std::shared_ptr<engine::Texture2D>)>> frameRequests_;
  bool captureWanted_ = false;
  int presentInterval_ = 1;
  int framesSincePresent_ = 0;
  std::shared_ptr<engine::Texture2D> capture_;
};

// Saves a picture as PNG; false with `error` set when the file cannot be written.
bool SavePng(const engine::Texture2D& picture, const std::string& path, std::string* error);

}  // namespace platform
