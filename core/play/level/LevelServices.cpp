/*
 * Default answers for a level host, most of them forwarded to a service of the game, and the
 * lookup that falls back to them while no host is installed.
 */
#include "core/play/level/LevelServices.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "engine/objects/Templates.h"
#include "engine/text/Number.h"
#include "online/backup/DataTransaction.h"
#include "online/remote/RemoteConfig.h"
#include "platform/PlatformServices.h"
#include "ui/home/HomeServices.h"

namespace game {

void ILevelHost::ApplySetting() { SceneFlowServices::ApplySettings(); }

int ILevelHost::WeekBannerCount() { return static_cast<int>(HomeServices::WeekBanners().size()); }

void ILevelHost::InitialiseAnalytics() { platform::PlatformServices::analytics().Initialize(); }

std::optional<int> ILevelHost::GetRemoteInt(const std::string& key) {
  const std::string text = RemoteConfig::GetRemoteString(key);
  // No text means no value, so a caller can tell a missing key from a stored 0.
  if (text.empty()) return std::nullopt;
  return engine::Number::TryParseInt(text);
}

void ILevelHost::AddRemoteConfigLoadedListener(std::function<void()> listener) {
  RemoteConfig::OnRemoteConfigLoad().Add(std::move(listener));
}

int ILevelHost::LastPlaySongScore() {
  const DataTransaction* record = DataTransaction::Instance();
  return record ? record->songScore : 0;
}

// The load is already done when returned. Without a template at the path isDone is still true but
// produced stays false, so a caller must check both.
std::shared_ptr<MapLoad> ILevelHost::BeginMapLoad(const std::string& path) {
  auto load = std::make_shared<MapLoad>();
  load->isDone = true;
  if (engine::Templates::Has(path)) {
    load->asset = engine::Ref<engine::GameObject>(engine::Templates::Get(path));
    load->produced = true;
  }
  return load;
}

ILevelHost& LevelServices::Host() {
  // Chosen afresh on each call, so a host installed later takes over from the next call.
  static ILevelHost neutral;
  return host ? *host : neutral;
}

}  // namespace game
