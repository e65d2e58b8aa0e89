/*
 * Passes each support request to the supporter client of ApplicationClient, wrapping loose values
 * into request structs on the way. Answers about the user and about feedback go straight to the
 * caller's handlers, while a follow-us answer is first split by its success flag.
 */
#include "ui/support/BackendSupporterService.h"

#include "online/gateway/ApplicationClient.h"

namespace game {

void BackendSupporterService::FetchUserInformation(std::function<void(const UserInformation&)> onAnswer,
                                                   std::function<void()> onFail) {
  ApplicationClient::Supporter().GetUserInformation(std::move(onAnswer), std::move(onFail));
}

void BackendSupporterService::FollowUs(const std::string& email, std::function<void()> onAnswer,
                                       std::function<void()> onFail) {
  FollowUsRequest request;
  request.email = email;
  // onFail is copied, not moved, because both the answer lambda and the client's own failure path
  // need it.
  ApplicationClient::Supporter().FollowUs(
      request,
      [onAnswer, onFail](const FollowUsResponse& answer) {
        // An answer that arrives can still be a refusal. Either handler may be empty.
        if (answer.success) {
          if (onAnswer) onAnswer();
        } else if (onFail) {
          onFail();
        }
      },
      onFail);
}

void BackendSupporterService::SendFeedback(const Feedback& feedback,
                                           std::function<void(const SendFeedbackResponse&)> onAnswer,
                                           std::function<void()> onFail) {
  SendFeedbackRequest request;
  request.feedback = feedback;
  ApplicationClient::Supporter().SendFeedback(request, std::move(onAnswer), std::move(onFail));
}

}  // namespace game
