/*
 * Shows a week's rewards and turns the whole row into a claim button when they can be taken.
 * SetData keeps the event id and week data, because Claim needs both when the click comes. Claim
 * asks the scene's EventController to grant the rewards, and only on success removes the button
 * and repaints the row as received.
 */
#include "progression/events/WeekEventRewardRegularItemUI.h"

#include <algorithm>

#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Object.h"
#include "engine/objects/WhileAlive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/events/EventController.h"
#include "progression/events/EventRewardGrant.h"

namespace game {
using namespace engine;

void WeekEventRewardRegularItemUI::SetData(const std::string& eventId, int index, int count,
                                           const EventWeekData& weekData) {
  eventId_ = eventId;
  weekData_ = weekData;
  LevelController* level = LevelController::ins;
  // The current week itself is not reached yet: at currentWeek 2, indexes 0 and 1 are.
  const bool reached = level && index < level->currentWeek;
  const bool received = EventRewardGrant::IsReceived(eventId, weekData.weekId);
  // A week none of whose rewards is known has nothing to claim.
  const bool known = std::any_of(weekData.rewards.begin(), weekData.rewards.end(),
                                 [](const std::string& id) { return EventRewardGrant::FindReward(id) != nullptr; });
  if (reached && !received && known) {
    Button* button = gameObject()->GetComponent<Button>();
    if (!button) button = gameObject()->AddComponent<Button>();
    button->onClick.AddListener(engine::WhileAlive(this, &WeekEventRewardRegularItemUI::Claim));
  }
  // Painted before the holder and prefab are checked, so a row without them still shows its state.
  UpdateReceivedRewardStatus(reached, received);
  if (GameObject* g = gNext.get()) g->SetActive(index < count - 1);
  Transform* holder = tRewardHolder.get();
  GameObject* prefab = gPrefabRewardItem.get();
  if (!holder || !prefab) return;
  for (const std::string& id : weekData.rewards) {
    GameObject* item = Object::Instantiate(prefab, holder, false);
    item->name = "Reward:" + id;
    // One line each, down from the holder's top.
    if (auto* rect = dynamic_cast<RectTransform*>(item->transform())) {
      const float line = rect->sizeDelta.y;
      rect->anchorMin = rect->anchorMax = Vector2(0, 1);
      // The new item is already counted: with a line of 40 in an empty holder, the first sits at
      // -20 and the second at -60.
      rect->anchoredPosition =
          Vector2(rect->sizeDelta.x / 2, -line * (static_cast<float>(holder->childCount()) - 0.5f));
    }
    item->SetActive(true);
    const auto reward = EventRewardGrant::FindReward(id);
    if (auto* image = item->GetComponent<Image>()) {
      image->sprite = reward ? reward->icon : nullptr;
      // No picture: no blank square beside the amount.
      image->set_enabled(image->sprite != nullptr);
    }
    // A known reward of 50 reads "x50"; an unknown id is printed as it stands, without a picture.
    if (Text* t = item->GetComponentInChildren<Text>(false)) t->text = reward ? "x" + std::to_string(reward->num) : id;
  }
}

// The finished mark follows received alone, while the tint tests reached first: white before the
// week is cleared, yellow while the reward waits, grey once taken.
void WeekEventRewardRegularItemUI::UpdateReceivedRewardStatus(bool reached, bool received) {
  if (GameObject* g = gFinished.get()) g->SetActive(received);
  if (Image* b = bg.get()) {
    if (!reached) b->color = Color(1, 1, 1, 1);
    else if (received) b->color = Color(0.5f, 0.5f, 0.5f, 1);
    else b->color = Color(1, 0.92156863f, 0.015686275f, 1);
  }
}

void WeekEventRewardRegularItemUI::RemoveClaimButton() {
  // Gone at the frame's end; it takes no click from now on (this may be its own click).
  if (Button* b = gameObject()->GetComponent<Button>()) {
    b->interactable = false;
    Object::Destroy(b);
  }
}

void WeekEventRewardRegularItemUI::Claim() {
  auto* scene = Object::FindObjectOfType<EventController>();
  // A refused or failed grant leaves the button in place, so the player can click again.
  if (!scene || !scene->HandleReceiveReward(eventId_, weekData_)) return;
  RemoveClaimButton();
  // Reached is passed as true because the button is only added to a reached week.
  UpdateReceivedRewardStatus(true, true);
}

}  // namespace game
