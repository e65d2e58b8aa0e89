/*
 * Talks to the backend's banner service: a GET brings the banners for this package, and POSTs
 * report clicks, views and counted events. Each call prepares its address and its query or body
 * first, then gives SendRequest a function that does the HTTP work with the headers it is handed.
 * Click and view reports pass no callbacks, while the event report tells its caller how the send
 * ended.
 */
#include "online/clients/AdsBannerClient.h"

#include "base/log/DebugLogger.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "online/clients/BackendSettings.h"

namespace game {

// Both records take the running app's package id at construction, so a caller need not set it.
OnAdsBannerClickedRequest::OnAdsBannerClickedRequest() : gamePackageId(engine::Application::identifier) {}
OnAdsBannerViewedRequest::OnAdsBannerViewedRequest() : gamePackageId(engine::Application::identifier) {}

// When no HTTP client is handed in, MakeBackendHttp supplies one.
AdsBannerClient::AdsBannerClient(engine::Behaviour* hostComponent, std::shared_ptr<IHttpRequestClient> http)
    : ServiceClientBase(hostComponent, http ? std::move(http) : MakeBackendHttp()) {}

std::string AdsBannerClient::AdsBannerUrl() { return BackendSettings::Current().baseUrl + "/adsBanners"; }

namespace {
// The token is looked up for each request and not kept by the client.
HttpHeaders AdsBannerHeaders() {
  HttpHeaders headers;
  headers.Add("cloudToken", BackendSettings::Current().generalToken);
  return headers;
}
}  // namespace

void AdsBannerClient::GetAdsBanners(std::function<void(const CloudAdsBannerCollection&)> onSuccess,
                                    std::function<void()> onFailed) {
  HttpQueries query;
  query.Add("gamePackageId", engine::Application::identifier);
  query.Add("os", "android");
  // The function below owns copies of the HTTP client pointer, the address and the query, so it
  // stays valid if it runs after this method has returned.
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = AdsBannerUrl();
  SendRequest<CloudAdsBannerCollection>(
      [http, url, query](HttpHeaders h) { return http->Get(url, std::move(h), query); }, AdsBannerHeaders(),
      std::move(onSuccess), std::move(onFailed));
}

void AdsBannerClient::OnAdsBannerClicked(const OnAdsBannerClickedRequest& request) {
  // The request is turned into text at once, so the caller's object may go away when this returns.
  const std::string body = CommonUtils::ToPrettyJson(request);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = AdsBannerUrl() + "/click";
  SendRequest<GeneralResponse>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                               AdsBannerHeaders(), nullptr, nullptr);
}

void AdsBannerClient::OnAdsBannerViewed(const OnAdsBannerViewedRequest& request) {
  const std::string body = CommonUtils::ToPrettyJson(request);
  DebugLogger::LogInfo("VIEW: " + body);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = AdsBannerUrl() + "/view";
  SendRequest<GeneralResponse>([http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); },
                               AdsBannerHeaders(), nullptr, nullptr);
}

void AdsBannerClient::SubmitAdsBannerEvents(const AdsBannerEventRequest& request, std::function<void()> onSent,
                                            std::function<void()> onFailed) {
  const std::string body = CommonUtils::ToPrettyJson(request);
  DebugLogger::LogInfo("Events: " + body);
  std::shared_ptr<IHttpRequestClient> http = httpClient;
  const std::string url = AdsBannerUrl() + "/events";
  // The callbacks are wrapped so that either may be empty. The answer's success flag is only
  // logged and does not choose between them.
  SendRequest<GeneralResponse>(
      [http, url, body](HttpHeaders h) { return http->PostJsonText(url, body, std::move(h)); }, AdsBannerHeaders(),
      [onSent](const GeneralResponse& answer) {
        engine::Debug::Log(std::string("Submit banner events successfully!") + (answer.success ? "True" : "False"));
        if (onSent) onSent();
      },
      [onFailed] {
        engine::Debug::LogError("Submit banner events failed!");
        if (onFailed) onFailed();
      });
}

}  // namespace game
