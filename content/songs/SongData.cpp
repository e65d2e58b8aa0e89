/*
 * Turns a song catalogue, stored as JSON text or as a zip archive with the JSON inside, into a
 * SongData, and answers queries over its songs. LoadFile chooses the route by the file's content;
 * text then goes through ReadPadded, which tries a song-by-song read first and parses the whole
 * document only if that fails. Pictures come from the shared SongData::iconLoader, which must be
 * set before a read or they are all null. The character icon index is built from listSong on first
 * demand and then kept. A new top-level key belongs in ReadCatalogueMember, in kKeys and in
 * FromDocument.
 */
#include "content/songs/SongData.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "content/songs/SongServices.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonView.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/text/Uri.h"

namespace game {

std::string SongData::CloudSongDataUrl() const {
  // A non-empty configured address wins over the one carried in the catalogue.
  return GameConfig::SONG_DATA_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_URL;
}

// The catalogue has no ads address of its own; the main one stands in.
std::string SongData::CloudSongDataAdsUrl() const {
  return GameConfig::SONG_DATA_ADS_URL.empty() ? cloudSongDataUrl : GameConfig::SONG_DATA_ADS_URL;
}

std::string SongData::CloudSongDataBackupUrl() const {
  return GameConfig::SONG_DATA_BACKUP_URL.empty() ? cloudSongDataBackupUrl : GameConfig::SONG_DATA_BACKUP_URL;
}

std::string SongData::AbsoluteCachedSongDataAssetPath() {
  return engine::Application::persistentDataPath() + "/" + ResourceCachedSongDataAssetPath;
}

std::string SongData::AbsoluteCachedSongDataAdsAssetPath() {
  return engine::Application::persistentDataPath() + "/" + ResourceCachedSongDataAdsAssetPath;
}

bool SongData::IsExpired() const { return SongServices::IsSongDataExpired(); }
bool SongData::IsSongDataAdsExpired() const { return SongServices::IsSongDataAdsExpired(); }

// Keeps the catalogue's order and shares the songs, so a change made through the result shows in
// listSong too. IsDownloaded is asked only about songs that are not part of the build.
std::vector<std::shared_ptr<Song>> SongData::listSongOffline() const {
  std::vector<std::shared_ptr<Song>> out;
  for (const auto& s : listSong)
    if (s && (s->isIncludeInBuild || SongServices::IsDownloaded(*s))) out.push_back(s);
  return out;
}

void SongData::ClearExpiredSongAssets() const {
  for (const auto& s : listSong) {
    if (!s || !s->IsAssetExpired()) continue;
    s->ClearCachedAssets();
    DebugLogger::LogInfo("ClearExpiredSongAssets: " + s->songName);
  }
}

void SongData::ClearAllSongAssets() const {
  for (const auto& s : listSong)
    if (s) s->ClearCachedAssets();
}

const std::vector<CharacterIconData>& SongData::CharacterIconDatas() {
  // A filled index is returned as it is, so songs added to listSong later do not appear in it.
  // When no song has an icon the index stays empty and each call scans the list again.
  if (!characterIconDatas_.empty()) return characterIconDatas_;
  for (const auto& s : listSong) {
    if (!s) continue;
    // Within a song the player's icon goes in before the opponent's, and the first entry under a
    // name wins. If two songs both use an icon named "a", the row carries the data of the earlier
    // song.
    if (s->myCharacterIcon)
      AddCharacterIconData(s->myCharacterIcon, s->myCharacterIcon->name, s->id, s->songName, s->singer, s->weekId,
                           s->modId);
    if (s->opCharacterIcon)
      AddCharacterIconData(s->opCharacterIcon, s->opCharacterIcon->name, s->id, s->songName, s->singer, s->weekId,
                           s->modId);
  }
  return characterIconDatas_;
}

const std::vector<std::shared_ptr<engine::Sprite>>& SongData::CharacterIcons() {
  if (!characterIcons_.empty()) return characterIcons_;
  for (const auto& d : CharacterIconDatas()) characterIcons_.push_back(d.Icon);
  return characterIcons_;
}

// Finds an icon by its sprite name. An unknown id gives the first icon of the index, so a null
// result does not mean "not found" but that there are no icons.
std::shared_ptr<engine::Sprite> SongData::GetCharacterIcon(const std::string& iconId) {
  const auto& icons = CharacterIcons();
  for (const auto& i : icons)
    if (i && i->name == iconId) return i;
  return icons.empty() ? nullptr : icons.front();
}

void SongData::AddCharacterIconData(std::shared_ptr<engine::Sprite> icon, const std::string& iconName,
                                    const std::string& songId, const std::string& songName, const std::string& singer,
                                    const std::string& weekId, const std::string& modId) {
  try {
    if (characterIconsHash_.count(iconName)) return;
    // Moving icon leaves iconName usable on the next line: the callers here pass a copy of the
    // pointer, and the song still owns the sprite whose name is referred to.
    characterIconDatas_.push_back({std::move(icon), iconName, songName, singer, songId, weekId, modId});
    characterIconsHash_.insert(iconName);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

namespace {

// Gives null for a value that is not a string, for an empty path and when no loader is set, so a
// song without a picture still reads.
std::shared_ptr<engine::Sprite> Icon(const engine::JsonNode& node) {
  if (!node.IsString() || !SongData::iconLoader) return nullptr;
  std::string path = node.Value();
  if (path.empty()) return nullptr;
  return SongData::iconLoader(path);
}

std::shared_ptr<Song> ReadSong(const engine::JsonNode& node) {
  auto song = std::make_shared<Song>();
  if (!engine::Json::FromJsonOverwrite(node, *song)) return nullptr;
  if (auto urls = node["songUrlCollection"]; urls.IsObject()) {
    auto collection = std::make_shared<SongUrlCollection>();
    // A new collection starts with default addresses; they are cleared so that only the
    // catalogue's own remain. When the key is missing or not an object, the song keeps the
    // collection it was constructed with.
    collection->SongUrls().clear();
    engine::Json::FromJsonOverwrite(urls, *collection);
    song->songUrlCollection = collection;
  }
  song->myCharacterIcon = Icon(node["myCharacterIcon"]);
  song->opCharacterIcon = Icon(node["opCharacterIcon"]);
  song->modIcon = Icon(node["modIcon"]);
  return song;
}

template <class T>
void ReadField(const engine::JsonNode& doc, const char* key, T& field) {
  // A missing key leaves the field at the value it already has.
  if (auto n = doc[key]; !n.IsMissing()) engine::Json::FromJsonOverwrite(n, field);
}

// The same readers over the fast view. A catalogue names a few pictures for
// thousands of songs: a read looks each path up once.
struct PathHash {
  using is_transparent = void;
  // Together with std::equal_to<>, is_transparent lets the memo be searched with a string_view, so
  // a path that is already known costs no std::string.
  size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};
using IconMemo = std::unordered_map<std::string, std::shared_ptr<engine::Sprite>, PathHash, std::equal_to<>>;

std::shared_ptr<engine::Sprite> IconAt(std::string_view path, IconMemo* memo) {
  if (!SongData::iconLoader || path.empty()) return nullptr;
  if (!memo) return SongData::iconLoader(std::string(path));
  // A stored null counts as known too, so a path that gives no picture is tried once per memo and
  // not once per song.
  if (auto known = memo->find(path); known != memo->end()) return known->second;
  // The entry is made first, and the loader is given the map's own copy of the path. The view
  // passed in may point into text that the memo outlives.
  auto [at, added] = memo->try_emplace(std::string(path));
  at->second = SongData::iconLoader(at->first);
  return at->second;
}

std::shared_ptr<engine::Sprite> Icon(const engine::JsonView& node, IconMemo* memo = nullptr) {
  return node.IsString() ? IconAt(node.Text(), memo) : nullptr;
}

std::shared_ptr<Song> ReadSong(const engine::JsonView& node, IconMemo* memo = nullptr) {
  // Its addresses are made once, from the catalogue or as the four defaults.
  auto song = std::make_shared<Song>(Song::WithoutUrls{});
  if (!engine::Json::FromJsonOverwrite(node, *song)) return nullptr;
  // One pass for the members read by hand (the last of a repeated key).
  engine::JsonView urls, mine, theirs, mod;
  // A member that is not met leaves its view default-made, which is neither a string nor an
  // object: no picture, or the default addresses.
  node.ForEachMember([&](std::string_view key, engine::JsonView v) {
    if (key == "songUrlCollection") urls = v;
    else if (key == "myCharacterIcon") mine = v;
    else if (key == "opCharacterIcon") theirs = v;
    else if (key == "modIcon") mod = v;
  });
  if (urls.IsObject()) {
    song->songUrlCollection = std::make_shared<SongUrlCollection>(std::vector<SongUrl>{});
    engine::Json::FromJsonOverwrite(urls, *song->songUrlCollection);
  } else {
    song->songUrlCollection = std::make_shared<SongUrlCollection>();
  }
  song->myCharacterIcon = Icon(mine, memo);
  song->opCharacterIcon = Icon(theirs, memo);
  song->modIcon = Icon(mod, memo);
  return song;
}

// A song read straight from the catalogue's text (engine::ReadPlainRecord),
// as ReadSong reads it from the parsed text; the bytes it took, or 0 when
// its text is not plain enough (nothing is kept then). With `keep` holding
// the text, its addresses stay there until first used.
size_t ReadPlainSong(std::string_view text, IconMemo& memo, const std::shared_ptr<const void>& keep,
                     std::shared_ptr<Song>& out) {
  auto song = std::make_shared<Song>(Song::WithoutUrls{});
  // The members read by hand; a repeated key ends on its last value.
  std::shared_ptr<SongUrlCollection> urls;
  // Filled only when keep is given. The addresses are then noted as a piece of the source text and
  // not parsed, and the collection made from it holds keep so that the text outlives the view.
  std::string_view urlsText;
  std::string icons[3];  // none named: empty, no picture
  static constexpr std::string_view kIcons[3] = {"myCharacterIcon", "opCharacterIcon", "modIcon"};
  // The callback tells the reader where the value of a key it asks about should go: into the noted
  // text, the collection or one of the three path strings. Any other key gets an empty target.
  const size_t took = engine::ReadPlainRecord(text, *song, [&](std::string_view key) -> engine::PlainTarget {
    if (key == "songUrlCollection") {
      if (keep) return {.source = &urlsText};
      urls = std::make_shared<SongUrlCollection>(std::vector<SongUrl>{});
      return {urls.get(), &engine::OpsOf<SongUrlCollection>()};
    }
    for (int i = 0; i < 3; ++i)
      if (key == kIcons[i]) return {&icons[i], &engine::OpsOf<std::string>()};
    return {};
  });
  // Leaving here comes before any picture is looked up and before out is set, so a refused song
  // can be read again by the slower route without side effects.
  if (!took) return 0;
  if (!urlsText.empty()) urls = std::make_shared<SongUrlCollection>(urlsText, keep);
  // No addresses in the text means the default collection, the same result as in ReadSong.
  song->songUrlCollection = urls ? std::move(urls) : std::make_shared<SongUrlCollection>();
  song->myCharacterIcon = IconAt(icons[0], &memo);
  song->opCharacterIcon = IconAt(icons[1], &memo);
  song->modIcon = IconAt(icons[2], &memo);
  out = std::move(song);
  return took;
}

// The event rewards' pictures, read apart like the songs' icons, one per
// reward in list order.
template <class Node>
void ReadEventRewardIcons(const Node& event, EventData& data) {
  if (!event.IsObject()) return;
  const auto list = event["listEventReward"];
  if (!list.IsArray()) return;
  // Stops at the shorter of the two lists. The rewards must already have been read from this same
  // node, since position is the only link between a reward and its picture.
  for (size_t i = 0; i < data.listEventReward.size() && i < list.Count(); ++i)
    data.listEventReward[i].rewardIcon = Icon(list[i]["rewardIcon"]);
}

}  // namespace

namespace {

// One top-level member of the catalogue into its field, as if the field had
// never been read: a key written twice reads its last value alone. The songs'
// list is read apart.
void ReadCatalogueMember(SongData& data, std::string_view key, const engine::JsonView& v) {
  auto read = [&v](auto& field) {
    // The reset comes first because FromJsonOverwrite writes over what is there; without it, parts
    // of an earlier value under the same key could survive.
    field = std::remove_reference_t<decltype(field)>{};
    engine::Json::FromJsonOverwrite(v, field);
  };
  if (key == "tempSong") {
    // Reset even when the new value is no object, so an earlier "tempSong" does not linger.
    data.tempSong = Song();
    if (v.IsObject())
      if (auto s = ReadSong(v)) data.tempSong = *s;
  } else if (key == "eventData") {
    read(data.eventData);
    ReadEventRewardIcons(v, data.eventData);
  } else if (key == "listNewSongsID") {
    read(data.listNewSongsID);
  } else if (key == "listHotSongsID") {
    read(data.listHotSongsID);
  } else if (key == "weeksRelationships") {
    read(data.weeksRelationships);
  } else if (key == "modInfos") {
    read(data.modInfos);
  } else if (key == "cloudSongDataUrl") {
    read(data.cloudSongDataUrl);
  } else if (key == "cloudSongDataBackupUrl") {
    read(data.cloudSongDataBackupUrl);
  } else if (key == "cloudSongDataGamePackageId") {
    read(data.cloudSongDataGamePackageId);
  } else if (key == "cloudSongDataGameVersion") {
    read(data.cloudSongDataGameVersion);
  } else if (key == "bundleFileSize") {
    read(data.bundleFileSize);
  } else if (key == "buildVersion") {
    read(data.buildVersion);
  } else if (key == "numSongBuild") {
    read(data.numSongBuild);
  } else if (key == "localAdsBanners") {
    read(data.localAdsBanners);
  } else if (key == "eventDataMasters") {
    // Like the fields above, a value of the wrong kind reads as none.
    data.eventDataMasters.clear();
    if (v.IsArray())
      for (engine::JsonView n : v.AsElements()) {
        auto e = std::make_shared<EventDataMaster>();
        if (engine::Json::FromJsonOverwrite(n, *e)) data.eventDataMasters.push_back(std::move(e));
      }
  }
}

// The catalogue read one song at a time (engine::JsonMemberReader): a large
// catalogue is never held as one parsed document beside its songs. None when
// the text does not read so; the whole reader then says why.
std::shared_ptr<SongData> ReadStreamed(simdjson::padded_string_view text, const std::shared_ptr<const void>& keep) {
  // Everything goes into this one object. If the read fails halfway it is dropped whole, and the
  // fallback starts from a new one.
  auto data = std::make_shared<SongData>();
  IconMemo icons;
  engine::JsonMemberReader reader;
  reader.listKey = "listSong";
  // Called when a song list begins. Clearing makes a second "listSong" replace the first and not
  // add to it.
  reader.list = [&](std::string_view) {
    data->listSong.clear();
    return true;
  };
  // Takes the songs that elementText declined. It shares the icon memo with that route, so a path
  // is looked up once whichever way its song is read.
  reader.element = [&](const engine::JsonView& v) {
    auto s = ReadSong(v, &icons);
    if (!s) return false;
    data->listSong.push_back(std::move(s));
    return true;
  };
  // Most songs are plain JSON: read from the text itself, parsed only when not.
  reader.elementText = [&](std::string_view rest) {
    std::shared_ptr<Song> s;
    // rest may run on past this song; the byte count returned tells the reader where the song
    // ended. Zero means nothing was taken, and no song is added.
    const size_t took = ReadPlainSong(rest, icons, keep, s);
    if (took) data->listSong.push_back(std::move(s));
    return took;
  };
  reader.member = [&](std::string_view key, const engine::JsonView& v) {
    ReadCatalogueMember(*data, key, v);
    return true;
  };
  if (!reader.Read(text)) return nullptr;
  return data;
}

// `keep`, when given, holds the text for as long as a song reads from it.
std::shared_ptr<SongData> ReadPadded(simdjson::padded_string_view text, std::string* error,
                                     const std::shared_ptr<const void>& keep = nullptr) {
  // No reason is kept when this read fails; the error text comes from the full parse below. Songs
  // made there have their addresses parsed at once and do not need keep.
  if (auto data = ReadStreamed(text, keep)) return data;
  auto doc = engine::Json::ParseView(std::string_view(text.data(), text.size()));
  if (!doc) {
    if (error) *error = doc.error;
    return nullptr;
  }
  return SongData::FromView(doc->Root(), error);
}

}  // namespace

std::shared_ptr<SongData> SongData::FromJson(std::string_view text, std::string* error) {
  // The padded copy is a temporary that lives until ReadPadded returns. No keep is passed, so
  // addresses are parsed during the read and no song points into the copy afterwards.
  return ReadPadded(simdjson::padded_string(text), error);
}

std::shared_ptr<SongData> SongData::FromView(const engine::JsonView& d, std::string* error) {
  if (!d.IsObject()) {
    if (error) *error = "the catalogue is not a JSON object";
    return nullptr;
  }
  // One pass over the top level; a repeated key reads its last value.
  static constexpr std::string_view kKeys[] = {"tempSong",
                                               "eventData",
                                               "listNewSongsID",
                                               "listHotSongsID",
                                               "weeksRelationships",
                                               "modInfos",
                                               "cloudSongDataUrl",
                                               "cloudSongDataBackupUrl",
                                               "cloudSongDataGamePackageId",
                                               "cloudSongDataGameVersion",
                                               "bundleFileSize",
                                               "buildVersion",
                                               "numSongBuild",
                                               "localAdsBanners",
                                               "eventDataMasters"};
  // members runs parallel to kKeys: members[i] is the last value seen under kKeys[i]. A key that
  // is not in the table is skipped, even if ReadCatalogueMember knows it.
  engine::JsonView list, members[std::size(kKeys)];
  d.ForEachMember([&](std::string_view key, engine::JsonView v) {
    if (key == "listSong") {
      list = v;
      return;
    }
    for (size_t i = 0; i < std::size(kKeys); ++i)
      if (kKeys[i] == key) {
        members[i] = v;
        return;
      }
  });
  // A catalogue without "listSong" is accepted and has no songs; one whose "listSong" is something
  // other than a list is refused.
  if (!list.IsMissing() && !list.IsArray()) {
    if (error) *error = "\"listSong\" is not a list";
    return nullptr;
  }
  auto data = std::make_shared<SongData>();
  data->listSong.reserve(list.Count());
  IconMemo icons;
  for (engine::JsonView n : list.AsElements()) {
    auto s = ReadSong(n, &icons);
    // One unreadable song refuses the whole catalogue, unlike an unreadable element of
    // "eventDataMasters", which is just left out.
    if (!s) {
      if (error) *error = "a song entry is not an object";
      return nullptr;
    }
    data->listSong.push_back(std::move(s));
  }
  for (size_t i = 0; i < std::size(kKeys); ++i)
    if (!members[i].IsMissing()) ReadCatalogueMember(*data, kKeys[i], members[i]);
  return data;
}

// The same catalogue rules over the JsonNode form. It has no icon memo, so the loader is called
// for each picture a song names, repeats included.
std::shared_ptr<SongData> SongData::FromDocument(const engine::JsonNode& d, std::string* error) {
  if (!d.IsObject()) {
    if (error) *error = "the catalogue is not a JSON object";
    return nullptr;
  }
  if (!d["listSong"].IsMissing() && !d["listSong"].IsArray()) {
    if (error) *error = "\"listSong\" is not a list";
    return nullptr;
  }
  auto data = std::make_shared<SongData>();
  for (const auto& n : d["listSong"].AsArray()) {
    auto s = ReadSong(n);
    if (!s) {
      if (error) *error = "a song entry is not an object";
      return nullptr;
    }
    data->listSong.push_back(std::move(s));
  }
  if (auto t = d["tempSong"]; t.IsObject())
    if (auto s = ReadSong(t)) data->tempSong = *s;
  ReadField(d, "eventData", data->eventData);
  // Has to follow the read of eventData, because it fills rewards that are already in the list.
  ReadEventRewardIcons(d["eventData"], data->eventData);
  ReadField(d, "listNewSongsID", data->listNewSongsID);
  ReadField(d, "listHotSongsID", data->listHotSongsID);
  ReadField(d, "weeksRelationships", data->weeksRelationships);
  ReadField(d, "modInfos", data->modInfos);
  ReadField(d, "cloudSongDataUrl", data->cloudSongDataUrl);
  ReadField(d, "cloudSongDataBackupUrl", data->cloudSongDataBackupUrl);
  ReadField(d, "cloudSongDataGamePackageId", data->cloudSongDataGamePackageId);
  ReadField(d, "cloudSongDataGameVersion", data->cloudSongDataGameVersion);
  ReadField(d, "bundleFileSize", data->bundleFileSize);
  ReadField(d, "buildVersion", data->buildVersion);
  ReadField(d, "numSongBuild", data->numSongBuild);
  ReadField(d, "localAdsBanners", data->localAdsBanners);
  // Like the fields above, a value of the wrong kind reads as none.
  if (const auto masters = d["eventDataMasters"]; masters.IsArray()) {
    for (const auto& n : masters.AsArray()) {
      auto e = std::make_shared<EventDataMaster>();
      if (engine::Json::FromJsonOverwrite(n, *e)) data->eventDataMasters.push_back(std::move(e));
    }
  }
  return data;
}

// Matches ".asset" anywhere in the name, so "songs.asset.json" counts as well as "songs.asset".
bool SongData::IsCatalogueAssetName(const std::string& name) { return name.find(".asset") != std::string::npos; }

// Parses the catalogue inside an archive file without building any songs. Only the first entry
// with a catalogue name is tried. On failure the result is empty and error, when given, holds the
// reason.
std::optional<engine::JsonViewDocument> SongData::ReadArchiveDocument(const std::string& path, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return std::nullopt;
  };
  auto bytes = engine::File::ReadAllBytes(path);
  if (!bytes) return fail("it cannot be read");
  std::string refused;
  auto archive = engine::AssetArchive::LoadFromMemory(std::move(*bytes), "", &refused);
  if (!archive) return fail("it " + refused);
  std::optional<engine::JsonViewDocument> doc;
  // Stands as the reason if the loop finds no matching name; a later failure replaces it.
  std::string why = "no catalogue in the archive";
  for (const std::string& name : archive->GetAllAssetNames()) {
    if (!IsCatalogueAssetName(name)) continue;
    auto entry = std::dynamic_pointer_cast<engine::TextAsset>(archive->LoadAsset(name));
    if (!entry) {
      why = name + " is not a text";
      break;
    }
    auto parsed = engine::Json::ParseView(entry->text);
    if (parsed) doc = std::move(*parsed);
    else why = parsed.error;
    // Failures inside the loop leave by break and not by return, so that the archive is unloaded
    // on the way out.
    break;
  }
  archive->Unload(false);
  if (!doc) return fail(why);
  return doc;
}

// The first entry with a catalogue name decides the result, and later ones are not tried if it
// fails. The archive stays loaded; unloading it is the caller's task, as LoadFile does.
std::shared_ptr<SongData> SongData::FromArchive(engine::AssetArchive& archive, std::string* error) {
  for (const std::string& name : archive.GetAllAssetNames()) {
    if (!IsCatalogueAssetName(name)) continue;
    auto entry = std::dynamic_pointer_cast<engine::TextAsset>(archive.LoadAsset(name));
    if (!entry) {
      if (error) *error = name + " is not a text";
      return nullptr;
    }
    return FromJson(entry->text, error);
  }
  if (error) *error = "no catalogue in the archive";
  return nullptr;
}

namespace {
bool IsZip(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  // These four bytes open a zip's first local file header. A file that is shorter or cannot be
  // opened counts as no zip.
  return in.read(magic, 4) && magic[0] == 'P' && magic[1] == 'K' && magic[2] == 3 && magic[3] == 4;
}

// The file's bytes mapped with the parser's spare room after them: a large
// catalogue is neither copied nor written to fresh memory page by page. The
// room past the file's last page is a page of zeros of its own.
class MappedText {
 public:
  static std::unique_ptr<MappedText> Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    std::unique_ptr<MappedText> out;
    // An empty file cannot be mapped, and the size of a pipe or device says nothing about its
    // content. For these the result is null and LoadFile reads the file the ordinary way.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
      const size_t size = static_cast<size_t>(st.st_size);
      const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
      const size_t filePages = (size + page - 1) / page * page;
      // With 4096-byte pages and, say, 64 bytes of padding, a 4000-byte file needs 4096 bytes for
      // both sizes, as the padding fits in its last page. A 4090-byte file has filePages 4096 but
      // length 8192.
      const size_t length = (size + simdjson::SIMDJSON_PADDING + page - 1) / page * page;
      // Reserves the whole range first, so the file can be laid over its front with MAP_FIXED
      // without replacing an unrelated mapping. Reading past the last page of a file mapping would
      // fault; here that page is anonymous memory.
      void* room = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (room != MAP_FAILED) {
        if (::mmap(room, filePages, PROT_READ, MAP_PRIVATE | MAP_FIXED | MAP_POPULATE, fd, 0) == room)
          out.reset(new MappedText(static_cast<const char*>(room), size, length));
        else ::munmap(room, length);
      }
    }
    ::close(fd);
    // Closing the descriptor does not end the mapping.
    return out;
  }
  // One call over length_ removes both the file pages and any zero page behind them.
  ~MappedText() { ::munmap(const_cast<char*>(data_), length_); }
  // A copy would unmap the same range a second time.
  MappedText(const MappedText&) = delete;
  MappedText& operator=(const MappedText&) = delete;

  // Passing length_ as the capacity tells simdjson how much readable room follows the text.
  simdjson::padded_string_view View() const { return simdjson::padded_string_view(data_, size_, length_); }

 private:
  MappedText(const char* data, size_t size, size_t length) : data_(data), size_(size), length_(length) {}
  const char* data_;
  size_t size_, length_;
};

// Texts that start with a byte order mark are read by File::ReadAllText,
// which turns them into UTF-8.
bool HasByteOrderMark(std::string_view text) {
  const auto* b = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // The first pair covers UTF-16 in both byte orders, and little-endian UTF-32 as well, since it
  // also starts with FF FE. Each length test comes before the bytes it guards.
  return (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) ||
         (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) || (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE);
}
}  // namespace

