#pragma once
// Puts the ad manager behind every screen's advertising hooks (scene flow,
// play screens, revival, result, home app-open ads, the play's banner area)
// and keeps the object that starts it and hears the app's pause and resume.
namespace game {

struct AdsInstall {
  static void Install();
};

}  // namespace game
