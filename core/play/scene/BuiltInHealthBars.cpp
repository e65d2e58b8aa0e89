#include "core/play/scene/BuiltInHealthBars.h"

#include <nlohmann/json.hpp>

#include "content/resources/SelectedCustomResources.h"
#include "content/skins/ImageAnimate.h"
#include "core/play/scene/PanelPictures.h"
#include "core/play/scene/PlaySceneLooks.h"
#include "core/scoring/HealthBar.h"
#include "engine/archives/AssetArchive.h"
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

// A channel list of three whole numbers 0 to 255.
bool ReadColour(const nlohmann::json& data, const char* key, Color& colour) {
  const auto it = data.find(key);
  if (it == data.end() || !it->is_array() || it->size() != 3) return false;
  float channels[3];
  for (size_t i = 0; i < 3; ++i) {
    const nlohmann::json& c = (*it)[i];
    if (!c.is_number_integer() || c.get<int64_t>() < 0 || c.get<int64_t>() > 255) return false;
    channels[i] = static_cast<float>(c.get<int64_t>()) / 255.0f;
  }
  colour = Color(channels[0], channels[1], channels[2]);
  return true;
}

}  // namespace

bool BuiltInHealthBars::BuildServed(GameObject& root, const nlohmann::json& data, std::string& error) {
  BarLook look;
  if (!data.is_object() || !ReadColour(data, "opponent", look.fill) || !ReadColour(data, "player", look.frame)) {
    error = "a health bar needs \"player\" and \"opponent\" colours of three channels 0 to 255";
    return false;
  }
  BuildBar(root, look);
  return true;
}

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
  AssetArchive::RegisterTemplateBuilder("health-bar", &BuiltInHealthBars::BuildServed);
}

}  // namespace game
