#include "core/play/scene/BuiltInHealthBars.h"

#include "content/resources/SelectedCustomResources.h"
#include "content/skins/ImageAnimate.h"
#include "core/play/scene/PanelPictures.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/scoring/HealthBar.h"
#include "engine/math/Color.h"
#include "engine/objects/Templates.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "online/stores/ProfileStorage.h"

namespace game {

namespace {

struct BarLook {
  std::string id;
  Color fill;   // the opponent's share
  Color frame;  // behind it, the player's share
};

const std::vector<BarLook>& Looks() {
  static const std::vector<BarLook> looks = {
      {"stripe-health-bar", Color(0.95f, 0.45f, 0.2f), Color(0.2f, 0.75f, 0.95f)},
      {"moss-health-bar", Color(0.55f, 0.3f, 0.7f), Color(0.35f, 0.85f, 0.35f)},
  };
  return looks;
}

// Built as the play's own bar and sized like it, so it takes the bar's place
// whole and its list icon shows the strip with its two icons.
void BuildBar(GameObject& root, const BarLook& look) {
  auto* bar = root.AddComponent<HealthBar>();
  bar->fillImage = GameObject::CreateUI("Fill", root.transform())->AddComponent<Image>();
  bar->iconSlider = GameObject::CreateUI("IconSlider", root.transform())->AddComponent<Slider>();
  bar->myIcon = GameObject::CreateUI("MyIcon", bar->iconSlider->transform())->AddComponent<Image>();
  bar->opIcon = GameObject::CreateUI("OpIcon", bar->iconSlider->transform())->AddComponent<Image>();
  bar->txtHealth = GameObject::CreateUI("txtHealth", root.transform())->AddComponent<Text>();
  // The icons flip through a character's animated icon frames.
  for (Image* icon : {bar->myIcon.get(), bar->opIcon.get()})
    icon->gameObject()->AddComponent<ImageAnimate>()->timeChange = 0.1f;
  DressHealthBarTemplate(*bar);
  if (auto* place = dynamic_cast<RectTransform*>(root.transform())) {
    place->anchorMin = place->anchorMax = place->pivot = Vector2(0.5f, 0.5f);
    place->anchoredPosition = Vector2(0, 0);
  }
  // Until a character's icons come: a disc each (untinted, as the faces
  // take the same image), so the list icon shows where the faces go.
  for (Image* icon : {bar->myIcon.get(), bar->opIcon.get()}) icon->sprite = PanelPictures::Disc(100);
  if (Image* mine = bar->myHealthImage.get()) mine->color = look.frame;
  if (Image* theirs = bar->opHealthImage.get()) theirs->color = look.fill;
}

}  // namespace

const std::vector<std::string>& BuiltInHealthBars::Ids() {
  static const std::vector<std::string> ids = [] {
    std::vector<std::string> out;
    for (const BarLook& look : Looks()) out.push_back(look.id);
    return out;
  }();
  return ids;
}

void BuiltInHealthBars::Register() {
  for (const BarLook& look : Looks())
    Templates::RegisterUI(SelectedHealthBarResource::kBuiltInItems + look.id,
                          [look](GameObject& root) { BuildBar(root, look); });
  // The bar every player owns, in the play's own colours, for the list's preview.
  const BarLook classic{ProfileStorage::DefaultHealthBar, Color(0.95f, 0.3f, 0.32f), Color(0.3f, 0.9f, 0.4f)};
  Templates::RegisterUI(SelectedHealthBarResource::kBuiltInItems + classic.id,
                        [classic](GameObject& root) { BuildBar(root, classic); });
}

}  // namespace game
