#pragma once
// The second configuration service: JSON values by key, fetched with user and
// app attributes, answering where the values came from.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Delivery.h"
#include "platform/remoteconfig/ConfigSource.h"

namespace platform {

enum class ConfigOrigin { Default, Cached, Remote };
const char* ConfigOriginName(ConfigOrigin origin);

class CloudConfigService {
 public:
  virtual ~CloudConfigService() = default;
  virtual void SetEnvironmentId(const std::string& id) = 0;
  virtual void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                            std::function<void(ConfigOrigin)> onFetchCompleted) = 0;
  // The key's value as JSON text; the fallback when there is none.
  virtual std::string GetJson(const std::string& key, const std::string& fallback = "{}") const = 0;
  virtual ConfigOrigin origin() const = 0;
};

// Reads the configured source; a good answer is cached in the data folder, so a
// later failed fetch answers Cached from it, and with no cache Default.
class LocalCloudConfigService : public CloudConfigService {
 public:
  static constexpr const char* kCacheFile = "cloud_config_cache.json";

  LocalCloudConfigService(ConfigSource source, std::string dataFolder, Poster poster = {});

  void SetEnvironmentId(const std::string& id) override { environmentId = id; }
  void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                    std::function<void(ConfigOrigin)> onFetchCompleted) override;
  std::string GetJson(const std::string& key, const std::string& fallback = "{}") const override;
  ConfigOrigin origin() const override { return origin_; }

  std::string environmentId;

 private:
  std::string CachePath() const;

  ConfigSource source_;
  std::string dataFolder_;
  Delivery delivery_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  nlohmann::json values_ = nlohmann::json::object();
  ConfigOrigin origin_ = ConfigOrigin::Default;
};

// Test double: the test sets values and answers fetches with an origin.
class FakeCloudConfigService : public CloudConfigService {
 public:
  void SetEnvironmentId(const std::string& id) override { environmentId = id; }
  void FetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes,
                    std::function<void(ConfigOrigin)> onFetchCompleted) override;
  std::string GetJson(const std::string& key, const std::string& fallback = "{}") const override;
  ConfigOrigin origin() const override { return configOrigin; }
  bool Complete(ConfigOrigin origin);

  std::string environmentId;
  nlohmann::json values = nlohmann::json::object();
  nlohmann::json lastUserAttributes;
  nlohmann::json lastAppAttributes;
  ConfigOrigin configOrigin = ConfigOrigin::Default;
  int fetchCount = 0;

 private:
  std::vector<std::function<void(ConfigOrigin)>> pending_;
};

}  // namespace platform
