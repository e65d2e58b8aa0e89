#include "online/remote/RemoteValues.h"

#include "engine/objects/EngineStatics.h"
#include "engine/text/Number.h"
#include "platform/PlatformServices.h"

namespace game {
namespace {
std::shared_ptr<IRemoteValues>& Installed() {
  static std::shared_ptr<IRemoteValues> values;
  return values;
}
[[maybe_unused]] const int kResetHook = engine::EngineStatics::OnReset([] { RemoteValues::Reset(); });
// Absent and empty differ from every stored text.
constexpr const char* kAbsent = "\x01";
}  // namespace

std::optional<int> PlatformRemoteValues::GetInt(const std::string& key) {
  auto text = GetText(key);
  if (!text) return std::nullopt;
  return engine::Number::TryParseInt(*text);
}

std::optional<std::string> PlatformRemoteValues::GetText(const std::string& key) {
  std::string v = platform::PlatformServices::remoteConfig().GetRemoteConfigsValueAsString(key, kAbsent);
  if (v == kAbsent) return std::nullopt;
  return v;
}

int PlatformRemoteValues::AddLoadListener(std::function<void()> listener) {
  return platform::PlatformServices::remoteConfig().AddLoadListener(std::move(listener));
}

void PlatformRemoteValues::RemoveLoadListener(int id) {
  platform::PlatformServices::remoteConfig().RemoveLoadListener(id);
}

IRemoteValues& RemoteValues::Current() {
  auto& v = Installed();
  if (!v) v = std::make_shared<PlatformRemoteValues>();
  return *v;
}

void RemoteValues::Install(std::shared_ptr<IRemoteValues> values) { Installed() = std::move(values); }
void RemoteValues::Reset() { Installed().reset(); }

}  // namespace game
