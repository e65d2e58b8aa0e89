/*
 * Names the feedback kinds, starts a feedback with its identifiers and picks the service the
 * support screen talks to.
 */
#include "ui/support/SupportServices.h"

#include "engine/app/Application.h"
#include "ui/support/BackendSupporterService.h"

namespace game {

const char* FeedbackTypeName(FeedbackType type) {
  switch (type) {
    case FeedbackType::Bug: return "Bug";
    case FeedbackType::NewFeature: return "NewFeature";
    case FeedbackType::Others: break;
  }
  // A value outside the enum ends here too.
  return "Others";
}

Feedback Feedback::Make() {
  Feedback f;
  f.userId = engine::SystemInfo::deviceUniqueIdentifier;
  f.gamePackageId = engine::Application::identifier;
  return f;
}

ISupporterService& SupportServices::Supporter() {
  // Tested on every call, so a supporter set later takes over from the next call on; the backend
  // one is built on first need and then reused.
  if (supporter) return *supporter;
  static BackendSupporterService desk;
  return desk;
}

}  // namespace game
