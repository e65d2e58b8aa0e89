#include "platform/desktop/DesktopWindow.h"

#include <algorithm>
#include <utility>

#include "engine/app/Clipboard.h"
#include "engine/image/ScreenCapture.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/input/Screen.h"
#include "engine/log/Debug.h"
#include "engine/render/Canvas.h"
#include "engine/time/EngineLoop.h"

#if defined(__SANITIZE_ADDRESS__)
#include <atomic>

namespace {
// The window system keeps memory of its own (its message bus connection,
// graphics drivers it loads and unloads again) that the leak check reports at
// the exit from libraries already gone, where no suppression can name them.
// A process that started it skips the check; one that never did keeps it.
std::atomic<bool> windowSystemStarted{false};
}  // namespace

extern "C" int __lsan_is_turned_off() { return windowSystemStarted.load() ? 1 : 0; }
#define RB_WINDOW_SYSTEM_STARTED() windowSystemStarted.store(true)
#else
#define RB_WINDOW_SYSTEM_STARTED() ((void)0)
#endif

namespace platform {

bool DesktopWindow::DisplayAvailable(std::string* why) {
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  if ((!x || !*x) && (!wl || !*wl)) {
    if (why) *why = "no display (DISPLAY is not set)";
    return false;
  }
  RB_WINDOW_SYSTEM_STARTED();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = std::string("the display does not open: ") + SDL_GetError();
    return false;
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Options& o, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<DesktopWindow> {
    if (error) *error = why;
    return nullptr;
  };
  // Without a named display SDL may fall back to drawing nowhere; that is no window.
  const char* x = std::getenv("DISPLAY");
  const char* wl = std::getenv("WAYLAND_DISPLAY");
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if ((!x || !*x) && (!wl || !*wl) && (!asked || !*asked)) return fail("no display (DISPLAY is not set)");
  // Mouse and fingers are read apart; neither is to stand in for the other.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  RB_WINDOW_SYSTEM_STARTED();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("the display does not open: ") + SDL_GetError());
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  w->minShortSide_ = o.minShortSide;
  w->minLongSide_ = o.minLongSide;
  // Opened no smaller than the floor, as a drag would leave it.
  const bool tall = o.width < o.height;
  const int width = std::max(o.width, tall ? o.minShortSide : o.minLongSide);
  const int height = std::max(o.height, tall ? o.minLongSide : o.minShortSide);
  Uint32 flags = SDL_WINDOW_SHOWN | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    std::string why = std::string("the window does not open: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  // The presenter's 2D draw goes straight into the window's framebuffer:
  // where GL is itself drawn in software (as on a machine without a GPU) its
  // path costs three to four times the CPU a frame, and its libraries alone
  // hold some 60 MB. A renderer the environment names (SDL_RENDER_DRIVER)
  // is taken instead.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool other = !o.softwareRenderer && named && *named && std::string(named) != "software";
  const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (other) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (!w->renderer_) {
    if (other)
      engine::Debug::LogWarning(std::string("desktop: the renderer ") + named + " does not open (" + SDL_GetError() +
                                "); drawing in software");
    // Shown by the window system itself, not through a GL texture SDL
    // would otherwise make for the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    std::string why = std::string("no renderer works for the window: ") + SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail(why);
  }
  w->KeepFloor(width, height);
  w->text_ = std::make_unique<DesktopText>(w->renderer_, o.fontDir);
  w->presenter_ = std::make_unique<DesktopPresenter>(w->renderer_, w->text_.get());
  w->orientation_ = engine::Screen::orientation();
  w->SyncScreenSize();
  return w;
}

DesktopWindow::~DesktopWindow() {
  Detach();
  presenter_.reset();
  text_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
}

std::string DesktopWindow::rendererName() const {
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) return info.name;
  return "none";
}

void DesktopWindow::KeepFloor(int w, int h) {
  if (!window_ || (minShortSide_ <= 0 && minLongSide_ <= 0)) return;
  // A square stands wide, as the game lays it out.
  const bool tall = w < h;
  if (floorSet_ && tall == floorTall_) return;
  floorSet_ = true;
  floorTall_ = tall;
  SDL_SetWindowMinimumSize(window_, tall ? minShortSide_ : minLongSide_, tall ? minLongSide_ : minShortSide_);
}

namespace {
bool DesktopWindowFacesOtherWay(engine::ScreenOrientation o, int w, int h) {
  using engine::ScreenOrientation;
  const bool wide = o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
  const bool tall = o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
  return (wide && w < h) || (tall && w > h);
}
}  // namespace

void DesktopWindow::SyncScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  // Only a turn the game asks for turns the window; a player's own resize stays.
  const engine::ScreenOrientation o = engine::Screen::orientation();
  if (o != orientation_) {
    orientation_ = o;
    if (engine::Screen::TurnsFor(o, w, h, turnedWide_)) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      KeepFloor(wh, ww);  // else the floor of the way it stood would stop the turn
      SDL_SetWindowSize(window_, wh, ww);
      turning_ = true;
    }
  }
  if (turning_) {
    if (DesktopWindowFacesOtherWay(o, w, h)) std::swap(w, h);
    else turning_ = false;
  }
  if (!turning_) KeepFloor(w, h);
  if (w == engine::Screen::width() && h == engine::Screen::height()) return;
  engine::Screen::SetResolution(w, h);
  engine::Screen::set_resolutions({engine::Resolution{w, h, 60}});
  engine::Canvas::ForceUpdateCanvases();
}

