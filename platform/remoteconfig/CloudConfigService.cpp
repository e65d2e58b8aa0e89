#include "platform/remoteconfig/CloudConfigService.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace platform {

const char* ConfigOriginName(ConfigOrigin origin) {
  switch (origin) {
    case ConfigOrigin::Default: return "Default";
    case ConfigOrigin::Cached: return "Cached";
    case ConfigOrigin::Remote: return "Remote";
  }
  return "";
}

namespace {
std::string ValueText(const nlohmann::json& values, const std::string& key, const std::string& fallback) {
  auto it = values.find(key);
  if (it == values.end() || it->is_null()) return fallback;
  return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

LocalCloudConfigService::LocalCloudConfigService(ConfigSource source, std::string dataFolder, Poster poster)
    : source_(std::move(source)),
      dataFolder_(std::move(dataFolder)),
      delivery_(DeliveryMode::MainThread, std::move(poster)) {}

std::string LocalCloudConfigService::CachePath() const {
  return (std::filesystem::path(dataFolder_) / kCacheFile).string();
}

void LocalCloudConfigService::FetchConfigs(const nlohmann::json&, const nlohmann::json&,
                                           std::function<void(ConfigOrigin)> onFetchCompleted) {
  std::weak_ptr<int> alive = alive_;
  source_.Load([this, alive, onFetchCompleted](std::optional<std::string> body, std::string error) {
    if (alive.expired()) return;
    nlohmann::json doc;
    if (body) {
      if (auto parsed = engine::Json::ParseDocument(*body)) doc = std::move(*parsed);
    }
    if (doc.is_object()) {
      values_ = doc;
      origin_ = ConfigOrigin::Remote;
      engine::Directory::CreateDirectory(dataFolder_);
      if (!engine::File::WriteAllText(CachePath(), doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        engine::Debug::LogWarning("Cloud config: cannot write the cache");
    } else {
      engine::Debug::LogWarning("Cloud config fetch failed: " + (body ? std::string("not a JSON object") : error));
      auto text = engine::File::ReadAllText(CachePath());
      auto cached = engine::Json::ParseDocument(text.value_or(""));
      if (cached && cached->is_object()) {
        values_ = std::move(*cached);
        origin_ = ConfigOrigin::Cached;
      } else {
        values_ = nlohmann::json::object();
        origin_ = ConfigOrigin::Default;
      }
    }
    ConfigOrigin origin = origin_;
    if (onFetchCompleted) delivery_.Deliver([onFetchCompleted, origin] { onFetchCompleted(origin); });
  });
}

std::string LocalCloudConfigService::GetJson(const std::string& key, const std::string& fallback) const {
  return ValueText(values_, key, fallback);
}

void FakeCloudConfigService::FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                                          std::function<void(ConfigOrigin)> onFetchCompleted) {
  ++fetchCount;
  lastUserAttributes = userAttributes;
  lastAppAttributes = appAttributes;
  if (onFetchCompleted) pending_.push_back(std::move(onFetchCompleted));
}

bool FakeCloudConfigService::Complete(ConfigOrigin origin) {
  configOrigin = origin;
  if (pending_.empty()) return false;
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& cb : pending) cb(origin);
  return true;
}

std::string FakeCloudConfigService::GetJson(const std::string& key, const std::string& fallback) const {
  return ValueText(values, key, fallback);
}

}  // namespace platform
