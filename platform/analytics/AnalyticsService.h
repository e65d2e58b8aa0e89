#pragma once
// The analytics service. Every event becomes one JSON record of a fixed shape
// ("category" plus its fields), which the implementation stores or keeps.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlowType { Sink, Source };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };

const char* ProgressionStatusName(ProgressionStatus s);
const char* ResourceFlowTypeName(ResourceFlowType f);
const char* AdActionName(AdAction a);
const char* AdTypeName(AdType t);

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Once per run; later calls do nothing. Initialising also starts the
  // remote-configuration fetch (PlatformServices sets `onInitialized` for it).
  void Initialize();
  bool isInitialized() const { return initialized_; }
  std::function<void()> onInitialized;

  void NewDesignEvent(const std::string& eventId);
  void NewDesignEvent(const std::string& eventId, float value);
  void NewDesignEvent(const std::string& eventId, int value);
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression,
                           std::optional<int> score = std::nullopt);
  void NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId);
  void NewAdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement);

 protected:
  virtual void DoInitialize() {}
  virtual void Record(const nlohmann::json& event) = 0;

 private:
  bool initialized_ = false;
};

}  // namespace platform
