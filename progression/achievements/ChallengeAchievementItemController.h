#pragma once
// One task in a challenge's list: the song's opponent, the task's title and
// whether it was got over by playing or by an advertisement. A tap raises
// OnPlayingChallengeEvent with the task (the list opens its panel).
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/achievements/ChallengeAchievement.h"

namespace game {

class ChallengeAchievementItemController
    : public engine::CopyableComponent<ChallengeAchievementItemController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeAchievementItemController"; }

  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> byPassIcon;
  engine::Ref<engine::GameObject> collectedIcon;
  ChallengeAchievementPtr achievement;
  std::string challengeId;
  engine::Event<ChallengeAchievementPtr> OnPlayingChallengeEvent;

  void Show(ChallengeAchievementPtr task, const std::string& challenge);
  void OnClick();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(icon);
    remap(txtTitle);
    remap(byPassIcon);
    remap(collectedIcon);
  }
};

}  // namespace game
