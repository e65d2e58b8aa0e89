/*
 * Carries the fired action event as an activity and wraps it in a new ActionAchievementEvent when
 * the achievement side asks for one.
 */
#pragma once
// A scripted action event fired by an animation.
#include <memory>

#include "progression/economy/ActionAchievementEvent.h"
#include "progression/economy/GameActivity.h"

namespace game {

class ActionEventActivity : public GameActivity {
 public:
  explicit ActionEventActivity(std::shared_ptr<ActionEvent> actionEvent) : actionEvent_(std::move(actionEvent)) {}

  const std::shared_ptr<ActionEvent>& Event() const { return actionEvent_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    // The pointer is shared, so activity and event refer to the same asset.
    return std::make_shared<ActionAchievementEvent>(actionEvent_);
  }

 private:
  std::shared_ptr<ActionEvent> actionEvent_;
};

}  // namespace game
