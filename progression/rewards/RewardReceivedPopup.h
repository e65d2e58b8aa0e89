#pragma once
// The popup telling the player about one reward just received: an icon
// with its count and guide lines, or one line of text. It keeps no queue:
// closing it asks the reward system for the next notice. Each notice takes
// taps from a moment after it shows, as a new scene does: a double tap on
// OK closes the one shown, not the next too, unseen.
#include <memory>
#include <string>

#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class RewardReceivedPopup : public engine::CopyableComponent<RewardReceivedPopup, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "RewardReceivedPopup"; }

  // Set in the template.
  engine::Ref<engine::Image> rewardIcon;
  engine::Ref<engine::Text> rewardText;
  engine::Ref<engine::Text> numText;
  engine::Ref<engine::Text> guideText;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Button> btnClose;

  // The icon form.
  void ShowRewardPopup(const std::shared_ptr<engine::Sprite>& icon, const std::string& num, const std::string& guide);
  // The text form.
  void ShowRewardPopup(const std::string& text);
  // The closing control: hides, then the reward system shows the next notice.
  void Hide();

  void Awake() override;
  void RemapRefs(const engine::RefRemap& remap) override {
    remap(rewardIcon);
    remap(rewardText);
    remap(numText);
    remap(guideText);
    remap(container);
    remap(btnClose);
  }

  // The reward system's template and the two popup templates.
  static void RegisterTemplates();
  // A canvas of the rewards' own over the screens (720 x 1280 layout, turned
  // in a wide window when `turnsInWideWindow`); its fitted area.
  static engine::RectTransform* BuildOverlayCanvas(engine::GameObject& root, int sortingOrder,
                                                   bool turnsInWideWindow = false);

 private:
  engine::Routine TakeTapsAfterTheMoment();
};

}  // namespace game
