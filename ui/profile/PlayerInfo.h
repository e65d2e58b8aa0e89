#pragma once
// A coin display: the balance, and a button that grants coins for a watched
// rewarded advertisement a limited number of times a day. All displays on
// screen are refreshed together by the player info controller, which drops
// a display once it is destroyed.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class PlayerInfo : public engine::CopyableComponent<PlayerInfo, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerInfo"; }

  static inline const std::string kTitleKey = "text_3011", kTitle = "Get More Coins";
  static inline const std::string kMessageKey = "text_3010",
                                  kMessage = "Get free {0} coins more by watch ads. \\n Thank you for support us.";
  static inline const std::string kYesKey = "text_3012", kYes = "Yes";
  static inline const std::string kNoKey = "text_3013", kNo = "No";
  static inline const std::string kNoAdsKey = "text_3001",
                                  kNoAds = "No ads or network is not available, please try again later";

  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::GameObject> getMoreCoinButton;

  void Start() override;
  void UpdateCoinInfo();
  void UpdateInfo() { UpdateCoinInfo(); }
  void OnAddMoreCoin();
  // A new day since the last reset clears the day's grants.
  static void ResetDailyAdCoinCount();
};

}  // namespace game
