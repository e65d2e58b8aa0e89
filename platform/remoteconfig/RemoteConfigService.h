#pragma once
// Remote configuration transport: every value is text, looked up by key with a
// fallback. Ready once this run's configuration has arrived.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Delivery.h"
#include "platform/remoteconfig/ConfigSource.h"

namespace platform {

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual bool IsRemoteConfigsReady() const = 0;
  // The key's text, or the fallback when the configuration has no such key (or is not ready).
  virtual std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback) const = 0;
  // Starts a fetch; the completion gets whether configuration arrived.
  virtual void Fetch(std::function<void(bool ok)> onDone = {}) = 0;
  // A fetch of this run has answered, with configuration or without (the
  // game then goes on with its built-in settings).
  virtual bool HasFetchAnswered() const { return IsRemoteConfigsReady(); }

  // Listeners told, on the main thread, each time a fetch has delivered
  // configuration. The id removes the listener again.
  int AddLoadListener(std::function<void()> listener);
  void RemoveLoadListener(int id);

 protected:
  void RaiseLoaded();

 private:
  std::vector<std::pair<int, std::function<void()>>> loadListeners_;
  // Shared by every service, so an id never names a listener of a later one.
  static inline int nextListenerId_ = 0;
};

// A JSON object as key -> text: texts stay as they are, other values become their JSON text.
std::map<std::string, std::string> FlattenConfig(const nlohmann::json& object);

class LocalRemoteConfigService : public RemoteConfigService {
 public:
  explicit LocalRemoteConfigService(ConfigSource source, Poster poster = {});

  bool IsRemoteConfigsReady() const override { return ready_; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback) const override;
  void Fetch(std::function<void(bool ok)> onDone = {}) override;
  bool HasFetchAnswered() const override { return answered_; }

  const std::string& lastError() const { return lastError_; }

 private:
  ConfigSource source_;
  Delivery delivery_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // late web answers check it
  std::map<std::string, std::string> values_;
  bool ready_ = false;
  bool answered_ = false;
  std::string lastError_;
};

// Test double: values and readiness are set by the test; fetches wait for Complete.
class FakeRemoteConfigService : public RemoteConfigService {
 public:
  bool IsRemoteConfigsReady() const override { return ready; }
  std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback) const override;
  void Fetch(std::function<void(bool ok)> onDone = {}) override;
  // Sets readiness to ok and answers every waiting fetch.
  void Complete(bool ok);
  bool HasFetchAnswered() const override { return answered; }

  std::map<std::string, std::string> values;
  bool ready = false;
  bool answered = false;
  int fetchCount = 0;
  mutable std::vector<std::string> queriedKeys;

 private:
  std::vector<std::function<void(bool)>> pending_;
};

}  // namespace platform
