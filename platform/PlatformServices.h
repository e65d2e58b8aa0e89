#pragma once
// Which implementation of each mobile service the game runs with, chosen at
// start-up from "platform.json" in the data folder and the command line (the
// command line wins). The local implementations work on this machine; the
// fake backend gives the recording doubles tests drive by hand.
//
//   --platform=local|fake        backend
//   --ads=completed|skipped|failed|nofill
//   --ads-delivery=immediate|main|worker
//   --remote-config=<file or http(s) URL>   default "remote_config.json"
//   --cloud-config=<file or http(s) URL>    default "cloud_config.json"
//   --debug-console              the console starts in debug mode
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Delivery.h"
#include "platform/ads/AdsService.h"
#include "platform/ads/ConsentService.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/ads/MediationService.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/console/DebugConsole.h"
#include "platform/device/DeviceService.h"
#include "platform/haptics/HapticsService.h"
#include "platform/nativekit/NativeKit.h"
#include "platform/remoteconfig/RemoteConfigService.h"

namespace platform {

class CloudConfigService;  // platform/remoteconfig/CloudConfigService.h

enum class ServiceBackend { Local, Fake };

struct PlatformOptions {
  PlatformOptions() { ads.delivery = DeliveryMode::MainThread; }  // ad events arrive a frame later, as on a phone

  ServiceBackend backend = ServiceBackend::Local;
  LocalAdsConfig ads;
  std::optional<std::string> consentError;
  std::string remoteConfigSource = "remote_config.json";
  std::string cloudConfigSource = "cloud_config.json";
  bool debugConsole = false;
  bool hapticsEnabled = true;
  DeviceConfig device;
  GalleryPermission galleryPermission = GalleryPermission::ShouldAsk;
  bool galleryGrantOnRequest = true;
  std::string galleryPickedImage;
};

class PlatformServices {
 public:
  static constexpr const char* kConfigFile = "platform.json";

  // Reads the options on the command line into the current options; unknown
  // arguments are left alone and bad values are logged and ignored.
  static void Configure(const std::vector<std::string>& args);
  // Applies a "platform.json" document; false when it is not a JSON object.
  static bool ApplyConfig(const nlohmann::json& doc);
  static ServiceBackend backend() { return options_.backend; }
  static void SetBackend(ServiceBackend b) { options_.backend = b; }
  static PlatformOptions& options() { return options_; }

  // Builds every service: the options so far, then the config file in
  // dataFolder, then args (a second Start rebuilds them all). Callbacks that
  // must reach the main thread go through `poster` (the engine's queue when empty).
  static void Start(const std::vector<std::string>& args, const std::string& dataFolder,
                    const std::string& assetsFolder, Poster poster = {});
  // The same with the application's own folders.
  static void Start(const std::vector<std::string>& args = {});
  // Drops every service and option (test harness, between tests).
  static void Reset();
  static bool isStarted() { return started_; }

  // Services; a call before Start starts with the defaults.
  static AdsService& ads();
  static MediationService& mediation();
  static ConsentService& consent();
  static AnalyticsService& analytics();
  static RemoteConfigService& remoteConfig();
  static CloudConfigService& cloudConfig();
  static HapticsService& haptics();
  static NativeKit& nativeKit();
  static DebugConsole& console();
  static DeviceService& device();
  static const std::string& localPlayerId();

  // Swap one service (tests).
  static void Install(std::unique_ptr<AdsService> s);
  static void Install(std::unique_ptr<MediationService> s);
  static void Install(std::unique_ptr<ConsentService> s);
  static void Install(std::unique_ptr<AnalyticsService> s);
  static void Install(std::unique_ptr<RemoteConfigService> s);
  static void Install(std::unique_ptr<CloudConfigService> s);
  static void Install(std::unique_ptr<HapticsService> s);
  static void Install(std::unique_ptr<NativeKit> s);
  static void Install(std::unique_ptr<DeviceService> s);

  // The web transport the local configuration services use for http/https sources.
  static HttpGet WebTransport();

 private:
  static void EnsureStarted();

  // Defined in the source: an inline one would build and tear down the
  // options in every object that includes this header.
  static PlatformOptions options_;
  static bool started_;
};

}  // namespace platform
