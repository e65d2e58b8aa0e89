#include "ui/home/CloudBannerSlot.h"

#include <memory>

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/home/HubWidgets.h"

namespace game {

CloudAdsBannerItemController* BuildCloudBannerSlot(
    engine::Transform* parent, const std::string& name, engine::Vector2 position,
    const std::function<CloudAdsBannerItemController*(engine::GameObject&)>& kind) {
  using engine::Color;
  auto target = std::make_shared<Ref<CloudAdsBannerItemController>>();
  auto on = [target](void (CloudAdsBannerItemController::*method)()) {
    return [target, method] {
      if (CloudAdsBannerItemController* b = target->get()) (b->*method)();
    };
  };
  engine::GameObject* slot = HubButton(parent, name, "", PanelColors::cardFill, position, {560, 120},
                                       on(&CloudAdsBannerItemController::OnClick));
  CloudAdsBannerItemController* item = kind(*slot);
  *target = Ref<CloudAdsBannerItemController>(item);
  auto picture = [slot](const std::string& part) {
    engine::Image* image = AddPicture(slot->transform(), part, nullptr, Color::white());
    image->raycastTarget = false;
    auto* loader = image->gameObject()->AddComponent<ImageLoader>();
    loader->image = image;
    return loader;
  };
  item->backgroundLoader = picture("Background");
  StretchRect(item->backgroundLoader->gameObject(), {-8, -8});
  item->iconLoader = picture("Icon");
  PlaceRect(item->iconLoader->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, {92, 92});
  item->iconLoader->gameObject()->SetActive(false);
  item->content =
      AddLabel(slot->transform(), "Content", "", 30, engine::TextAnchor::MiddleCenter, Color::white(), true);
  PlaceRect(item->content->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {400, 100});
  item->btnPrev = HubButton(slot->transform(), "btnPrev", "<", PanelColors::muted, {-315, -60}, {60, 100},
                            on(&CloudAdsBannerItemController::OnPrevButtonClicked));
  item->btnNext = HubButton(slot->transform(), "btnNext", ">", PanelColors::muted, {315, -60}, {60, 100},
                            on(&CloudAdsBannerItemController::OnNextButtonClicked));
  slot->SetActive(false);
  return item;
}

}  // namespace game
