#pragma once
// The dialogue box's foot stands clear of the advertising banner: while a
// banner is on show the box and its line give up their lower part (their tops
// stay, so the speakers keep their places), and what stands under the box
// (the line before, an offer's buttons) rises with its foot, the lowest of
// them clear of the banner.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"

namespace game {

class DialogBoxAboveBanner : public engine::CopyableComponent<DialogBoxAboveBanner, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "DialogBoxAboveBanner"; }
  // Canvas units kept between the banner's top and the box's foot.
  static constexpr float kRoom = 16;
  // The least share of its height the box keeps; past it the box rises whole.
  static constexpr float kLeastHeight = 0.6f;

  void LateUpdate() override { Apply(); }
  void Apply();

 private:
  // The banner's top over the window's foot in this canvas's units; 0 with none on show.
  float BannerTop() const;
  struct Laid {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size;
  };
  std::vector<Laid> laid_;  // each child as the box was made, before any banner
};

}  // namespace game
