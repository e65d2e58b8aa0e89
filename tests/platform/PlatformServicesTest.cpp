/*
 * Starts the process-wide set of platform services in different ways and checks which
 * implementations and settings come out. Start combines the config file in the data folder with
 * the command line, then makes the services available through static accessors. Callbacks travel
 * through the poster given to Start, so tests drain a queue by hand before they look at results.
 * Because the services are static, they must be reset between tests. The last test leaves out the
 * fixture to show that the engine's own reset clears them too.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/log/Debug.h"
#include "engine/threads/MainThread.h"
#include "platform/PlatformServices.h"
#include "platform/ads/FakeAdsService.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "platform/analytics/LocalAnalyticsService.h"
#include "platform/remoteconfig/CloudConfigService.h"
#include "tests/engine/web/TestHttpServer.h"
#include "tests/platform/ManualQueue.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

// Resets before each test as well as after, so that services left by a test outside this fixture
// cannot leak in.
class PlatformServicesTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformServices::Reset(); }
  void TearDown() override {
    PlatformServices::Reset();
    // Start also changes engine-wide values such as the system language, and resetting the
    // services is followed by clearing those.
    engine::Application::ResetForTests();
  }
  // Call this before Start, which reads the file. The assertion returns from this helper only; a
  // test goes on after a failed write.
  void WriteConfig(const std::string& json) {
    ASSERT_TRUE(engine::File::WriteAllText(data.file(PlatformServices::kConfigFile), json));
  }
  testing::TempFolder data, assets;
  // The poster holds a pointer to this queue. TearDown resets the services before the fixture's
  // members are destroyed, so the queue outlives them.
  testing::ManualQueue queue;
};

// Configure alone is enough to choose the backend, without Start. Arguments it does not know are
// passed over, and a second call replaces the earlier choice.
TEST_F(PlatformServicesTest, CommandLinePicksTheBackend) {
  PlatformServices::Configure({"--platform=fake"});
  EXPECT_EQ(PlatformServices::backend(), ServiceBackend::Fake);
  PlatformServices::Configure({"--other", "--platform=local"});
  EXPECT_EQ(PlatformServices::backend(), ServiceBackend::Local);
}

TEST_F(PlatformServicesTest, ConfigFileThenCommandLine) {
  WriteConfig(R"({"ads":{"outcome":"skipped","delivery":"main"},"debugConsole":true,"haptics":false,
                  "device":{"model":"Pixel Test","language":"ChineseSimplified","audioOutputs":[2,8],
                            "musicVolume":4,"totalMem":4294967296,"availMem":1073741824,"lowMemory":true},
                  "gallery":{"permission":"Granted","pickedImage":"/tmp/pic.png"}})");
  // Options are settled one by one: the outcome goes from the file's "skipped" to "nofill", while
  // the delivery stays at the file's "main" because "bogus" names no mode.
  PlatformServices::Start({"--ads=nofill", "--ads-delivery=bogus"}, data.path(), assets.path(), queue.poster());

  auto* ads = dynamic_cast<LocalAdsService*>(&PlatformServices::ads());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->outcome(), AdOutcome::NoFill);                 // the command line wins
  EXPECT_EQ(ads->config().delivery, DeliveryMode::MainThread);  // a bad value keeps the file's
  EXPECT_TRUE(PlatformServices::console().debugMode);
  EXPECT_FALSE(PlatformServices::haptics().enabled);
  EXPECT_EQ(PlatformServices::nativeKit().CheckGalleryPermission(), GalleryPermission::Granted);

  DeviceService& device = PlatformServices::device();
  // This answer is worked out from the file's audioOutputs list; the plain desktop in the next
  // test expects false.
  EXPECT_TRUE(device.IsBluetoothAudioConnected());
  EXPECT_EQ(device.GetStreamVolume(kMusicStream), 4);
  // The file sets the current volume but no maximum, so 15 is the service's own value.
  EXPECT_EQ(device.GetStreamMaxVolume(kMusicStream), 15);
  MemoryInfo memory = device.GetMemoryInfo();
  EXPECT_TRUE(memory.lowMemory);
  EXPECT_EQ(memory.availMem, 1073741824);
  // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold, so this
  // fails if the size is narrowed anywhere between the file and the result.
  EXPECT_EQ(memory.totalMem, 4294967296);
  EXPECT_EQ(engine::SystemInfo::deviceModel, "Pixel Test");
  EXPECT_EQ(engine::Application::systemLanguage, engine::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier.size(), 32u);

  // Callbacks go through the given queue.
  bool initialised = false;
  PlatformServices::ads().Initialize([&] { initialised = true; });
  EXPECT_FALSE(initialised);
  queue.Drain();
  EXPECT_TRUE(initialised);
}

TEST_F(PlatformServicesTest, DefaultsDescribeAPlainDesktop) {
  // A file that is not JSON must not stop Start; everything below is then a default.
  WriteConfig("not json");
  PlatformServices::Start({}, data.path(), assets.path(), queue.poster());
  DeviceService& device = PlatformServices::device();
  EXPECT_FALSE(device.IsBluetoothAudioConnected());
  MemoryInfo memory = device.GetMemoryInfo();
  EXPECT_FALSE(memory.lowMemory);
  EXPECT_GT(memory.totalMem, 0);
  EXPECT_LE(memory.availMem, memory.totalMem);
  EXPECT_EQ(device.deviceModel(), "Desktop");
  EXPECT_FALSE(PlatformServices::console().debugMode);
  EXPECT_TRUE(PlatformServices::haptics().enabled);
  EXPECT_EQ(dynamic_cast<LocalAdsService&>(PlatformServices::ads()).outcome(), AdOutcome::Completed);

  // Ids are made once and kept in the data folder.
  std::string player = PlatformServices::localPlayerId();
  std::string deviceId = device.deviceUniqueIdentifier();
  PlatformServices::Start({}, data.path(), assets.path(), queue.poster());
  EXPECT_EQ(PlatformServices::localPlayerId(), player);
  EXPECT_EQ(PlatformServices::device().deviceUniqueIdentifier(), deviceId);
  EXPECT_NE(player, deviceId);

  // The event log must exist as soon as the call returns, with no drain or flush in between.
  PlatformServices::analytics().NewDesignEvent("start");
  EXPECT_TRUE(engine::File::Exists(data.file(LocalAnalyticsService::kFileName)));
}

// The brackets balance, so the text is well-formed JSON and is refused for its depth alone; a
// parser that recursed 100,000 levels could run out of stack. The file is dropped as a whole:
// debugConsole comes before the nested part and still has no effect.
TEST_F(PlatformServicesTest, DeeplyNestedConfigFileKeepsTheDefaults) {
  WriteConfig("{\"debugConsole\":true,\"ads\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  engine::LogCapture log;
  PlatformServices::Start({}, data.path(), assets.path(), queue.poster());
  EXPECT_FALSE(PlatformServices::console().debugMode);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a JSON object"));
}

TEST_F(PlatformServicesTest, CallbacksUseTheEngineQueueByDefault) {
  // Drain's count is compared exactly below, so callbacks left by earlier tests have to go first.
  engine::MainThread::Clear();
  PlatformServices::Start({}, data.path(), assets.path());
  bool initialised = false;
  PlatformServices::ads().Initialize([&] { initialised = true; });
  // Posted second, this must also run second: it checks that the initialise callback has already
  // run.
  PlatformServices::ads().RunOnMainThread([&] { EXPECT_TRUE(initialised); });
  EXPECT_FALSE(initialised);
  EXPECT_EQ(engine::MainThread::Drain(), 2u);
  EXPECT_TRUE(initialised);
}

TEST_F(PlatformServicesTest, FakeBackendAndInstalledServices) {
  PlatformServices::Start({"--platform=fake"}, data.path(), assets.path(), queue.poster());
  auto* ads = dynamic_cast<FakeAdsService*>(&PlatformServices::ads());
  ASSERT_NE(ads, nullptr);
  PlatformServices::ads().Load(AdFormat::Rewarded, "r", {});
  // The exact match also shows that Start made no ad calls of its own.
  EXPECT_EQ(ads->calls(), CallLog{"Load rewarded r"});
  EXPECT_NE(dynamic_cast<FakeAnalyticsService*>(&PlatformServices::analytics()), nullptr);
  EXPECT_NE(dynamic_cast<FakeNativeKit*>(&PlatformServices::nativeKit()), nullptr);

  // Initialising analytics starts the remote-configuration fetch, once.
  auto& remote = dynamic_cast<FakeRemoteConfigService&>(PlatformServices::remoteConfig());
  // The repeated call is deliberate: it must add neither a second fetch nor a second
  // initialisation.
  PlatformServices::analytics().Initialize();
  PlatformServices::analytics().Initialize();
  EXPECT_EQ(remote.fetchCount, 1);
  EXPECT_EQ(dynamic_cast<FakeAnalyticsService&>(PlatformServices::analytics()).initializeCount, 1);

  auto fake = std::make_unique<FakeAnalyticsService>();
  // Ownership moves to PlatformServices on the next line, so the plain pointer is taken first. It
  // stays valid until the service is replaced or reset.
  auto* raw = fake.get();
  PlatformServices::Install(std::move(fake));
  PlatformServices::analytics().NewDesignEvent("x");
  EXPECT_EQ(raw->DesignEventIds(), std::vector<std::string>{"x"});
}

// Start connects Application::OpenURL to the native kit. A web address is accepted and recorded; a
// file address returns false and leaves no record.
TEST_F(PlatformServicesTest, ApplicationOpenUrlReachesTheNativeKit) {
  PlatformServices::Start({"--platform=fake"}, data.path(), assets.path(), queue.poster());
  EXPECT_TRUE(engine::Application::OpenURL("https://example.com/store"));
  EXPECT_FALSE(engine::Application::OpenURL("file:///etc/passwd"));
  EXPECT_EQ(PlatformServices::nativeKit().openedUrls, std::vector<std::string>{"https://example.com/store"});
}

TEST_F(PlatformServicesTest, RemoteConfigOverHttpFromALocalServer) {
  testing_web::TestHttpServer server;
  // The body spells an object whose member "b" is the array [1], and GetJson below must return
  // that array as JSON text.
  server.Serve("cloud.json", std::vector<uint8_t>{'{', '"', 'b', '"', ':', '[', '1', ']', '}'}, "application/json");
  PlatformServices::Start(
      {"--remote-config=" + server.Url("/json"), "--cloud-config=" + server.Url("/files/cloud.json")}, data.path(),
      assets.path(), queue.poster());

  // Left unset until the callback runs, which keeps "no answer yet" apart from an answer of false.
  std::optional<bool> fetched;
  PlatformServices::remoteConfig().Fetch([&](bool ok) { fetched = ok; });
  // The condition drains the queue on each try, because the answer is only posted there; without
  // the drain the wait would time out. The callback writes to a local variable, so the test must
  // not leave before it has run.
  ASSERT_TRUE(testing_web::PumpUntil([&] { return queue.Drain(), fetched.has_value(); }));
  EXPECT_TRUE(*fetched);
  EXPECT_TRUE(PlatformServices::remoteConfig().IsRemoteConfigsReady());
  EXPECT_EQ(PlatformServices::remoteConfig().GetRemoteConfigsValueAsString("name", ""), "hero");
  EXPECT_EQ(PlatformServices::remoteConfig().GetRemoteConfigsValueAsString("level", ""), "3");

  std::optional<ConfigOrigin> origin;
  PlatformServices::cloudConfig().FetchConfigs({}, {}, [&](ConfigOrigin o) { origin = o; });
  ASSERT_TRUE(testing_web::PumpUntil([&] { return queue.Drain(), origin.has_value(); }));
  // The origin tells a downloaded configuration from one taken from another source, so a silent
  // fallback would fail here.
  EXPECT_EQ(*origin, ConfigOrigin::Remote);
  EXPECT_EQ(PlatformServices::cloudConfig().GetJson("b"), "[1]");
}

// Covers a missing page, a server error, an absent file and a port where nothing listens. In each
// case the callback must still come, with false, so that a caller is not left waiting.
TEST_F(PlatformServicesTest, RemoteConfigHttpErrorsLeaveItNotReady) {
  testing_web::TestHttpServer server;
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/fail"), server.Url("/files/absent"),
        "http://127.0.0.1:" + std::to_string(testing_web::TestHttpServer::UnusedPort()) + "/c"}) {
    SCOPED_TRACE(url);
    // Each address gets a new Start, so that readiness is judged for this address.
    PlatformServices::Start({"--remote-config=" + url}, data.path(), assets.path(), queue.poster());
    std::optional<bool> fetched;
    PlatformServices::remoteConfig().Fetch([&](bool ok) { fetched = ok; });
    ASSERT_TRUE(testing_web::PumpUntil([&] { return queue.Drain(), fetched.has_value(); }));
    EXPECT_FALSE(*fetched);
    EXPECT_FALSE(PlatformServices::remoteConfig().IsRemoteConfigsReady());
  }
}

}  // namespace
}  // namespace platform

#include "engine/objects/EngineStatics.h"

namespace platform {
namespace {

// Uses no fixture, so nothing but the engine's reset can account for the result.
TEST(PlatformServicesReset, TheEngineResetDropsServicesAndOptions) {
  testing::TempFolder data;
  PlatformServices::Start({"--platform=fake", "--debug-console"}, data.path(), "");
  EXPECT_TRUE(PlatformServices::isStarted());
  engine::EngineStatics::ResetAll();
  EXPECT_FALSE(PlatformServices::isStarted());
  // The chosen backend and the parsed options go back to their defaults along with the services; a
  // later Start would otherwise inherit "fake".
  EXPECT_EQ(PlatformServices::backend(), ServiceBackend::Local);
  EXPECT_FALSE(PlatformServices::options().debugConsole);
  // There is no TearDown here to clear the engine-wide values that Start set.
  engine::Application::ResetForTests();
}

}  // namespace
}  // namespace platform
