#pragma once
// One row of the achievement list: icon, title, content, lock, progress and
// reward lines. A tap on a row not yet collected takes the player to where
// it is earned: the free-play list (searched for its song when it names
// one) or the story mode's week selection at its week.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/BaseAchievement.h"

namespace game {

class AchievementItemController : public engine::CopyableComponent<AchievementItemController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AchievementItemController"; }

  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> secondaryIcon;
  engine::Ref<engine::Text> txtContent;
  engine::Ref<engine::GameObject> locked;
  engine::Ref<engine::GameObject> blur;
  engine::Ref<engine::GameObject> progressContainer;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> txtProgressDetail;
  engine::Ref<engine::Text> txtReward;
  AchievementPtr achievement;

  void Show(AchievementPtr shown);
  void OnClick();

  // "Reward:" and a line per shown reward; "" when none is shown.
  static std::string RewardLines(const RewardList& rewards);

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(txtTitle);
    remap(icon);
    remap(secondaryIcon);
    remap(txtContent);
    remap(locked);
    remap(blur);
    remap(progressContainer);
    remap(progress);
    remap(txtProgressDetail);
    remap(txtReward);
  }
};

}  // namespace game
