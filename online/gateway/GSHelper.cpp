/*
 * Composes the JSON bodies of the gateway requests and turns the answer text into banners, a song
 * file or stored song entries. Each request method stops first if backend calls are switched off,
 * then sends through GatewayOrNew() with one handler for an answer and one for failure. Both
 * handlers lead to the caller's single callback, which may be empty. With the switch off that
 * callback does not run, so a caller must not wait for it.
 */
#include "online/gateway/GSHelper.h"

#include "base/config/GameConfig.h"
#include "content/delivery/ImageDownloader.h"
#include "core/play/level/GameStatic.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/log/Debug.h"
#include "online/gateway/GSRestAPI.h"

namespace game {

namespace {

// An absent value is sent as null, so its key is still in the body; an empty text is sent as an
// empty text.
void AddText(engine::JsonBuilder& body, const std::string& key, const std::optional<std::string>& value) {
  if (value) body.Add(key, *value);
  else body.AddNull(key);
}

GSRestAPI* GatewayOrNew() {
  GSRestAPI* gateway = GSRestAPI::Live();
  return gateway ? gateway : GSRestAPI::Create();
}

}  // namespace

GSHelper& GSHelper::Instance() {
  static GSHelper helper;
  return helper;
}

// The marker counts wherever it stands in the text, not only when it is the whole answer.
bool GSHelper::IsNothing(const std::string& answer) {
  return answer.empty() || answer.find("No have function") != std::string::npos;
}

std::optional<BannerDataList> GSHelper::ReadBanners(const std::string& answer) {
  if (IsNothing(answer) || answer == "{}") return std::nullopt;
  auto root = engine::Json::Parse(answer);
  // The form is checked before the record is read: {"list": []} goes on to the reader, while
  // {"list": null} gives none.
  if (!root || !root->IsObject() || !(*root)["list"].IsArray()) return std::nullopt;
  auto list = engine::Json::FromJson<BannerDataList>(*root);
  if (!list) return std::nullopt;
  return *list;
}

bool GSHelper::StoreAllSongs(const std::string& answer) {
  auto root = engine::Json::Parse(answer);
  if (!root || !root->IsObject()) return false;
  const engine::JsonNode songs = (*root)["list_songs"];
  // A version that is missing or not a number becomes 0; the value is used only in the log line
  // below.
  const double version = (*root)["new_version"].IsNumber() ? (*root)["new_version"].AsDouble() : 0;
  engine::Debug::Log("ALL SONG DATA DOWNLOAD new song count  : " + std::to_string(songs.IsArray() ? songs.Count() : 0) +
                     " new version " + std::to_string(version));
  // An object without a song array leaves nothing to store but still counts as read.
  if (!songs.IsArray()) return true;
  for (const engine::JsonNode& song : songs.AsArray()) {
    // An entry that is not an object is skipped and the others are still stored.
    if (!song.IsObject()) continue;
    const std::string id = song["song_id"].IsString() ? song["song_id"].Value() : "";
    GameStatic::setSongInfo(id, song.ToString());
  }
  return true;
}

void GSHelper::RQGetAdsData(const std::optional<std::string>& gameId, const std::optional<std::string>& adsId,
                            std::function<void(std::optional<BannerDataList>)> callback) {
  if (GameConfig::IS_CALL_API_REQUEST < 1) return;
  engine::JsonBuilder body = GetRequestBaseData();
  body.Add("get_banner_ads", true);
  AddText(body, "gameId", gameId);
  AddText(body, "adsId", adsId);
  GSRestAPI* gateway = GatewayOrNew();
  // Set before GetRequest, which picks its target from this flag at once. The flag stays on the
  // gateway afterwards, but the song requests name no backup object and so still go to the
  // service.
  gateway->isUseBackupServer = GameConfig::IS_USE_BACKUP_SERVER > 0;
  const std::string label = gameId.value_or("") + " - " + adsId.value_or("");
  gateway->GetRequest(
      body.ToString(),
      [callback, label](const std::string& answer) {
        engine::Debug::Log("Banner + " + label + " : " + answer);
        if (callback) callback(ReadBanners(answer));
      },
      [callback] {
        if (callback) callback(std::nullopt);
      },
      "ads_master.json");
}

void GSHelper::RQGetSongData(const std::optional<std::string>& songID, std::function<void(bool)> callback) {
  if (GameConfig::IS_CALL_API_REQUEST < 1) return;
  engine::JsonBuilder body = GetRequestBaseData();
  body.Add("get_song_data", true);
  AddText(body, "song_id", songID);
  const std::string id = songID.value_or("");
  GatewayOrNew()->GetRequest(
      body.ToString(),
      [callback, id](const std::string& answer) {
        // The tests stop at the first that fails. The id becomes part of a file path, so it must
        // pass IsSafeId before writeText is reached; id "12" is written to "/12.json". The
        // callback gets true only if the write succeeded too.
        const bool stored = !IsNothing(answer) && engine::SafePath::IsSafeId(id) &&
                            ImageDownloader::writeText("/" + id + ".json", answer);
        if (callback) callback(stored);
      },
      [callback] {
        if (callback) callback(false);
      },
      "");
}

void GSHelper::RQGetAllSongData(int version, int id, std::function<void(bool)> callback) {
  if (GameConfig::IS_CALL_API_REQUEST < 1) return;
  engine::JsonBuilder body = GetRequestBaseData();
  body.Add("get_all_song_data", true);
  body.Add("version", version);
  body.Add("id", id);
  const std::string json = body.ToString();
  GatewayOrNew()->GetRequest(
      json,
      [callback, json](const std::string& answer) {
        engine::Debug::Log("ALL SONG DATA DOWNLOAD parrams : " + json);
        engine::Debug::Log("ALL SONG DATA DOWNLOAD respons : " + answer);
        if (IsNothing(answer)) {
          if (callback) callback(false);
          return;
        }
        // True tells the caller that an answer came; the entries are stored after the callback
        // returns.
        if (callback) callback(true);
        StoreAllSongs(answer);
      },
      [callback] {
        if (callback) callback(false);
      },
      "");
}

}  // namespace game
