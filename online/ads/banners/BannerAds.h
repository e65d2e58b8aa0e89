#pragma once
// An in-house cross-promotion banner slot: the operators' own banners of
// this game and its sister games, from the cloud configuration ("banner")
// or the gateway, fetched once per run and shared by every slot. A slot
// picks its banner once the list is there; a tap opens it and counts a hit
// for the day on the backend's counter.
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ads/banners/BannerData.h"
#include "platform/remoteconfig/CloudConfigService.h"

namespace game {

class BannerAds : public engine::CopyableComponent<BannerAds, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "BannerAds"; }

  static constexpr const char* kHomeFullscreenId = "home-fullscreen";
  static constexpr const char* kResultPrefix = "result-";
  static constexpr const char* kCloudBannerKey = "banner";
  static constexpr const char* kCloudEnvironmentId = "3b6f0c52-7d4e-4a19-9e0b-2c8d51f7a6e3";
  static constexpr int kServiceTimeoutSeconds = 10;

  engine::Ref<engine::GameObject> gShow;
  std::string id;
  std::string url;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Text> text;
  bool isLoadFromServer = true;
  bool isProcessed = false;
  std::optional<std::string> appGameId;

  // Shared by every slot of the run, and kept by it (GameRun).
  struct RunBanners {
    std::optional<std::vector<BannerData>> listBanner;
    std::vector<BannerData> listWeekBanner;
    bool isRequested = false;
    bool isHomeFullscreenShown = false;
  };
  static RunBanners& OfRun();

  void Update() override;
  void SetData(const BannerData& banner);
  void OnClick();
  void Close();

  // This game's own id in the list ("<application id>.Android").
  static std::string AppGameId();
  // The week names of the catalogue (each week's first singer); none without a level.
  static std::vector<std::string> GameWeekNames();
  // The banners of weeks this game lacks, the first of each week.
  static std::vector<BannerData> WeekBannersOf(const std::vector<BannerData>& list,
                                               const std::vector<std::string>& gameWeeks);
  // The banner a slot shows: this game's own for the slot, else the result
  // slot of its week, else the one for every game; none when none fits.
  static std::optional<BannerData> Choose(const std::vector<BannerData>& list,
                                          const std::optional<std::string>& appGameId, const std::string& slotId);
  // "<event>-<year>-<month>-<day>", plain decimals.
  static std::string HitKey(const std::string& eventName, int year, int month, int day);
  // The date in a time service's answer; none when it does not read as one.
  static std::optional<std::vector<int>> ReadDate(const std::string& answer);
  // The list in the cloud configuration's "banner" value (an object or a
  // text holding one); none when it holds no list.
  static std::optional<std::vector<BannerData>> ReadCloudBanners(const std::string& value);

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(gShow);
    remap(image);
    remap(imageBg);
    remap(text);
  }

 private:
  void RequestBanners();
  static void OnRemoteBannersFetched(platform::ConfigOrigin origin);
  engine::Routine CountClickHit(std::string eventName);
};

}  // namespace game
