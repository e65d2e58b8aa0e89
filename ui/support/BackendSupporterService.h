#pragma once
// The support screen's service over the backend's support desk.
#include "ui/support/SupportServices.h"

namespace game {

class BackendSupporterService : public ISupporterService {
 public:
  void FetchUserInformation(std::function<void(const UserInformation&)> onAnswer,
                            std::function<void()> onFail) override;
  // A refused address (the desk's success false) fails like a lost send.
  void FollowUs(const std::string& email, std::function<void()> onAnswer, std::function<void()> onFail) override;
  void SendFeedback(const Feedback& feedback, std::function<void(const SendFeedbackResponse&)> onAnswer,
                    std::function<void()> onFail) override;
};

}  // namespace game
