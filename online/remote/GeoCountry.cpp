/*
 * Asks a geolocation service for the device's country and passes its reply through ReadReply to
 * the callback. Calls switched off, a missing address and a failed request all end in the callback
 * with false and an empty code.
 */
#include "online/remote/GeoCountry.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"
#include "online/clients/BackendSettings.h"

namespace game {

// cb is taken by value so that the routine keeps its own copy while it is suspended.
engine::Routine GeoCountry::GetCurrentGeoCountry(Callback cb) {
  // No address, no request: the build names no service of its own; the
  // run's backend has one.
  const BackendSettings& backend = BackendSettings::Current();
  // A set serviceUrl wins over the backend's address.
  const std::string url = !serviceUrl.empty() ? serviceUrl : backend.Configured() ? backend.GeoUrl() : std::string();
  if (GameConfig::IS_CALL_API_REQUEST <= 0 || url.empty()) {
    if (cb) cb(false, "");
    co_return;
  }
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(url);
  request->maxReplyBytes = kMaxReplyBytes;
  {
    auto sent = request->Send();
    co_await sent;
  }
  if (request->result() != engine::WebRequest::Result::Success) {
    engine::Debug::Log(request->error());
    if (cb) cb(false, "");
    co_return;
  }
  std::string code;
  const bool success = ReadReply(request->text(), code);
  if (cb) cb(success, code);
}

bool GeoCountry::ReadReply(const std::string& text, std::string& code) {
  // Cleared first so that a reply that does not parse leaves no old code behind.
  code.clear();
  auto doc = engine::Json::ParseDocument(text);
  if (!doc || !doc->is_object()) return false;
  auto status = doc->find("status");
  const bool success = status != doc->end() && status->is_string() && status->get<std::string>() == "success";
  auto country = doc->find("countryCode");
  // Read whatever the status says, so a false result can still carry a code.
  if (country != doc->end() && country->is_string()) code = country->get<std::string>();
  return success;
}

}  // namespace game
