#pragma once
// The support service as the support screen uses it: what it knows of this
// device, subscribing an e-mail address and sending a feedback. Every call
// ends in exactly one of its two handlers, on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/reflect/Fields.h"

namespace game {

enum class FeedbackType : int { Others = 0, Bug = 1, NewFeature = 2 };
const char* FeedbackTypeName(FeedbackType type);

struct UserInformation {
  std::string email;
  bool subscribed = false;
  static void DescribeFields(engine::FieldList<UserInformation>& f) {
    f.Add("email", &UserInformation::email);
    f.Add("subscribed", &UserInformation::subscribed);
  }
};

// One feedback as it travels: {"feedback": {userId, type, gamePackageId, email, content}}.
struct Feedback {
  std::string userId;
  int type = 0;
  std::string gamePackageId;
  std::string email;
  std::string content;
  // The device's and the app's identifiers filled in.
  static Feedback Make();
  static void DescribeFields(engine::FieldList<Feedback>& f) {
    f.Add("userId", &Feedback::userId);
    f.Add("type", &Feedback::type);
    f.Add("gamePackageId", &Feedback::gamePackageId);
    f.Add("email", &Feedback::email);
    f.Add("content", &Feedback::content);
  }
};

struct SendFeedbackResponse {
  bool success = false;
  std::string id;
  std::string message;
  static void DescribeFields(engine::FieldList<SendFeedbackResponse>& f) {
    f.Add("success", &SendFeedbackResponse::success);
    f.Add("id", &SendFeedbackResponse::id);
    f.Add("message", &SendFeedbackResponse::message);
  }
};

class ISupporterService {
 public:
  virtual ~ISupporterService() = default;
  virtual void FetchUserInformation(std::function<void(const UserInformation&)> onAnswer,
                                    std::function<void()> onFail) = 0;
  virtual void FollowUs(const std::string& email, std::function<void()> onAnswer, std::function<void()> onFail) = 0;
  virtual void SendFeedback(const Feedback& feedback, std::function<void(const SendFeedbackResponse&)> onAnswer,
                            std::function<void()> onFail) = 0;
};

struct SupportServices {
  // None: the backend's support desk (every call fails at once without a
  // configured backend).
  static inline std::shared_ptr<ISupporterService> supporter;
  static ISupporterService& Supporter();
};

}  // namespace game
