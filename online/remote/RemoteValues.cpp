/*
 * Holds one process-wide source of remote values, which Install replaces and Current creates on
 * demand over RemoteConfig. Integers are parsed from the text that GetText returns.
 */
#include "online/remote/RemoteValues.h"

#include "engine/text/Number.h"
#include "online/remote/RemoteConfig.h"

namespace game {
namespace {
std::shared_ptr<IRemoteValues>& Installed() {
  static std::shared_ptr<IRemoteValues> values;
  return values;
}
}  // namespace

std::optional<int> PlatformRemoteValues::GetInt(const std::string& key) {
  auto text = GetText(key);
  if (!text) return std::nullopt;
  return engine::Number::TryParseInt(*text);
}

std::optional<std::string> PlatformRemoteValues::GetText(const std::string& key) {
  std::string v = RemoteConfig::GetRemoteString(key);
  // An empty text counts as absent, so GetRemoteInt gives its fallback for it.
  if (v.empty()) return std::nullopt;
  return v;
}

int PlatformRemoteValues::AddLoadListener(std::function<void()> listener) {
  return RemoteConfig::OnRemoteConfigLoad().Add(std::move(listener));
}

void PlatformRemoteValues::RemoveLoadListener(int id) { RemoteConfig::OnRemoteConfigLoad().Remove(id); }

// Do not keep the reference across an Install, which may release the object behind it. After a
// null is installed, the next call builds a new platform reader.
IRemoteValues& RemoteValues::Current() {
  auto& v = Installed();
  if (!v) v = std::make_shared<PlatformRemoteValues>();
  return *v;
}

void RemoteValues::Install(std::shared_ptr<IRemoteValues> values) { Installed() = std::move(values); }

}  // namespace game
