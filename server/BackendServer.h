#pragma once
// rb_backend's service: identity, the game-mode and song leaderboards, the
// performance-point and profile boards, the cloud backup of players' data,
// uploaded avatars (served to anyone at "/avatars/ID.jpeg") and the
// operators' gateway, over
// HTTP on 127.0.0.1, each client on a thread of its own and dropped when
// its request head is late (GuardedHttpServer). Every request but the identity registration and the
// gateway carries its device key ("deviceKey" header); a body or query that
// names another device is refused with 403 and stores nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "engine/json/JsonNode.h"

namespace httplib {
class Server;
}

namespace backend {

class AvatarStore;
class BackendStore;
class GuardedHttpServer;

struct BackendConfig {
  // "cloudToken" of the game-mode and of the song services; empty: not asked.
  std::string modeToken, songToken;
  // "cloudToken" of the backup and the banner services; empty: not asked.
  std::string generalToken;
  // "cloudToken" of the support desk; empty: not asked.
  std::string supporterToken;
  // The gateway's path parts; an empty secret switches the gateway off.
  std::string gatewayApiKey, gatewayCredential, gatewaySecret;
  std::string ppTableKey = "pp10";
  std::string playerInfoTableKey = "PlayerInfo1";
  size_t maxBodyBytes = 16 * 1024;
  // A backup upload may be larger than other bodies, up to this.
  size_t maxBackupBytes = 512 * 1024;
  // How long a backup is kept when no device confirms it restored it.
  int backupKeepDays = 30;
  // Failed restores a device may make in a window before it is told to wait.
  int maxFailedRestores = 10;
  int failedRestoreWindowSeconds = 600;
  int maxTop = 1000;
  // A client that has not sent its request head in this time is answered 408;
  // past this many clients at once a new one is answered 503.
  int headTimeoutMs = 5000;
  int maxClients = 512;
  // Operator content: "ads_master" (the banner list), "songs" (song id to
  // data), "version" (the song data version), "remote_config" and
  // "cloud_config" (key to value), "country" (the geolocation stand-in's).
  engine::OrderedJson seed = engine::OrderedJson::object();

  // Reads a config text ({"modeToken": ..., "gateway": {...}, ...}); unknown
  // members are ignored, members of the wrong kind make it fail.
  static bool FromText(const std::string& text, BackendConfig& out, std::string& error);
};

class BackendServer {
 public:
  // The database lives in dataDir/backend.db.
  BackendServer(BackendConfig config, const std::string& dataDir);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Listens on 127.0.0.1 (port 0: a free one) on a thread of its own; the
  // port it got, or 0 when it could not listen or open its data.
  int Start(int port);
  // Serves on the calling thread until Stop.
  bool Listen(int port);
  void Stop();

  // A device key's digest as kept (hex SHA-256).
  static std::string Digest(const std::string& key);
  // 4 to 15 of A-Z, a-z, 0-9 and space.
  static bool IsValidName(const std::string& name);
  // The entries of a backup upload, each {"data", "key", "typeCode"} and
  // nothing else, as kept; none when one of them is of another shape or
  // size, or there are too many.
  static std::optional<engine::OrderedJson> BackupEntries(const engine::OrderedJson& body);

 private:
  void Routes();

  BackendConfig config_;
  std::unique_ptr<BackendStore> store_;
  std::unique_ptr<AvatarStore> avatars_;
  std::unique_ptr<GuardedHttpServer> http_;
  std::thread thread_;
  // Failed restores per device: count and the start of its window.
  std::mutex restoreMutex_;
  std::map<std::string, std::pair<int, int64_t>> failedRestores_;
};

}  // namespace backend
