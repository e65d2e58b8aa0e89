/*
 * Drives the file-backed and web-backed configuration services, the fake service and the stored
 * player id against real temporary folders. A ConfigSource picks where the JSON comes from, a
 * service's fetch loads it, and the getters then answer from what was loaded. The local services
 * and the test transport call back before the fetch returns, so results are checked on the very
 * next line without waiting. Tests change or delete files between fetches to force the fallbacks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/remoteconfig/CloudConfigService.h"
#include "platform/remoteconfig/PlayerIdentity.h"
#include "platform/remoteconfig/RemoteConfigService.h"
#include "tests/platform/TempFolder.h"

namespace platform {
namespace {

// Creates the parent folders first, so a nested name such as config/remote.json works in an empty
// folder. The temporary stream closes at the end of the statement, so the text is on disk before
// the next fetch reads it.
void Write(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class RemoteConfigFiles : public ::testing::Test {
 protected:
  testing::TempFolder data, assets;
};

TEST_F(RemoteConfigFiles, ValuesFromADataFileAsText) {
  Write(data.file("remote.json"), R"({"OBOXT":"2.5","NUM":3,"F":0.25,"ON":true,"MULTI_CONFIG":{"A":"1"},"NIL":null})");
  LocalRemoteConfigService config(ConfigSource("remote.json", data.path(), assets.path()));
  EXPECT_FALSE(config.IsRemoteConfigsReady());
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("OBOXT", "fb"), "fb");  // nothing before the fetch

  // Optional, so a callback that never came (no value) can be told from one that reported false.
  std::optional<bool> done;
  config.Fetch([&](bool ok) { done = ok; });
  EXPECT_EQ(done, true);
  EXPECT_TRUE(config.IsRemoteConfigsReady());
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("OBOXT", ""), "2.5");
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("NUM", ""), "3");
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("F", ""), "0.25");
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("ON", ""), "true");
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("MULTI_CONFIG", ""), R"({"A":"1"})");
  // A key holding null counts as present, so its fallback "x" is not used; only a key that is
  // absent, like MISSING, gets the fallback.
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("NIL", "x"), "");
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("MISSING", "fallback"), "fallback");
}

TEST_F(RemoteConfigFiles, LoadListenersHearEachDeliveredConfigurationUntilRemoved) {
  Write(data.file("remote.json"), R"({"K":"1"})");
  LocalRemoteConfigService config(ConfigSource("remote.json", data.path(), assets.path()));
  int heard = 0, other = 0;
  const int id = config.AddLoadListener([&] { ++heard; });
  config.AddLoadListener([&] { ++other; });
  config.Fetch();
  // The file has not changed since the first fetch, yet listeners are told again: they hear
  // deliveries, not differences.
  config.Fetch();
  EXPECT_EQ(heard, 2);
  std::filesystem::remove(data.file("remote.json"));
  config.Fetch();  // nothing delivered: nobody told
  EXPECT_EQ(heard, 2);
  Write(data.file("remote.json"), R"({"K":"2"})");
  config.RemoveLoadListener(id);
  config.Fetch();
  EXPECT_EQ(heard, 2);
  // Four fetches, of which the third found no file: this listener heard the first, second and
  // fourth, while the removed one stayed at two.
  EXPECT_EQ(other, 3);
}

TEST_F(RemoteConfigFiles, DataFolderWinsOverAssets) {
  Write(assets.file("config/remote.json"), R"({"K":"assets"})");
  LocalRemoteConfigService config(ConfigSource("config/remote.json", data.path(), assets.path()));
  config.Fetch();
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("K", ""), "assets");
  Write(data.file("config/remote.json"), R"({"K":"data"})");
  // The same service now finds the data folder's file, so the folders are searched anew at each
  // fetch rather than once at construction.
  config.Fetch();
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("K", ""), "data");
}

TEST_F(RemoteConfigFiles, BadSourcesNeverBecomeReady) {
  Write(data.file("array.json"), "[1,2]");
  Write(data.file("broken.json"), "{\"K\":");
  // 100000 nested arrays are well-formed JSON, but a parser that recurses once per level could
  // exhaust the stack, so the depth itself has to be refused.
  Write(data.file("deep.json"), "{\"K\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
  // A real, valid file for the "../" source below, so that its refusal is not merely down to a
  // missing file or bad JSON.
  Write(assets.file("secret.json"), R"({"K":"x"})");
  for (const std::string& source :
       std::vector<std::string>{"missing.json", "array.json", "broken.json", "deep.json", "", "file:///etc/passwd",
                                "ftp://example.com/c.json",
                                "../" + std::filesystem::path(assets.path()).filename().string() + "/secret.json",
                                "https://example.com/c.json" /* no transport given */}) {
    SCOPED_TRACE(source);
    LocalRemoteConfigService config(ConfigSource(source, data.path(), assets.path()));
    // Declared inside the loop, so each source has to deliver its own false and cannot pass on the
    // answer of the one before.
    std::optional<bool> done;
    config.Fetch([&](bool ok) { done = ok; });
    EXPECT_EQ(done, false);
    EXPECT_FALSE(config.IsRemoteConfigsReady());
    EXPECT_FALSE(config.lastError().empty());
  }
}