std::shared_ptr<SongData> SongData::LoadFile(const std::string& path) {
  std::string error;
  std::shared_ptr<SongData> data;
  if (IsZip(path)) {
    auto archive = engine::AssetArchive::LoadFromMemory(engine::File::ReadAllBytes(path).value_or(engine::Bytes{}));
    if (!archive) return nullptr;
    data = FromArchive(*archive, &error);
    // The songs have been built from the entry's text by now, so the archive is no longer needed.
    archive->Unload(false);
  } else if (std::shared_ptr<const MappedText> mapped = MappedText::Open(path);
             mapped && !HasByteOrderMark(mapped->View())) {
    // The mapped file stays, its pages the system's to drop, while a song's
    // addresses are still in it.
    data = ReadPadded(mapped->View(), &error, mapped);
  } else {
    auto text = engine::File::ReadAllText(path);
    if (!text) return nullptr;
    data = FromJson(*text, &error);
  }
  if (!data) {
    engine::Debug::LogError("Song catalogue \"" + path + "\" does not read: " + error);
    return nullptr;
  }
  // Keeps the extension: "a/b/songs.json" gives "songs.json". Without a slash, npos + 1 wraps to 0
  // and the whole path is the name.
  data->name = path.substr(path.find_last_of('/') + 1);
  return data;
}

