#include "platform/remoteconfig/RemoteConfigService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/log/Debug.h"

namespace platform {

std::map<std::string, std::string> FlattenConfig(const nlohmann::json& object) {
  std::map<std::string, std::string> out;
  for (auto it = object.begin(); it != object.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string()) out[it.key()] = v.get<std::string>();
    else if (v.is_null()) out[it.key()] = "";
    else out[it.key()] = v.dump();
  }
  return out;
}

LocalRemoteConfigService::LocalRemoteConfigService(ConfigSource source, Poster poster)
    : source_(std::move(source)), delivery_(DeliveryMode::MainThread, std::move(poster)) {}

std::string LocalRemoteConfigService::GetRemoteConfigsValueAsString(const std::string& key,
                                                                    const std::string& fallback) const {
  if (!ready_) return fallback;
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

int RemoteConfigService::AddLoadListener(std::function<void()> listener) {
  loadListeners_.emplace_back(++nextListenerId_, std::move(listener));
  return nextListenerId_;
}

void RemoteConfigService::RemoveLoadListener(int id) {
  std::erase_if(loadListeners_, [id](const auto& l) { return l.first == id; });
}

void RemoteConfigService::RaiseLoaded() {
  // A listener may remove itself or others while the list is walked.
  auto listeners = loadListeners_;
  for (auto& [listenerId, fn] : listeners) {
    const auto id = listenerId;
    if (fn && std::any_of(loadListeners_.begin(), loadListeners_.end(), [id](const auto& l) { return l.first == id; }))
      fn();
  }
}

void LocalRemoteConfigService::Fetch(std::function<void(bool ok)> onDone) {
  std::weak_ptr<int> alive = alive_;
  source_.Load([this, alive, onDone](std::optional<std::string> body, std::string error) {
    if (alive.expired()) return;
    bool ok = false;
    if (body) {
      auto doc = engine::Json::ParseDocument(*body);
      if (doc && doc->is_object()) {
        values_ = FlattenConfig(*doc);
        ready_ = true;
        ok = true;
        lastError_.clear();
      } else {
        error = "configuration is not a JSON object";
      }
    }
    answered_ = true;
    if (!ok) {
      // A failed fetch keeps whatever an earlier one delivered.
      lastError_ = error;
      // No file on the device nor in the assets: nobody configured it, the defaults hold.
      const bool unconfigured =
          !body && !ConfigSource::IsWebUrl(source_.source) && error == "cannot read " + source_.source;
      if (unconfigured) engine::Debug::Log("Remote config: none at " + source_.source + ", the defaults hold");
      else engine::Debug::LogWarning("Remote config fetch failed: " + error);
    }
    if (ok)
      delivery_.Deliver([this, alive] {
        if (!alive.expired()) RaiseLoaded();
      });
    if (onDone) delivery_.Deliver([onDone, ok] { onDone(ok); });
  });
}

std::string FakeRemoteConfigService::GetRemoteConfigsValueAsString(const std::string& key,
                                                                   const std::string& fallback) const {
  queriedKeys.push_back(key);
  if (!ready) return fallback;
  auto it = values.find(key);
  return it == values.end() ? fallback : it->second;
}

void FakeRemoteConfigService::Fetch(std::function<void(bool ok)> onDone) {
  ++fetchCount;
  if (onDone) pending_.push_back(std::move(onDone));
}

void FakeRemoteConfigService::Complete(bool ok) {
  ready = ok;
  answered = true;
  auto pending = std::move(pending_);
  pending_.clear();
  if (ok) RaiseLoaded();
  for (auto& cb : pending) cb(ok);
}

}  // namespace platform
