#pragma once
// Draws a sprite at its object's transform, tinted by `color`.
#include <memory>

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;

  // The sprite's box in world space: its size times the lossy scale, around
  // the world position offset by the pivot (mirrored by the flips); the
  // axis-aligned box of the turned sprite when the object is rotated. No
  // sprite: an empty box at the position.
  Bounds bounds() const override;
};

// A mask that shows or hides sprites whose maskInteraction asks for it.
class SpriteMask : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  float alphaCutoff = 0.2f;
  Bounds bounds() const override;
};

}  // namespace engine