// Makes a relative address absolute against base. With a base path of "/data/v1/songs.json",
// "img/a.png" becomes the origin plus "/data/v1/img/a.png", and "/img/a.png" the origin plus
// "/img/a.png". Parts such as ".." are joined as they stand.
std::string SongData::ResolveAddress(const std::string& address, const std::string& base) {
  if (address.empty() || address.find("://") != std::string::npos || address.rfind("//", 0) == 0) return address;
  // A colon before the first slash marks a scheme, as in "data:x". In "a/b:c" the slash comes
  // first, so it is a relative path. With no slash at all, any colon counts.
  if (address.find(':') != std::string::npos && address.find(':') < address.find('/'))
    return address;  // another scheme
  auto uri = engine::Uri::TryParse(base);
  // Only an http or https base with a host can complete an address; otherwise it is returned
  // unchanged.
  if (!uri || (uri->scheme != "http" && uri->scheme != "https") || uri->host.empty()) return address;
  std::string origin = uri->scheme + "://" + uri->host;
  // The port is written only when it differs from the scheme's default.
  if (!uri->IsDefaultPort() && uri->port > 0) origin += ":" + std::to_string(uri->port);
  if (address.front() == '/') return origin + address;
  const std::string& path = uri->absolutePath;
  return origin + path.substr(0, path.find_last_of('/') + 1) + address;
}

void SongData::ResolveAddresses(const std::string& base) {
  // Resolving twice does no harm: a completed address contains "://" and comes back unchanged,
  // even with another base.
  auto fix = [&](std::string& address) { address = ResolveAddress(address, base); };
  for (const auto& s : listSong) {
    if (!s) continue;
    for (auto& u : s->songUrlCollection->SongUrls()) {
      fix(u.assetUrl);
      fix(u.backupAssetUrl);
    }
    fix(s->heroIconAssetUrl);
    fix(s->opIconAssetUrl);
    fix(s->musicPreviewAssetUrl);
    fix(s->musicPreviewAssetBackupUrl);
  }
}

void SongData::RegisterResourceLoader() {
  // Both extensions share LoadFile, which looks at the content, so an ".asset" file may be an
  // archive or plain JSON.
  engine::Resources::RegisterStandingLoader<SongData>("song catalogues", {".asset", ".json"},
                                                      [](const std::string& file) { return LoadFile(file); });
}

}  // namespace game
