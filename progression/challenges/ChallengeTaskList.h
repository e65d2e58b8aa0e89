#pragma once
// The tasks of one challenge as a list: one item per task, in the
// challenge's order, each opening the task panel when tapped. Rebuilt each
// time the list shows, so the got-over marks are current. The road map of
// challenges will hold one of these per challenge.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "progression/achievements/ChallengeAchievementDetail.h"
#include "progression/challenges/BaseChallenge.h"

namespace game {

class ChallengeTaskList : public engine::CopyableComponent<ChallengeTaskList, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeTaskList"; }

  std::string challengePath;
  engine::Ref<engine::GameObject> itemTemplate;
  engine::Ref<engine::Transform> container;
  engine::Ref<ChallengeAchievementDetail> detail;
  ChallengePtr loadedChallenge;

  void OnEnable() override { Show(); }
  void Show();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(itemTemplate);
    remap(container);
    remap(detail);
  }
};

}  // namespace game
