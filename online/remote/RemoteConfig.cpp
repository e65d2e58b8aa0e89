#include "online/remote/RemoteConfig.h"

#include <cmath>

#include "content/songs/SongDataLoaderController.h"
#include "core/play/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/text/ColorUtil.h"
#include "engine/text/Number.h"
#include "online/remote/RemoteConfigKeys.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {
// A bundle member's text: texts as they are, other values as their JSON.
std::string MemberText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void RemoteConfig::Awake() {
  if (ins && ins != this) {
    Destroy(gameObject());
    return;
  }
  ins = this;
  DontDestroyOnLoad(gameObject());
  LoadNewConfig();
  RaiseLoaded();
}

void RemoteConfig::Update() {
  // A second copy is going away at the end of this frame.
  if (ins != this || isLoad || !IsRemoteConfigsReady()) return;
  isLoad = true;
  LoadNewConfig();
  RaiseLoaded();
}

void RemoteConfig::OnDestroy() {
  if (ins == this) ins = nullptr;
}

void RemoteConfig::RaiseLoaded() { OnRemoteConfigLoad().Invoke(); }

std::string RemoteConfig::GetRemoteString(const std::string& key, const std::string& fallback) {
  if (key.size() > kMaxKeyLength) engine::Debug::LogError("ERROR : KEY IS NOT ALLOW THAN 12");
  if (engine::Application::isEditor) {
    for (size_t i = 0; i < editorOverrideKeys.size() && i < editorOverrideValues.size(); ++i)
      if (editorOverrideKeys[i] == key) return editorOverrideValues[i];
  }
  // Kept apart from the player's own keys, beyond a restore's reach.
  const std::string storedKey = kStoredPrefix + key;
  std::string value = engine::Settings::GetString(storedKey, fallback);
  const bool isBundle = key == multiConfigKey;
  const std::string bundle = isBundle ? std::string() : GetRemoteString(multiConfigKey, fallback);
  if (IsRemoteConfigsReady()) {
    const std::string& serviceFallback = GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY >= 1 ? value : fallback;
    value = GetRemoteConfigsValueAsString(key, serviceFallback);
    engine::Settings::SetString(storedKey, value);
  }
  if (!isBundle && bundle.find('{') != std::string::npos) {
    auto parsed = engine::Json::ParseDocument(bundle);
    if (parsed && parsed->is_object()) {
      auto member = parsed->find(key);
      if (member != parsed->end()) return MemberText(*member);
    }
  }
  return value;
}

int RemoteConfig::GetRemoteInt(const std::string& key, int fallback) {
  const std::string text = GetRemoteString(key, "");
  if (text.empty()) return fallback;
  return engine::Number::TryParseInt(text, engine::NumberStyle::Integer, engine::Culture::Invariant).value_or(fallback);
}

float RemoteConfig::GetRemoteFloat(const std::string& key, float fallback) {
  const std::string text = GetRemoteString(key, "");
  if (text.empty()) return fallback;
  auto value = engine::Number::TryParseFloat(text, engine::NumberStyle::Any, engine::Culture::Invariant);
  // An overflowing or not-a-number text would put an unusable value into
  // speeds and positions: it counts as not parsing.
  if (!value || !std::isfinite(*value)) return fallback;
  engine::Debug::Log(key + " = " + engine::Number::ToString(*value));
  return *value;
}

engine::Color RemoteConfig::GetRemoteColor(const std::string& key, const engine::Color& fallback) {
  const std::string text = GetRemoteString(key, "");
  if (text.empty()) return fallback;
  return engine::ColorUtil::TryParseHtml(text).value_or(fallback);
}

std::string RemoteConfig::GetRemoteConfigsValueAsString(const std::string& key, const std::string& fallback) {
  if (engine::Application::isEditor && key == multiConfigKey) return "";
  return platform::PlatformServices::remoteConfig().GetRemoteConfigsValueAsString(key, fallback);
}

bool RemoteConfig::IsRemoteConfigsReady() {
  return engine::Application::isEditor || platform::PlatformServices::remoteConfig().IsRemoteConfigsReady();
}

void RemoteConfig::LoadNewConfig() { RemoteConfigKeys::Apply(); }

RemoteConfig* RemoteConfig::EnsureInstance() {
  if (ins) return ins;
  engine::GameObject::Create(kObjectName)->AddComponent<RemoteConfig>();
  return ins;
}

void RemoteConfig::Install() {
  EnsureInstance();
  // The catalogue addresses are remote keys: the loader starts once the
  // service's values are in, or once a fetch has answered without any.
  if (SongDataLoaderController::isRemoteConfigLoaded) return;
  SongDataLoaderController::isRemoteConfigLoaded = [] {
    const platform::RemoteConfigService& remote = platform::PlatformServices::remoteConfig();
    if (!ins) return remote.IsRemoteConfigsReady() || remote.HasFetchAnswered();
    return ins->isLoad || (remote.HasFetchAnswered() && !remote.IsRemoteConfigsReady());
  };
}

}  // namespace game
