/*
 * Both services record the status before running the callback, so a callback that asks
 * CanRequestAds sees the result of this step.
 */
#include "platform/ads/ConsentService.h"

namespace platform {

void LocalConsentService::GatherConsent(Callback onDone) {
  std::optional<AdError> error;
  if (error_) {
    status_ = ConsentStatus::Unknown;
    error = AdError{1, *error_};
  } else {
    status_ = ConsentStatus::NotRequired;
  }
  if (onDone) onDone(error);
}

void FakeConsentService::GatherConsent(Callback onDone) {
  ++gatherCount;
  pending_ = std::move(onDone);
}

bool FakeConsentService::Complete(ConsentStatus result, std::optional<AdError> error) {
  consentStatus = result;
  if (!pending_) return false;
  // Emptied before the call, so the callback can start another GatherConsent.
  auto cb = std::move(pending_);
  pending_ = nullptr;
  cb(error);
  return true;
}

}  // namespace platform