TEST_F(RemoteConfigFiles, WebSourcesGoThroughTheTransportAndAFailureKeepsOldValues) {
  std::vector<std::string> asked;
  std::optional<std::string> reply = std::string(R"({"K":"web"})");
  // Captures reply by reference: resetting it later turns the same transport into one that fails.
  HttpGet http = [&](const std::string& url, std::function<void(std::optional<std::string>, std::string)> cb) {
    asked.push_back(url);
    cb(reply, reply ? "" : "Cannot connect");
  };
  // The upper-case scheme must still be recognised as a web address and reach the transport, not
  // be looked up as a file name.
  LocalRemoteConfigService config(ConfigSource("HTTPS://cfg.example/remote.json", data.path(), "", http));
  config.Fetch();
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("K", ""), "web");
  reply.reset();
  std::optional<bool> done;
  config.Fetch([&](bool ok) { done = ok; });
  EXPECT_EQ(done, false);
  // Ready means that some fetch has succeeded, not that the latest did; the failed one leaves both
  // the flag and the values alone.
  EXPECT_TRUE(config.IsRemoteConfigsReady());
  EXPECT_EQ(config.GetRemoteConfigsValueAsString("K", ""), "web");
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(RemoteConfigFiles, CloudConfigAnswersRemoteThenCachedThenDefault) {
  Write(data.file("cloud.json"), R"({"banners":[{"id":"b1"}],"n":2})");
  std::vector<ConfigOrigin> origins;
  // Shared by both services below, so the final check sees the origins in the order of the three
  // fetches.
  auto record = [&](ConfigOrigin o) { origins.push_back(o); };
  {
    LocalCloudConfigService cloud(ConfigSource("cloud.json", data.path(), ""), data.path());
    cloud.SetEnvironmentId("production");
    cloud.FetchConfigs({{"player", "p"}}, {{"version", "1.0"}}, record);
    EXPECT_EQ(cloud.GetJson("banners"), R"([{"id":"b1"}])");
    EXPECT_EQ(cloud.GetJson("n"), "2");
    EXPECT_EQ(cloud.GetJson("missing"), "{}");
  }
  std::filesystem::remove(data.file("cloud.json"));
  // A second service with nothing in memory: the 2 it answers can only come from the cache file
  // that the first one's successful fetch left in the data folder.
  LocalCloudConfigService offline(ConfigSource("cloud.json", data.path(), ""), data.path());
  offline.FetchConfigs({}, {}, record);
  EXPECT_EQ(offline.GetJson("n"), "2");
  std::filesystem::remove(data.file(LocalCloudConfigService::kCacheFile));
  offline.FetchConfigs({}, {}, record);
  // This service held n = 2 a moment ago; falling to Default drops those values instead of keeping
  // them.
  EXPECT_EQ(offline.GetJson("n", "none"), "none");
  EXPECT_EQ(origins, (std::vector<ConfigOrigin>{ConfigOrigin::Remote, ConfigOrigin::Cached, ConfigOrigin::Default}));
}

TEST_F(RemoteConfigFiles, CloudConfigRefusesDeepNestingFromTheSourceAndTheCache) {
  const std::string deep = "{\"n\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
  Write(data.file(LocalCloudConfigService::kCacheFile), R"({"n":2})");
  Write(data.file("cloud.json"), deep);
  std::vector<ConfigOrigin> origins;
  LocalCloudConfigService cloud(ConfigSource("cloud.json", data.path(), ""), data.path());
  cloud.FetchConfigs({}, {}, [&](ConfigOrigin o) { origins.push_back(o); });
  // The refused source falls back to the cache file written above, and n is still 2, so the deep
  // text did not overwrite that cache.
  EXPECT_EQ(cloud.GetJson("n"), "2");
  // With both places too deep there is nothing left to load, so the next fetch ends at Default.
  Write(data.file(LocalCloudConfigService::kCacheFile), deep);
  cloud.FetchConfigs({}, {}, [&](ConfigOrigin o) { origins.push_back(o); });
  EXPECT_EQ(cloud.GetJson("n", "none"), "none");
  EXPECT_EQ(origins, (std::vector<ConfigOrigin>{ConfigOrigin::Cached, ConfigOrigin::Default}));
}

TEST(FakeRemoteConfigService, AnswersFetchesWhenTold) {
  FakeRemoteConfigService fake;
  fake.values["K"] = "v";
  std::vector<bool> results;
  fake.Fetch([&](bool ok) { results.push_back(ok); });
  // The value is already set, but stays hidden until Complete delivers the fetch; this early query
  // is still recorded in queriedKeys.
  EXPECT_EQ(fake.GetRemoteConfigsValueAsString("K", "fb"), "fb");
  fake.Complete(true);
  EXPECT_EQ(fake.GetRemoteConfigsValueAsString("K", "fb"), "v");
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(fake.queriedKeys, (std::vector<std::string>{"K", "K"}));
}

TEST(PlayerIdentity, MadeOnceAndReplacedWhenMalformed) {
  testing::TempFolder data;
  std::string id = PlayerIdentity::LocalPlayerId(data.path());
  EXPECT_TRUE(PlayerIdentity::IsGuid(id));
  // In the 8-4-4-4-12 layout, index 14 (8 + 1 + 4 + 1) is the first digit of the third group,
  // which holds the GUID version; 4 means randomly generated.
  EXPECT_EQ(id[14], '4');
  EXPECT_EQ(PlayerIdentity::LocalPlayerId(data.path()), id);
  EXPECT_NE(PlayerIdentity::NewGuid(), PlayerIdentity::NewGuid());

  Write(data.file(PlayerIdentity::kFileName), "../../etc\n");
  std::string fresh = PlayerIdentity::LocalPlayerId(data.path());
  EXPECT_TRUE(PlayerIdentity::IsGuid(fresh));
  EXPECT_NE(fresh, id);
  // The replacement was stored over the malformed text, so the next call reads it back instead of
  // making a third id.
  EXPECT_EQ(PlayerIdentity::LocalPlayerId(data.path()), fresh);
}

}  // namespace
}  // namespace platform
