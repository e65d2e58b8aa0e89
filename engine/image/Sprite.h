#pragma once
// A rectangle of a texture with a pivot, placed in world units by
// pixelsPerUnit. Cutting a sheet into cells makes one Sprite per cell; all of
// them share the texture.
#include <memory>
#include <string>

#include "engine/image/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/objects/Ref.h"

namespace engine {

enum class SpriteMeshType { FullRect, Tight };

class Sprite : public Object {
 public:
  // `rect` is in texture pixels (origin bottom-left) and must lie inside the
  // texture; `pivot` is relative to the rect (0..1). None when the texture is
  // missing or the rect falls outside it (logged).
  static std::shared_ptr<Sprite> Create(const std::shared_ptr<Texture2D>& texture, Rect rect, Vector2 pivot,
                                        float pixelsPerUnit = 100.0f, unsigned extrude = 0,
                                        SpriteMeshType meshType = SpriteMeshType::Tight);

  // The asset as a sprite: a sprite as it is, the whole of a texture with a
  // centred pivot; none for anything else.
  static std::shared_ptr<Sprite> OfAsset(const std::shared_ptr<Object>& asset);

  std::string TypeName() const override { return "Sprite"; }

  // None once the texture has been destroyed.
  Ref<Texture2D> texture() const { return Ref<Texture2D>(texture_.get()); }
  const std::shared_ptr<Texture2D>& sharedTexture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // Pivot in pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Local-space box of the sprite: size rect/ppu, centred so the pivot sits at 0.
  Bounds bounds() const;
  // Takes another sprite's texture, rect, pivot and pixels per unit: what
  // holds this one shows the new picture (a picture painted again finer).
  void TakePicture(const Sprite& other);

 private:
  Sprite() = default;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
