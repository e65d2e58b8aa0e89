#pragma once
// The road map of challenges as a vertical tree: one item per challenge
// down each path, a fork row wherever a challenge leads to several. The
// build also decides which challenges can be played: the start always,
// any other once the challenge it is reached from is passed (on each path
// apart; the challenge keeps what its last path gave). Coming back
// after a challenge play, the map scrolls to where it was when the task
// was tapped.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/objects/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/achievements/ChallengeAchievementDetail.h"
#include "progression/challenges/ChallengeItemController.h"
#include "progression/challenges/ChallengeRoadMap.h"

namespace game {

class ChallengeController : public engine::CopyableComponent<ChallengeController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeController"; }

  // The map to show: set directly, or loaded from the path when none is.
  std::shared_ptr<ChallengeRoadMap> challengeRoadMap;
  std::string roadMapPath;
  engine::Ref<engine::Transform> rootContainer;
  engine::Ref<engine::GameObject> singleChallengePrefab;
  engine::Ref<engine::GameObject> forkChallengePrefab;
  engine::Ref<ChallengeAchievementDetail> challengeAchievementDetail;
  engine::Ref<engine::ScrollRect> scrollContainer;
  bool scrollRestored = false;
  // How the layout places one row below another and the items of a fork.
  float rowHeight = 320;
  float forkSpacing = 230;

  // The items of the last build, in build order (a challenge on two paths twice).
  std::vector<engine::Ref<ChallengeItemController>> items;

  void OnEnable() override { Show(); }
  void Update() override;
  void Show();
  void Hide();
  void RebuildMap();
  void SaveMapScroll();
  void RestoreMapScroll();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(rootContainer);
    remap(singleChallengePrefab);
    remap(forkChallengePrefab);
    remap(challengeAchievementDetail);
    remap(scrollContainer);
  }

 private:
  void BuildMapFrom(engine::Transform* parent, std::vector<ChallengePtr> list, int depth, bool reachable);
  engine::Transform* AddChallengeItem(engine::Transform* parent, const ChallengePtr& challenge,
                                      const ItemPosition& position);
  bool building_ = false;
  int deepest_ = 0;
};

}  // namespace game
