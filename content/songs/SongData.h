#pragma once
// The song catalogue: every song in catalogue order, the week links, mods,
// events, local banners and the addresses of newer copies of itself. Read
// from a JSON file (assets/SongData.json and the cached downloads).
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "content/songs/Song.h"
#include "content/songs/SongCatalogueRecords.h"
#include "engine/archives/AssetArchive.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/Object.h"

namespace engine {
class JsonView;          // engine/json/JsonView.h
class JsonViewDocument;  // engine/json/JsonView.h
}  // namespace engine

namespace game {

class SongData : public engine::Object {
 public:
  std::string TypeName() const override { return "SongData"; }

  std::vector<std::shared_ptr<Song>> listSong;
  Song tempSong;
  EventData eventData;
  std::vector<std::string> listNewSongsID;
  std::vector<std::string> listHotSongsID;
  std::vector<WeekRelationship> weeksRelationships;
  std::vector<ModInfo> modInfos;
  std::string cloudSongDataUrl;
  std::string cloudSongDataBackupUrl;
  std::string cloudSongDataGamePackageId;
  std::string cloudSongDataGameVersion;
  float bundleFileSize = 0;
  int buildVersion = 0;
  int numSongBuild = 0;
  std::vector<RawCloudAdsBanner> localAdsBanners;
  std::vector<std::shared_ptr<EventDataMaster>> eventDataMasters;

  // Download addresses; a configured address wins over the catalogue's own.
  std::string CloudSongDataUrl() const;
  std::string CloudSongDataAdsUrl() const;
  std::string CloudSongDataBackupUrl() const;

  static inline const std::string ResourceCachedSongDataAssetPath = "Cached/SongData/cachedSongData";
  static inline const std::string ResourceCachedSongDataAdsAssetPath = "Cached/SongDataAds/cachedSongDataAds";
  static std::string AbsoluteCachedSongDataAssetPath();
  static std::string AbsoluteCachedSongDataAdsAssetPath();

  bool IsExpired() const;
  bool IsSongDataAdsExpired() const;

  // Songs playable without a download (a new list on every call).
  std::vector<std::shared_ptr<Song>> listSongOffline() const;

  void ClearExpiredSongAssets() const;
  void ClearAllSongAssets() const;

  // Character icon index, built on first use.
  const std::vector<CharacterIconData>& CharacterIconDatas();
  const std::vector<std::shared_ptr<engine::Sprite>>& CharacterIcons();
  std::shared_ptr<engine::Sprite> GetCharacterIcon(const std::string& iconId);
  void AddCharacterIconData(std::shared_ptr<engine::Sprite> icon, const std::string& iconName,
                            const std::string& songId, const std::string& songName, const std::string& singer,
                            const std::string& weekId, const std::string& modId);

  // Reading the stored form. Icons are named by resource path and resolved
  // through iconLoader (none when it is unset or finds nothing).
  // Read through the fast view: no document of nodes is built, and each
  // record's members are read in one pass.
  static std::shared_ptr<SongData> FromJson(std::string_view text, std::string* error = nullptr);
  // The same from a parsed view (parsed off the main thread, say).
  static std::shared_ptr<SongData> FromView(const engine::JsonView& doc, std::string* error = nullptr);
  // The same from an ordered document: the reader of nodes the view reader
  // must agree with.
  static std::shared_ptr<SongData> FromDocument(const engine::JsonNode& doc, std::string* error = nullptr);
  // The parsed catalogue of a catalogue archive file, read without touching
  // anything of the running game: safe on a worker thread. None (with
  // `error`) when the file, its archive or its JSON does not read.
  static std::optional<engine::JsonViewDocument> ReadArchiveDocument(const std::string& path,
                                                                     std::string* error = nullptr);
  // A JSON file, or a downloaded catalogue archive (its first entry whose
  // name holds ".asset" is the JSON).
  static std::shared_ptr<SongData> LoadFile(const std::string& path);
  // The catalogue held by an open archive; none (with `error`) when it has
  // no entry named ".asset" or that entry does not read.
  static std::shared_ptr<SongData> FromArchive(engine::AssetArchive& archive, std::string* error = nullptr);
  static bool IsCatalogueAssetName(const std::string& name);

  // Song addresses without a scheme are references against the address the
  // catalogue came from ("/bundles/x" on its host, "x" beside it), as web
  // pages resolve theirs; absolute ones stay as they are. Nothing changes
  // when `base` is not an http(s) address.
  void ResolveAddresses(const std::string& base);
  static std::string ResolveAddress(const std::string& address, const std::string& base);
  static inline std::function<std::shared_ptr<engine::Sprite>(const std::string&)> iconLoader;
  // Lets Resources::Load<SongData>("SongData") read assets/SongData.json.
  static void RegisterResourceLoader();

 private:
  std::vector<std::shared_ptr<engine::Sprite>> characterIcons_;
  std::vector<CharacterIconData> characterIconDatas_;
  std::unordered_set<std::string> characterIconsHash_;
};

}  // namespace game
