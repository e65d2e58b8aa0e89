#pragma once
// A picture a renderer or a video draws into. Held in memory like any
// texture; `active` is the one ReadPixels copies from.
#include "engine/image/Texture2D.h"
#include "engine/objects/Ref.h"

namespace engine {

class RenderTexture : public Texture2D {
 public:
  RenderTexture(int width, int height) : Texture2D(width, height) {}
  std::string TypeName() const override { return "RenderTexture"; }

  static RenderTexture* active() { return active_.get(); }
  static void set_active(RenderTexture* target) { active_ = target; }

 private:
  static inline Ref<RenderTexture> active_;
};

}  // namespace engine
