#pragma once
// Where a web-game banner's caption stands: beside the banner's picture
// while the picture shows, across the whole banner, centred, while it does
// not (a game listed without one, or one whose download failed).
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

class BannerCaptionLayout : public engine::CopyableComponent<BannerCaptionLayout, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerCaptionLayout"; }
  // Room kept from the banner's ends, and from the picture's right edge.
  static constexpr float kMargin = 16;

  engine::Ref<engine::GameObject> picture;

  // Lays the caption (this object) out for the picture's state now.
  void Lay();
  void Start() override { Lay(); }
  void LateUpdate() override;

 private:
  int laid_ = -1;  // -1: not yet; else whether the picture showed
};

}  // namespace game
