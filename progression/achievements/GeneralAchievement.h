#pragma once
// The plain achievement: earned by a finished play (not of the tutorial
// song) or a fired action event that all its filters match. It also makes
// the five records that announce a mode's unlocking.
#include <memory>
#include <string>

#include "progression/achievements/BaseAchievement.h"

namespace game {

class GeneralAchievement : public BaseAchievement {
 public:
  bool show = true;

  bool Show() const override { return show; }
  bool IsMatched(const IGameActivity* activity) override;

  // The mode-unlock records, new on every call, each with the one
  // story-week filter of its mode's unlocking week. The first is the
  // record the game calls "ChallengeAchievement"; its C++ name keeps it
  // apart from the challenge task class.
  static std::shared_ptr<GeneralAchievement> ChallengeModeAchievement();
  static std::shared_ptr<GeneralAchievement> ShottingModeAchievement();
  static std::shared_ptr<GeneralAchievement> TwoDrummelModeAchievement();
  static std::shared_ptr<GeneralAchievement> NodeUpModeAchievement();
  static std::shared_ptr<GeneralAchievement> BouncewayModeAchievement();

  static constexpr const char* kUnlockModeIcon = "achievements/unlock_mode_icon";

  static void DescribeFields(engine::FieldList<GeneralAchievement>& f) {
    f.Base<BaseAchievement>();
    f.Add("show", &GeneralAchievement::show);
  }
};

}  // namespace game
