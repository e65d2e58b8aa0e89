#include "ui/support/SupportServices.h"

#include "engine/app/Application.h"
#include "engine/objects/EngineStatics.h"
#include "ui/support/BackendSupporterService.h"

namespace game {

namespace {
[[maybe_unused]] const int kSupportResetHook = engine::EngineStatics::OnReset([] { SupportServices::Reset(); });

}  // namespace

const char* FeedbackTypeName(FeedbackType type) {
  switch (type) {
    case FeedbackType::Bug: return "Bug";
    case FeedbackType::NewFeature: return "NewFeature";
    case FeedbackType::Others: break;
  }
  return "Others";
}

Feedback Feedback::Make() {
  Feedback f;
  f.userId = engine::SystemInfo::deviceUniqueIdentifier;
  f.gamePackageId = engine::Application::identifier;
  return f;
}

ISupporterService& SupportServices::Supporter() {
  if (supporter) return *supporter;
  static BackendSupporterService desk;
  return desk;
}

void SupportServices::Reset() { supporter.reset(); }

}  // namespace game
