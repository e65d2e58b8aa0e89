#include "online/clients/BackendIdentity.h"

#include <random>
#include <string>

#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameRun.h"
#include "engine/settings/Settings.h"
#include "online/clients/BackendSettings.h"

namespace game {

namespace {
// A secret the backend keys the install by: the system's entropy source, not
// a seeded generator whose outputs could be guessed from one another.
std::string NewDeviceKey() {
  std::random_device entropy;
  static const char* kHex = "0123456789abcdef";
  std::string key;
  for (int i = 0; i < 16; ++i) {
    const unsigned word = entropy();
    for (int shift = 28; shift >= 0; shift -= 4) key += kHex[(word >> shift) & 15];
  }
  return key;
}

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
  // The key is chosen and kept before asking: an answer lost on the way (the
  // app closed, the line cut) leaves the same question for the next try,
  // which the backend answers again, not an id held by a key nobody has.
  std::string asked = engine::Settings::GetString(kAskedKey);
  if (asked.empty()) {
    asked = NewDeviceKey();
    engine::Settings::SetString(kAskedKey, asked);
    engine::Settings::Save();
  }
  const std::string deviceId = engine::SystemInfo::deviceUniqueIdentifier;
  const std::string body = engine::JsonBuilder::Object().Add("deviceId", deviceId).Add("deviceKey", asked).ToString();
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
  result->answered = true;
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
  const std::optional<std::string> key = KeyOfReply(response->Text());
  if (!key) co_return;
  engine::Settings::SetString(kStoredKey, *key);
  engine::Settings::Save();
  *result = Result{Outcome::Key, *key};
}

std::optional<std::string> BackendIdentity::KeyOfReply(const std::string& text) {
  auto parsed = engine::Json::Parse(text);
  if (!parsed || !parsed->IsObject()) return std::nullopt;
  const engine::JsonNode key = (*parsed)["deviceKey"];
  // A key goes into every request's header: one that could end it is no key.
  if (!key.IsString() || key.Value().empty() || key.Value().size() > kMaxKeyBytes) return std::nullopt;
  for (char c : key.Value())
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) return std::nullopt;
  return key.Value();
}

}  // namespace game
