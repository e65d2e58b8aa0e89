/*
 * Draws the engine's screen into a memory surface, so pixels can be read back and compared with
 * expected colours. Constructing an Offscreen sets the engine's global screen size. Draw() then
 * has the presenter render through a software renderer into the surface, and At() and Picture()
 * read whatever the last drawing left there.
 */
#pragma once
// A software renderer drawing into memory, the size of the engine's screen,
// with a presenter on it: the window's drawing without a window system.
#include <SDL.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/image/Texture2D.h"
#include "engine/input/Screen.h"
#include "platform/desktop/DesktopPresenter.h"

namespace platform::test {

class Offscreen {
 public:
  // The order matters: the renderer needs the surface, the text needs the renderer, and the
  // presenter takes both.
  Offscreen(int width, int height, std::string fontDir = DesktopText::kDefaultFontDir) {
    engine::Screen::SetResolution(width, height);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    text_ = std::make_unique<DesktopText>(renderer_, fontDir);
    presenter_ = std::make_unique<DesktopPresenter>(renderer_, text_.get());
  }
  // Teardown reverses construction, so the presenter goes before the text it points to, and both
  // before their renderer.
  ~Offscreen() {
    presenter_.reset();
    text_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;

  DesktopPresenter& presenter() { return *presenter_; }
  DesktopText& text() { return *text_; }
  SDL_Renderer* renderer() { return renderer_; }

  void Draw() { presenter_->Draw(); }
  // The pixel at screen point (x, y), counted from the bottom-left as the engine does.
  engine::Color32 At(int x, int y) const {
    // Surface rows run from the top, hence the flip: with a height of 800, y = 0 reads row 799.
    // Rows are stepped by pitch, which may exceed width * 4. x and y must lie inside the surface.
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(surface_->h - 1 - y) * surface_->pitch;
    const uint8_t* p = row + x * 4;
    // RGBA32 fixes the byte order in memory on any endianness. Alpha is reported as opaque
    // whatever the surface holds.
    return engine::Color32(p[0], p[1], p[2], 255);
  }
  std::shared_ptr<engine::Texture2D> Picture() const {
    auto t = std::make_shared<engine::Texture2D>(surface_->w, surface_->h);
    std::vector<engine::Color32> px(static_cast<size_t>(surface_->w) * surface_->h);
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) px[static_cast<size_t>(y) * surface_->w + x] = At(x, y);
    t->SetPixels32(px);
    return t;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<DesktopText> text_;
  std::unique_ptr<DesktopPresenter> presenter_;
};

// Channels within tolerance of each other.
inline bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
  // Subtracts as int, so a darker first channel cannot wrap around. Alpha is not compared.
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
}

// The tolerance is spelled out because a default argument is lost when Near is passed as a
// predicate.
#define EXPECT_COLOR(actual, expected) EXPECT_PRED3(::platform::test::Near, actual, expected, 6)
#define EXPECT_COLOR_NEAR(actual, expected, tolerance) EXPECT_PRED3(::platform::test::Near, actual, expected, tolerance)

}  // namespace platform::test

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in Color32's namespace. The
// int casts print numbers, not characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ")";
}
}  // namespace engine
