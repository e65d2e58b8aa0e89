/*
 * Drives a real BackendServer over loopback HTTP and checks statuses, reply bodies and what is
 * left on disk, with two cases that call AvatarStore and BackendStore directly. The main fixture
 * gives each test its own directory and a config_ that takes effect when Restart() builds the
 * server from it. A typical test then gets a device key from Register(), sends it as a header
 * through Key(), and posts or reads through a fresh Client(). Restart() keeps the directory, so
 * what is read back afterwards came from disk and not from the old server's memory. The avatar
 * tests further down build on the same fixture.
 */
#include "server/BackendServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/JpegCodec.h"
#include "engine/image/PngCodec.h"
#include "engine/json/Json.h"
#include "server/AvatarStore.h"
#include "server/BackendStore.h"

namespace backend {
namespace {

using engine::OrderedJson;
namespace fs = std::filesystem;

// A picture whose place cannot take it (a folder stands there) is not saved,
// and no half-written file is left beside it.
TEST(AvatarStoreTest, AFailedRenameIsAFailedSave) {
  const fs::path dir = fs::temp_directory_path() / ("rb_avatar_store_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  // A plain file cannot be renamed onto a directory, whatever rights the test runs with, so this
  // forces the failure even for root.
  fs::create_directories(dir / "customtaken.jpeg" / "inside");
  AvatarStore store(dir.string());
  EXPECT_FALSE(store.Save("customtaken", {0xFF, 0xD8, 0xFF, 0xD9}));
  EXPECT_FALSE(fs::exists(dir / "customtaken.jpeg.part"));
  EXPECT_TRUE(store.Save("customfree", {0xFF, 0xD8, 0xFF, 0xD9}));
  // value_or turns a missing picture into "", so a failed load shows as a mismatch instead of an
  // exception. The four bytes hold no zero, so the string literal keeps its full length.
  EXPECT_EQ(store.Load("customfree").value_or(""), std::string("\xFF\xD8\xFF\xD9"));
  fs::remove_all(dir);
}

class BackendServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart and the test name keeps tests of one run apart, as
    // in rb_backend_test_4242_RefusedPostsStoreNothing.
    dir_ = fs::temp_directory_path() / ("rb_backend_test_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // A fatal failure inside Restart() during SetUp makes GoogleTest skip the test body. Called
    // from a test body, the same failure only leaves Restart().
    Restart();
  }
  void TearDown() override {
    // The server goes first, so its database is no longer in use when the directory is deleted.
    server_.reset();
    fs::remove_all(dir_);
  }
  void Restart() {
    // The old server must be gone before the new one is built. Assigning directly would construct
    // the second while the first still had the same directory open.
    server_.reset();
    server_ = std::make_unique<BackendServer>(config_, dir_.string());
    // Port 0 asks for a free port and Start returns the one in use. It may differ after each
    // Restart(), so a client made earlier must not be reused.
    port_ = server_->Start(0);
    ASSERT_GT(port_, 0);
  }
  // Builds a new client from the current port_ on each call. The five-second read limit turns a
  // hung server into a failed test instead of a stuck run.
  httplib::Client Client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_read_timeout(5, 0);
    return c;
  }
  // Registers with a device id only, leaving the key to the server. Returns "" for no answer, for
  // a status other than 200 and for a reply without a key, so tests compare with "" to expect a
  // refusal.
  std::string Register(const std::string& device) {
    auto res = Client().Post("/identity/register", OrderedJson{{"deviceId", device}}.dump(), "application/json");
    if (!res || res->status != 200) return "";
    return engine::Json::ParseOrderedDocument(res->body)->value("deviceKey", "");
  }
  static httplib::Headers Key(const std::string& key) { return {{"deviceKey", key}}; }
  // Builds a valid score post for one fixed song board. The user key joins device, name and avatar
  // with "_": "devA" and "Alpha" give "devA_Alpha_av1", which the board later returns as name
  // "Alpha" and avatar "av1".
  static OrderedJson SongPost(const std::string& device, const std::string& name, double value) {
    return {{"deviceId", device},
            {"gamePackageId", "pkg"},
            {"os", "android"},
            {"userKey", device + "_" + name + "_av1"},
            {"leaderboardKey", "pkg_FreePlay_song1"},
            {"value", value},
            {"gameMode", 0}};
  }
  // Reads the board that SongPost() writes to. ASSERT macros cannot be used in a function that
  // returns a value, so a missing answer is recorded by EXPECT and then left by hand before it is
  // dereferenced.
  OrderedJson SongBoard(const std::string& key) {
    auto res = Client().Get("/songLeaderboard/leaderboard?leaderboardKey=pkg_FreePlay_song1", Key(key));
    EXPECT_TRUE(res);
    if (!res) return {};
    EXPECT_EQ(res->status, 200);
    return *engine::Json::ParseOrderedDocument(res->body);
  }
  // Gives -1 when no answer came. No HTTP status has that value, so the caller's comparison fails
  // without touching an empty result.
  int PostStatus(const std::string& path, const OrderedJson& body, const httplib::Headers& headers) {
    auto res = Client().Post(path.c_str(), headers, body.dump(), "application/json");
    return res ? res->status : -1;
  }

