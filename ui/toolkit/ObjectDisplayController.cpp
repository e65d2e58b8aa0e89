#include "ui/toolkit/ObjectDisplayController.h"

namespace game {

void ObjectDisplayController::OnEnable() { Switch(true); }
void ObjectDisplayController::OnDisable() { Switch(false); }

// Objects the scene removed meanwhile are passed over.
void ObjectDisplayController::Switch(bool on) {
  for (auto& o : listObjectsEnable)
    if (GameObject* go = o.get()) go->SetActive(on);
  for (auto& o : listObjectsDisable)
    if (GameObject* go = o.get()) go->SetActive(!on);
}

}  // namespace game
