/*
 * Keeps one gateway component across scene loads and runs each request as a routine on it.
 * GetRequest picks the target, fails at once if there is no address, and otherwise starts
 * RequestRoutine, which sends the body and reports back. The target is worked out per request, so
 * a change of stage, backup flag or settings takes effect with the next one.
 */
#include "online/gateway/GSRestAPI.h"

#include <memory>
#include <vector>

#include "base/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/web/WebRequest.h"
#include "online/clients/BackendSettings.h"

namespace game {

GSRestAPI* GSRestAPI::Create() {
  engine::GameObject* go = engine::GameObject::Create("GSRestAPI");
  GSRestAPI* gateway = go->AddComponent<GSRestAPI>();
  // This relies on Awake having filled Instance while the component was added. If another gateway
  // already held it, the new object is destroyed and the older gateway is returned.
  return Instance.get() == gateway ? gateway : Instance.get();
}

void GSRestAPI::Awake() {
  if (Instance.get() && Instance.get() != this) {
    engine::Object::Destroy(gameObject());
    return;
  }
  engine::Object::DontDestroyOnLoad(gameObject());
  Instance = this;
}

std::string GSRestAPI::ServiceAddress() const {
  const BackendSettings& s = BackendSettings::Current();
  if (!s.Configured() && s.gatewayHostSuffix.empty()) return "";
  // A configured base address wins and the stage is then not used. Otherwise no dot is added after
  // the stage text, so the suffix must bring its own.
  const std::string base =
      !s.gatewayBaseUrl.empty()
          ? s.gatewayBaseUrl
          : "https://" + s.gatewayApiKey + "." + engine::EnumTable<GatewayStage>::ToString(stage) + s.gatewayHostSuffix;
  return base + "/callback/" + s.gatewayApiKey + "/" + s.gatewayCredential + "/" + s.gatewaySecret;
}

GSRestAPI::Target GSRestAPI::TargetFor(const std::string& backupObject) const {
  const BackendSettings& s = BackendSettings::Current();
  // All three conditions must hold: with the flag on but an empty object name the request is still
  // a POST to the service.
  if (isUseBackupServer && !backupObject.empty() && !s.backupServerUrl.empty())
    return {s.backupServerUrl + "/" + backupObject, "GET"};
  return {ServiceAddress(), "POST"};
}

void GSRestAPI::GetRequest(const std::string& json, std::function<void(const std::string&)> successCallback,
                           std::function<void()> failCallback, const std::string& backupObject) {
  Target target = TargetFor(backupObject);
  if (target.url.empty()) {
    if (failCallback) failCallback();
    return;
  }
  StartCoroutine(RequestRoutine(std::move(target), json, std::move(successCallback), std::move(failCallback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's text would dangle after the wait.
engine::Routine GSRestAPI::RequestRoutine(Target target, std::string json,
                                          std::function<void(const std::string&)> successCallback,
                                          std::function<void()> failCallback) {
  // The backup host's GET carries the same body as the service's POST.
  auto request = std::make_shared<engine::WebRequest>(target.url, target.method);
  request->SetUploadBody(std::vector<uint8_t>(json.begin(), json.end()), "application/json;charset=utf-8");
  request->SetRequestHeader("Content-Type", "application/json;charset=utf-8");
  // A configured time-out of zero or less falls back to 15000 ms.
  request->timeoutMs = GameConfig::request_time_out > 0 ? GameConfig::request_time_out : 15000;
  request->maxReplyBytes = kMaxReplyBytes;
  co_await request->Send();
  // A finished transfer is not enough: status 302 counts as answered, 404 does not.
  const bool answered = request->result() == engine::WebRequest::Result::Success && request->responseCode() >= 200 &&
                        request->responseCode() < 400;
  if (!answered) {
    // The address carries the secret: only the error goes to the log.
    engine::Debug::LogWarning("Error While Sending: " + request->error());
    if (failCallback) failCallback();
  } else if (successCallback) {
    successCallback(request->text());
  }
  // Disposed of only after the callbacks, since the error and the text are read from the request.
  request->Dispose();
}

}  // namespace game
