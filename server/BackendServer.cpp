/*
 * Answers the game's HTTP requests for leaderboards, cloud backups, avatars and the operators'
 * content. FromText fills the configuration, the constructor sets up the stores and registers the
 * handlers through Routes, and Start or Listen runs the loop until Stop. Handlers for a device
 * identify the caller first, then check the request's members and that it concerns this device,
 * and only then write to the store. A helper that takes the response and returns none has already
 * written the refusal, so its caller just returns. Handlers run on the library's worker threads:
 * they only read config_, while restoreMutex_ guards the shared failure counts.
 */
#include "server/BackendServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/json/Json.h"
#include "engine/text/Str.h"
#include "server/AvatarStore.h"
#include "server/BackendStore.h"
#include "server/GuardedHttpServer.h"
#include "server/Html5GameRoutes.h"
#include "server/PromotionRoutes.h"

namespace backend {

namespace {

using engine::OrderedJson;

constexpr int kModeTop = 100;
// Counted in bytes, so a text with multi-byte characters reaches the cap with fewer characters.
constexpr size_t kMaxTextBytes = 200;
// An install's own device key: long enough not to be guessed, short enough for a header.
constexpr size_t kMinOwnKeyBytes = 32;
// A key of this length must also pass the kMaxTextBytes tests in Text and in the caller check, so
// raising this cap alone would have no effect.
constexpr size_t kMaxOwnKeyBytes = 200;
constexpr const char* kBackupPath = "/clientData/backup";
constexpr size_t kMaxBackupEntries = 20000;
constexpr size_t kMaxBackupDataBytes = 256;

// A backup id: a lower-case GUID, 8-4-4-4-12 hexadecimal digits.
bool IsBackupId(const std::string& id) {
  // 32 digits and 4 dashes make 36.
  if (id.size() != 36) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // The four dash places take nothing but a dash and the others nothing but a digit or a to f,
    // so an upper-case GUID is refused.
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::optional<OrderedJson> BackendServer::BackupEntries(const OrderedJson& body) {
  // An empty list is accepted and kept as an empty array.
  auto list = body.find("backupDatas");
  if (list == body.end() || !list->is_array() || list->size() > kMaxBackupEntries) return std::nullopt;
  OrderedJson kept = OrderedJson::array();
  for (const OrderedJson& item : *list) {
    // One bad entry refuses the whole list, so a backup is never stored with some of its entries
    // silently left out.
    if (!item.is_object()) return std::nullopt;
    auto data = item.find("data"), key = item.find("key"), code = item.find("typeCode");
    // The data may be empty, while the key below may not.
    if (data == item.end() || !data->is_string() || data->get_ref<const std::string&>().size() > kMaxBackupDataBytes)
      return std::nullopt;
    if (key == item.end() || !key->is_string() || key->get_ref<const std::string&>().empty() ||
        key->get_ref<const std::string&>().size() > kMaxTextBytes)
      return std::nullopt;
    if (code == item.end() || !code->is_number_integer() || code->get<int64_t>() < 0 || code->get<int64_t>() > 18)
      return std::nullopt;
    // Each entry is rebuilt from its three known members, so whatever else the client sent is not
    // stored.
    kept.push_back({{"data", *data}, {"key", *key}, {"typeCode", code->get<int64_t>()}});
  }
  return kept;
}

namespace {

int64_t NowSeconds() {
  // Wall-clock seconds, so that times taken before and after a restart can be compared.
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A mode by the name the game's requests give it (never by number).
std::optional<int> ModeOfName(const std::string& name) {
  auto mode = engine::EnumTable<game::GameMode>::Parse(name);
  // The round trip through ToString accepts only the exact name, whatever other spellings Parse
  // would take.
  if (!mode || engine::EnumTable<game::GameMode>::ToString(*mode) != name) return std::nullopt;
  return static_cast<int>(*mode);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool SameSecret(const std::string& a, const std::string& b) {
  // Differences are gathered without an early exit, so the time taken doesn't tell where the first
  // wrong character is. Unequal lengths start diff at 1, which no later step can clear.
  unsigned diff = a.size() == b.size() ? 0u : 1u;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned>(a[i] ^ (i < b.size() ? b[i] : 0));
  return diff == 0;
}

void Reply(httplib::Response& res, int status, const OrderedJson& body) {
  // Status and body are set together here, and handlers return straight after, so a request gets
  // one answer.
  res.status = status;
  res.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& res, int status, const std::string& why) {
  Reply(res, status, OrderedJson{{"success", false}, {"error", why}});
}

std::optional<OrderedJson> BodyObject(const httplib::Request& req, httplib::Response& res) {
  auto parsed = engine::Json::ParseOrderedDocument(req.body);
  // An array, a bare number or broken text all end here with a 400.
  if (!parsed || !parsed->is_object()) {
    Refuse(res, 400, "body is not a JSON object");
    return std::nullopt;
  }
  return std::move(*parsed);
}

// A text member, short; none (and a 400) when absent or of another kind.
std::optional<std::string> Text(const OrderedJson& body, const char* name, httplib::Response& res) {
  auto it = body.find(name);
  // An empty text passes; handlers that can't use one test for it themselves.
  if (it == body.end() || !it->is_string() || it->get_ref<const std::string&>().size() > kMaxTextBytes) {
    Refuse(res, 400, std::string("bad ") + name);
    return std::nullopt;
  }
  return it->get<std::string>();
}

// A text member that may be left out (empty then); none (and a 400) when of
// another kind or too long.
std::optional<std::string> OptionalText(const OrderedJson& body, const char* name, httplib::Response& res) {
  // A member that is present goes through the same checks as a required one, so a wrong kind is
  // refused and not taken as left out.
  if (!body.contains(name)) return std::string();
  return Text(body, name, res);
}

// A flag member: set only by a boolean true; a member of another kind is no
// flag (reading it as one would throw, a 500 for the caller's slip).
bool Flag(const OrderedJson& body, const char* name) {
  auto it = body.find(name);
  return it != body.end() && it->is_boolean() && it->get<bool>();
}

// A finite number of at least 0; none (and a 400) otherwise.
std::optional<double> Score(const OrderedJson& body, const char* name, httplib::Response& res) {
  auto it = body.find(name);
  // The upper bound of 1e12 also keeps a whole-number score well inside the range where a double
  // is exact, about 9e15.
  if (it == body.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0 ||
      it->get<double>() > 1e12) {
    Refuse(res, 400, std::string("bad ") + name);
    return std::nullopt;
  }
  return it->get<double>();
}

OrderedJson ModeJson(int mode, const std::vector<ModeEntry>& entries) {
  OrderedJson top = OrderedJson::array();
  // The entries keep the order the store gave them, and no rank is written out.
  for (const ModeEntry& e : entries)
    top.push_back({{"name", e.name},
                   {"playerId", e.playerId},
                   {"gamePackageId", e.gamePackageId},
                   {"avatarId", e.avatarId},
                   {"score", e.score}});
  return OrderedJson{{"gameMode", mode}, {"topPlayers", std::move(top)}};
}

int TopOf(const httplib::Request& req, const char* name, int fallback, int cap) {
  // Absent, unreadable and negative values all give the fallback and not an error. With a cap of
  // 50, 80 becomes 50 and 12.9 becomes 12.
  if (!req.has_param(name)) return fallback;
  auto number = engine::Json::ParseNumber(req.get_param_value(name));
  if (!number || *number < 0) return fallback;
  // Compared before the cast, since turning a double beyond int's range into an int is undefined.
  return *number > cap ? cap : static_cast<int>(*number);
}

}  // namespace

bool BackendConfig::FromText(const std::string& text, BackendConfig& out, std::string& error) {
  // Members that are absent leave out as it was. The backend's main relies on this: it reads the
  // config file first and then calls again with only a seed, which keeps the tokens already read.
  // On failure, members read before the bad one have already been written, so out is to be used
  // only after true.
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed || !parsed->is_object()) {
    error = parsed ? "the config is not a JSON object" : parsed.error;
    return false;
  }
  const OrderedJson& root = *parsed;
  // True means the member was absent or was read; false means it was of another kind and error is
  // set.
  auto text_of = [&](const OrderedJson& from, const char* name, std::string& into) {
    auto it = from.find(name);
    if (it == from.end()) return true;
    if (!it->is_string()) {
      error = std::string(name) + " is not a text";
      return false;
    }
    into = it->get<std::string>();
    return true;
  };
  if (!text_of(root, "modeToken", out.modeToken) || !text_of(root, "songToken", out.songToken) ||
      !text_of(root, "generalToken", out.generalToken) || !text_of(root, "supporterToken", out.supporterToken) ||
      !text_of(root, "ppTableKey", out.ppTableKey) || !text_of(root, "playerInfoTableKey", out.playerInfoTableKey))
    return false;
  if (auto g = root.find("gateway"); g != root.end()) {
    if (!g->is_object()) {
      error = "gateway is not an object";
      return false;
    }
    if (!text_of(*g, "apiKey", out.gatewayApiKey) || !text_of(*g, "credential", out.gatewayCredential) ||
        !text_of(*g, "secret", out.gatewaySecret))
      return false;
  }
  if (auto m = root.find("maxBodyBytes"); m != root.end()) {
    // The unsigned test comes first, so a negative number or a fraction is refused before get
    // could convert it. 1 << 24 is 16777216, the figure in the message.
    if (!m->is_number_unsigned() || m->get<uint64_t>() < 256 || m->get<uint64_t>() > (1u << 24)) {
      error = "maxBodyBytes must be 256 to 16777216";
      return false;
    }
    out.maxBodyBytes = m->get<size_t>();
  }
  if (auto m = root.find("maxBackupBytes"); m != root.end()) {
    if (!m->is_number_unsigned() || m->get<uint64_t>() < 256 || m->get<uint64_t>() > (1u << 24)) {
      error = "maxBackupBytes must be 256 to 16777216";
      return false;
    }
    out.maxBackupBytes = m->get<size_t>();
  }
  if (auto d = root.find("backupKeepDays"); d != root.end()) {
    // The limit of 3650 days is 315360000 seconds, which is what the restore handler works out
    // from it.
    if (!d->is_number_unsigned() || d->get<uint64_t>() < 1 || d->get<uint64_t>() > 3650) {
      error = "backupKeepDays must be 1 to 3650";
      return false;
    }
    out.backupKeepDays = d->get<int>();
  }
  if (auto s = root.find("seed"); s != root.end()) {
    if (!s->is_object()) {
      error = "seed is not an object";
      return false;
    }
    // The seed is replaced whole and not merged, so a later call with a seed drops the earlier
    // one.
    out.seed = *s;
  }
  return true;
}

BackendServer::BackendServer(BackendConfig config, const std::string& dataDir)
    : config_(std::move(config)),
      store_(std::make_unique<BackendStore>(dataDir + "/backend.db")),
      avatars_(std::make_unique<AvatarStore>(dataDir + "/avatars")),
      http_(std::make_unique<GuardedHttpServer>(std::chrono::milliseconds(config_.headTimeoutMs), config_.maxClients)) {
  // http_ is built from config_ and not from the parameter, which has been moved from by then.
  // config_ must therefore stay declared before http_ in the class. The routes come last because
  // they need http_ to exist.
  Routes();
}

// Stop joins the thread, and a std::thread destroyed while joinable would end the program.
BackendServer::~BackendServer() { Stop(); }

std::string BackendServer::Digest(const std::string& key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  // The store is handed this digest in place of the device key, both at registration and at
  // lookup. SHA-256 gives 32 bytes, so the text has 64 hex digits; a byte of 0x3f adds "3f".
  EVP_Digest(key.data(), key.size(), digest, &size, EVP_sha256(), nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

bool BackendServer::IsValidName(const std::string& name) {
  // Length is checked in bytes, which equals characters here because the loop lets only ASCII
  // letters, digits and spaces through. Without an underscore allowed, a name stays one part of an
  // underscore-joined user key.
  if (name.size() < 4 || name.size() > 15) return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ')) return false;
  return true;
}

int BackendServer::Start(int port) {
  // A return of 0 stands for both a store that did not open and a port that could not be bound.
  if (!store_->ok()) return 0;
  const int bound =
      port == 0 ? http_->bind_to_any_port("127.0.0.1") : (http_->bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) return 0;
  // Binding was done above on the calling thread, so a busy port is reported to the caller and not
  // lost in the new thread.
  thread_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop before the loop runs would be missed.
  while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return bound;
}

bool BackendServer::Listen(int port) {
  if (!store_->ok()) return false;
  // Blocks the calling thread until the server stops, and so leaves thread_ unused.
  return http_->listen("127.0.0.1", port);
}

void BackendServer::Stop() {
  // The loop has to be told to stop before the join, which would otherwise wait for ever. A second
  // call, such as the destructor's after an explicit Stop, finds nothing joinable and skips the
  // join.
  if (http_) {
    http_->Stopping();
    http_->stop();
  }
  if (thread_.joinable()) thread_.join();
}

void BackendServer::Routes() {
  // The handlers outlive this method, so they capture its local lambdas and strings by value; a
  // reference to one would dangle as soon as Routes returns.
  httplib::Server& s = *http_;
  // Backups and avatar uploads may be larger than the other bodies; those keep their own cap.
  const std::string uploadPath = "/userAsset/avatar/file";
  // The library has one limit for all paths, so it gets the largest of the three, and the handler
  // below narrows it by path. The extra 4096 bytes leave room for the multipart framing and the
  // deviceId part around a picture of full size: 524288 + 4096 = 528384.
  s.set_payload_max_length(
      std::max({config_.maxBodyBytes, config_.maxBackupBytes, AvatarStore::kMaxUploadBytes + 4096}));
  s.set_pre_routing_handler([this, uploadPath](const httplib::Request& req, httplib::Response& res) {
    const size_t cap = req.path == kBackupPath  ? config_.maxBackupBytes
                       : req.path == uploadPath ? AvatarStore::kMaxUploadBytes + 4096
                                                : config_.maxBodyBytes;
    // Tested before routing, so an oversized body is refused before it is read.
    if (req.get_header_value<uint64_t>("Content-Length") > cap) {
      Refuse(res, 413, "the body is too large");
      return httplib::Server::HandlerResponse::Handled;
    }
    // Unhandled lets the request go on to its route.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  s.set_read_timeout(10, 0);
  s.set_write_timeout(10, 0);

  // The caller's device from its key; none (and a 401) without a known key.
  auto caller = [this](const httplib::Request& req, httplib::Response& res,
                       const std::string& token) -> std::optional<std::string> {
    // An empty configured token turns this check off, and the device key alone then identifies the
    // caller.
    if (!token.empty() && !SameSecret(req.get_header_value("cloudToken"), token)) {
      Refuse(res, 401, "wrong cloud token");
      return std::nullopt;
    }
    const std::string key = req.get_header_value("deviceKey");
    if (key.empty() || key.size() > kMaxTextBytes) {
      Refuse(res, 401, "no device key");
      return std::nullopt;
    }
    auto device = store_->DeviceOfKey(Digest(key));
    // Either way device is returned as it is: with an unknown key it is empty and the 401 has been
    // written.
    if (!device) Refuse(res, 401, "unknown device key");
    return device;
  };
  auto forbidden = [](httplib::Response& res) { Refuse(res, 403, "the request names another device"); };

  s.Post("/identity/register", [this](const httplib::Request& req, httplib::Response& res) {
    auto body = BodyObject(req, res);
    if (!body) return;
    auto device = Text(*body, "deviceId", res);
    if (!device) return;
    // A device id is the first part of a user key and the tail of a board key, both joined with
    // underscores. An underscore inside it would make those keys split in the wrong place.
    if (device->empty() || device->find('_') != std::string::npos) return Refuse(res, 400, "bad deviceId");
    std::string key;
    if (body->contains("deviceKey")) {
      // The install's own key, kept before it asked: the same question
      // again (its answer lost on the way) is answered again.
      auto own = Text(*body, "deviceKey", res);
      if (!own) return;
      // From 0x21 to 0x7e is printable ASCII without the space, so the key travels unchanged in
      // the deviceKey header.
      const bool printable = std::all_of(own->begin(), own->end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x21 && static_cast<unsigned char>(c) <= 0x7e;
      });
      if (own->size() < kMinOwnKeyBytes || own->size() > kMaxOwnKeyBytes || !printable)
        return Refuse(res, 400, "bad deviceKey");
      key = *own;
    } else {
      // A device that sends no key gets one of 24 random bytes, written as 48 hex digits.
      unsigned char raw[24];
      if (RAND_bytes(raw, sizeof raw) != 1) return Refuse(res, 500, "no randomness");
      static const char* kHex = "0123456789abcdef";
      for (unsigned char b : raw) {
        key += kHex[b >> 4];
        key += kHex[b & 15];
      }
    }
    // When the device can't be registered, the key decides: if its digest already belongs to this
    // same device, the call is a repeat and succeeds. An unknown key gives none, which differs
    // from any device id, and so ends in the 409.
    if (!store_->RegisterDevice(*device, Digest(key)) && store_->DeviceOfKey(Digest(key)) != *device)
      return Refuse(res, 409, "device already registered");
    // The key is sent back in clear here, while only its digest went to the store.
    Reply(res, 200, OrderedJson{{"success", true}, {"deviceKey", key}});
  });

  // Game-mode leaderboards.
  s.Get("/leaderboard/", [this, caller, forbidden](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, config_.modeToken);
    if (!device) return;
    // The parameter may be left out, but when given it must name the caller.
    if (req.has_param("deviceId") && req.get_param_value("deviceId") != *device) return forbidden(res);
    auto mode = ModeOfName(req.get_param_value("gameModeName"));
    if (!mode) return Refuse(res, 400, "bad gameModeName");
    Reply(res, 200, ModeJson(*mode, store_->ModeTop(*mode, kModeTop)));
  });
  s.Post("/leaderboard/player", [this, caller, forbidden](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, config_.modeToken);
    if (!device) return;
    auto body = BodyObject(req, res);
    if (!body) return;
    auto it = body->find("player");
    if (it == body->end() || !it->is_object()) return Refuse(res, 400, "bad player");
    const OrderedJson& player = *it;
    auto name = Text(player, "name", res);
    if (!name) return;
    auto playerId = Text(player, "playerId", res);
    if (!playerId) return;
    auto package = Text(player, "gamePackageId", res);
    if (!package) return;
    auto avatar = Text(player, "avatarId", res);
    if (!avatar) return;
    auto modeName = Text(*body, "gameModeName", res);
    if (!modeName) return;
    auto score = Score(*body, "score", res);
    if (!score) return;
    auto mode = ModeOfName(*modeName);
    auto number = body->find("gameMode");
    // The mode is sent both by name and by number, and the two must agree, so a client with
    // another numbering can't post to the wrong board.
    if (!mode || number == body->end() || !number->is_number_integer() || number->get<int64_t>() != *mode)
      return Refuse(res, 400, "bad gameMode");
    // The key tells who is calling, and a score is taken only for that player.
    if (*playerId != *device) return forbidden(res);
    if (!IsValidName(*name)) return Refuse(res, 400, "bad name");
    // The score is rounded down before it is stored: 1234.9 becomes 1234.
    if (!store_->PostModeScore(*mode, {*name, *playerId, *package, *avatar, std::floor(*score)}))
      return Refuse(res, 500, "not stored");
    // The reply is read after the write, so it reflects the new score.
    Reply(res, 200, ModeJson(*mode, store_->ModeTop(*mode, kModeTop)));
  });

  // Song, performance-point and profile boards, by their keys.
  const std::string ppTotal = "_" + config_.ppTableKey;
  const std::string ppOwn = ppTotal + "_";
  const std::string info = "_" + config_.playerInfoTableKey + "_";
  auto boardJson = [info](const std::string& board, const std::vector<BoardEntry>& entries) {
    OrderedJson out = OrderedJson::array();
    // A board whose key holds the profile mark is read by another rule: its user keys start with a
    // kind, not with a device.
    const bool profile = board.find(info) != std::string::npos;
    for (const BoardEntry& e : entries) {
      const std::vector<std::string> parts = engine::Str::Split(e.userKey, '_');
      // For "dev1_Anna_custom12" the name is "Anna". The avatar id is cut from the whole key and
      // not taken from parts, since an avatar id may itself contain underscores.
      OrderedJson row{{"name", parts.size() > 1 && !profile ? parts[1] : ""},
                      {"playerId", e.userKey},
                      {"gamePackageId", e.gamePackageId},
                      {"avatarId", profile ? "" : engine::Str::AfterNth(e.userKey, '_', 2)},
                      {"score", e.value},
                      {"index", e.rank}};
      if (profile) {
        const char* kinds[] = {"TotalPP", "MaxPPOfSong", "FavoriteSong"};
        // "MaxPPOfSong_abc" gives type 1 and subData "abc". A kind not in the list keeps type 0,
        // and a key without an underscore has an empty subData.
        int type = 0;
        for (int k = 0; k < 3; ++k)
          if (parts[0] == kinds[k]) type = k;
        const size_t mark = e.userKey.find('_');
        row["type"] = type;
        row["subData"] = mark == std::string::npos ? "" : e.userKey.substr(mark + 1);
        // Replaces the score set above; only profile rows are rounded down.
        row["score"] = std::floor(e.value);
      }
      out.push_back(std::move(row));
    }
    return out;
  };
  s.Get("/songLeaderboard/leaderboard",
        [this, caller, forbidden, boardJson](const httplib::Request& req, httplib::Response& res) {
          auto device = caller(req, res, config_.songToken);
          if (!device) return;
          const std::string board = req.get_param_value("leaderboardKey");
          if (board.empty() || board.size() > kMaxTextBytes) return Refuse(res, 400, "bad leaderboardKey");
          // Without the parameter 100 rows are asked for, and config_.maxTop bounds a larger wish.
          const int top = TopOf(req, "top", 100, config_.maxTop);
          OrderedJson reply{{"board", boardJson(board, store_->BoardTop(board, top))}};
          // The caller's surroundings are added only when the request names a device, which must
          // be the caller.
          if (req.has_param("deviceId")) {
            if (req.get_param_value("deviceId") != *device) return forbidden(res);
            // Two rows before the caller unless asked otherwise, and at most 50.
            const int before = TopOf(req, "before", 2, 50);
            reply["playerPosition"] = boardJson(board, store_->BoardAround(board, *device, before));
          }
          Reply(res, 200, reply);
        });
  s.Post("/songLeaderboard/leaderboard", [this, caller, forbidden, boardJson, ppTotal, ppOwn, info](
                                             const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, config_.songToken);
    if (!device) return;
    auto body = BodyObject(req, res);
    if (!body) return;
    auto userKey = Text(*body, "userKey", res);
    if (!userKey) return;
    auto board = Text(*body, "leaderboardKey", res);
    if (!board) return;
    auto bodyDevice = Text(*body, "deviceId", res);
    if (!bodyDevice) return;
    auto value = Score(*body, "value", res);
    if (!value) return;
    auto package = OptionalText(*body, "gamePackageId", res);
    if (!package) return;
    const std::vector<std::string> parts = engine::Str::Split(*userKey, '_');
    // The last occurrence is searched, so a song key that happens to contain the same mark doesn't
    // move the cut. Since device ids hold no underscore, what follows the last mark can be
    // compared whole.
    const size_t ownAt = board->rfind(ppOwn);
    const size_t infoAt = board->rfind(info);
    std::string owner;
    bool keepHigher = false;
    int maxRank = 100;
    if (ownAt != std::string::npos || infoAt != std::string::npos) {
      // The device's own boards: their key ends with the device's id.
      const size_t cut = ownAt != std::string::npos ? ownAt + ppOwn.size() : infoAt + info.size();
      // With a mark of "_PP_", the board "Total_PP_dev1" leaves "dev1", which must be the caller.
      if (board->substr(cut) != *device) return forbidden(res);
      // On its own board the device is the same for every row, so the first part of the user key
      // serves as the owner.
      owner = parts[0];
      if (owner.empty()) return Refuse(res, 400, "bad userKey");
    } else {
      // On a shared board the device stands in the user key and in the body, and both must be the
      // caller. The owner is the device alone, whatever name or avatar the user key carries.
      if (parts[0] != *device || *bodyDevice != *device) return forbidden(res);
      if (parts.size() < 2 || !IsValidName(parts[1])) return Refuse(res, 400, "bad name");
      owner = *device;
      // Only the shared total board, whose key ends in ppTotal, is posted with keepHigher false.
      keepHigher = !EndsWith(*board, ppTotal);
    }
    // maxRank limits only the rows in the reply. A missing or non-integer value leaves 100, and
    // the clamp is done in 64 bits before the cast, so a huge number can't wrap.
    if (auto it = body->find("maxRank"); it != body->end() && it->is_number_integer())
      maxRank = static_cast<int>(std::clamp<int64_t>(it->get<int64_t>(), 1, config_.maxTop));
    if (!store_->PostBoard(*board, owner, *userKey, *package, *value, keepHigher))
      return Refuse(res, 500, "not stored");
    Reply(res, 200, OrderedJson{{"success", true}, {"board", boardJson(*board, store_->BoardTop(*board, maxRank))}});
  });

  // A backup call's caller, body and backup id, the body's device being the
  // caller; none when the call was answered with its refusal.
  struct BackupRequest {
    std::string device;
    OrderedJson body;
    std::string id;
  };
  auto backupRequest = [this, caller, forbidden](const httplib::Request& req,
                                                 httplib::Response& res) -> std::optional<BackupRequest> {
    auto device = caller(req, res, config_.generalToken);
    if (!device) return std::nullopt;
    auto body = BodyObject(req, res);
    if (!body) return std::nullopt;
    auto bodyDevice = Text(*body, "deviceId", res);
    if (!bodyDevice) return std::nullopt;
    // The body has to name the caller as well, so an upload or a confirmation can't be filed under
    // another device.
    if (*bodyDevice != *device) {
      forbidden(res);
      return std::nullopt;
    }
    auto id = Text(*body, "backupDataId", res);
    if (!id) return std::nullopt;
    if (!IsBackupId(*id)) {
      Refuse(res, 400, "bad backupDataId");
      return std::nullopt;
    }
    // The id is its own copy of the text, so moving the body away doesn't disturb it.
    return BackupRequest{*device, std::move(*body), *id};
  };
  // The cloud backup: a device uploads under its backup id and any device
  // restores with that id, once: the backup stays until the restoring device
  // confirms it saved it (or the keep-days run out).
  s.Post(kBackupPath, [this, backupRequest](const httplib::Request& req, httplib::Response& res) {
    auto request = backupRequest(req, res);
    if (!request) return;
    // These names refer into request, which has to live as long as they are used.
    auto& [device, body, id] = *request;
    auto package = OptionalText(body, "gamePackageId", res);
    if (!package) return;
    auto entries = BackupEntries(body);
    if (!entries) return Refuse(res, 400, "bad backupDatas");
    // The entries are stored as JSON text, which the restore handler parses again. The switch
    // names each outcome, so a newly added one has to be given its own answer here.
    switch (store_->StoreBackup(id, device, *package, entries->dump(), NowSeconds())) {
      case BackupStored::Stored: return Reply(res, 200, OrderedJson{{"success", true}});
      case BackupStored::NotOwner: return Refuse(res, 403, "the backup id belongs to another device");
      case BackupStored::Failed: return Refuse(res, 500, "not stored");
    }
  });
  s.Get("/clientData/restore", [this, caller, forbidden](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, config_.generalToken);
    if (!device) return;
    if (req.get_param_value("deviceId") != *device) return forbidden(res);
    const int64_t now = NowSeconds();
    {
      std::lock_guard lock(restoreMutex_);
      // A device seen for the first time starts with zeros. Its window then looks long past, so
      // the test below opens a new one at the current time.
      auto& [failed, since] = failedRestores_[*device];
      if (now - since > config_.failedRestoreWindowSeconds) {
        failed = 0;
        since = now;
      }
      // Tested before the id is looked at. With a limit of 5, five failures are let through and
      // the next request in the same window gets the 429, even with a right id.
      if (failed >= config_.maxFailedRestores) return Refuse(res, 429, "too many failed restores; wait");
    }
    const std::string id = req.get_param_value("backupDataId");
    std::optional<std::string> entries;
    // A malformed id never reaches the store but counts as a failure like an unknown one. The keep
    // time is passed in seconds: 30 days are 2592000.
    if (IsBackupId(id)) entries = store_->HandBackup(id, *device, now, int64_t{config_.backupKeepDays} * 86400);
    if (!entries) {
      std::lock_guard lock(restoreMutex_);
      // The mutex was released at the end of the block above, so it can be taken again here. Only
      // failures are counted, and a success doesn't reset the count.
      ++failedRestores_[*device].first;
      // A miss is answered with status 200 and an empty list, the same for every reason.
      return Reply(res, 200, OrderedJson{{"backupDatas", OrderedJson::array()}});
    }
    auto parsed = engine::Json::ParseOrderedDocument(*entries);
    if (!parsed) return Refuse(res, 500, "the backup does not read");
    Reply(res, 200, OrderedJson{{"backupDatas", std::move(*parsed)}});
  });
  // The device has saved what it was handed: only now is the backup dropped.
  s.Post("/clientData/restored", [this, backupRequest](const httplib::Request& req, httplib::Response& res) {
    auto request = backupRequest(req, res);
    if (!request) return;
    auto& [device, body, id] = *request;
    switch (store_->ConfirmRestore(id, device)) {
      case BackendStore::Confirmed::Dropped:
      // Gone counts as success too, so a device whose first confirmation was answered but whose
      // answer was lost can ask again without an error.
      case BackendStore::Confirmed::Gone: return Reply(res, 200, OrderedJson{{"success", true}});
      case BackendStore::Confirmed::NotHanded: return Refuse(res, 409, "the backup was not handed to this device");
      case BackendStore::Confirmed::Failed: return Refuse(res, 500, "not dropped");
    }
  });
  // Avatars: uploaded by their device, served to anyone.
  s.Post(uploadPath, [this, caller, forbidden](const httplib::Request& req, httplib::Response& res) {
    auto device = caller(req, res, config_.modeToken);
    if (!device) return;
    // Both parts are tested before either is read, and the deviceId part is then held against the
    // caller.
    if (!req.is_multipart_form_data() || !req.has_file("deviceId") || !req.has_file("avatar"))
      return Refuse(res, 400, "a deviceId and an avatar part are needed");
    if (req.get_file_value("deviceId").content != *device) return forbidden(res);
    std::string why;
    // On a refusal why holds the reason, which goes to the client as the error text.
    auto jpeg = AvatarStore::CheckedJpeg(req.get_file_value("avatar").content, &why);
    if (!jpeg) return Refuse(res, 400, why);
    auto id = AvatarStore::NewId();
    // The id is made by the server for each upload, so a new picture never replaces an older one
    // by the client's choice.
    if (!id || !avatars_->Save(*id, *jpeg)) return Refuse(res, 500, "not stored");
    Reply(res, 200, OrderedJson{{"success", true}, {"avatarId", *id}});
  });
  s.Get(R"(/avatars/([^/]+)\.jpeg)", [this](const httplib::Request& req, httplib::Response& res) {
    // The pattern admits any single path segment. Load then applies the id rules, so a malformed
    // name ends in the same 404 as an unknown one.
    auto bytes = avatars_->Load(req.matches[1]);
    if (!bytes) return Refuse(res, 404, "no such avatar");
    res.set_content(*bytes, "image/jpeg");
  });

  // The operators' gateway and its backup copy of the banner list.
  s.Post(R"(/callback/([^/]+)/([^/]+)/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
    // An unset secret means that no gateway is configured, and the route then behaves as if it
    // were not there.
    if (config_.gatewaySecret.empty()) return Refuse(res, 404, "no gateway");
    if (!SameSecret(req.matches[1], config_.gatewayApiKey) || !SameSecret(req.matches[2], config_.gatewayCredential) ||
        !SameSecret(req.matches[3], config_.gatewaySecret))
      return Refuse(res, 403, "wrong gateway credentials");
    auto body = BodyObject(req, res);
    if (!body) return;
    const OrderedJson& seed = config_.seed;
    // The flags are tried in this order and the first one set decides, so a body with several gets
    // one answer.
    if (Flag(*body, "get_banner_ads")) {
      auto ads = seed.find("ads_master");
      return Reply(res, 200, ads != seed.end() ? *ads : OrderedJson::object());
    }
    if (Flag(*body, "get_song_data")) {
      auto songs = seed.find("songs");
      auto id = body->find("song_id");
      // The song is returned only if the seed has a songs object and the id is a text found in it.
      // Every other case falls through to the plain text reply, which is sent without an error
      // status.
      if (songs != seed.end() && songs->is_object() && id != body->end() && id->is_string()) {
        auto song = songs->find(id->get<std::string>());
        if (song != songs->end()) return Reply(res, 200, *song);
      }
      res.set_content("No have function", "text/plain");
      return;
    }
    if (Flag(*body, "get_all_song_data")) {
      // Only the songs are listed, without the ids they are filed under. A seed without songs
      // gives an empty list.
      OrderedJson list = OrderedJson::array();
      if (auto songs = seed.find("songs"); songs != seed.end() && songs->is_object())
        for (const auto& [id, song] : songs->items()) list.push_back(song);
      return Reply(res, 200, OrderedJson{{"new_version", seed.value("version", 0)}, {"list_songs", list}});
    }
    res.set_content("No have function", "text/plain");
  });
  // The operators' remote and cloud configuration, as the game's
  // configuration sources read them (a flat object of keys).
  for (const char* route : {"remote_config", "cloud_config"}) {
    // Each handler gets its own copy of the name, since this variable is gone after its turn of
    // the loop.
    const std::string name = route;
    s.Get("/" + name + ".json", [this, name](const httplib::Request& req, httplib::Response& res) {
      auto values = config_.seed.find(name);
      // A section that is missing or not an object is served as an empty object, so the game still
      // reads valid JSON.
      OrderedJson kept = values != config_.seed.end() && values->is_object() ? *values : OrderedJson::object();
      // Only the cloud configuration passes through PromotionRoutes, which also receives the
      // request; the remote one is served as the seed has it.
      Reply(res, 200, name == "cloud_config" ? PromotionRoutes::CloudConfig(kept, req) : kept);
    });
  }
  // A stand-in of the geolocation service: every caller is in the seed's
  // "country" (none: the service answers that it does not know).
  s.Get("/geo", [this](const httplib::Request&, httplib::Response& res) {
    auto country = config_.seed.find("country");
    // Not knowing the country is reported in the body, with status 200.
    if (country == config_.seed.end() || !country->is_string())
      return Reply(res, 200, OrderedJson{{"status", "fail"}, {"countryCode", ""}});
    Reply(res, 200, OrderedJson{{"status", "success"}, {"countryCode", *country}});
  });
  // The promotion routes get the same caller check as the routes above, so device keys are judged
  // by one rule everywhere.
  PromotionRoutes::Register(
      s, {config_.generalToken, config_.supporterToken, config_.seed.value("ads_banners", OrderedJson())}, caller);
  Html5GameRoutes::Register(s, config_.seed.value("html5_games", OrderedJson()));
  s.Get("/ads_master.json", [this](const httplib::Request&, httplib::Response& res) {
    auto ads = config_.seed.find("ads_master");
    Reply(res, 200, ads != config_.seed.end() ? *ads : OrderedJson::object());
  });
}

}  // namespace backend
