#include "online/remote/RemoteConfig.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/songs/SongDataLoaderController.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/json/JsonView.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/text/ColorUtil.h"
#include "engine/text/Number.h"
#include "online/remote/RemoteConfigKeys.h"
#include "platform/PlatformServices.h"

namespace game {

namespace {

// The table's keys: the members a load asks for, kept in the reading's index.
const std::unordered_set<std::string_view>& TableKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const RemoteConfigKey& row : RemoteConfigKeys::Table()) out.push_back(row.Key());
    return out;
  }();
  static const std::unordered_set<std::string_view> set(keys.begin(), keys.end());
  return set;
}

// One reading of the bundle: the members of the table's keys by key (a key
// written twice reads its last value), viewed in the parsed document it
// keeps; a bundle's other members are looked up in the document itself.
struct ParsedBundle {
  engine::JsonViewDocument document;
  std::unordered_map<std::string_view, engine::JsonView> members;
};

const ParsedBundle* gHeldBundle = nullptr;
int gHoldDepth = 0;

std::shared_ptr<ParsedBundle> ParseBundle(const std::string& text) {
  if (text.find('{') == std::string::npos) return nullptr;
  auto parsed = engine::Json::ParseView(text);
  if (!parsed || !parsed->Root().IsObject()) return nullptr;
  auto bundle = std::make_shared<ParsedBundle>();
  bundle->document = std::move(*parsed);
  const auto& wanted = TableKeys();
  bundle->document.Root().ForEachMember([&](std::string_view key, engine::JsonView value) {
    if (wanted.count(key)) bundle->members[key] = value;
  });
  return bundle;
}

// A bundle member's text: texts as they are, other values as their JSON.
std::optional<std::string> MemberText(const ParsedBundle& bundle, const std::string& key) {
  std::optional<engine::JsonView> found;
  if (auto member = bundle.members.find(key); member != bundle.members.end()) {
    found = member->second;
  } else if (!TableKeys().count(key)) {
    bundle.document.Root().ForEachMember([&](std::string_view name, engine::JsonView value) {
      if (name == key) found = value;
    });
  }
  if (!found) return std::nullopt;
  if (found->IsString()) return std::string(found->Text());
  if (found->IsNull()) return std::string();
  return found->ToString();
}

}  // namespace

// The hold's own reading; the innermost hold reads once, the ones inside it share it.
struct RemoteConfig::BundleHold::Reading {
  std::shared_ptr<ParsedBundle> bundle;
};

RemoteConfig::BundleHold::BundleHold() {
  if (gHoldDepth++ > 0) return;
  reading_ = std::make_unique<Reading>();
  reading_->bundle = ParseBundle(GetRemoteString(multiConfigKey, ""));
  gHeldBundle = reading_->bundle.get();
}

RemoteConfig::BundleHold::~BundleHold() {
  if (--gHoldDepth > 0) return;
  gHeldBundle = nullptr;
}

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
  if (IsRemoteConfigsReady()) {
    const std::string& serviceFallback = GameConfig::LOAD_LAST_REMOTE_CONFIG_FROM_MEMORY >= 1 ? value : fallback;
    value = GetRemoteConfigsValueAsString(key, serviceFallback);
    // An oversized bundle is not kept either: the next start reads no more than this one.
    engine::Settings::SetString(storedKey, isBundle && value.size() > kMaxBundleBytes ? std::string() : value);
  }
  if (isBundle) {
    if (value.size() <= kMaxBundleBytes) return value;
    engine::Debug::LogWarning("Remote configuration: the " + multiConfigKey + " bundle of " +
                              std::to_string(value.size()) + " bytes is over " + std::to_string(kMaxBundleBytes) +
                              " and is not read");
    return std::string();
  }
  if (gHeldBundle) {
    if (auto member = MemberText(*gHeldBundle, key)) return *member;
    return value;
  }
  if (auto bundle = ParseBundle(GetRemoteString(multiConfigKey, "")))
    if (auto member = MemberText(*bundle, key)) return *member;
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
