// The backup client against the game's own backend and against a stand-in
// that answers as told: a backup moves the progress off the device, a
// restore in another data folder brings it back in any culture, and no
// crafted, refused, slow or broken answer changes a stored value.
#include "online/clients/BackupClient.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/config/GameConfig.h"
#include "engine/app/Application.h"
#include "engine/json/Json.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/Culture.h"
#include "online/backup/BackupDataCollection.h"
#include "online/clients/BackendIdentity.h"
#include "online/clients/BackendSettings.h"
#include "online/gateway/ApplicationClient.h"
#include "server/BackendServer.h"
#include "tests/content/net/HttpTestSupport.h"
#include "tests/online/backup/BackupFixtureDevice.h"
#include "tests/online/clients/BackendTestServer.h"

namespace game {
namespace {

using backend_test::BackendTestServer;
using download_test::RunFramesUntil;
using engine::Settings;
using namespace backup_test;

// The same id that StoreFixtureProgress saves under GetBackupDataIdKey.
constexpr const char* kBackupId = "0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9";

// The reason stays empty until a restore fails, so comparing it with an expected reason also shows
// that the failure callback ran.
struct Calls {
  int ok = 0, failed = 0;
  std::optional<RestoreFailure> why;
  int total() const { return ok + failed; }
};

// Every stored key and value, as text.
std::map<std::string, std::string> Snapshot() {
  std::map<std::string, std::string> out;
  // Looks only at the fixture's progress keys; the other keys that StoreFixtureProgress saves do
  // not appear, so an empty result does not mean empty settings.
  for (const FixtureValue& v : FixtureProgress()) {
    if (!Settings::HasKey(v.key)) continue;
    out[v.key] = BackupData::ReadFromSettings(v.key, v.typeCode)->data;
  }
  return out;
}

class BackupClientTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Bounds how long the stalled cases wait for an answer.
    GameConfig::request_time_out = 500;
    engine::SystemInfo::deviceUniqueIdentifier = "devA";
    // The ids in these collections are part of the progress keys, such as "hero-a" in
    // "UnlockCharacterhero-a", so they must be in place before a backup gathers.
    UseFixtureCollections();
    UseBackend(stand.Url());
  }
  void TearDown() override {
    // The culture is a global setting, so a test's choice must not reach the next one.
    engine::Culture::SetCurrent(engine::Culture::Invariant);
    EngineTest::TearDown();
  }
  static void UseBackend(const std::string& url) {
    BackendSettings s;
    s.baseUrl = url;
    s.generalToken = "general-token";
    BackendSettings::Current() = s;
  }
  IBackupClient& client() { return ApplicationClient::Instance()->BackupClient(); }
  // The callbacks hold the Calls by reference, so it has to live until the answer has come; Settle
  // is what waits for that.
  void Backup(Calls& calls) {
    client().Backup(
        kBackupId, [&calls](const GeneralResponse&) { ++calls.ok; }, [&calls] { ++calls.failed; });
  }
  void Restore(Calls& calls, const std::string& id = kBackupId) {
    client().Restore(
        id, [&calls] { ++calls.ok; },
        [&calls](RestoreFailure why) {
          ++calls.failed;
          calls.why = why;
        });
  }
  // The stand-in answers so; the call ends in its failure callback alone.
  void ExpectOneFailure(BackendTestServer::Mode mode, const std::string& answer,
                        const std::function<void(Calls&)>& call, const char* what) {
    stand.SetMode(mode);
    stand.SetAnswer(answer);
    Calls calls;
    call(calls);
    Settle(calls);
    EXPECT_EQ(calls.failed, 1) << what;
    EXPECT_EQ(calls.ok, 0) << what;
  }
  static void Settle(const Calls& calls) {
    EXPECT_TRUE(RunFramesUntil([&] { return calls.total() > 0; }));
    // Runs on after the first callback, so that a second one, or one of the other kind, is counted
    // as well.
    for (int i = 0; i < 20; ++i) engine::EngineLoop::RunFrame();
  }

