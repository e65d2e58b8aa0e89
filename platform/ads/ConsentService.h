#pragma once
// The consent step before ads: gather the player's consent, then continue.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentService {
 public:
  using Callback = std::function<void(std::optional<AdError>)>;
  virtual ~ConsentService() = default;
  // Calls back once when the step is over (with an error when it could not run).
  virtual void GatherConsent(Callback onDone) = 0;
  virtual ConsentStatus status() const = 0;
  // Ads may be requested: consent obtained or not required.
  bool CanRequestAds() const { return status() == ConsentStatus::Obtained || status() == ConsentStatus::NotRequired; }
};

// Desktop: no consent form exists, so the step finishes at once as not required,
// or with the configured error.
class LocalConsentService : public ConsentService {
 public:
  explicit LocalConsentService(std::optional<std::string> error = std::nullopt) : error_(std::move(error)) {}
  void GatherConsent(Callback onDone) override;
  ConsentStatus status() const override { return status_; }

 private:
  std::optional<std::string> error_;
  ConsentStatus status_ = ConsentStatus::Unknown;
};

// Test double: keeps the callback until the test answers.
class FakeConsentService : public ConsentService {
 public:
  void GatherConsent(Callback onDone) override;
  ConsentStatus status() const override { return consentStatus; }
  // Sets the status and runs the pending callback (false when none is pending).
  bool Complete(ConsentStatus result, std::optional<AdError> error = std::nullopt);

  ConsentStatus consentStatus = ConsentStatus::Unknown;
  int gatherCount = 0;

 private:
  Callback pending_;
};

}  // namespace platform
