#pragma once
// Quads made ready for the software renderer. It stretches a filtered sprite
// into a scratch picture on every draw, and tints and blends pixel by pixel
// several times slower than it blends a plain picture: a stretched background
// or a tinted shade costs milliseconds a frame. So a quad drawn the same way
// on two frames running (same part of a texture, size, mirroring and tint,
// or a fill of one colour and size) gets a copy made as it shows, drawn 1:1
// and untinted from then on. A copy shrunk to half its part or less is made
// from the part halved as often as it takes (a mipmap's levels), so a large
// picture drawn small shows every pixel's share. Copies not drawn for a while
// are let go; one whose size or tint changes every frame is never made.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/image/Texture2D.h"

namespace platform {

class DesktopSoftwareCopies {
 public:
  explicit DesktopSoftwareCopies(SDL_Renderer* renderer);
  ~DesktopSoftwareCopies();
  DesktopSoftwareCopies(const DesktopSoftwareCopies&) = delete;
  DesktopSoftwareCopies& operator=(const DesktopSoftwareCopies&) = delete;

  struct Copy {
    SDL_Texture* texture = nullptr;  // none: not (yet) made
    bool opaque = false;             // every pixel of it is fully opaque
  };
  // The part `region` of `texture` (texels, top row first) at w x h pixels,
  // mirrored as asked and tinted as the renderer tints; texture none: a fill
  // of the tint.
  Copy Get(const engine::Texture2D* texture, SDL_Rect region, int w, int h, bool flipX, bool flipY, SDL_Color tint);
  // Whether the part is all one colour (and which), looked at once per part.
  bool Uniform(const engine::Texture2D& texture, SDL_Rect region, SDL_Color* color);
  // Lets go of copies not drawn for `frames` calls; once a frame.
  void EndFrame(int frames = 120);

  int made() const { return made_; }  // copies made so far
  size_t size() const { return entries_.size(); }

 private:
  struct Key {
    int id;  // the texture's instance id; 0 for a fill
    uint64_t version;
    int x, y, rw, rh, w, h;
    bool flipX, flipY;
    uint32_t tint;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Copy copy;
    int64_t firstAsked = 0;
    int64_t lastUsed = 0;
    bool made = false;
  };
  struct Look {
    bool uniform = false;
    SDL_Color color{};
    int64_t lastUsed = 0;
  };
  void Make(const engine::Texture2D* texture, const Key& key, SDL_Color tint, Entry& e);

  // Where a pixel of the renderer's format keeps each channel; direct: the
  // copies are made in that format.
  struct Places {
    bool direct = false;
    int r = 0, g = 1, b = 2, a = 3;
  };

  SDL_Renderer* renderer_;
  uint32_t format_;  // the renderer's first texture format: its fastest to draw
  Places places_;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::unordered_map<Key, Look, KeyHash> looks_;
  std::vector<uint32_t> rows_, halved_, stretched_;
  int64_t frame_ = 0;
  int64_t pixels_ = 0;  // held in made copies
  int made_ = 0;
};

}  // namespace platform
