/*
 * Splits the support service into an interface that callers hold and a client that sends over
 * HTTP, so another implementation can stand behind the same calls. The calls return nothing;
 * results come only through the handlers. The host, the HTTP client and the sending itself come
 * from ServiceClientBase, and the client adds no fields of its own.
 */
#pragma once
// The support desk ("/supporter" of the backend): what it knows of this
// device, e-mail sign-ups and feedback. Each call ends in one of its two
// handlers; an answer whose success is false still comes as an answer.
#include <functional>
#include <memory>

#include "online/clients/PromotionRecords.h"
#include "online/clients/ServiceClientBase.h"
#include "online/clients/SuccessResponse.h"

namespace game {

// Virtual inheritance leaves a single IServiceClient in an object that implements several
// interfaces derived from it this way. Its virtual destructor lets an implementation be deleted
// through this type.
class ISupporterClient : public virtual IServiceClient {
 public:
  virtual void SendFeedback(const SendFeedbackRequest& request,
                            std::function<void(const SendFeedbackResponse&)> onAnswer,
                            std::function<void()> onFailed) = 0;
  virtual void FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onAnswer,
                        std::function<void()> onFailed) = 0;
  virtual void Subscribe(std::function<void(const SuccessResponse&)> onAnswer, std::function<void()> onFailed) = 0;
  virtual void Unsubscribe(std::function<void(const SuccessResponse&)> onAnswer, std::function<void()> onFailed) = 0;
  virtual void GetUserInformation(std::function<void(const UserInformation&)> onAnswer,
                                  std::function<void()> onFailed) = 0;
};

class SupporterClient : public ServiceClientBase, public ISupporterClient {
 public:
  // The host may be null: the gateway's fallback client is made that way, and without a live host
  // an exchange is not sent.
  explicit SupporterClient(engine::Behaviour* host, std::shared_ptr<IHttpRequestClient> http = nullptr);

  static std::string SupporterUrl();

  void SendFeedback(const SendFeedbackRequest& request, std::function<void(const SendFeedbackResponse&)> onAnswer,
                    std::function<void()> onFailed) override;
  void FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onAnswer,
                std::function<void()> onFailed) override;
  void Subscribe(std::function<void(const SuccessResponse&)> onAnswer, std::function<void()> onFailed) override;
  void Unsubscribe(std::function<void(const SuccessResponse&)> onAnswer, std::function<void()> onFailed) override;
  void GetUserInformation(std::function<void(const UserInformation&)> onAnswer,
                          std::function<void()> onFailed) override;

 private:
  // The path needs its leading slash because it is joined to SupporterUrl() as it stands:
  // "/feedback" ends up as "/supporter/feedback" after the base address.
  template <class Response>
  void Post(const std::string& path, std::string body, std::function<void(const Response&)> onAnswer,
            std::function<void()> onFailed);
};

}  // namespace game
