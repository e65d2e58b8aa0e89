/*
 * Polls the settings each frame until they report a reason for not being saved, shows one toast
 * about it and removes itself.
 */
#include "ui/popups/NotSavedNotice.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"

namespace game {

NotSavedNotice* NotSavedNotice::Ensure() {
  // Searching first keeps repeated calls to a single notice.
  if (auto* found = engine::Object::FindObjectOfType<NotSavedNotice>(true)) return found;
  engine::GameObject* holder = engine::GameObject::Create(kObjectName);
  engine::Object::DontDestroyOnLoad(holder);
  return holder->AddComponent<NotSavedNotice>();
}

void NotSavedNotice::Update() {
  // An empty reason means nothing has failed so far, so the notice keeps waiting.
  if (engine::Settings::NotSavedReason().empty()) return;
  // A toast needs a scene to stand in.
  if (engine::SceneManager::GetActiveScene().name.empty()) return;
  SceneFlowServices::ShowToast(SceneFlowServices::TranslateContent(kMessage));
  // Takes the whole holder along, so the toast cannot repeat on the next frame.
  Destroy(gameObject());
}

}  // namespace game
