#include "ui/support/SupportServices.h"

#include "engine/app/Application.h"
#include "engine/objects/EngineStatics.h"
#include "engine/threads/MainThread.h"

namespace game {

namespace {
[[maybe_unused]] const int kSupportResetHook = engine::EngineStatics::OnReset([] { SupportServices::Reset(); });

// Without a support service every request fails, as an unreachable one would.
class NoSupporterService : public ISupporterService {
 public:
  void FetchUserInformation(std::function<void(const UserInformation&)>, std::function<void()> onFail) override {
    engine::MainThread::Post([onFail] {
      if (onFail) onFail();
    });
  }
  void FollowUs(const std::string&, std::function<void()>, std::function<void()> onFail) override {
    engine::MainThread::Post([onFail] {
      if (onFail) onFail();
    });
  }
  void SendFeedback(const Feedback&, std::function<void(const SendFeedbackResponse&)>,
                    std::function<void()> onFail) override {
    engine::MainThread::Post([onFail] {
      if (onFail) onFail();
    });
  }
};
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
  static NoSupporterService none;
  return none;
}

void SupportServices::Reset() { supporter.reset(); }

}  // namespace game
