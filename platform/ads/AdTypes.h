#pragma once
// Values that travel between the ad services and their callers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct AdError {
  int code = 0;
  std::string message;
};

// A paid event: what the impression earned, in micro-units of the currency.
struct AdValue {
  std::string currencyCode;
  int64_t valueMicros = 0;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

// How the local service answers: a shown ad is watched to the end, closed early,
// fails to show, or no ad is filled at load time.
enum class AdOutcome { Completed, Skipped, Failed, NoFill };

// "completed", "skipped", "failed", "nofill".
bool ParseAdOutcome(const std::string& text, AdOutcome& out);
const char* AdOutcomeName(AdOutcome outcome);

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* AdFormatName(AdFormat format);

enum class BannerPosition { Bottom, Top };

// Size in density-independent units; adaptive sizes are resolved by the service.
struct AdSize {
  int width = 320;
  int height = 50;
  bool adaptive = false;
};

}  // namespace platform
