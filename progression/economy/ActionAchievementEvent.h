#pragma once
// The event of a scripted action event that an animation fired.
#include <memory>

#include "progression/conditions/ActionEvent.h"
#include "progression/economy/IAchievementEvent.h"

namespace game {

class ActionAchievementEvent : public IAchievementEvent {
 public:
  explicit ActionAchievementEvent(std::shared_ptr<ActionEvent> event) : event_(std::move(event)) {}

  // None only when the animation fired without an event asset.
  const std::shared_ptr<ActionEvent>& Event() const { return event_; }

 private:
  std::shared_ptr<ActionEvent> event_;
};

}  // namespace game
