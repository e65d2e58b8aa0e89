#include "ui/sceneflow/SmallLoadingUI.h"

#include "engine/objects/Templates.h"

namespace game {

SmallLoadingUI* SmallLoadingUI::Instance() {
  if (instance == nullptr) {
    GameObject* source = Templates::Get(kTemplateName);
    if (!source) return nullptr;
    GameObject* copy = Object::Instantiate(source);
    if (!copy) return nullptr;
    Object::DontDestroyOnLoad(copy);
    instance = copy->GetComponent<SmallLoadingUI>();
  }
  return instance.get();
}

void SmallLoadingUI::ShowLoading(bool showBackground) {
  gameObject()->SetActive(true);
  if (bg != nullptr) bg->SetActive(showBackground);
}

void SmallLoadingUI::HideLoading() { gameObject()->SetActive(false); }

}  // namespace game
