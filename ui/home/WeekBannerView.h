#pragma once
// The cross-promotion banner shown in place of a week after the game's own
// weeks; a tap opens its link (only web and store links).
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"
#include "ui/home/HomeServices.h"

namespace game {

class WeekBannerView : public engine::CopyableComponent<WeekBannerView, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "WeekBannerView"; }

  engine::Ref<engine::Text> titleText;
  WeekBannerRecord data;

  void SetData(const WeekBannerRecord& record) {
    data = record;
    if (engine::Text* t = titleText.get()) t->text = record.week;
  }
  void OnClick() { HomeServices::OpenAdvertisedLink(data.url); }
  void RemapRefs(const engine::RefRemap& remap) override { remap(titleText); }
};

}  // namespace game