  FixtureLevel level;
  BackendTestServer stand;
};

TEST_F(BackupClientTest, BackupMovesTheProgressToTheBackendAndARestoreElsewhereBringsItBack) {
  const std::string folder = (std::filesystem::path(engine::Application::persistentDataPath()) / "backend").string();
  std::filesystem::create_directories(folder);
  backend::BackendConfig config;
  // Must equal the token that UseBackend puts in the client's settings.
  config.generalToken = "general-token";
  backend::BackendServer real(config, folder);
  // Asks for port 0 and uses the port the server reports back.
  const int port = real.Start(0);
  ASSERT_GT(port, 0);
  UseBackend("http://127.0.0.1:" + std::to_string(port));

  StoreFixtureProgress();
  const std::map<std::string, std::string> before = Snapshot();
  // If some values had not been stored, the comparison after the restore would prove less than it
  // seems to.
  ASSERT_EQ(before.size(), FixtureProgress().size());
  Calls backedUp;
  Backup(backedUp);
  Settle(backedUp);
  EXPECT_EQ(backedUp.ok, 1);
  EXPECT_TRUE(Snapshot().empty()) << "the progress left the device";
  EXPECT_EQ(Settings::GetString("GetBackupDataIdKey"), kBackupId);
  EXPECT_TRUE(Settings::HasKey("RemoteConfig/NCOINBES"));
  // BACKUP pressed again with nothing left to send keeps the backup there.
  Calls twice;
  Backup(twice);
  Settle(twice);
  // Having nothing to send ends in the failure callback. The restore further down shows that the
  // first backup was not replaced by an empty one.
  EXPECT_EQ(twice.failed, 1);

  // A second install: its own data, device and key, and a "," culture.
  Settings::DeleteAll();
  engine::SystemInfo::deviceUniqueIdentifier = "devB";
  // Drops the key obtained for the first device, so the second has to register for itself.
  BackendIdentity::Forget();
  engine::Culture::SetCurrent(engine::Culture::CommaDecimal);
  // A value already on the device gives way to the backup's: 3 becomes 450.
  Settings::SetInt("PlayerCoin", 3);
  Calls restored;
  Restore(restored);
  Settle(restored);
  EXPECT_EQ(restored.ok, 1);
  // Set back first, so that both snapshots are turned into text under the same culture.
  engine::Culture::SetCurrent(engine::Culture::Invariant);
  EXPECT_EQ(Snapshot(), before);
  // The backup carries the text "0.5", which has to be read with a point although the device's
  // culture writes a comma.
  EXPECT_FLOAT_EQ(Settings::GetFloat("NOTE-Color-G-neon"), 0.5f);
  // The device tells the backend it saved them.
  EXPECT_TRUE(RunFramesUntil([] { return ServiceClientBase::ExchangesInFlight() == 0; }));

  // Restored once: confirmed saved, the id holds nothing now.
  Calls again;
  Restore(again);
  Settle(again);
  // The confirmation has emptied the id on the backend, so a second restore fails instead of
  // bringing old progress back.
  EXPECT_EQ(again.failed, 1);
  EXPECT_EQ(again.why, RestoreFailure::NothingKept);
}

TEST_F(BackupClientTest, UploadSendsTheCollectionAndKeepsWhatChangedMeanwhile) {
  StoreFixtureProgress();
  stand.SetAnswer(R"({"success":true})");
  Calls calls;
  Backup(calls);
  // No frame has run since the backup was gathered with 450 coins. The stored 470 no longer
  // matches what was sent, so the success answer must not delete it.
  Settings::SetInt("PlayerCoin", 470);  // earned before the answer came
  Settle(calls);
  EXPECT_EQ(calls.ok, 1);
  const auto seen = stand.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].target, "/clientData/backup");
  EXPECT_EQ(seen[0].cloudToken, "general-token");
  auto body = engine::Json::ParseOrderedDocument(seen[0].body);
  ASSERT_TRUE(body);
  // All 18 progress values are sent; the three other keys that were stored are not among them.
  EXPECT_EQ((*body)["backupDatas"].size(), FixtureProgress().size());
  EXPECT_EQ(Snapshot(), (std::map<std::string, std::string>{{"PlayerCoin", "470"}}));
}

