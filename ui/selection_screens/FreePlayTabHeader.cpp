/*
 * Clones a template tab under a given parent, then gives the clone its translated label, its
 * picture and a press handler that receives the clone itself.
 */
#include "ui/selection_screens/FreePlayTabHeader.h"

#include <utility>

#include "base/localisation/TextTranslator.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "ui/helpers/UIUtility.h"

namespace game {

void FreePlayTabHeader::SetIcon(std::shared_ptr<Sprite> picture) {
  Image* image = icon.get();
  if (!image) return;
  // A null picture keeps the sprite already on the icon, and the height is still fitted to that
  // one.
  if (picture) image->sprite = std::move(picture);
  UIUtility::FitHeightToSprite(image);
}

FreePlayTabHeader* FreePlayTabHeader::Copy(FreePlayTabHeader* templ, Transform* parent, const std::string& name,
                                           const std::string& label, std::shared_ptr<Sprite> picture,
                                           std::function<void(FreePlayTabHeader*)> onPress) {
  if (!templ) return nullptr;
  GameObject* copy = Object::Instantiate(templ->gameObject());
  copy->transform()->SetParent(parent, true);
  // Set after the parenting, so the copy ends at scale one whatever scale the template or
  // SetParent left.
  copy->transform()->localScale = Vector3::one();
  if (!name.empty()) copy->name = name;
  copy->SetActive(true);
  auto* tab = copy->GetComponent<FreePlayTabHeader>();
  if (!tab) return nullptr;
  if (Text* t = tab->text.get()) t->text = TextTranslator::InPlayerLanguage(label);
  tab->SetIcon(std::move(picture));
  if (auto* button = copy->GetComponent<Button>()) {
    // The listener holds a Ref and tests it on each press, since a raw pointer could outlive the
    // tab.
    Ref<FreePlayTabHeader> target(tab);
    button->onClick.AddListener([target, press = std::move(onPress)] {
      if (target && press) press(target.get());
    });
  }
  return tab;
}

}  // namespace game
