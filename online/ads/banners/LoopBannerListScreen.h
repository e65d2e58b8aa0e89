#pragma once
// The HTML5 game banner list: brings the list from its configured address
// (or the game's backend when none is configured; https, or this machine
// for tests), keeps it for the song data's cache hours, shows one banner a
// game and, on a tap, shows an interstitial, brings the game's page onto
// the device and opens the HTML5 game scene with it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "online/ads/banners/Html5GameList.h"
#include "online/ads/banners/LoopGameBanner.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class IAssetClient;

class LoopBannerListScreen : public CopyableComponent<LoopBannerListScreen, SceneController> {
 public:
  std::string TypeName() const override { return "LoopBannerListScreen"; }
  // Where the backend serves its list when the remote settings name none.
  static constexpr const char* kBackendListPath = "/html5_games.json";
  // Said when the list that came does not read (not JSON, too large, a bad entry).
  static constexpr const char* kUnreadableText = "The game list could not be read.";
  static constexpr float kAdWaitSeconds = 10;
  static constexpr const char* kStartEvent = "Quillop_Start:";

  Ref<LoopGameBanner> loopGameBannerTemplate;
  Ref<Transform> loopGameBannerParent;
  std::optional<std::string> html5GameJson;  // a list placed in the screen, used in place of the download
  std::vector<Html5GameData> html5Games;
  Ref<Text> statusText;
  // A game tapped as soon as the list has it (the executable's --web-game).
  static inline std::string autoPick;

  void Start() override;
  Routine LoadHtml5Games();
  void SetData(const std::vector<Html5GameData>& games);
  void OnClickBanner(const Html5GameData& game);
  Routine PlayHtml5Game(Html5GameData game);

  // HTML5_GAME_URL, else the backend's list, else none.
  static std::string ListAddress();

  void RemapRefs(const RefRemap& remap) override {
    SceneController::RemapRefs(remap);
    remap(loopGameBannerTemplate);
    remap(loopGameBannerParent);
    remap(statusText);
  }

 private:
  IAssetClient& Downloads();
  void ShowStatus(const std::vector<Html5GameData>& games);
  // The list and pages come through a client of their own, whose replies are capped at a page's size.
  std::shared_ptr<IAssetClient> downloads_;
};

}  // namespace game
