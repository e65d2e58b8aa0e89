// Configuration from outside: the remote configuration reply, the cloud
// configuration reply and its cached copy in the data folder, and the
// platform options file. A text is taken as configuration or refused; a
// refused reply keeps what the service had; nothing of it throws.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/files/File.h"
#include "fuzz/FuzzEngine.h"
#include "platform/PlatformServices.h"
#include "platform/remoteconfig/CloudConfigService.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace {

// A web transport that answers every address with the given body.
platform::HttpGet Answer(std::optional<std::string> body) {
  return [body](const std::string&, std::function<void(std::optional<std::string>, std::string)> done) {
    done(body, body ? "" : "offline");
  };
}

const char* kKeys[] = {"", "ads", "hard_mode", "song_list_version", "interstitial_interval", "0"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  const std::string url = "https://config.rhythmbattle.test/remote.json";

  {
    platform::LocalRemoteConfigService service(platform::ConfigSource(url, "", "", Answer(text)));
    bool answered = false, ok = false;
    service.Fetch([&](bool fetched) { answered = true, ok = fetched; });
    RB_FUZZ_CHECK(answered && ok == service.IsRemoteConfigsReady());
    if (!ok) RB_FUZZ_CHECK(!service.lastError().empty());
    for (const char* key : kKeys) {
      const std::string value = service.GetRemoteConfigsValueAsString(key, "fallback");
      if (!ok) RB_FUZZ_CHECK(value == "fallback");
    }
  }

  {
    // A reply, then the cache it left when the next fetch finds no network.
    const std::string folder = fuzz::DataDir() + "/cloud";
    std::filesystem::create_directories(folder);
    platform::LocalCloudConfigService online(platform::ConfigSource(url, "", "", Answer(text)), folder);
    std::optional<platform::ConfigOrigin> origin;
    online.FetchConfigs(nlohmann::json::object(), nlohmann::json::object(),
                        [&](platform::ConfigOrigin o) { origin = o; });
    RB_FUZZ_CHECK(origin.has_value());
    for (const char* key : kKeys) (void)online.GetJson(key);
    // The fuzzed text itself as the stored cache.
    RB_FUZZ_CHECK(engine::File::WriteAllText(folder + "/" + platform::LocalCloudConfigService::kCacheFile, text));
    platform::LocalCloudConfigService offline(platform::ConfigSource(url, "", "", Answer(std::nullopt)), folder);
    origin.reset();
    offline.FetchConfigs(nlohmann::json::object(), nlohmann::json::object(),
                         [&](platform::ConfigOrigin o) { origin = o; });
    RB_FUZZ_CHECK(origin.has_value() && *origin != platform::ConfigOrigin::Remote);
    for (const char* key : kKeys) (void)offline.GetJson(key);
  }

  {
    // The platform options file of the data folder.
    RB_FUZZ_CHECK(engine::File::WriteAllText(fuzz::DataDir() + "/" + platform::PlatformServices::kConfigFile, text));
    platform::PlatformServices::Start({}, fuzz::DataDir(), fuzz::ShippedAssets(),
                                      [](std::function<void()> fn) { fn(); });
    RB_FUZZ_CHECK(platform::PlatformServices::isStarted());
    platform::PlatformServices::Reset();
  }
  return 0;
}
