#include "platform/desktop/DesktopSoftwareCopies.h"

#include <algorithm>
#include <cstring>

#include "platform/desktop/DesktopHalve.h"

namespace platform {

namespace {
// Past these a copy costs more memory than its draws save.
constexpr int64_t kMaxCopyPixels = 4096 * 4096;
constexpr int64_t kMaxHeldPixels = 16 * 1024 * 1024;

uint32_t Pack(SDL_Color c) {
  uint32_t v;
  const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
  std::memcpy(&v, bytes, 4);
  return v;
}
}  // namespace

size_t DesktopSoftwareCopies::KeyHash::operator()(const Key& k) const {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(static_cast<uint32_t>(k.id));
  mix(k.version);
  for (int v : {k.x, k.y, k.rw, k.rh, k.w, k.h}) mix(static_cast<uint32_t>(v));
  mix((k.flipX ? 1u : 0u) | (k.flipY ? 2u : 0u));
  mix(k.tint);
  return static_cast<size_t>(h);
}

DesktopSoftwareCopies::DesktopSoftwareCopies(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  format_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0
                ? info.texture_formats[0]
                : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
  // Each channel's byte in a pixel of the format, when it is one of four
  // 8-bit channels.
  if (SDL_PixelFormat* f = SDL_AllocFormat(format_)) {
    if (f->BytesPerPixel == 4 && f->Amask && !f->Rloss && !f->Gloss && !f->Bloss && !f->Aloss) {
      auto byteOf = [](int shift) { return SDL_BYTEORDER == SDL_LIL_ENDIAN ? shift / 8 : 3 - shift / 8; };
      places_ = {true, byteOf(f->Rshift), byteOf(f->Gshift), byteOf(f->Bshift), byteOf(f->Ashift)};
    }
    SDL_FreeFormat(f);
  }
}

DesktopSoftwareCopies::~DesktopSoftwareCopies() {
  for (auto& [key, e] : entries_)
    if (e.copy.texture) SDL_DestroyTexture(e.copy.texture);
}

DesktopSoftwareCopies::Copy DesktopSoftwareCopies::Get(const engine::Texture2D* t, SDL_Rect region, int w, int h,
                                                       bool flipX, bool flipY, SDL_Color tint) {
  if (w <= 0 || h <= 0 || static_cast<int64_t>(w) * h > kMaxCopyPixels) return {};
  if (t) {
    SDL_Rect whole{0, 0, t->width(), t->height()}, part;
    if (!SDL_IntersectRect(&region, &whole, &part) || part.w != region.w || part.h != region.h) return {};
    // Stretched with nearest sampling the renderer does cheaply on the fly.
    if (t->filterMode == engine::FilterMode::Point && (region.w != w || region.h != h)) return {};
  } else {
    region = SDL_Rect{0, 0, 0, 0};
    flipX = flipY = false;
  }
  const Key key{t ? t->GetInstanceID() : 0,
                t ? t->pixelsVersion() : 0,
                region.x,
                region.y,
                region.w,
                region.h,
                w,
                h,
                flipX,
                flipY,
                Pack(tint)};
  auto [it, fresh] = entries_.try_emplace(key);
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (fresh) e.firstAsked = frame_;
  // Asked for on an earlier frame too: it holds still, a copy pays.
  if (!e.made && e.firstAsked < frame_) Make(t, key, tint, e);
  return e.copy;
}

bool DesktopSoftwareCopies::Uniform(const engine::Texture2D& t, SDL_Rect region, SDL_Color* color) {
  SDL_Rect whole{0, 0, t.width(), t.height()}, part;
  if (!SDL_IntersectRect(&region, &whole, &part) || part.w != region.w || part.h != region.h) return false;
  const Key key{t.GetInstanceID(), t.pixelsVersion(), region.x, region.y, region.w, region.h, 0, 0, false, false, 0};
  auto [it, fresh] = looks_.try_emplace(key);
  Look& look = it->second;
  look.lastUsed = frame_;
  if (fresh) {
    const auto& px = t.pixels();
    const engine::Color32 first = px[static_cast<size_t>(t.height() - 1 - region.y) * t.width() + region.x];
    look.uniform = true;
    for (int y = 0; y < region.h && look.uniform; ++y) {
      const engine::Color32* row = px.data() + static_cast<size_t>(t.height() - 1 - (region.y + y)) * t.width();
      for (int x = region.x; x < region.x + region.w; ++x)
        if (row[x].r != first.r || row[x].g != first.g || row[x].b != first.b || row[x].a != first.a) {
          look.uniform = false;
          break;
        }
    }
    look.color = SDL_Color{first.r, first.g, first.b, first.a};
  }
  if (look.uniform && color) *color = look.color;
  return look.uniform;
}

void DesktopSoftwareCopies::Make(const engine::Texture2D* t, const Key& k, SDL_Color tint, Entry& e) {
  e.made = true;
  if (pixels_ + static_cast<int64_t>(k.w) * k.h > kMaxHeldPixels) return;
  // Made in the renderer's own format when it has 8-bit channels and alpha,
  // so the texture takes the pixels as they stand; else in RGBA and
  // converted. The stretch treats each channel alone, so its order does not
  // change what it makes.
  const bool direct = places_.direct;
  const uint32_t format = direct ? format_ : static_cast<uint32_t>(SDL_PIXELFORMAT_RGBA32);
  const Places rgba{false, 0, 1, 2, 3};
  const Places& at = direct ? places_ : rgba;
  // Into scratch rows kept from copy to copy: no surface of SDL's own is
  // cleared only to be written over.
  const size_t size = static_cast<size_t>(k.w) * k.h;
  SDL_Surface* part = nullptr;
  if (t) {
    // The part, top row first (the texture keeps its bottom row first).
    const auto& px = t->pixels();
    rows_.resize(static_cast<size_t>(k.rw) * k.rh);
    for (int y = 0; y < k.rh; ++y) {
      const engine::Color32* from = px.data() + static_cast<size_t>(t->height() - 1 - (k.y + y)) * t->width() + k.x;
      uint8_t* to = reinterpret_cast<uint8_t*>(rows_.data() + static_cast<size_t>(y) * k.rw);
      if (!direct) {
        std::memcpy(to, from, static_cast<size_t>(k.rw) * 4);
        continue;
      }
      for (int x = 0; x < k.rw; ++x, to += 4) {
        to[at.r] = from[x].r;
        to[at.g] = from[x].g;
        to[at.b] = from[x].b;
        to[at.a] = from[x].a;
      }
    }
    // Shrunk to half or less, the part is halved first until it is less than
    // twice the size (as a mipmapped texture is): the stretch alone would
    // read only some of its pixels and leave a small face ragged.
    int cw = k.rw, ch = k.rh;
    std::vector<uint32_t>* from = &rows_;
    while (cw >= 2 * k.w || ch >= 2 * k.h) {
      std::vector<uint32_t>& to = from == &halved_ ? rows_ : halved_;
      int nw = 0, nh = 0;
      DesktopHalve(*from, cw, ch, cw >= 2 * k.w, ch >= 2 * k.h, at.a, to, nw, nh);
      from = &to;
      cw = nw;
      ch = nh;
    }
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(from->data(), cw, ch, 32, cw * 4, format);
    if (src && k.w == cw && k.h == ch) {
      part = src;
      src = nullptr;
    } else if (src) {
      stretched_.resize(size);
      part = SDL_CreateRGBSurfaceWithFormatFrom(stretched_.data(), k.w, k.h, 32, k.w * 4, format);
      // The stretch the renderer itself makes of a filtered sprite.
      if (part && SDL_SoftStretchLinear(src, nullptr, part, nullptr) != 0) {
        SDL_FreeSurface(part);
        part = nullptr;
      }
    }
    if (src) SDL_FreeSurface(src);
  } else {
    stretched_.resize(size);
    part = SDL_CreateRGBSurfaceWithFormatFrom(stretched_.data(), k.w, k.h, 32, k.w * 4, format);
    if (part) SDL_FillRect(part, nullptr, SDL_MapRGBA(part->format, tint.r, tint.g, tint.b, tint.a));
  }
  if (!part) return;
  auto* p = static_cast<uint8_t*>(part->pixels);
  bool opaque = true;
  const bool tinted = t && (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255);
  for (int y = 0; y < k.h; ++y) {
    uint8_t* row = p + static_cast<size_t>(y) * part->pitch;
    if (k.flipX) std::reverse(reinterpret_cast<uint32_t*>(row), reinterpret_cast<uint32_t*>(row) + k.w);
    for (int x = 0; x < k.w; ++x) {
      uint8_t* c = row + x * 4;
      // As the renderer tints: each channel times the tint's, over 255.
      if (tinted) {
        c[at.r] = static_cast<uint8_t>(c[at.r] * tint.r / 255);
        c[at.g] = static_cast<uint8_t>(c[at.g] * tint.g / 255);
        c[at.b] = static_cast<uint8_t>(c[at.b] * tint.b / 255);
        c[at.a] = static_cast<uint8_t>(c[at.a] * tint.a / 255);
      }
      opaque = opaque && c[at.a] == 255;
    }
  }
  if (k.flipY)
    for (int y = 0; y < k.h / 2; ++y)
      std::swap_ranges(p + static_cast<size_t>(y) * part->pitch, p + static_cast<size_t>(y) * part->pitch + k.w * 4,
                       p + static_cast<size_t>(k.h - 1 - y) * part->pitch);
  SDL_Surface* ready = direct ? part : SDL_ConvertSurfaceFormat(part, format_, 0);
  if (ready != part) SDL_FreeSurface(part);
  if (!ready) return;
  e.copy.texture = SDL_CreateTextureFromSurface(renderer_, ready);
  SDL_FreeSurface(ready);
  if (!e.copy.texture) return;
  SDL_SetTextureBlendMode(e.copy.texture, SDL_BLENDMODE_BLEND);
  e.copy.opaque = opaque;
  pixels_ += static_cast<int64_t>(k.w) * k.h;
  ++made_;
}

void DesktopSoftwareCopies::EndFrame(int frames) {
  ++frame_;
  const int64_t oldest = frame_ - frames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    // One not made and not asked for again is no candidate any more.
    const bool gone = e.made ? e.lastUsed < oldest : e.lastUsed < frame_ - 1;
    if (gone) {
      if (e.copy.texture) {
        SDL_DestroyTexture(e.copy.texture);
        pixels_ -= static_cast<int64_t>(it->first.w) * it->first.h;
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(looks_, [&](const auto& kv) { return kv.second.lastUsed < oldest; });
}

}  // namespace platform