void DesktopWindow::Resize(int width, int height) {
  KeepFloor(width, height);
  SDL_SetWindowSize(window_, width, height);
  SyncScreenSize();
}

bool DesktopWindow::Pump() {
  const bool open = input_.Pump();
  SyncScreenSize();
  return open;
}

void DesktopWindow::Attach() {
  if (hook_) return;
  hook_ = engine::EngineLoop::AddHook(engine::FrameStage::Present, [this] {
    if (++framesSincePresent_ < presentInterval_ && !captureWanted_ && frameRequests_.empty()) return;
    framesSincePresent_ = 0;
    PresentNow();
  });
  engine::ScreenCapture::requester = [this](engine::ScreenCapture::FrameCallback onFrame) {
    frameRequests_.push_back(std::move(onFrame));
  };
  // A copied id reaches the player's other programs, and their copies paste here.
  engine::Clipboard::system.read = [] {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  };
  engine::Clipboard::system.write = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
}

void DesktopWindow::Detach() {
  if (!hook_) return;
  engine::EngineLoop::RemoveHook(hook_);
  hook_ = 0;
  engine::ScreenCapture::requester = nullptr;
  engine::Clipboard::system = {};
  // No frame is drawn any more: the callers get none.
  for (auto& request : std::exchange(frameRequests_, {}))
    if (request) request(nullptr);
}

void DesktopWindow::PresentNow() {
  presenter_->Draw();
  // Read back before showing: after the swap the back buffer's content is undefined.
  if (captureWanted_) {
    captureWanted_ = false;
    capture_ = ReadPixels();
  }
  if (!frameRequests_.empty()) {
    std::shared_ptr<engine::Texture2D> frame = ReadPixels();
    for (auto& request : std::exchange(frameRequests_, {}))
      if (request) request(frame);
  }
  SDL_RenderPresent(renderer_);
}

std::shared_ptr<engine::Texture2D> DesktopWindow::ReadPixels() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
  std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) != 0) {
    engine::Debug::LogWarning(std::string("desktop: cannot read the window's pixels: ") + SDL_GetError());
    return nullptr;
  }
  auto picture = std::make_shared<engine::Texture2D>(w, h);
  std::vector<engine::Color32> px(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = rows.data() + static_cast<size_t>(h - 1 - y) * w * 4;
    for (int x = 0; x < w; ++x)
      px[static_cast<size_t>(y) * w + x] = engine::Color32(src[x * 4], src[x * 4 + 1], src[x * 4 + 2], 255);
  }
  picture->SetPixels32(px);
  picture->Apply();
  picture->name = "window";
  return picture;
}

bool SavePng(const engine::Texture2D& picture, const std::string& path, std::string* error) {
  const std::vector<uint8_t> bytes = picture.EncodeToPNG();
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out || bytes.empty()) {
    if (error) *error = path + ": cannot write the picture";
    return false;
  }
  return true;
}

}  // namespace platform