  // Starts with the defaults. A change made by a test counts only from the next Restart().
  BackendConfig config_;
  fs::path dir_;
  std::unique_ptr<BackendServer> server_;
  int port_ = 0;
};

// Passes the entries on unchecked, so a test can also send a list of the wrong shape or an object
// in its place.
OrderedJson BackupBody(const std::string& device, const std::string& id, OrderedJson entries) {
  return {{"deviceId", device},
          {"gamePackageId", "pkg"},
          {"os", "android"},
          {"backupDatas", std::move(entries)},
          {"backupDataId", id}};
}

// Lower-case hex in groups of 8, 4, 4, 4 and 12. The upload test below shows the same id in upper
// case being refused.
const char* const kBackupId = "0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9";

// Follows one backup from upload by devA through hand-over to devB and confirmation. Refused calls
// are mixed in, and the reads after them show that they changed nothing.
TEST_F(BackendServerTest, ABackupIsKeptForItsIdAndRestoredOnceOnAnyDevice) {
  config_.generalToken = "general-token";
  Restart();
  const std::string a = Register("devA"), b = Register("devB");
  httplib::Headers keyA{{"deviceKey", a}, {"cloudToken", "general-token"}};
  httplib::Headers keyB{{"deviceKey", b}, {"cloudToken", "general-token"}};
  const OrderedJson entries = OrderedJson::array({{{"data", "450"}, {"key", "PlayerCoin"}, {"typeCode", 9}}});
  // The device key is valid here, so the 401 comes from the missing cloud token. The 403 answers
  // below carry both headers and fail on whose device is named.
  EXPECT_EQ(PostStatus("/clientData/backup", BackupBody("devA", kBackupId, entries), Key(a)), 401) << "no token";
  EXPECT_EQ(PostStatus("/clientData/backup", BackupBody("devA", kBackupId, entries), keyA), 200);
  // Only the first uploader overwrites an id; nobody uploads in another's name.
  EXPECT_EQ(PostStatus("/clientData/backup", BackupBody("devB", kBackupId, OrderedJson::array()), keyB), 403);
  // The body names the real owner but the key belongs to devB, so knowing the owner's device id is
  // not enough to overwrite the backup.
  EXPECT_EQ(PostStatus("/clientData/backup", BackupBody("devA", kBackupId, OrderedJson::array()), keyB), 403);
  // Survives a restart, restores on another device, once: kept until the
  // device that got it confirms it saved it, so a lost answer is asked again.
  Restart();
  // Ends at "deviceId=" so that each call can append the device it wants to name.
  const std::string restore = std::string("/clientData/restore?backupDataId=") + kBackupId + "&os=android&deviceId=";
  EXPECT_EQ(Client().Get((restore + "devA").c_str(), keyB)->status, 403) << "the query names another device";
  auto entriesOf = [&](const char* device, const httplib::Headers& key) {
    auto res = Client().Get((restore + device).c_str(), key);
    EXPECT_TRUE(res && res->status == 200);
    // Without an answer this is a JSON null, which equals neither the entries nor an empty array,
    // so the caller's comparison fails too.
    return res ? engine::Json::ParseOrderedDocument(res->body)->at("backupDatas") : OrderedJson();
  };
  EXPECT_EQ(entriesOf("devB", keyB), entries);
  EXPECT_EQ(entriesOf("devB", keyB), entries) << "not confirmed: handed again";
  Restart();
  EXPECT_EQ(entriesOf("devB", keyB), entries) << "and after a restart";
  auto confirm = [&](const char* device, const httplib::Headers& key) {
    return PostStatus("/clientData/restored", {{"deviceId", device}, {"backupDataId", kBackupId}}, key);
  };
  EXPECT_EQ(confirm("devA", keyA), 409) << "only the device it was handed to confirms";
  EXPECT_EQ(confirm("devB", keyA), 403) << "nobody confirms in another's name";
  // The device and key match, so this 400 is about the malformed id alone.
  EXPECT_EQ(PostStatus("/clientData/restored", {{"deviceId", "devB"}, {"backupDataId", "0f1e"}}, keyB), 400);
  EXPECT_EQ(entriesOf("devB", keyB), entries) << "a refused confirmation drops nothing";
  EXPECT_EQ(confirm("devB", keyB), 200);
  // After confirmation a restore still answers 200, which entriesOf checks, but with an empty
  // list. A device asking late gets no error.
  EXPECT_EQ(entriesOf("devB", keyB), OrderedJson::array());
  EXPECT_EQ(confirm("devB", keyB), 200) << "a confirmation sent again finds it gone";
}

// Calls the store directly because its methods take the time as an argument, so thirty days can
// pass without waiting.
TEST(BackendStoreTest, ABackupHandedOrNotIsKeptForItsKeepDaysAndAnOldDatabaseGainsTheHandOver) {
  const fs::path dir = fs::temp_directory_path() / ("rb_backend_store_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string path = (dir / "backend.db").string();
  {
    // A database from before restores were confirmed.
    sqlite3* db = nullptr;
    // Creates the backups table with only its older five columns. The store then has to open a
    // file where the table already exists and still be able to record a hand-over.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE backups(backup_id TEXT PRIMARY KEY, owner TEXT NOT NULL, package TEXT, "
                           "entries TEXT NOT NULL, stored_at INTEGER NOT NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Closes this connection before the store opens the same file.
    sqlite3_close(db);
  }
  BackendStore store(path);
  ASSERT_TRUE(store.ok());
  // Times are in seconds: kKeep is 30 * 86400 = 2,592,000. A backup stored at 1,000,000 can be
  // handed out up to and including 3,592,000 and is gone at 3,592,001.
  constexpr int64_t kKeep = 30 * 86400, kAt = 1'000'000;
  const std::string handed = "0f1e2d3c-4b5a-6978-8695-000000000001", untouched = "0f1e2d3c-4b5a-6978-8695-000000000002";
  ASSERT_EQ(store.StoreBackup(handed, "devA", "pkg", "[1]", kAt), BackupStored::Stored);
  // Stored ten seconds later, so its own limit is 3,592,010. The checks below can then tell the
  // two expiries apart.
  ASSERT_EQ(store.StoreBackup(untouched, "devA", "pkg", "[2]", kAt + 10), BackupStored::Stored);
  EXPECT_EQ(store.HandBackup(handed, "devB", kAt + kKeep, kKeep), "[1]") << "on its last second";
  EXPECT_EQ(store.HandBackup(handed, "devB", kAt + kKeep + 1, kKeep), std::nullopt) << "handed, unconfirmed, expired";
  // devB did receive this backup, yet its confirmation now finds nothing: being handed over does
  // not extend the keep time.
  EXPECT_EQ(store.ConfirmRestore(handed, "devB"), BackendStore::Confirmed::Gone);
  // This one was never handed out before its last second, and it expires by the same rule, counted
  // from its own storing time.
  EXPECT_EQ(store.HandBackup(untouched, "devB", kAt + kKeep + 10, kKeep), "[2]");
  EXPECT_EQ(store.HandBackup(untouched, "devB", kAt + kKeep + 11, kKeep), std::nullopt);
  fs::remove_all(dir);
}

TEST_F(BackendServerTest, BackupUploadsOfAnotherShapeOrSizeAreRefused) {
  // Lowered so that a short list is enough to pass the cap. It is set before Restart(), which
  // hands the config to the server.
  config_.maxBackupBytes = 4096;
  Restart();
  const std::string a = Register("devA");
  // Takes JSON values instead of strings and numbers, so a case can put the wrong type in any of
  // the three fields.
  auto entry = [](OrderedJson data, OrderedJson key, OrderedJson code) {
    return OrderedJson::array({{{"data", data}, {"key", key}, {"typeCode", code}}});
  };
  struct Case {
    const char* what;
    OrderedJson body;
    int status;
  };
  // The first row is accepted and each later row departs from an acceptable upload in one respect,
  // so its status can be traced to that respect. The last row is well formed but names a device
  // other than the key's.
  const Case cases[] = {
      {"fits", BackupBody("devA", kBackupId, entry("1", "PlayerCoin", 9)), 200},
      {"upper-case id", BackupBody("devA", "0F1E2D3C-4B5A-6978-8695-A4B3C2D1E0F9", entry("1", "k", 9)), 400},
      {"short id", BackupBody("devA", "0f1e", entry("1", "k", 9)), 400},
      {"number data", BackupBody("devA", kBackupId, entry(1, "k", 9)), 400},
      {"empty key", BackupBody("devA", kBackupId, entry("1", "", 9)), 400},
      {"text code", BackupBody("devA", kBackupId, entry("1", "k", "9")), 400},
      {"long value", BackupBody("devA", kBackupId, entry(std::string(300, 'x'), "k", 18)), 400},
      {"list not a list", BackupBody("devA", kBackupId, OrderedJson::object()), 400},
      {"another device", BackupBody("devB", kBackupId, entry("1", "k", 9)), 403},
  };
  for (const Case& c : cases) EXPECT_EQ(PostStatus("/clientData/backup", c.body, Key(a)), c.status) << c.what;
  OrderedJson many = OrderedJson::array();
  // Each entry takes at least 36 bytes as JSON, so 200 of them need more than 7,200 bytes, well
  // past the 4,096 allowed. Each entry alone is valid, which makes the size the only reason for
  // the 413.
  for (int i = 0; i < 200; ++i) many.push_back({{"data", "1"}, {"key", "k" + std::to_string(i)}, {"typeCode", 9}});
  EXPECT_EQ(PostStatus("/clientData/backup", BackupBody("devA", kBackupId, many), Key(a)), 413);
  // Other bodies keep their own, smaller cap.
  OrderedJson big = SongPost("devA", "Alpha", 5);
  // The padding alone is longer than the cap, so the result does not depend on how long the other
  // fields are.
  big["pad"] = std::string(config_.maxBodyBytes + 10, 'x');
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", big, Key(a)), 413);
}

TEST_F(BackendServerTest, FailedRestoresAreRateLimitedPerDevice) {
  config_.maxFailedRestores = 3;
  Restart();
  const std::string a = Register("devA"), b = Register("devB");
  // The id is well formed but nothing was stored under it. Such a restore answers 200, yet it
  // counts as failed: with a limit of 3, the fourth try gets 429.
  const std::string wrong = "/clientData/restore?backupDataId=0f1e2d3c-0000-0000-0000-000000000000&deviceId=";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Client().Get((wrong + "devA").c_str(), Key(a))->status, 200);
  EXPECT_EQ(Client().Get((wrong + "devA").c_str(), Key(a))->status, 429);
  EXPECT_EQ(Client().Get((wrong + "devB").c_str(), Key(b))->status, 200) << "another device is not held";
}

// A client that sends the start of a request head and then nothing more.
class SlowClient {
 public:
  // Uses a raw socket because an HTTP client would send a complete head. A constructor has no
  // result to return, so connected_ stays false if connecting or sending fails and the tests check
  // it.
  explicit SlowClient(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Limits each recv in Answer(), so a server that never closes cannot block the test for good.
    timeval wait{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      // The last header has no line end and no blank line follows it, so the server cannot take
      // the head as complete.
      const std::string start = "GET /geo HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
      // MSG_NOSIGNAL makes a send to a closed peer return an error instead of raising SIGPIPE,
      // which would end the whole test program. A partial send counts as failure.
      connected_ = ::send(fd_, start.data(), start.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(start.size());
    }
  }
  ~SlowClient() { ::close(fd_); }
  // The object owns its descriptor, and a copy would close it a second time. The tests therefore
  // keep these clients in a vector of unique_ptr.
  SlowClient(const SlowClient&) = delete;
  SlowClient& operator=(const SlowClient&) = delete;
  bool connected() const { return connected_; }
  // What the server said before it closed (or in 5 s).
  std::string Answer() {
    std::string said;
    char buffer[512];
    // Ends on 0, when the server has closed, or on a negative value, when the wait ran out or the
    // read failed. Whatever arrived before that is still returned.
    for (ssize_t got; (got = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;) said.append(buffer, static_cast<size_t>(got));
    return said;
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST_F(BackendServerTest, SlowClientsAreDroppedAndHoldUpNobodyElse) {
  config_.headTimeoutMs = 400;
  Restart();
  std::vector<std::unique_ptr<SlowClient>> slow;
  // All twenty connections are open with unfinished heads before the first ordinary request is
  // sent.
  for (int i = 0; i < 20; ++i) {
    slow.push_back(std::make_unique<SlowClient>(port_));
    ASSERT_TRUE(slow.back()->connected());
  }
  for (int i = 0; i < 20; ++i) {
    auto res = Client().Get("/geo");
    ASSERT_TRUE(res) << "request " << i << " was starved";
    EXPECT_EQ(res->status, 200);
  }
  // rfind with position 0 tests whether the text starts with the status line. The 408 may have
  // arrived during the requests above; it waits in the socket until it is read here.
  for (auto& client : slow) EXPECT_EQ(client->Answer().rfind("HTTP/1.1 408", 0), 0u) << "a late head is dropped";
}

TEST_F(BackendServerTest, PastItsClientCapTheServerTurnsAClientAwayAtOnce) {
  // Chosen to outlast the check below: 200 ms of sleep plus at most 2 s of waiting for data stays
  // under 3 s. An answer within that time is given while the four slow clients still hold their
  // places.
  config_.headTimeoutMs = 3000;
  config_.maxClients = 4;
  Restart();
  std::vector<std::unique_ptr<SlowClient>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<SlowClient>(port_));
    ASSERT_TRUE(slow.back()->connected());
  }
  // The slow ones hold every place until their head times out; one more waits for nobody.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Made by hand because Client() would wait up to 5 s, longer than the head timeout, and could
  // then pass on a place that had become free.
  httplib::Client client("127.0.0.1", port_);
  client.set_read_timeout(std::chrono::seconds(2));
  auto turned = client.Get("/geo");
  ASSERT_TRUE(turned) << "a client past the cap is answered, not left hanging";
  EXPECT_EQ(turned->status, 503);
  // Answer() waits up to 5 s per read, long enough for the 3 s head timeout. It reads until the
  // server closes, so the request after this loop comes when the slow clients are done.
  for (auto& c : slow) EXPECT_EQ(c->Answer().rfind("HTTP/1.1 408", 0), 0u);
  auto after = Client().Get("/geo");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->status, 200) << "the places are free again once the slow clients went";
}

TEST_F(BackendServerTest, FirstRegistrationWinsAndKeysAreKeptAsDigests) {
  const std::string key = Register("devA");
  ASSERT_EQ(key.size(), 48u);
  EXPECT_EQ(Register("devA"), "");  // 409: a second install cannot take the id
  EXPECT_NE(Register("devB"), key);
  EXPECT_EQ(Register("dev_C"), "");  // "_" would split player keys
  // Shuts the server down so that its writes are finished before the files are read.
  server_.reset();
  // The database holds no key in clear.
  std::ifstream db(dir_ / "backend.db", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  // SQLite's write-ahead log can hold rows not yet moved to the main file, so both are searched.
  // If the log is gone after shutdown, the stream yields an empty string.
  std::ifstream wal(dir_ / "backend.db-wal", std::ios::binary);
  const std::string walBytes((std::istreambuf_iterator<char>(wal)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes.find(key), std::string::npos);
  EXPECT_EQ(walBytes.find(key), std::string::npos);
  // Finding the digest proves that the registration reached the disk, so the two searches for the
  // key did not pass merely because the files were empty.
  EXPECT_NE((bytes + walBytes).find(BackendServer::Digest(key)), std::string::npos);
}

TEST_F(BackendServerTest, AnInstallsOwnKeyAskedAgainIsAnsweredAgainAndNoOtherTakesTheId) {
  // Unlike Register(), this sends a key chosen by the install, and it returns the bare status so
  // that the kinds of refusal can be told apart.
  auto ask = [&](const std::string& device, const std::string& key) {
    auto res = Client().Post("/identity/register", OrderedJson{{"deviceId", device}, {"deviceKey", key}}.dump(),
                             "application/json");
    return res ? res->status : -1;
  };
  const std::string own(40, 'k'), other(40, 'q');
  EXPECT_EQ(ask("devA", own), 200);
  // Its answer lost on the way, the install asks the same again.
  EXPECT_EQ(ask("devA", own), 200);
  EXPECT_EQ(ask("devA", other), 409) << "another key cannot take the id";
  // A registration without a key is refused for a taken id as well.
  EXPECT_EQ(Register("devA"), "");
  EXPECT_EQ(ask("devB", own.substr(0, 31)), 400) << "too short to be the install's secret";
  // Long enough, but made of spaces, so the characters are checked as well as the length.
  EXPECT_EQ(ask("devB", std::string(40, ' ')), 400);
  // The key each install chose is the one that opens the backend as that device.
  EXPECT_EQ(ask("devB", other), 200);
  EXPECT_EQ(Client().Get("/leaderboard/?gameModeName=FreePlay&deviceId=devB", Key(other))->status, 200);
  // This key is known to the server as devA's, hence 403 for the wrong device and not the 401 that
  // an unknown key gets.
  EXPECT_EQ(Client().Get("/leaderboard/?gameModeName=FreePlay&deviceId=devB", Key(own))->status, 403);
}

// devA posts 1200 and then 900, and devB posts 1500.5 in between. After the restart the board must
// read devB 1500.5, devA 1200: highest first, one row per device.
TEST_F(BackendServerTest, SongBoardKeepsEachDevicesBestAndSurvivesARestart) {
  const std::string a = Register("devA"), b = Register("devB");
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devA", "Alpha", 1200), Key(a)), 200);
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devB", "Bravo Two", 1500.5), Key(b)), 200);
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devA", "Alpha", 900), Key(a)), 200);
  Restart();
  const OrderedJson board = SongBoard(a)["board"];
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0]["playerId"], "devB_Bravo Two_av1");
  // No post has a name or avatar field. Both are cut from the user key "devB_Bravo Two_av1", and
  // the space in the name is kept.
  EXPECT_EQ(board[0]["name"], "Bravo Two");
  EXPECT_EQ(board[0]["avatarId"], "av1");
  EXPECT_DOUBLE_EQ(board[0]["score"].get<double>(), 1500.5);
  EXPECT_EQ(board[1]["playerId"], "devA_Alpha_av1");
  EXPECT_DOUBLE_EQ(board[1]["score"].get<double>(), 1200);  // the lower post kept the best
}

TEST_F(BackendServerTest, RefusedPostsStoreNothing) {
  const std::string a = Register("devA");
  // devB has to exist, so that the posts naming it are refused for ownership and not because the
  // device is unknown.
  Register("devB");
  OrderedJson otherUser = SongPost("devA", "Alpha", 10);
  // Only the user key names devB while deviceId stays the caller's own, so checking deviceId alone
  // would let this post through.
  otherUser["userKey"] = "devB_Alpha_av1";
  OrderedJson noValue = SongPost("devA", "Alpha", 10);
  noValue.erase("value");
  OrderedJson textValue = SongPost("devA", "Alpha", 10);
  textValue["value"] = "10";
  // Pairs each bad post with its status; the text is printed when a row fails. The name rows have
  // 2 and 16 characters, one on each side of the accepted lengths.
  const struct {
    const char* what;
    OrderedJson body;
    httplib::Headers headers;
    int status;
  } cases[] = {
      {"no key", SongPost("devA", "Alpha", 10), {}, 401},
      {"wrong key", SongPost("devA", "Alpha", 10), Key(std::string(48, '0')), 401},
      {"another device's id", SongPost("devB", "Alpha", 10), Key(a), 403},
      {"another device's user key", otherUser, Key(a), 403},
      {"short name", SongPost("devA", "Al", 10), Key(a), 400},
      {"long name", SongPost("devA", "Alphaalphaalpha1", 10), Key(a), 400},
      {"name with a sign", SongPost("devA", "Al;pha", 10), Key(a), 400},
      {"negative score", SongPost("devA", "Alpha", -1), Key(a), 400},
      {"no score", noValue, Key(a), 400},
      {"score as text", textValue, Key(a), 400},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", c.body, c.headers), c.status) << c.what;
  // Sent as raw text because 1e999 does not fit a double and so could not be built as a JSON value
  // first.
  auto res = Client().Post("/songLeaderboard/leaderboard", Key(a), "{\"value\": 1e999}", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);  // not finite
  // Spaces alone are not JSON and would earn a 400, so the 413 shows that the size is judged
  // before the body is parsed.
  res = Client().Post("/songLeaderboard/leaderboard", Key(a), std::string(20000, ' '), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  res = Client().Post("/songLeaderboard/leaderboard", Key(a), "not json", "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
  // The point of the test: after all these refusals the board has no row, not even one from the
  // posts made with a valid key.
  EXPECT_TRUE(SongBoard(a)["board"].empty());
  EXPECT_EQ(Client().Get("/songLeaderboard/leaderboard?leaderboardKey=pkg_FreePlay_song1")->status, 401);
}

TEST_F(BackendServerTest, CloudTokensAreAskedWhereConfigured) {
  config_.songToken = "song-token";
  config_.modeToken = "mode-token";
  Restart();
  // Registration is sent without a cloud token and still works with both tokens configured; the
  // 200 below depends on the key it returns.
  const std::string a = Register("devA");
  httplib::Headers good{{"deviceKey", a}, {"cloudToken", "song-token"}};
  httplib::Headers modeOnly{{"deviceKey", a}, {"cloudToken", "mode-token"}};
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devA", "Alpha", 5), Key(a)), 401);
  // Each board takes its own token only. The mode token fails here and passes on the mode board,
  // and the song token does the reverse.
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devA", "Alpha", 5), modeOnly), 401);
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", SongPost("devA", "Alpha", 5), good), 200);
  EXPECT_EQ(Client().Get("/leaderboard/?gameModeName=FreePlay", modeOnly)->status, 200);
  EXPECT_EQ(Client().Get("/leaderboard/?gameModeName=FreePlay", good)->status, 401);
}

TEST_F(BackendServerTest, ModeBoardTakesTheCallersPlayerOnly) {
  const std::string a = Register("devA");
  // This body has no deviceId; the player's id inside it is what the server compares with the
  // device the key belongs to.
  auto post = [&](const std::string& playerId, double score) {
    OrderedJson body{
        {"gameModeName", "StoryMode"},
        {"gameMode", 1},
        {"player", {{"name", "Alpha"}, {"playerId", playerId}, {"gamePackageId", "pkg"}, {"avatarId", ""}}},
        {"score", score}};
    auto res = Client().Post("/leaderboard/player", Key(a), body.dump(), "application/json");
    return res ? std::make_pair(res->status, res->body) : std::make_pair(-1, std::string());
  };
  // Sent before the valid post, so the single row expected below also shows that the refused score
  // was not stored.
  EXPECT_EQ(post("devB", 10).first, 403);
  auto [status, body] = post("devA", 700);
  ASSERT_EQ(status, 200);
  const OrderedJson reply = *engine::Json::ParseOrderedDocument(body);
  EXPECT_EQ(reply["gameMode"], 1);
  ASSERT_EQ(reply["topPlayers"].size(), 1u);
  EXPECT_EQ(reply["topPlayers"][0]["playerId"], "devA");
  EXPECT_DOUBLE_EQ(reply["topPlayers"][0]["score"].get<double>(), 700);
  Restart();
  // Read after a restart, so the row comes from the database.
  auto res = Client().Get("/leaderboard/?os=android&deviceId=devA&gamePackageId=pkg&gameModeName=StoryMode", Key(a));
  ASSERT_TRUE(res);
  EXPECT_EQ(engine::Json::ParseOrderedDocument(res->body)->at("topPlayers").size(), 1u);
  EXPECT_EQ(Client().Get("/leaderboard/?deviceId=devB&gameModeName=StoryMode", Key(a))->status, 403);
  EXPECT_EQ(Client().Get("/leaderboard/?gameModeName=Nothing", Key(a))->status, 400);
}

TEST_F(BackendServerTest, PerformancePointBoardsRankAndGuardTheirOwners) {
  const std::string keys[] = {Register("devA"), Register("devB"), Register("devC")};
  const char* devices[] = {"devA", "devB", "devC"};
  // These totals rank devB first, devA second and devC third, an order that differs from the order
  // of posting.
  const double totals[] = {300, 500, 100};
  for (int i = 0; i < 3; ++i) {
    OrderedJson total{{"deviceId", devices[i]},
                      {"gamePackageId", "pkg"},
                      {"os", "android"},
                      {"userKey", std::string(devices[i]) + "_Player_"},
                      {"leaderboardKey", "pkg_pp10"},
                      {"value", totals[i]},
                      {"maxRank", 1000}};
    EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", total, Key(keys[i])), 200);
  }
  // A package id of another kind is refused, not a fault of the server's.
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard",
                       {{"deviceId", "devA"},
                        {"gamePackageId", 7},
                        {"os", "android"},
                        {"userKey", "devA_Player_"},
                        {"leaderboardKey", "pkg_pp10"},
                        {"value", 1},
                        {"maxRank", 1000}},
                       Key(keys[0])),
            400);
  // Asks for the top row and for devC with one row before it. The board then holds devB at index
  // 1, and playerPosition holds devA at 2 followed by devC at 3. Indexes count from 1 over the
  // whole board.
  auto res =
      Client().Get("/songLeaderboard/leaderboard?leaderboardKey=pkg_pp10&deviceId=devC&top=1&before=1", Key(keys[2]));
  ASSERT_TRUE(res);
  const OrderedJson reply = *engine::Json::ParseOrderedDocument(res->body);
  ASSERT_EQ(reply["board"].size(), 1u);
  EXPECT_EQ(reply["board"][0]["playerId"], "devB_Player_");
  EXPECT_EQ(reply["board"][0]["index"], 1);
  ASSERT_EQ(reply["playerPosition"].size(), 2u);
  EXPECT_EQ(reply["playerPosition"][0]["index"], 2);
  EXPECT_EQ(reply["playerPosition"][1]["playerId"], "devC_Player_");
  EXPECT_EQ(reply["playerPosition"][1]["index"], 3);

  // A song's points go on the device's own board, named by its key's end.
  OrderedJson own{{"deviceId", "song+1"},
                  {"gamePackageId", "pkg"},
                  {"os", "android"},
                  {"userKey", "song+1_2_300_1.5"},
                  {"leaderboardKey", "pkg_pp10_devA"},
                  {"value", 120},
                  {"maxRank", 20}};
  // Here deviceId carries "song+1" and names no device, so the owner is taken from the end of the
  // board key, "_devA". devB's key is refused, and devA's key is accepted next.
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", own, Key(keys[1])), 403);
  auto posted = Client().Post("/songLeaderboard/leaderboard", Key(keys[0]), own.dump(), "application/json");
  ASSERT_TRUE(posted);
  EXPECT_EQ(engine::Json::ParseOrderedDocument(posted->body)->at("board").size(), 1u);
  OrderedJson profile{{"deviceId", "devA"},
                      {"gamePackageId", "pkg"},
                      {"os", "android"},
                      {"userKey", "MaxPPOfSong_song_1"},
                      {"leaderboardKey", "pkg_PlayerInfo1_devA"},
                      {"value", 120}};
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", profile, Key(keys[0])), 200);
  // Read with devB's key: a device may read another's profile board although it may not write to
  // it.
  res = Client().Get("/songLeaderboard/leaderboard?leaderboardKey=pkg_PlayerInfo1_devA", Key(keys[1]));
  const OrderedJson rows = engine::Json::ParseOrderedDocument(res->body)->at("board");
  ASSERT_EQ(rows.size(), 1u);
  // Both fields come from the user key "MaxPPOfSong_song_1". Its first part selects type 1, and
  // the rest stays whole as "song_1" with its own underscore.
  EXPECT_EQ(rows[0]["type"], 1);
  EXPECT_EQ(rows[0]["subData"], "song_1");
}

TEST_F(BackendServerTest, GatewayAnswersFromTheSeedBehindItsSecret) {
  config_.gatewayApiKey = "api1";
  config_.gatewayCredential = "CR";
  config_.gatewaySecret = "secret1";
  // The gateway answers below are drawn from this data: the advert list as one section, the songs
  // looked up by their id.
  config_.seed = OrderedJson{{"ads_master", {{"list", OrderedJson::array({{{"adsId", "ad1"}}})}}},
                             {"songs", {{"s1", {{"song_id", "s1"}}}}}};
  Restart();
  // Sends no device key; access depends on the parts of the path, which must match the three
  // values configured above.
  auto call = [&](const std::string& path, const OrderedJson& body) {
    auto res = Client().Post(path.c_str(), body.dump(), "application/json");
    return res ? std::make_pair(res->status, res->body) : std::make_pair(-1, std::string());
  };
  EXPECT_EQ(call("/callback/api1/CR/wrong", {{"get_banner_ads", true}}).first, 403);
  auto ads = call("/callback/api1/CR/secret1", {{"get_banner_ads", true}, {"gameId", "g"}, {"adsId", "a"}});
  EXPECT_EQ(ads.first, 200);
  // The request says "a" for its advert and the reply has "ad1", so the content comes from the
  // seed and is no echo of the request.
  EXPECT_NE(ads.second.find("ad1"), std::string::npos);
  EXPECT_NE(call("/callback/api1/CR/secret1", {{"get_song_data", true}, {"song_id", "s1"}}).second.find("s1"),
            std::string::npos);
  // A known function with an unknown song id gets the same text as a request that names no
  // function.
  EXPECT_EQ(call("/callback/api1/CR/secret1", {{"get_song_data", true}, {"song_id", "zz"}}).second, "No have function");
  // A flag of another kind is no flag, not a fault of the server's.
  const auto notAFlag = call("/callback/api1/CR/secret1", {{"get_song_data", "s1"}, {"get_banner_ads", 1}});
  EXPECT_EQ(notAFlag.first, 200);
  // Only a JSON true switches a function on; the text "s1" and the number 1 do not.
  EXPECT_EQ(notAFlag.second, "No have function");
  // The same seed section is also served under its own name, without the gateway path.
  EXPECT_NE(Client().Get("/ads_master.json")->body.find("ad1"), std::string::npos);
}

}  // namespace
}  // namespace backend

namespace backend {
namespace {

// Encodes a one-coloured picture and returns the bytes as a string, the form a multipart item
// takes. A flat colour compresses well, so a picture with an overlong side stays small in bytes.
std::string AvatarPicture(bool png, int width, int height) {
  // Both sides are widened before they are multiplied, so the product is not computed in int.
  std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                      engine::Color32(200, 40, 90, 255));
  std::vector<uint8_t> bytes =
      png ? engine::PngCodec::Encode(width, height, pixels) : engine::JpegCodec::Encode(width, height, pixels, 75);
  return {bytes.begin(), bytes.end()};
}

class AvatarUploadTest : public BackendServerTest {
 protected:
  httplib::Result Upload(const std::string& key, const std::string& device, const std::string& picture) {
    // The file name and type say JPEG even when the bytes are a PNG. PNG uploads are accepted all
    // the same, so the bytes decide and not the label.
    httplib::MultipartFormDataItems form = {{"deviceId", device, "", ""},
                                            {"avatar", picture, "dev_avatar_0.jpg", "image/jpeg"}};
    return Client().Post("/userAsset/avatar/file", Key(key), form);
  }
};

TEST_F(AvatarUploadTest, ARealPictureIsKeptAsAJpegUnderANewIdAndServedAfterARestart) {
  const std::string key = Register("dev");
  // Runs once with a PNG and once with a JPEG. The second upload goes to a restarted server with
  // the same key, so the registration has to survive as well.
  for (bool png : {true, false}) {
    auto res = Upload(key, "dev", AvatarPicture(png, 64, 48));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto reply = *engine::Json::ParseOrderedDocument(res->body);
    EXPECT_TRUE(reply.value("success", false));
    const std::string id = reply.value("avatarId", "");
    EXPECT_TRUE(AvatarStore::IsAvatarId(id)) << id;
    Restart();
    // Fetched without a device key, since avatar pictures are open to read.
    auto served = Client().Get(("/avatars/" + id + ".jpeg").c_str());
    ASSERT_TRUE(served);
    ASSERT_EQ(served->status, 200);
    EXPECT_EQ(served->get_header_value("Content-Type"), "image/jpeg");
    // Decoding the reply as a JPEG proves that the PNG was converted and not just stored under
    // another extension. The size must still be 64 by 48.
    auto decoded =
        engine::JpegCodec::Decode(reinterpret_cast<const uint8_t*>(served->body.data()), served->body.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 64);
    EXPECT_EQ(decoded->height, 48);
  }
}

TEST_F(AvatarUploadTest, RefusedUploadsStoreNothing) {
  const std::string key = Register("dev");
  Register("other");
  std::string broken = AvatarPicture(true, 32, 32);
  // Half the file keeps a correct PNG signature but lacks the rest of its data, so looking at the
  // first bytes alone would not catch it.
  broken.resize(broken.size() / 2);
  // The wide picture breaks the side limit by one pixel. The oversized one is an 8-byte PNG
  // signature plus a full cap of filler, 8 bytes too many, and it gets 400 where an oversized JSON
  // body gets 413.
  const struct {
    const char* what;
    std::string key, device, picture;
    int status;
  } cases[] = {
      {"no device key", "", "dev", AvatarPicture(true, 16, 16), 401},
      {"an unknown key", "nope", "dev", AvatarPicture(true, 16, 16), 401},
      {"another device named", key, "other", AvatarPicture(true, 16, 16), 403},
      {"not a picture", key, "dev", "<svg onload=alert(1)>", 400},
      {"a cut-off PNG", key, "dev", broken, 400},
      {"a side past the cap", key, "dev", AvatarPicture(true, AvatarStore::kMaxSide + 1, 4), 400},
      {"past the byte cap", key, "dev",
       std::string("\x89PNG\r\n\x1a\n") + std::string(AvatarStore::kMaxUploadBytes, 'x'), 400},
      {"empty", key, "dev", "", 400},
  };
  for (const auto& c : cases) {
    auto res = Upload(c.key, c.device, c.picture);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
  }
  // The folder may be missing or empty. The existence test comes first because is_empty throws on
  // a path that is not there.
  EXPECT_FALSE(fs::exists(dir_ / "avatars") && !fs::is_empty(dir_ / "avatars"));
  // The parts are both needed.
  httplib::MultipartFormDataItems onlyId = {{"deviceId", "dev", "", ""}};
  // Key and device id agree, so the 400 is due to the missing picture part.
  auto res = Client().Post("/userAsset/avatar/file", Key(key), onlyId);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 400);
}

TEST_F(AvatarUploadTest, OnlyWellFormedIdsNameAFileAndOtherBodiesKeepTheirCap) {
  // Puts a real file one level above the avatars folder, so a path that climbed out would find
  // something to serve. The temporary stream closes at the end of the statement, before the first
  // request.
  std::ofstream(dir_ / "secret.jpeg") << "not yours";
  // %2F is an encoded slash. A climbing name and a picture that does not exist get the same 404,
  // so the reply does not tell them apart.
  for (const char* path : {"/avatars/secret.jpeg", "/avatars/..%2Fsecret.jpeg", "/avatars/custom..%2F..%2Fsecret.jpeg",
                           "/avatars/customnothere.jpeg"}) {
    auto res = Client().Get(path);
    ASSERT_TRUE(res) << path;
    EXPECT_EQ(res->status, 404) << path;
  }
  // The upload's larger cap is the upload's only.
  const std::string key = Register("dev");
  OrderedJson big = SongPost("dev", "Alpha", 10);
  big["padding"] = std::string(config_.maxBodyBytes + 10, 'x');
  EXPECT_EQ(PostStatus("/songLeaderboard/leaderboard", big, Key(key)), 413);
}

}  // namespace
}  // namespace backend
