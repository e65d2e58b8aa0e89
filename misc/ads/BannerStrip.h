#pragma once
// The window's banner strip: a kept canvas over the screens, under the
// popups, whose banner area docks at the bottom. While the ad manager shows
// a banner (the local ad service fills one only in a run that names an ad
// outcome) the strip draws it in the area, so a player sees the room a
// banner takes and which unit fills it.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class BannerStripPicture : public engine::CopyableComponent<BannerStripPicture, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerStripPicture"; }
  static constexpr const char* kObjectName = "BannerStrip";
  static constexpr int kSortingOrder = 1001;  // over the screens, under the popups' dim

  engine::Ref<engine::GameObject> picture;
  engine::Ref<engine::Text> label;

  // The area's scene listeners.
  void OnShowBanner();
  void OnHideBanner();
  // The two banners share a shape: a change of unit alone changes no
  // layout, so the caption follows the shown unit here.
  void Update() override;
  void RemapRefs(const engine::RefRemap& remap) override {
    remap(picture);
    remap(label);
  }

  // Makes the kept strip once a run.
  static void Build();
  // The text a shown banner carries.
  static std::string Caption(const std::string& unit) { return "Advertisement  " + unit; }
};

}  // namespace game
