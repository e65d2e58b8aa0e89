/*
 * Builds the object trees of the two slot layouts and wires their buttons to the item controller
 * that the caller's kind function adds. The row slot's card is itself the button that needs a tap
 * callback before the item can exist on it, so callbacks go through a shared reference that is
 * filled once kind has run. Both layouts end up inactive, and the item's Show switches them on.
 */
#include "ui/home/CloudBannerSlot.h"

#include <memory>

#include "core/play/scene/PanelLooks.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/home/HubWidgets.h"

namespace game {

namespace {

// The card's face: its pictures, caption and paging buttons, for the item.
void DressCloudBannerCard(engine::GameObject* card, engine::Vector2 size, CloudAdsBannerItemController* item,
                          engine::Vector2 iconSize, float pagingY,
                          const std::function<std::function<void()>(void (CloudAdsBannerItemController::*)())>& on) {
  using engine::Color;
  // The pictures take no raycasts, so they don't catch taps meant for the card's button.
  auto picture = [card](const std::string& part) {
    engine::Image* image = AddPicture(card->transform(), part, nullptr, Color::white());
    image->raycastTarget = false;
    auto* loader = image->gameObject()->AddComponent<ImageLoader>();
    loader->image = image;
    return loader;
  };
  item->backgroundLoader = picture("Background");
  StretchRect(item->backgroundLoader->gameObject(), {-8, -8});
  item->iconLoader = picture("Icon");
  PlaceRect(item->iconLoader->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0}, iconSize);
  // Starts hidden because Show switches the icon on for banners that have one.
  item->iconLoader->gameObject()->SetActive(false);
  item->content =
      AddLabel(card->transform(), "Content", "", 30, engine::TextAnchor::MiddleCenter, Color::white(), true);
  // In the 560 by 120 card the 92-wide icon ends 14 + 92 = 106 from the left, while the 400-wide
  // caption, centred 50 right of the middle, starts at 280 + 50 - 200 = 130.
  PlaceRect(item->content->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0},
            {size.x - 160, size.y - 20});
  // For a 560-wide card this is 280 + 35 = 315, which puts the paging buttons beyond the card's
  // sides.
  const float edge = size.x / 2 + 35;
  item->btnPrev = HubButton(card->transform(), "btnPrev", "<", PanelColors::muted, {-edge, pagingY}, {60, 100},
                            on(&CloudAdsBannerItemController::OnPrevButtonClicked));
  item->btnNext = HubButton(card->transform(), "btnNext", ">", PanelColors::muted, {edge, pagingY}, {60, 100},
                            on(&CloudAdsBannerItemController::OnNextButtonClicked));
}

// Turns a controller method into a button callback. The reference is read at the tap, not when the
// callback is made, so buttons may be built before the item; an unset or destroyed item makes the
// tap do nothing. Calling through the method pointer still dispatches virtually, so OnClick
// reaches the subclass's override.
std::function<std::function<void()>(void (CloudAdsBannerItemController::*)())> CloudBannerCalls(
    const std::shared_ptr<Ref<CloudAdsBannerItemController>>& target) {
  return [target](void (CloudAdsBannerItemController::*method)()) -> std::function<void()> {
    return [target, method] {
      if (CloudAdsBannerItemController* b = target->get()) (b->*method)();
    };
  };
}

}  // namespace

CloudAdsBannerItemController* BuildCloudBannerSlot(
    engine::Transform* parent, const std::string& name, engine::Vector2 position,
    const std::function<CloudAdsBannerItemController*(engine::GameObject&)>& kind) {
  auto target = std::make_shared<Ref<CloudAdsBannerItemController>>();
  auto on = CloudBannerCalls(target);
  engine::GameObject* slot = HubButton(parent, name, "", PanelColors::cardFill, position, {560, 120},
                                       on(&CloudAdsBannerItemController::OnClick));
  // The item sits on the button's own object, so its Show reveals the card and the paging buttons
  // together. The reference must be filled after this call, or taps would find no item.
  CloudAdsBannerItemController* item = kind(*slot);
  *target = Ref<CloudAdsBannerItemController>(item);
  DressCloudBannerCard(slot, {560, 120}, item, {92, 92}, -60, on);
  slot->SetActive(false);
  return item;
}

CloudAdsBannerItemController* BuildFullscreenCloudBannerSlot(
    engine::Transform* parent, const std::string& name,
    const std::function<CloudAdsBannerItemController*(engine::GameObject&)>& kind) {
  auto target = std::make_shared<Ref<CloudAdsBannerItemController>>();
  auto on = CloudBannerCalls(target);
  engine::GameObject* layer = engine::GameObject::CreateUI(name, parent);
  StretchRect(layer);
  // Taps on the dim stay off the screen below.
  AddDim(layer, engine::Color(0.03f, 0.01f, 0.08f, 0.85f));
  // The item goes on the layer, not on the card: Show activates the item's own object, and that
  // has to bring up the dim, the card and CLOSE at once.
  CloudAdsBannerItemController* item = kind(*layer);
  *target = Ref<CloudAdsBannerItemController>(item);
  engine::GameObject* card = HubButton(layer->transform(), "Banner", "", PanelColors::cardFill, {0, -560}, {560, 440},
                                       on(&CloudAdsBannerItemController::OnClick));
  DressCloudBannerCard(card, {560, 440}, item, {160, 160}, -220, on);
  // CLOSE just deactivates the layer; the item keeps its list and position.
  Ref<engine::GameObject> shut(layer);
  HubButton(layer->transform(), "btnCloseFullscreen", "CLOSE", PanelColors::muted, {0, -880}, {300, 84}, [shut] {
    if (engine::GameObject* l = shut.get()) l->SetActive(false);
  });
  layer->SetActive(false);
  return item;
}

}  // namespace game
