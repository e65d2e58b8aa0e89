#pragma once
// The popup before an interstitial: the check boxes of the ads counted
// toward the next reward, the bar, the reward that comes next and the day's
// tally. With the count complete it plays the last step and grants the
// reward (a waiting claim: saved as the routine starts, granted once when
// it gets there, when the popup goes, or at the next start).
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/CheckBoxAnimation.h"

namespace game {

class AdAccumulateRewardPopup : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "AdAccumulateRewardPopup"; }
  // Room of one tick box in its row.
  static constexpr float kBoxSpacing = 80;

  // Set in the template.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Text> titleTxt;
  engine::Ref<engine::Image> progressImg;
  std::vector<engine::Ref<CheckBoxAnimation>> checkBoxAnimations;
  engine::Ref<engine::Image> rewardIconImg;
  engine::Ref<engine::Text> rewardDescriptionTxt;
  engine::Ref<engine::Text> numRewardRemainTxt;
  engine::Ref<engine::Button> btnClose;  // bound to Hide

  std::vector<std::function<void()>> pendingActions;
  bool canHide = true;

  void Show(std::function<void()> onHidden);
  void Hide();
  void ShowWithAnimation();
  void UpdateView(int shownCount);
  engine::Routine PlayRewardRoutine();

  void RemapRefs(const engine::RefRemap& remap) override {
    for (auto& box : checkBoxAnimations) remap(box);
  }
  void Awake() override;
  void OnDestroy() override;

 private:
  void WriteTitle();
  // The claim the running reward routine waits on; empty when none runs.
  std::string rewardMark_;
};

}  // namespace game