TEST_F(BackupClientTest, AFailedUploadDeletesNothing) {
  using Mode = BackendTestServer::Mode;
  struct Case {
    const char* what;
    Mode mode;
    const char* answer;
  };
  // Only a proper reply with success set to true allows the deletion. The 500 case carries that
  // very body and still counts as a failure.
  const Case cases[] = {{"refused", Mode::Answer, R"({"success":false})"},
                        {"no success member", Mode::Answer, R"({"ok":true})"},
                        {"500", Mode::Status500, R"({"success":true})"},
                        {"garbage", Mode::Garbage, ""},
                        {"slow", Mode::Stall, R"({"success":true})"}};
  for (const Case& c : cases) {
    // Stored anew in each round, so every case starts from the full progress.
    StoreFixtureProgress();
    const auto before = Snapshot();
    ExpectOneFailure(
        c.mode, c.answer, [this](Calls& calls) { Backup(calls); }, c.what);
    EXPECT_EQ(Snapshot(), before) << c.what;
  }
}

TEST_F(BackupClientTest, NoBadAnswerChangesAStoredValue) {
  using Mode = BackendTestServer::Mode;
  // A valid entry, placed ahead of a bad one in several cases. If values were written while the
  // list is being checked, the coins would turn from 5 to 800 before the refusal.
  const std::string coin = R"({"data":"800","key":"PlayerCoin","typeCode":9})";
  // The raw string keeps the escape, so the JSON is valid and the control character appears only
  // once it is parsed.
  const std::string name = R"({"data":"Al\u0007pha","key":"PlayerNameKey","typeCode":18})";
  using F = RestoreFailure;
  struct Case {
    const char* what;
    Mode mode;
    std::string answer;
    RestoreFailure why;
  };
  // Refused stands for well-formed entries with a key, type or value that is not accepted,
  // ServerError for a failed status or a wrong shape, and NoNetwork for a reply that did not
  // arrive whole. 4294967296 is 2 to the power of 32, one more than 32 bits can hold.
  const Case cases[] = {
      {"empty list", Mode::Answer, R"({"backupDatas":[]})", F::NothingKept},
      {"no list", Mode::Answer, R"({})", F::NothingKept},
      {"forbidden key", Mode::Answer,
       R"({"backupDatas":[)" + coin + R"(,{"data":"1","key":"UnlockAllChallengeKey","typeCode":9}]})", F::Refused},
      {"remote key", Mode::Answer,
       R"({"backupDatas":[)" + coin + R"(,{"data":"0","key":"RemoteConfig/ISCAPI","typeCode":18}]})", F::Refused},
      {"name with a control character", Mode::Answer, R"({"backupDatas":[)" + coin + "," + name + "]}", F::Refused},
      {"wrong type", Mode::Answer, R"({"backupDatas":[{"data":"800","key":"PlayerCoin","typeCode":18}]})", F::Refused},
      {"beyond 32 bits", Mode::Answer, R"({"backupDatas":[{"data":"4294967296","key":"PlayerCoin","typeCode":11}]})",
       F::Refused},
      {"not a number", Mode::Answer, R"({"backupDatas":[{"data":"lots","key":"PlayerCoin","typeCode":9}]})",
       F::Refused},
      {"code as text", Mode::Answer, R"({"backupDatas":[{"data":"800","key":"PlayerCoin","typeCode":"9"}]})",
       F::ServerError},
      {"entry not an object", Mode::Answer, R"({"backupDatas":[)" + coin + R"(,7]})", F::ServerError},
      {"list not a list", Mode::Answer, R"({"backupDatas":{"PlayerCoin":800}})", F::ServerError},
      {"500", Mode::Status500, R"({"backupDatas":[)" + coin + "]}", F::ServerError},
      {"slow", Mode::Stall, R"({"backupDatas":[)" + coin + "]}", F::NoNetwork},
      {"garbage", Mode::Garbage, "", F::ServerError},
      {"cut", Mode::Truncated, "", F::NoNetwork},
      {"not an object", Mode::NotObject, "", F::ServerError},
  };
  for (const Case& c : cases) {
    // Starts each case with 5 coins and nothing else, so any value taken from the answer shows.
    Settings::DeleteAll();
    Settings::SetInt("PlayerCoin", 5);
    Calls calls;
    stand.SetMode(c.mode);
    // Counts only for the modes that send the set answer; the garbage, cut and not-an-object cases
    // have fixed replies.
    stand.SetAnswer(c.answer);
    Restore(calls);
    Settle(calls);
    EXPECT_EQ(calls.failed, 1) << c.what;
    EXPECT_EQ(calls.ok, 0) << c.what;
    EXPECT_EQ(calls.why, c.why) << c.what;
    EXPECT_FALSE(Settings::HasKey("PlayerNameKey")) << c.what;
    EXPECT_EQ(Settings::GetInt("PlayerCoin"), 5) << c.what;
    EXPECT_FALSE(Settings::HasKey("UnlockAllChallengeKey")) << c.what;
    EXPECT_FALSE(Settings::HasKey("RemoteConfig/ISCAPI")) << c.what;
  }
  const auto seen = stand.Requests();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, std::string("/clientData/restore?backupDataId=") + kBackupId + "&deviceId=devA&os=android");
}

