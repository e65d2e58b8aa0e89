/*
 * Keeps each animation object's played flag, which decides whether it is shown, skipped or hidden.
 * Showing and skipping add a missing marker through Ensure, while the sequence check only looks
 * and leaves the object as it was.
 */
#include "core/stage_animation/InGameAnimationControl.h"

namespace game {

InGameAnimationControl* InGameAnimationControl::Ensure(GameObject* go) {
  if (go == nullptr) return nullptr;
  if (auto* marker = go->GetComponent<InGameAnimationControl>()) return marker;
  return go->AddComponent<InGameAnimationControl>();
}

bool InGameAnimationControl::BeginShow(GameObject* go) {
  auto* marker = Ensure(go);
  if (marker == nullptr || marker->isPlayed) return false;
  marker->isPlayed = true;
  return true;
}

size_t InGameAnimationControl::SkipUnplayed(const std::vector<Ref<GameObject>>& list) {
  std::vector<InGameAnimationControl*> toMark;
  size_t i = 0;
  for (; i < list.size(); ++i) {
    auto* marker = Ensure(list[i].get());
    if (marker == nullptr || marker->isPlayed) continue;
    // With two skippable objects before one that is not, the scan stops here and returns 2, having
    // collected the first two.
    if (!marker->canIgnore) break;
    toMark.push_back(marker);
  }
  for (auto* marker : toMark) marker->isPlayed = true;
  return i;
}

bool InGameAnimationControl::ShouldShowInSequence(GameObject* go) {
  if (go == nullptr) return false;
  auto* marker = go->GetComponent<InGameAnimationControl>();
  return marker == nullptr || !marker->isPlayed;
}

}  // namespace game
