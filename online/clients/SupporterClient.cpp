/*
 * Turns each support call into one backend exchange and hands it to the base class's SendRequest.
 * The calls that send something write their request as JSON and go through Post, while
 * GetUserInformation uses a GET whose fields travel as query pairs. Address and token are read
 * from the current backend settings for each call, so the client keeps neither.
 */
#include "online/clients/SupporterClient.h"

#include "online/clients/BackendSettings.h"

namespace game {

// A given client is used as it is, with whatever limits it has; only without one is the backend
// client made, with its time-out and reply cap.
SupporterClient::SupporterClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, http ? std::move(http) : MakeBackendHttp()) {}

engine::OrderedMap<std::string, std::string> GetUserInformationRequest::MakeQuery() const {
  engine::OrderedMap<std::string, std::string> query;
  query.Add("os", os);
  query.Add("deviceId", deviceId);
  query.Add("gamePackageId", gamePackageId);
  return query;
}

std::string SupporterClient::SupporterUrl() { return BackendSettings::Current().baseUrl + "/supporter"; }

namespace {
HttpHeaders SupporterHeaders() {
  HttpHeaders headers;
  headers.Add("cloudToken", BackendSettings::Current().supporterToken);
  return headers;
}
}  // namespace

// The lambda may run after this method has returned, since the device key is asked for first, so
// it owns copies of the address and body and a share of the HTTP client. The template is defined
// here, so calls to it must stay in this file.
template <class Response>
void SupporterClient::Post(const std::string& path, std::string body, std::function<void(const Response&)> onAnswer,
                           std::function<void()> onFailed) {
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = SupporterUrl() + path;
  SendRequest<Response>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                        SupporterHeaders(), std::move(onAnswer), std::move(onFailed));
}

void SupporterClient::SendFeedback(const SendFeedbackRequest& request,
                                   std::function<void(const SendFeedbackResponse&)> onAnswer,
                                   std::function<void()> onFailed) {
  Post<SendFeedbackResponse>("/feedback", CommonUtils::ToPrettyJson(request), std::move(onAnswer), std::move(onFailed));
}

void SupporterClient::FollowUs(const FollowUsRequest& request, std::function<void(const FollowUsResponse&)> onAnswer,
                               std::function<void()> onFailed) {
  Post<FollowUsResponse>("/follow-us", CommonUtils::ToPrettyJson(request), std::move(onAnswer), std::move(onFailed));
}

// The body is a default-made request, so the caller supplies nothing but the handlers. An answer
// such as [] is no JSON object and ends in onFailed.
void SupporterClient::Subscribe(std::function<void(const SuccessResponse&)> onAnswer, std::function<void()> onFailed) {
  Post<SuccessResponse>("/subscribe", CommonUtils::ToPrettyJson(SubscribeRequest()), std::move(onAnswer),
                        std::move(onFailed));
}

void SupporterClient::Unsubscribe(std::function<void(const SuccessResponse&)> onAnswer,
                                  std::function<void()> onFailed) {
  Post<SuccessResponse>("/unsubscribe", CommonUtils::ToPrettyJson(UnsubscribeRequest()), std::move(onAnswer),
                        std::move(onFailed));
}

void SupporterClient::GetUserInformation(std::function<void(const UserInformation&)> onAnswer,
                                         std::function<void()> onFailed) {
  const HttpQueries query = GetUserInformationRequest().MakeQuery();
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = SupporterUrl() + "/user-information";
  SendRequest<UserInformation>([http, url, query](HttpHeaders h) { return http->Get(url, std::move(h), query); },
                               SupporterHeaders(), std::move(onAnswer), std::move(onFailed));
}

}  // namespace game
