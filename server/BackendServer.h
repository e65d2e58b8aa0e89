#pragma once
// rb_backend's service: identity, the game-mode and song leaderboards, the
// performance-point and profile boards, uploaded avatars (served to anyone
// at "/avatars/ID.jpeg") and the operators' gateway, over
// HTTP on 127.0.0.1. Every request but the identity registration and the
// gateway carries its device key ("deviceKey" header); a body or query that
// names another device is refused with 403 and stores nothing.
#include <memory>
#include <string>
#include <thread>

#include "engine/json/JsonNode.h"

namespace httplib {
class Server;
}

namespace backend {

class AvatarStore;
class BackendStore;

struct BackendConfig {
  // "cloudToken" of the game-mode and of the song services; empty: not asked.
  std::string modeToken, songToken;
  // The gateway's path parts; an empty secret switches the gateway off.
  std::string gatewayApiKey, gatewayCredential, gatewaySecret;
  std::string ppTableKey = "pp10";
  std::string playerInfoTableKey = "PlayerInfo1";
  size_t maxBodyBytes = 16 * 1024;
  int maxTop = 1000;
  // Operator content: "ads_master" (the banner list), "songs" (song id to
  // data), "version" (the song data version).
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

 private:
  void Routes();

  BackendConfig config_;
  std::unique_ptr<BackendStore> store_;
  std::unique_ptr<AvatarStore> avatars_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
};

}  // namespace backend
