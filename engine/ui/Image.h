#pragma once
// A sprite drawn in a UI rect (Image) or a whole texture (RawImage).
#include <memory>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public CopyableComponent<Image, Graphic> {
 public:
  // Made and torn down out of line: the game adds and drops these in most of
  // its objects, and each would build its copy and tables again.
  Image();
  ~Image() override;
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;  // drawn instead of sprite when set
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; not a number reads as 0.
  void set_fillAmount(float v);

  // The sprite drawn (override first).
  std::shared_ptr<Sprite> activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
  // Sizes the rect to the sprite's pixel size (at 100 pixels per unit).
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

class RawImage : public CopyableComponent<RawImage, Graphic> {
 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};
  void SetNativeSize();
};

}  // namespace engine
