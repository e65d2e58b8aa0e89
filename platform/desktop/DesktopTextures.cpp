/*
 * Keeps one entry per engine texture, by instance id, with its uploaded copy and any halved
 * levels. Get uploads when the entry is new or its version differs from the texture's. Level goes
 * through Get first, so its chain is built on current pixels, and each upload drops the old chain.
 * The copy is either a texture the entry owns or a page owned by the atlas, and slot.page tells
 * which: that decides how it is let go. Sweep releases entries whose source is gone.
 */
#include "platform/desktop/DesktopTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Debug.h"
#include "platform/desktop/DesktopHalve.h"

namespace platform {

DesktopTextures::DesktopTextures(SDL_Renderer* renderer, bool atlas)
    : renderer_(renderer), atlas_(atlas ? std::make_unique<DesktopTextureAtlas>(renderer) : nullptr) {}

DesktopTextures::~DesktopTextures() {
  for (auto& [id, e] : entries_) {
    // With a slot, the texture is the shared page, which the atlas destroys itself.
    if (e.texture && e.slot.page < 0) SDL_DestroyTexture(e.texture);
    for (SDL_Texture* l : e.levels) SDL_DestroyTexture(l);
  }
}

void DesktopTextures::DropLevels(Entry& e) {
  for (SDL_Texture* l : e.levels) SDL_DestroyTexture(l);
  e.levels.clear();
}

// Leaves the entry without a copy but usable, with the window back to the whole texture, so Upload
// can fill it again.
void DesktopTextures::Release(Entry& e) {
  DropLevels(e);
  if (e.slot.page >= 0) atlas_->Free(e.slot);
  else if (e.texture) SDL_DestroyTexture(e.texture);
  e.texture = nullptr;
  e.slot = {};
  e.window = SDL_FRect{0, 0, 1, 1};
}

bool DesktopTextures::Upload(const engine::Texture2D& t, Entry& e) {
  const int w = t.width(), h = t.height();
  if (w <= 0 || h <= 0) return false;
  const bool nearest = t.filterMode == engine::FilterMode::Point;
  // When only the pixels changed, the copy and its slot are kept and written over. A new size or
  // filter needs another place.
  if (!e.texture || e.width != w || e.height != h || e.nearest != nearest) {
    Release(e);
    if (atlas_) {
      // The atlas gives no slot to a picture over its side limit or when its pages are full. The
      // texture then gets a copy of its own below.
      e.slot = atlas_->Place(w, h, nearest);
      if (e.slot.page >= 0) {
        e.texture = atlas_->page(e.slot.page);
        e.window = atlas_->Window(e.slot);
      }
    }
    if (!e.texture) {
      e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      if (!e.texture) {
        if (!e.failed)
          engine::Debug::LogWarning("desktop: cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                                    " texture for '" + t.name + "': " + SDL_GetError());
        // Nothing clears this flag, so Get returns none for the texture without another try or
        // warning while the entry lives.
        e.failed = true;
        return false;
      }
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(e.texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    e.width = w;
    e.height = h;
    e.nearest = nearest;
  }
  DropLevels(e);  // made from the old pixels
  // The engine keeps the bottom row first; the renderer wants the top row first.
  const size_t row = static_cast<size_t>(w) * 4;
  staging_.resize(row * static_cast<size_t>(h));
  const auto& px = t.pixels();
  // Row y goes to row h - 1 - y: of three rows, 0 lands on 2 and 1 stays.
  for (int y = 0; y < h; ++y)
    std::memcpy(staging_.data() + row * static_cast<size_t>(h - 1 - y), px.data() + static_cast<size_t>(y) * w, row);
  if (e.slot.page >= 0) atlas_->Upload(e.slot, staging_.data(), static_cast<int>(row));
  else SDL_UpdateTexture(e.texture, nullptr, staging_.data(), static_cast<int>(row));
  e.opaque = std::all_of(px.begin(), px.end(), [](const engine::Color32& c) { return c.a == 255; });
  e.version = t.pixelsVersion();
  ++uploads_;
  return true;
}

SDL_Texture* DesktopTextures::Get(const engine::Texture2D& t, SDL_FRect* window) {
  auto [it, fresh] = entries_.try_emplace(t.GetInstanceID());
  Entry& e = it->second;
  if (fresh) e.source = engine::Ref<engine::Texture2D>(const_cast<engine::Texture2D*>(&t));
  if (e.failed) return nullptr;
  if (fresh || e.version != t.pixelsVersion() || !e.texture) {
    if (!Upload(t, e)) return nullptr;
  }
  if (window) *window = e.window;
  return e.texture;
}

// A part of 100 x 100 drawn at 20 x 20 goes to 50 and then 25, where 25 < 40 stops it at level 2.
// Both sides must allow the step: 100 x 40 drawn at 10 x 30 stays at 0. Signs do not matter, and a
// drawn size of zero still ends once a side falls below 2.
int DesktopTextures::LevelFor(float texelsW, float texelsH, float drawnW, float drawnH) {
  int level = 0;
  float w = std::fabs(texelsW), h = std::fabs(texelsH);
  const float dw = std::fabs(drawnW), dh = std::fabs(drawnH);
  while (level < 30 && w >= 2 * dw && h >= 2 * dh && w >= 2 && h >= 2) {
    w /= 2;
    h /= 2;
    ++level;
  }
  return level;
}

SDL_Texture* DesktopTextures::Level(const engine::Texture2D& t, int level, SDL_FRect* window) {
  SDL_Texture* base = Get(t, window);
  if (!base || level <= 0) return base;
  // Get has just succeeded for this texture, so the entry is there.
  Entry& e = entries_.at(t.GetInstanceID());
  if (e.nearest) return base;
  if (static_cast<int>(e.levels.size()) < level) {
    // The chain is made again from the pixels only when a deeper level is
    // first asked for.
    const int w = t.width(), h = t.height();
    std::vector<uint32_t> from(static_cast<size_t>(w) * h), to;
    const auto& px = t.pixels();
    for (int y = 0; y < h; ++y)
      std::memcpy(from.data() + static_cast<size_t>(h - 1 - y) * w, px.data() + static_cast<size_t>(y) * w,
                  static_cast<size_t>(w) * 4);
    int cw = w, ch = h;
    // The chain ends at 1 x 1, so it may hold fewer levels than asked for.
    for (int n = 1; n <= level && (cw > 1 || ch > 1); ++n) {
      int nw = 0, nh = 0;
      DesktopHalve(from, cw, ch, cw > 1, ch > 1, 3, to, nw, nh);
      from.swap(to);
      cw = nw;
      ch = nh;
      // This level already has its texture. It was halved again only because the next one is made
      // from its pixels.
      if (n <= static_cast<int>(e.levels.size())) continue;
      SDL_Texture* l = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, cw, ch);
      if (!l) break;
      SDL_SetTextureBlendMode(l, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(l, SDL_ScaleModeLinear);
      SDL_UpdateTexture(l, nullptr, from.data(), cw * 4);
      e.levels.push_back(l);
    }
  }
  // Without a single level the base is drawn, and window keeps what Get wrote, which may be a part
  // of a page.
  if (e.levels.empty()) return base;
  if (window) *window = SDL_FRect{0, 0, 1, 1};
  // Level n lies at index n - 1. A level deeper than the chain gets the deepest there is.
  return e.levels[static_cast<size_t>(std::min(level, static_cast<int>(e.levels.size()))) - 1];
}

bool DesktopTextures::IsOpaque(const engine::Texture2D& t) const {
  auto it = entries_.find(t.GetInstanceID());
  return it != entries_.end() && it->second.texture && it->second.opaque;
}

void DesktopTextures::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source == nullptr) {
      // Erasing alone would free neither the textures nor the atlas cell, as the entry holds them
      // as plain values.
      Release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
