/*
 * Hands out bordered cells on a few large textures and copies pictures into them. Place tries the
 * pages with the wanted filter and opens a new one if none has room. Upload then fills the slot it
 * returned, and Window gives the coordinates to draw it with. Free puts the cell on its page's
 * list, where PlaceOn looks first; neighbouring free cells are not joined.
 */
#include "platform/desktop/DesktopTextureAtlas.h"

#include <algorithm>
#include <cstring>

namespace platform {

DesktopTextureAtlas::~DesktopTextureAtlas() {
  for (Page& p : pages_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

bool DesktopTextureAtlas::PlaceOn(Page& page, int w, int h, SDL_Rect& cell) {
  // A cell given back that fits without wasting most of it.
  auto best = page.free.end();
  for (auto it = page.free.begin(); it != page.free.end(); ++it)
    if (it->w >= w && it->h >= h && it->w * it->h <= 2 * w * h &&
        (best == page.free.end() || it->w * it->h < best->w * best->h))
      best = it;
  if (best != page.free.end()) {
    cell = *best;
    page.free.erase(best);
    return true;
  }
  // A shelf about as tall with room left, else a new shelf under the last.
  for (Shelf& s : page.shelves)
    if (s.height >= h && s.height <= h + h / 2 + 2 && s.x + w <= kPageSize) {
      // The cell takes the shelf's whole height, so when freed it can hold a taller picture. A
      // request 20 high accepts shelves 20 to 32 high.
      cell = SDL_Rect{s.x, s.y, w, s.height};
      s.x += w;
      return true;
    }
  const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
  if (y + h > kPageSize) return false;
  page.shelves.push_back(Shelf{y, h, w});
  cell = SDL_Rect{0, y, w, h};
  return true;
}

DesktopTextureAtlas::Slot DesktopTextureAtlas::Place(int w, int h, bool nearest) {
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
  const int cw = w + 2, ch = h + 2;
  Slot slot;
  // The scale mode belongs to a whole texture, so linear and nearest pictures cannot share a page.
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].nearest == nearest && PlaceOn(pages_[i], cw, ch, slot.cell)) {
      slot.page = static_cast<int>(i);
      break;
    }
  if (slot.page < 0) {
    if (pages_.size() >= kMaxPages) return {};
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!t) return {};
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    pages_.push_back(Page{t, nearest, {}, {}});
    if (!PlaceOn(pages_.back(), cw, ch, slot.cell)) return {};
    slot.page = static_cast<int>(pages_.size() - 1);
  }
  slot.rect = SDL_Rect{slot.cell.x + 1, slot.cell.y + 1, w, h};
  return slot;
}

void DesktopTextureAtlas::Free(const Slot& slot) {
  if (slot.page >= 0 && static_cast<size_t>(slot.page) < pages_.size())
    pages_[static_cast<size_t>(slot.page)].free.push_back(slot.cell);
}

bool DesktopTextureAtlas::Upload(const Slot& slot, const uint8_t* rows, int pitch) {
  if (slot.page < 0) return false;
  const int w = slot.rect.w, h = slot.rect.h, cw = w + 2;
  staging_.resize(static_cast<size_t>(cw) * (h + 2));
  // Rows -1 and h are clamped to the first and last row, which makes the top and bottom border.
  // The first and last pixel of each row are doubled for the sides, so a 3 x 3 picture is sent as
  // 5 x 5.
  for (int y = -1; y <= h; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(std::clamp(y, 0, h - 1)) * pitch);
    uint32_t* dst = staging_.data() + static_cast<size_t>(y + 1) * cw;
    dst[0] = src[0];
    std::memcpy(dst + 1, src, static_cast<size_t>(w) * 4);
    dst[cw - 1] = src[w - 1];
  }
  const SDL_Rect area{slot.rect.x - 1, slot.rect.y - 1, cw, h + 2};
  return SDL_UpdateTexture(page(slot.page), &area, staging_.data(), cw * 4) == 0;
}

SDL_FRect DesktopTextureAtlas::Window(const Slot& slot) const {
  const float s = static_cast<float>(kPageSize);
  return SDL_FRect{static_cast<float>(slot.rect.x) / s, static_cast<float>(slot.rect.y) / s,
                   static_cast<float>(slot.rect.w) / s, static_cast<float>(slot.rect.h) / s};
}

}  // namespace platform
