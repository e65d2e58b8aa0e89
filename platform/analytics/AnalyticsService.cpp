/*
 * Turns typed analytics calls into JSON objects and passes each one to the virtual Record, which
 * decides where it goes. Enum values are written as names and floats go through a finite check
 * first. The event methods do not look at the initialized flag, so events sent before Initialize
 * reach Record too.
 */
#include "platform/analytics/AnalyticsService.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace platform {

const char* ProgressionStatusName(ProgressionStatus s) {
  switch (s) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enumerators. With no default case, compilers can warn when
  // a new enumerator lacks a name.
  return "";
}

const char* ResourceFlowTypeName(ResourceFlowType f) { return f == ResourceFlowType::Sink ? "Sink" : "Source"; }

const char* AdActionName(AdAction a) {
  switch (a) {
    case AdAction::Clicked: return "Clicked";
    case AdAction::Show: return "Show";
    case AdAction::FailedShow: return "FailedShow";
    case AdAction::RewardReceived: return "RewardReceived";
    case AdAction::Request: return "Request";
    case AdAction::Loaded: return "Loaded";
  }
  return "";
}

const char* AdTypeName(AdType t) {
  switch (t) {
    case AdType::Video: return "Video";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Playable: return "Playable";
    case AdType::Interstitial: return "Interstitial";
    case AdType::OfferWall: return "OfferWall";
    case AdType::Banner: return "Banner";
    case AdType::AppOpen: return "AppOpen";
  }
  return "";
}

namespace {
// JSON has no NaN or infinity; such a value is stored as null rather than breaking the line.
nlohmann::json Number(float v) {
  if (!std::isfinite(v)) return nullptr;
  // Widening shows the float's real value: 0.1f is written as 0.10000000149011612.
  return static_cast<double>(v);
}
}  // namespace

void AnalyticsService::Initialize() {
  if (initialized_) return;
  // Set before DoInitialize and the callback, so a nested call from either returns at once instead
  // of starting again.
  initialized_ = true;
  DoInitialize();
  if (onInitialized) onInitialized();
}

void AnalyticsService::NewDesignEvent(const std::string& eventId) {
  // The JSON library makes an object of a list whose items are all pairs starting with a string;
  // one item of another shape would turn the whole record into an array.
  Record({{"category", "design"}, {"eventId", eventId}});
}

void AnalyticsService::NewDesignEvent(const std::string& eventId, float value) {
  Record({{"category", "design"}, {"eventId", eventId}, {"value", Number(value)}});
}

// Kept apart from the float overload so whole numbers stay exact: 3 is written as 3, not 3.0. A
// double argument is ambiguous between the two and needs a cast.
void AnalyticsService::NewDesignEvent(const std::string& eventId, int value) {
  Record({{"category", "design"}, {"eventId", eventId}, {"value", value}});
}

void AnalyticsService::NewProgressionEvent(ProgressionStatus status, const std::string& progression,
                                           std::optional<int> score) {
  nlohmann::json e = {
      {"category", "progression"}, {"status", ProgressionStatusName(status)}, {"progression", progression}};
  // The key is left out when there is no score, so a real score of 0 stays distinct from none.
  if (score) e["score"] = *score;
  Record(e);
}

void AnalyticsService::NewResourceEvent(ResourceFlowType flow, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
  Record({{"category", "resource"},
          {"flowType", ResourceFlowTypeName(flow)},
          {"currency", currency},
          {"amount", Number(amount)},
          {"itemType", itemType},
          {"itemId", itemId}});
}

void AnalyticsService::NewAdEvent(AdAction action, AdType type, const std::string& network,
                                  const std::string& placement) {
  Record({{"category", "ads"},
          {"action", AdActionName(action)},
          {"adType", AdTypeName(type)},
          {"network", network},
          {"placement", placement}});
}

}  // namespace platform
