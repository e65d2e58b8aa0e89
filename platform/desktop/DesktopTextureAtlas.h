#pragma once
// Pages of a hardware renderer's textures that hold many small pictures side
// by side, so quads of different pictures in a row draw as one batch. Each
// picture keeps a one-pixel border of its own edge pixels, so filtering at
// its edge reads what it would read alone. Places are kept on shelves; a
// freed place is taken again by a picture that fits it.
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace platform {

class DesktopTextureAtlas {
 public:
  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPages = 4;
  // Pictures up to this side share pages; larger ones stand alone.
  static constexpr int kMaxSide = 1024;

  explicit DesktopTextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~DesktopTextureAtlas();
  DesktopTextureAtlas(const DesktopTextureAtlas&) = delete;
  DesktopTextureAtlas& operator=(const DesktopTextureAtlas&) = delete;

  struct Slot {
    int page = -1;    // none: no place left
    SDL_Rect rect{};  // the picture's pixels, inside its border
    SDL_Rect cell{};  // with the border
  };
  // A place for a w x h picture drawn with linear (or nearest) filtering.
  Slot Place(int w, int h, bool nearest);
  void Free(const Slot& slot);
  // Copies a picture (top row first, RGBA32) into its place, border and all.
  bool Upload(const Slot& slot, const uint8_t* rows, int pitch);
  SDL_Texture* page(int index) const { return pages_[static_cast<size_t>(index)].texture; }
  // The picture's part of its page in the page's 0..1 space.
  SDL_FRect Window(const Slot& slot) const;
  size_t pages() const { return pages_.size(); }

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    SDL_Texture* texture = nullptr;
    bool nearest = false;
    std::vector<Shelf> shelves;
    std::vector<SDL_Rect> free;  // cells given back
  };
  bool PlaceOn(Page& page, int w, int h, SDL_Rect& cell);

  SDL_Renderer* renderer_;
  std::vector<Page> pages_;
  std::vector<uint32_t> staging_;
};

}  // namespace platform
