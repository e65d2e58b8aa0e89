#pragma once
// The layer over every screen that collects achievements and announces
// them: one kept object holding the event handler and the notification
// panel, made once per run at start-up. It takes no touches.
#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "progression/achievements/AchievementEventHandler.h"

namespace game {

class AchievementOverlay {
 public:
  static constexpr const char* kObjectName = "AchievementOverlay";
  static constexpr const char* kItemTemplate = "AchievementNotificationItem";
  // Over the popups, under the toasts.
  static constexpr int kSortingOrder = 1050;

  // The overlay's handler, made with the overlay when there is none yet.
  static AchievementEventHandler* Ensure();
  static void RegisterTemplates();

  // Whether a batch's cards are up (or fading out), over any screen.
  static bool Announcing();
  // Runs `then` once the cards up now have gone, at once when none are up:
  // what stands where they stand waits for them.
  static void AfterAnnouncements(std::function<void()> then);

 private:
  static inline engine::Ref<engine::GameObject> panel_;
};

}  // namespace game
