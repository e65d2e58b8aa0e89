#pragma once
// One challenge on the road map: connectors to its row neighbours and to
// what follows below, the lock while it cannot be played, and a tile per
// task. A tapped tile tells the map first (it keeps its scroll) and then
// opens the task panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/ChallengeAchievementDetail.h"
#include "progression/challenges/BaseChallenge.h"

namespace game {

// Where an item stands in its row: "alone", "left", "center" or "right".
struct ItemPosition {
  std::string Value;
  static ItemPosition Alone() { return {"alone"}; }
  static ItemPosition Left() { return {"left"}; }
  static ItemPosition Center() { return {"center"}; }
  static ItemPosition Right() { return {"right"}; }
  // An empty position equals nothing, not even another empty one.
  bool operator==(const ItemPosition& other) const { return !Value.empty() && Value == other.Value; }
};

class ChallengeItemController : public engine::CopyableComponent<ChallengeItemController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeItemController"; }

  // Connector alpha when hidden: kept just above nothing.
  static constexpr float kHiddenAlpha = 0.0001f;

  engine::Ref<engine::Image> left;
  engine::Ref<engine::Image> right;
  engine::Ref<engine::GameObject> bottom;
  engine::Ref<engine::Transform> challengeAchievementContainer;
  engine::Ref<engine::GameObject> challengeAchievementPrefab;
  engine::Ref<engine::GameObject> lockObject;
  ChallengePtr challenge;
  engine::Ref<ChallengeAchievementDetail> detailPanel;
  std::vector<std::function<void()>> OnChallengeItemClickedEvent;
  // The lock this copy showed when it was made.
  bool shownLocked = false;

  void Show(ChallengePtr shown, const ItemPosition& position, engine::Ref<ChallengeAchievementDetail> detail);
  const std::string& Id() const;
  void OnChallengeItemClickedCallback();
  void OnGoalTapped(ChallengeAchievementPtr goal);

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(left);
    remap(right);
    remap(bottom);
    remap(challengeAchievementContainer);
    remap(challengeAchievementPrefab);
    remap(lockObject);
    remap(detailPanel);
  }

 private:
  void ShowGoals();
};

}  // namespace game
