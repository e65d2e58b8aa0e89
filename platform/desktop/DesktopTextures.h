#pragma once
// GPU copies of the engine's textures for one renderer. A texture is uploaded
// the first time it is drawn and again only when its pixels change; copies of
// textures that are gone are released. For a hardware renderer small
// textures share atlas pages, so quads of different ones draw as one batch.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/image/Texture2D.h"
#include "engine/objects/Ref.h"
#include "platform/desktop/DesktopTextureAtlas.h"

namespace platform {

class DesktopTextures {
 public:
  explicit DesktopTextures(SDL_Renderer* renderer, bool atlas = false);
  ~DesktopTextures();
  DesktopTextures(const DesktopTextures&) = delete;
  DesktopTextures& operator=(const DesktopTextures&) = delete;

  // The renderer's copy, top row first; none for an empty texture or when the
  // renderer refuses it (logged once). `window`, when given, is where the
  // texture lies in it, in its 0..1 space (all of it, or a part of a page).
  SDL_Texture* Get(const engine::Texture2D& texture, SDL_FRect* window = nullptr);
  // The copy halved `level` times (0: Get's), for a texture drawn much smaller
  // than itself: the renderer's linear filter reads only a few texels and
  // leaves it ragged, and it has no mipmaps. Made when first asked, dropped
  // with the texture; a level is all of its own texture (`window` 0..1). A
  // point-filtered texture keeps level 0.
  SDL_Texture* Level(const engine::Texture2D& texture, int level, SDL_FRect* window = nullptr);
  // How often to halve a part of texels x texels drawn at drawnW x drawnH
  // pixels: while the part stays at least twice the drawn size both ways.
  static int LevelFor(float texelsW, float texelsH, float drawnW, float drawnH);
  // Every pixel of the uploaded copy is fully opaque (false before an upload).
  bool IsOpaque(const engine::Texture2D& texture) const;
  // Drops the copies of destroyed textures; call once a frame.
  void Sweep();

  int uploads() const { return uploads_; }
  size_t size() const { return entries_.size(); }
  const DesktopTextureAtlas* atlas() const { return atlas_.get(); }

 private:
  struct Entry {
    engine::Ref<engine::Texture2D> source;
    SDL_Texture* texture = nullptr;  // its own, or the atlas page it lies on
    DesktopTextureAtlas::Slot slot;
    SDL_FRect window{0, 0, 1, 1};
    uint64_t version = 0;
    int width = 0, height = 0;
    bool nearest = false;
    bool failed = false;
    bool opaque = false;
    std::vector<SDL_Texture*> levels;  // halved once, twice, ...
  };
  bool Upload(const engine::Texture2D& texture, Entry& e);
  void Release(Entry& e);
  void DropLevels(Entry& e);

  SDL_Renderer* renderer_;
  std::unique_ptr<DesktopTextureAtlas> atlas_;
  std::unordered_map<int, Entry> entries_;  // by instance id
  std::vector<uint8_t> staging_;
  int uploads_ = 0;
};

}  // namespace platform
