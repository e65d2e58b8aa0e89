#pragma once
// Pays for a banner click that took the player out of a play long enough:
// back in the game, the play pauses and a popup tells the seconds out; past
// TIME_OUT_GAME_AFTER_CLICK_BANNER its OK resumes the play with a lucky star
// item, once per loaded scene. Rewarding clicks on advertisements breaks the
// ad networks' rules, so nothing happens unless the build switches it on
// (BANNER_CLICK_REWARD_ENABLE, 0; no remote key sets it). The advertising
// manager calls it on banner clicks and on each return to the foreground.
#include <string>

#include "base/singletons/Singleton.h"
#include "engine/scenes/Scene.h"

namespace game {

class AdBannerRewardController : public Singleton<AdBannerRewardController> {
 public:
  std::string TypeName() const override { return "AdBannerRewardController"; }

  bool isGetReward = false;

  void SetTimeClickBanner();
  void CheckAndShowPopupAfterClickBanner();
  void OnInstanceCreated() override;
  void OnSceneUnloaded(engine::Scene scene);
  void OnDestroy() override;
};

}  // namespace game
