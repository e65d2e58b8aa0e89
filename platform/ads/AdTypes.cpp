/*
 * Turns ad enum values into fixed text and, for outcomes, back again; the spellings in
 * ParseAdOutcome and AdOutcomeName have to stay matched for a round trip to work.
 */
#include "platform/ads/AdTypes.h"

namespace platform {

// Matching is exact and case-sensitive: "Completed" returns false, and a false return leaves out
// as it was.
bool ParseAdOutcome(const std::string& text, AdOutcome& out) {
  if (text == "completed") out = AdOutcome::Completed;
  else if (text == "skipped") out = AdOutcome::Skipped;
  else if (text == "failed") out = AdOutcome::Failed;
  else if (text == "nofill") out = AdOutcome::NoFill;
  else return false;
  return true;
}

const char* AdOutcomeName(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Completed: return "completed";
    case AdOutcome::Skipped: return "skipped";
    case AdOutcome::Failed: return "failed";
    case AdOutcome::NoFill: return "nofill";
  }
  return "";
}

const char* AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
    case AdFormat::AppOpen: return "app_open";
  }
  return "";
}

}  // namespace platform