TEST_F(BackupClientTest, WithBackendCallsOffNothingIsSentOrCalled) {
  StoreFixtureProgress();
  // With calls off, neither callback runs, so a caller that waits for one gets no answer at all.
  GameConfig::IS_CALL_API_REQUEST = 0;
  Calls calls;
  Backup(calls);
  Restore(calls);
  // Time for a request or a callback that should not come.
  for (int i = 0; i < 30; ++i) engine::EngineLoop::RunFrame();
  EXPECT_EQ(calls.total(), 0);
  EXPECT_TRUE(stand.Requests().empty());
  EXPECT_EQ(Snapshot().size(), FixtureProgress().size());
}

TEST_F(BackupClientTest, TheGatewayMakesTheBackupClientOnceAndAlone) {
  ApplicationClient* gateway = ApplicationClient::Instance();
  // The client is made on first use, so this check has to come before the first BackupClient()
  // call.
  EXPECT_FALSE(gateway->HasBackupClient());
  IBackupClient* first = &gateway->BackupClient();
  EXPECT_EQ(&gateway->BackupClient(), first);
  EXPECT_TRUE(gateway->HasBackupClient());
  EXPECT_FALSE(gateway->HasAssetClient());
  EXPECT_FALSE(gateway->HasFileDownloaderClient());
}

// The registration's key goes into every later request's header: only a
// short printable one is kept.
TEST(BackendIdentityTest, OnlyAShortPrintableKeyIsTakenFromTheRegistration) {
  // One byte over the limit, so this case fails on length alone.
  const std::string longKey(BackendIdentity::kMaxKeyBytes + 1, 'a');
  // The reply with \r\n is valid JSON whose key would start a header line of its own if it were
  // sent on. A number in place of text, or a list in place of an object, gives no key either.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {R"({"success":true,"deviceKey":"0123abcd"})", "0123abcd"},
      {R"({"deviceKey":"0123\r\nX-Other: 1"})", std::nullopt},
      {R"({"deviceKey":"with space"})", std::nullopt},
      {R"({"deviceKey":""})", std::nullopt},
      {R"({"deviceKey":")" + longKey + R"("})", std::nullopt},
      {R"({"deviceKey":12})", std::nullopt},
      {R"(["deviceKey"])", std::nullopt},
      {"not json", std::nullopt},
  };
  for (const auto& [reply, key] : cases) EXPECT_EQ(BackendIdentity::KeyOfReply(reply), key) << reply;
}

}  // namespace
}  // namespace game
