#include "online/remote/RemoteConfig.h"

#include <optional>

#include "core/play/config/GameConfig.h"
#include "engine/objects/EngineStatics.h"
#include "engine/text/Number.h"
#include "online/remote/RemoteValues.h"

namespace game {

namespace {
struct Subscription {
  IRemoteValues* values = nullptr;
  int id = 0;
};
Subscription& Subscribed() {
  static Subscription s;
  return s;
}
[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] { Subscribed() = {}; });
}  // namespace

const std::vector<RemoteConfig::Key>& RemoteConfig::Keys() {
  static const std::vector<Key> keys = {
      {"NATUSONG", "NUMBER_ADS_TO_UNLOCK_SONG", Kind::Int},     {"ISLKSWCH", "IS_LOCK_SWAP_CHARACTER", Kind::Int},
      {"UNLOCKCID", "UNLOCK_CHARACTER_ID_DEFAULT", Kind::Text}, {"ISCLLAPI", "IS_CALL_API_REQUEST", Kind::Int},
      {"POLICYURL", "PRIVACY_POLICY_URL", Kind::Text},          {"SLANGUAGEE", "SETTING_LANGUAGE_ENABLE", Kind::Int},
  };
  return keys;
}

void RemoteConfig::LoadNewConfig() {
  IRemoteValues& remote = RemoteValues::Current();
  for (const Key& k : Keys()) {
    std::optional<std::string> text = remote.GetText(k.remoteKey);
    if (!text) continue;
    if (k.kind == Kind::Text) {
      GameConfig::SetString(k.field, *text);
    } else if (auto number = engine::Number::TryParseInt(*text)) {
      GameConfig::SetInt(k.field, *number);
    }
  }
}

void RemoteConfig::Start() {
  IRemoteValues& remote = RemoteValues::Current();
  Subscription& s = Subscribed();
  if (s.values != &remote) {
    s.values = &remote;
    s.id = remote.AddLoadListener([] { LoadNewConfig(); });
  }
  LoadNewConfig();
}

}  // namespace game
