#pragma once
// The panel that closes a story week, in place of the song result: it keeps
// the clear (the week complete, the week it opens and its coins, in one save
// when the panel starts), reveals the week's result line by line, its coin
// bonus and what it unlocks, drives the week map through its scroll and
// animations, and leads home.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "progression/rewards/WeekProgressionUI.h"

namespace game {

class KezWeekClear : public engine::CopyableComponent<KezWeekClear, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "KezWeekClear"; }

  engine::Ref<engine::Text> txtResult;
  engine::Ref<engine::GameObject> gUnlockWeek;
  engine::Ref<engine::Text> txtResult2;
  bool isRevealDone = false;
  engine::Ref<WeekProgressionUI> weekProgressionUI;         // may be absent
  engine::Ref<engine::GameObject> coinRewardInfo;           // the coin panel; may be absent
  engine::Ref<engine::GameObject> coinAnimationController;  // may be absent

  void OnEnable() override;
  void Start() override;
  void OnBtnHomeClick();

  // The week the kept clear opened (-1: none).
  int UnlockedWeek() const { return unlockedWeek_; }

 private:
  engine::Routine PlayWeekClearReveal();
  engine::Routine ReturnHome();
  void KeepClear();

  bool kept_ = false;
  bool tryWeek_ = false;
  int unlockedWeek_ = -1;
  int weekScore_ = 0;
  int coinBonus_ = 0;
  bool leaving_ = false;
};

}  // namespace game
