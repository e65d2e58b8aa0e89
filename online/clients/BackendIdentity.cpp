#include "online/clients/BackendIdentity.h"

#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/settings/Settings.h"
#include "online/clients/BackendSettings.h"

namespace game {

namespace {

struct IdentityRun {
  bool registering = false;
  bool notNeeded = false;  // the backend has no registration path
};
// Looked up at each use: a routine may outlive the run it started in.
IdentityRun& ThisRun() { return engine::GameRun::Part<IdentityRun>(); }

}  // namespace

void BackendIdentity::Forget() {
  engine::Settings::SetString(kStoredKey, "");
  engine::Settings::Save();
}

engine::Routine BackendIdentity::Ensure(std::shared_ptr<IHttpRequestClient> http, std::shared_ptr<Result> result) {
  while (ThisRun().registering) co_await engine::NextFrame();
  *result = Result{};
  if (ThisRun().notNeeded) {
    result->outcome = Outcome::NotNeeded;
    co_return;
  }
  const std::string stored = engine::Settings::GetString(kStoredKey);
  if (!stored.empty()) {
    *result = Result{Outcome::Key, stored};
    co_return;
  }
  const std::string deviceId = engine::SystemInfo::deviceUniqueIdentifier;
  const std::string body = engine::JsonBuilder::Object().Add("deviceId", deviceId).ToString();
  ThisRun().registering = true;
  HttpRoutine request = http->PostJsonText(BackendSettings::Current().IdentityUrl(), body, std::nullopt);
  HttpResult answer;
  while (request.MoveNext()) {
    if (request.HasValue()) {
      answer = request.Value();
      break;
    }
    co_await engine::Wait(request.Current());
  }
  ThisRun().registering = false;
  const auto* response = As<HttpClientResponse>(answer);
  if (!response) co_return;
  if (response->Status == 404) {
    ThisRun().notNeeded = true;
    result->outcome = Outcome::NotNeeded;
    co_return;
  }
  if (response->Status != 200) {
    engine::Debug::LogWarning("The backend did not register this device (status " + std::to_string(response->Status) +
                              ")");
    co_return;
  }
  auto parsed = engine::Json::Parse(response->Text());
  if (!parsed || !(*parsed)["deviceKey"].IsString() || (*parsed)["deviceKey"].Value().empty()) co_return;
  const std::string key = (*parsed)["deviceKey"].Value();
  engine::Settings::SetString(kStoredKey, key);
  engine::Settings::Save();
  *result = Result{Outcome::Key, key};
}

}  // namespace game
