/*
 * Turns a web address or the text of a settings file into the run's one BackendSettings. Both ways
 * fill a fresh object and move it into place once it is complete, so refused input leaves the
 * settings in force untouched and accepted input leaves nothing of the earlier ones. FromText
 * insists only on a web address under "backend"; other values fall back to empty text or to that
 * base.
 */
#include "online/clients/BackendSettings.h"

#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/objects/GameRun.h"
#include "engine/text/Uri.h"

namespace game {

namespace {

std::string WithoutEndSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

}  // namespace

BackendSettings& BackendSettings::Current() { return engine::GameRun::Part<BackendSettings>(); }

bool BackendSettings::FromText(const std::string& text, BackendSettings& out, std::string& error) {
  auto parsed = engine::Json::Parse(text);
  if (!parsed || !parsed->IsObject()) {
    error = parsed ? "not a JSON object" : parsed.error;
    return false;
  }
  const engine::JsonNode& root = *parsed;
  if (!root["backend"].IsString() || !engine::UrlPolicy::IsWebUrl(root["backend"].Value())) {
    error = "\"backend\" must be an http or https address";
    return false;
  }
  BackendSettings s;
  s.baseUrl = WithoutEndSlash(root["backend"].Value());
  // A missing member, or one of another kind, reads as empty text and is no error.
  auto text_of = [](const engine::JsonNode& node) { return node.IsString() ? node.Value() : std::string(); };
  s.modeToken = text_of(root["modeToken"]);
  s.songToken = text_of(root["songToken"]);
  s.generalToken = text_of(root["generalToken"]);
  s.supporterToken = text_of(root["supporterToken"]);
  const engine::JsonNode gateway = root["gateway"];
  s.gatewayApiKey = text_of(gateway["apiKey"]);
  s.gatewayCredential = text_of(gateway["credential"]);
  s.gatewaySecret = text_of(gateway["secret"]);
  s.gatewayHostSuffix = text_of(gateway["hostSuffix"]);
  s.gatewayBaseUrl = WithoutEndSlash(text_of(gateway["baseUrl"]));
  // With only a host suffix given, gatewayBaseUrl stays empty, because a set one would take
  // precedence over the host built from the suffix.
  if (s.gatewayBaseUrl.empty() && s.gatewayHostSuffix.empty()) s.gatewayBaseUrl = s.baseUrl;
  s.backupServerUrl = WithoutEndSlash(text_of(gateway["backupServerUrl"]));
  if (s.backupServerUrl.empty()) s.backupServerUrl = s.baseUrl;
  s.avatarHostUrl = WithoutEndSlash(text_of(root["avatarHost"]));
  if (!engine::UrlPolicy::IsWebUrl(s.avatarHostUrl)) s.avatarHostUrl = s.baseUrl;
  out = std::move(s);
  return true;
}

bool BackendSettings::Configure(const std::string& urlOrFile, std::string& error) {
  if (engine::UrlPolicy::IsWebUrl(urlOrFile)) {
    BackendSettings s;
    s.baseUrl = WithoutEndSlash(urlOrFile);
    s.gatewayBaseUrl = s.baseUrl;
    s.backupServerUrl = s.baseUrl;
    s.avatarHostUrl = s.baseUrl;
    Current() = std::move(s);
    return true;
  }
  const std::optional<std::string> text = engine::File::ReadAllText(urlOrFile);
  if (!text) {
    error = "cannot read " + urlOrFile;
    return false;
  }
  return FromText(*text, Current(), error);
}

}  // namespace game
