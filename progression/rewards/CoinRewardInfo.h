#pragma once
// The coin panel of the result screens: the coins a play earned, an offer
// to multiply them by watching a rewarded advertisement (the multiplier is
// the band under a slider sweeping back and forth when the player presses),
// and the gacha items the play earned.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

// One earned item as the panel's slots show it (a gacha item's icon and count).
struct ItemRewardView {
  std::shared_ptr<engine::Sprite> icon;
  int num = 0;
};

class CoinRewardInfo : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "CoinRewardInfo"; }
  // The earned items' counts, on a line of their own under the pictures:
  // large enough to read where a wide window scales the card well down.
  static constexpr int kItemCountSize = 24;

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> boostCoinText;
  engine::Ref<engine::Text> boostCoinText2;
  engine::Ref<engine::GameObject> boostCoinButton;
  engine::SceneEvent<> OnBoostCoinCallback;
  int numCoinBoosted = 0;
  bool isCoinBoosted = false;
  int baseCoin = 0;
  std::vector<engine::Ref<engine::GameObject>> listItemReward;
  std::vector<engine::Ref<engine::Image>> listItemRewardIcon;
  std::vector<engine::Ref<engine::Text>> listItemRewardNum;
  engine::Ref<engine::GameObject> buttonGacha;
  engine::Ref<engine::Slider> boostCoinSlider;
  float sliderValue = 0;
  int coinTimes = 1;
  // Raised each time the panel becomes visible.
  engine::SceneEvent<> onEnabled;
  // Names this panel's boost in the stored claim mark, so a second grant of
  // it is refused; set by the screen for each shown result.
  std::string claimId;

  void OnEnable() override;
  void OnDisable() override;
  void SetInfo(int coins, int times);
  void OnBoostCoin();
  void SetItemRewardInfo(const std::vector<ItemRewardView>& items);

  // The band under a slider position: floor(v x N), the last band at 1.
  static int BandAt(float value, size_t bands);
  // The stored mark of a granted boost.
  static std::string ClaimKey(const std::string& claimId) { return "CoinBoostClaimed#" + claimId; }

  void StartBoostSlider();
  void OnBoostSliderUpdate();
  void OnBoostAdRewarded();
  void OnBoostAdFailed();
  void OnBoostAdSkipped();

 private:
  void StopSlider();
  engine::TweenPtr sweep_;
  // An advertisement was asked for and has not answered yet.
  bool adPending_ = false;
};

}  // namespace game
