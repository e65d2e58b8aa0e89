/*
 * Builds and hands out the one set of platform services, either fakes or local versions, according
 * to options from code, a JSON file and the command line. Start merges the options, creates the
 * services, connects them and then points the engine's device data and URL opener at them. The
 * accessors start everything on first use, and Install swaps a single service afterwards. The
 * services live in one static Services object, while the options are kept apart from it and
 * outlast a restart.
 */
#include "platform/PlatformServices.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/threads/MainThread.h"
#include "engine/web/WebRequest.h"
#include "platform/ads/FakeAdsService.h"
#include "platform/ads/FakeMediationService.h"
#include "platform/ads/LocalMediationService.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/remoteconfig/CloudConfigService.h"
#include "platform/remoteconfig/PlayerIdentity.h"

namespace platform {
namespace {

// Everything one start creates. Start and Reset replace it as a whole, so no service of an earlier
// start is carried over.
struct Services {
  std::string dataFolder;
  std::string assetsFolder;
  Poster poster;
  std::unique_ptr<AdsService> ads;
  std::unique_ptr<MediationService> mediation;
  std::unique_ptr<ConsentService> consent;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<RemoteConfigService> remoteConfig;
  std::unique_ptr<CloudConfigService> cloudConfig;
  std::unique_ptr<HapticsService> haptics;
  std::unique_ptr<NativeKit> nativeKit;
  std::unique_ptr<DebugConsole> console;
  std::unique_ptr<DeviceService> device;
  std::string playerId;
};

Services& S() {
  // The initialiser runs once, on the first call, so the reset hook is registered a single time
  // however often the services are rebuilt.
  static Services s = [] {
    // Each test of the engine fixture starts with fresh services and options.
    engine::EngineStatics::OnReset([] { PlatformServices::Reset(); });
    return Services{};
  }();
  return s;
}

// Names in the order of engine::SystemLanguage.
const char* const kLanguages[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Hindi",      "Unknown"};

engine::SystemLanguage LanguageFromName(const std::string& name) {
  // The position in the table is the enum value: "English" is at index 10 and becomes the language
  // with value 10. A name added or moved here without the same change in the enum would shift the
  // languages after it. The comparison is case-sensitive.
  for (size_t i = 0; i < std::size(kLanguages); ++i)
    if (name == kLanguages[i]) return static_cast<engine::SystemLanguage>(i);
  return engine::SystemLanguage::Unknown;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

template <typename T>
void Read(const nlohmann::json& obj, const char* key, T& out) {
  // A missing or null key leaves out as it was, so the earlier option stays in force.
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return;
  try {
    // A value of the wrong type costs one warning and keeps the old value; the remaining keys are
    // still read.
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    engine::Debug::LogWarning(std::string("platform.json: bad value for \"") + key + "\"");
  }
}

}  // namespace

// Kept outside Services, because Start replaces that object and must not lose options set before
// it.
PlatformOptions PlatformServices::options_;
bool PlatformServices::started_ = false;

void PlatformServices::Configure(const std::vector<std::string>& args) {
  // Arguments are applied in order, so the later of two equal options wins. Arguments that match
  // nothing are passed over without a message, as they may belong to other parts of the program.
  for (const auto& a : args) {
    if (a == "--platform=fake") options_.backend = ServiceBackend::Fake;
    else if (a == "--platform=local") options_.backend = ServiceBackend::Local;
    else if (StartsWith(a, "--ads=")) {
      // The prefix "--ads=" is 6 characters long, so "--ads=x" leaves "x". It ends in "=", so it
      // can't match "--ads-delivery=" and the order of these two branches doesn't matter.
      if (!ParseAdOutcome(a.substr(6), options_.ads.outcome)) engine::Debug::LogWarning("Unknown ad outcome: " + a);
      // Naming an ad outcome on the command line also turns on banner filling; the outcome in the
      // JSON file does not.
      options_.ads.fillBanner = true;
    } else if (StartsWith(a, "--ads-delivery=")) {
      if (!ParseDeliveryMode(a.substr(15), options_.ads.delivery))
        engine::Debug::LogWarning("Unknown ad delivery: " + a);
    } else if (StartsWith(a, "--remote-config=")) options_.remoteConfigSource = a.substr(16);
    else if (StartsWith(a, "--cloud-config=")) options_.cloudConfigSource = a.substr(15);
    else if (a == "--debug-console") options_.debugConsole = true;
  }
}

// Changes just the options whose keys are present. Returns false, with nothing changed, when the
// document is not an object.
bool PlatformServices::ApplyConfig(const nlohmann::json& doc) {
  if (!doc.is_object()) return false;
  std::string text;
  if (doc.contains("backend")) {
    Read(doc, "backend", text);
    if (text == "fake") options_.backend = ServiceBackend::Fake;
    else if (text == "local") options_.backend = ServiceBackend::Local;
  }
  if (auto ads = doc.find("ads"); ads != doc.end() && ads->is_object()) {
    // text is shared by several reads and Read leaves it alone when a key is missing. Without
    // clearing it, an earlier value such as the backend name would be taken for the ad outcome.
    text.clear();
    Read(*ads, "outcome", text);
    if (!text.empty() && !ParseAdOutcome(text, options_.ads.outcome))
      engine::Debug::LogWarning("Unknown ad outcome: " + text);
    text.clear();
    Read(*ads, "delivery", text);
    if (!text.empty() && !ParseDeliveryMode(text, options_.ads.delivery))
      engine::Debug::LogWarning("Unknown ad delivery: " + text);
    Read(*ads, "screenWidth", options_.ads.screenWidthPixels);
    Read(*ads, "screenHeight", options_.ads.screenHeightPixels);
    Read(*ads, "density", options_.ads.density);
  }
  // The key's presence counts: "error": null sets an empty error text, while a missing key keeps
  // the option as it was.
  if (auto consent = doc.find("consent"); consent != doc.end() && consent->is_object() && consent->contains("error")) {
    std::string error;
    Read(*consent, "error", error);
    options_.consentError = error;
  }
  Read(doc, "remoteConfig", options_.remoteConfigSource);
  Read(doc, "cloudConfig", options_.cloudConfigSource);
  Read(doc, "debugConsole", options_.debugConsole);
  Read(doc, "haptics", options_.hapticsEnabled);
  if (auto d = doc.find("device"); d != doc.end() && d->is_object()) {
    // A reference into the options, so each key present overwrites its field directly and the
    // others keep their values.
    DeviceConfig& c = options_.device;
    Read(*d, "model", c.deviceModel);
    Read(*d, "uniqueId", c.deviceUniqueIdentifier);
    Read(*d, "language", c.systemLanguage);
    Read(*d, "audioOutputs", c.audioOutputs);
    Read(*d, "musicVolume", c.musicVolume);
    Read(*d, "musicMaxVolume", c.musicMaxVolume);
    Read(*d, "availMem", c.availMem);
    Read(*d, "totalMem", c.totalMem);
    Read(*d, "lowMemory", c.lowMemory);
  }
  if (auto g = doc.find("gallery"); g != doc.end() && g->is_object()) {
    text.clear();
    Read(*g, "permission", text);
    // The names must match in case too; any other text keeps the permission set before.
    if (text == "Granted") options_.galleryPermission = GalleryPermission::Granted;
    else if (text == "Denied") options_.galleryPermission = GalleryPermission::Denied;
    else if (text == "ShouldAsk") options_.galleryPermission = GalleryPermission::ShouldAsk;
    Read(*g, "grantOnRequest", options_.galleryGrantOnRequest);
    Read(*g, "pickedImage", options_.galleryPickedImage);
  }
  return true;
}

// Wraps the engine's web request in the callback form the configuration sources take. Success
// passes the text with an empty error; failure passes no text and a reason.
HttpGet PlatformServices::WebTransport() {
  return [](const std::string& url, std::function<void(std::optional<std::string>, std::string)> onDone) {
    auto request = engine::WebRequest::Get(url);
    // onDone is captured by copy, as the request finishes after this function's arguments may be
    // gone.
    request->SendWithCallback([onDone](engine::WebRequest& r) {
      if (r.result() == engine::WebRequest::Result::Success) onDone(r.text(), "");
      else onDone(std::nullopt, r.error().empty() ? "HTTP " + std::to_string(r.responseCode()) : r.error());
    });
  };
}

// Later sources win: with "backend": "local" in the file and "--platform=fake" in args, the fakes
// are built. Calling it again rebuilds the services but starts from the options already in force.
void PlatformServices::Start(const std::vector<std::string>& args, const std::string& dataFolder,
                             const std::string& assetsFolder, Poster poster) {
  // Options set before Start stay; the file and the command line go over them.
  if (started_) engine::Application::SetUrlOpener(nullptr);
  // The old services are destroyed before new ones exist, so references from the accessors don't
  // outlive this line.
  S() = Services{};
  started_ = false;
  // A missing file is normal and gives no warning.
  if (auto text = engine::File::ReadAllText((std::filesystem::path(dataFolder) / kConfigFile).string())) {
    auto doc = engine::Json::ParseDocument(*text);
    // Text that can't be parsed is passed on as a null document, which ApplyConfig refuses, so
    // both cases end in the same warning.
    if (!ApplyConfig(doc ? std::move(*doc) : nlohmann::json()))
      engine::Debug::LogWarning(std::string(kConfigFile) + " is not a JSON object; using the defaults");
  }
  Configure(args);

  Services& s = S();
  s.dataFolder = dataFolder;
  s.assetsFolder = assetsFolder;
  // Without a poster, callbacks go to the engine's main-thread queue.
  s.poster = poster ? poster : Poster([](std::function<void()> fn) { engine::MainThread::Post(std::move(fn)); });
  const PlatformOptions& o = options_;
  // Read from the data folder for both backends, so the fakes have a local player id as well.
  s.playerId = PlayerIdentity::LocalPlayerId(dataFolder);

  if (o.backend == ServiceBackend::Fake) {
    s.ads = std::make_unique<FakeAdsService>();
    s.mediation = std::make_unique<FakeMediationService>();
    s.consent = std::make_unique<FakeConsentService>();
    s.analytics = std::make_unique<FakeAnalyticsService>();
    s.remoteConfig = std::make_unique<FakeRemoteConfigService>();
    s.cloudConfig = std::make_unique<FakeCloudConfigService>();
    s.haptics = std::make_unique<FakeHapticsService>();
    s.nativeKit = std::make_unique<FakeNativeKit>();
  } else {
    s.ads = std::make_unique<LocalAdsService>(o.ads, s.poster);
    s.mediation = std::make_unique<LocalMediationService>(o.ads, s.poster);
    s.consent = std::make_unique<LocalConsentService>(o.consentError);
    s.analytics = std::make_unique<LocalAnalyticsService>(dataFolder);
    // The source may be fetched over the web, so it gets the transport along with the two folders
    // to look in.
    s.remoteConfig = std::make_unique<LocalRemoteConfigService>(
        ConfigSource(o.remoteConfigSource, dataFolder, assetsFolder, WebTransport()), s.poster);
    s.cloudConfig = std::make_unique<LocalCloudConfigService>(
        ConfigSource(o.cloudConfigSource, dataFolder, assetsFolder, WebTransport()), dataFolder, s.poster);
    s.haptics = std::make_unique<LocalHapticsService>();
    s.nativeKit = std::make_unique<LocalNativeKit>();
  }
  s.ads->set_poster(s.poster);
  // As with the mobile analytics client, initialising analytics fetches the remote configuration.
  s.analytics->onInitialized = [] { PlatformServices::remoteConfig().Fetch(); };
  // From here on the options are applied through the common base types, so they hold for the fakes
  // as well as the local services.
  s.haptics->enabled = o.hapticsEnabled;
  s.nativeKit->poster = s.poster;
  s.nativeKit->galleryPermission = o.galleryPermission;
  s.nativeKit->grantOnRequest = o.galleryGrantOnRequest;
  s.nativeKit->pickedImagePath = o.galleryPickedImage;
  s.console = std::make_unique<DebugConsole>();
  s.console->debugMode = o.debugConsole;

  // A copy, so a generated device id goes to the service but not into options_, where it would
  // look like a configured one.
  DeviceConfig device = o.device;
  if (device.deviceUniqueIdentifier.empty()) device.deviceUniqueIdentifier = PlayerIdentity::LocalDeviceId(dataFolder);
  s.device = std::make_unique<LocalDeviceService>(device);

  // The engine's own views of the device follow the configured one.
  engine::SystemInfo::deviceModel = s.device->deviceModel();
  engine::SystemInfo::deviceUniqueIdentifier = s.device->deviceUniqueIdentifier();
  // A name that isn't in the table becomes Unknown.
  engine::Application::systemLanguage = LanguageFromName(s.device->systemLanguage());
  // Looks the kit up at each call, so a kit installed later opens the links too.
  engine::Application::SetUrlOpener([](const std::string& url) { PlatformServices::nativeKit().OpenURL(url); });
  // Set last: an accessor called before this line finds started_ false and would run Start again
  // from within itself.
  started_ = true;
}

void PlatformServices::Start(const std::vector<std::string>& args) {
  Start(args, engine::Application::persistentDataPath(), engine::Application::streamingAssetsPath());
}

// Unlike Start, this drops the options too. The next accessor call then starts from the defaults,
// the file in the persistent data folder and no arguments.
void PlatformServices::Reset() {
  if (started_) engine::Application::SetUrlOpener(nullptr);
  S() = Services{};
  options_ = PlatformOptions{};
  started_ = false;
}

// Lets code use a service without an explicit Start. A program with its own folders or arguments
// must call Start before the first accessor, or the services are built twice.
void PlatformServices::EnsureStarted() {
  if (!started_) Start(std::vector<std::string>{});
}

// The reference is good until the next Start, Reset or Install of this service, so fetch it anew
// instead of keeping it. This goes for the accessors below as well.
AdsService& PlatformServices::ads() {
  EnsureStarted();
  return *S().ads;
}
MediationService& PlatformServices::mediation() {
  EnsureStarted();
  return *S().mediation;
}
ConsentService& PlatformServices::consent() {
  EnsureStarted();
  return *S().consent;
}
AnalyticsService& PlatformServices::analytics() {
  EnsureStarted();
  return *S().analytics;
}
RemoteConfigService& PlatformServices::remoteConfig() {
  EnsureStarted();
  return *S().remoteConfig;
}
CloudConfigService& PlatformServices::cloudConfig() {
  EnsureStarted();
  return *S().cloudConfig;
}
HapticsService& PlatformServices::haptics() {
  EnsureStarted();
  return *S().haptics;
}
NativeKit& PlatformServices::nativeKit() {
  EnsureStarted();
  return *S().nativeKit;
}
DebugConsole& PlatformServices::console() {
  EnsureStarted();
  return *S().console;
}
DeviceService& PlatformServices::device() {
  EnsureStarted();
  return *S().device;
}
const std::string& PlatformServices::localPlayerId() {
  EnsureStarted();
  return S().playerId;
}

// Starting comes first, because a later Start replaces the whole Services object and would throw
// the installed service away. A null pointer keeps the current one. The options that Start applied
// to the old service are not applied to the new one.
#define RB_INSTALL(Type, member)                            \
  void PlatformServices::Install(std::unique_ptr<Type> s) { \
    EnsureStarted();                                        \
    if (s) S().member = std::move(s);                       \
  }
RB_INSTALL(AdsService, ads)
RB_INSTALL(MediationService, mediation)
RB_INSTALL(ConsentService, consent)
RB_INSTALL(RemoteConfigService, remoteConfig)
RB_INSTALL(CloudConfigService, cloudConfig)
RB_INSTALL(HapticsService, haptics)
RB_INSTALL(NativeKit, nativeKit)
RB_INSTALL(DeviceService, device)
#undef RB_INSTALL

void PlatformServices::Install(std::unique_ptr<AnalyticsService> s) {
  // Written out and not made by the macro, because analytics also needs its link to the remote
  // configuration.
  EnsureStarted();
  if (!s) return;
  // A handler the caller has already set is kept, and then fetching the remote configuration is up
  // to that handler.
  if (!s->onInitialized) s->onInitialized = [] { PlatformServices::remoteConfig().Fetch(); };
  S().analytics = std::move(s);
}

}  // namespace platform
