#pragma once
// GPU copies of the engine's textures for one renderer. A texture is uploaded
// the first time it is drawn and again only when its pixels change; copies of
// textures that are gone are released.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/image/Texture2D.h"
#include "engine/objects/Ref.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class DesktopTextures {
 public:
  explicit DesktopTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~DesktopTextures();
  DesktopTextures(const DesktopTextures&) = delete;
  DesktopTextures& operator=(const DesktopTextures&) = delete;

  // The renderer's copy, top row first; none for an empty texture or when the
  // renderer refuses it (logged once).
  SDL_Texture* Get(const engine::Texture2D& texture);
  // Every pixel of the uploaded copy is fully opaque (false before an upload).
  bool IsOpaque(const engine::Texture2D& texture) const;
  // Drops the copies of destroyed textures; call once a frame.
  void Sweep();

  int uploads() const { return uploads_; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    engine::Ref<engine::Texture2D> source;
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
    bool failed = false;
    bool opaque = false;
  };
  bool Upload(const engine::Texture2D& texture, Entry& e);

  SDL_Renderer* renderer_;
  std::unordered_map<int, Entry> entries_;  // by instance id
  std::vector<uint8_t> staging_;
  int uploads_ = 0;
};

}  // namespace platform
