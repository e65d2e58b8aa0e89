#include "core/play/chart/SongPlayableProbe.h"

#include "content/delivery/SongArchiveCheck.h"
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageMapBuilder.h"
#include "content/songs/Song.h"
#include "core/music/MusicPlayer.h"
#include "core/play/chart/LevelData.h"
#include "core/stage/MapData.h"
#include "engine/archives/AssetArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/resources/TextAsset.h"
#include "engine/web/WebAddress.h"

namespace game {

using namespace engine;

namespace {

// The music file the player falls back on (the device's copy, else the
// packed one); empty when it is there and decodes, else why not.
std::string MusicFileWhyNot(const std::string& fileName) {
  const std::string shown = "MusicData/" + fileName + ".mp3";
  const std::optional<std::string> address = MusicPlayer::MusicFileAddress(fileName);
  const WebAddress parsed = address ? WebAddress::Parse(*address) : WebAddress{};
  if (parsed.kind != WebAddress::Kind::LocalFile || !File::Exists(parsed.path)) return "Music file missing: " + shown;
  if (const AudioLoadResult read = AudioClip::LoadFromFile(parsed.path); !read) return read.error;
  return "";
}

// The music as the play takes it: the map's own clip, else the song's music
// files (the voice one only when the map gives the song a voice track).
std::string MusicWhyNot(const Song& song, AssetArchive& archive, const std::string& mapEntry, const MapData& map) {
  if (map.musicInst) return "";
  Song played = Song::CopyOf(song);
  played.hasVocal = map.musicVoice.IsSet() && !map.HasBothVoicePlayer();
  std::string why = MusicFileWhyNot(played.GetInstFileName());
  if (why.empty() && played.hasVocal) why = MusicFileWhyNot(played.GetVoicesFileName());
  if (why.empty()) return "";
  // The map names music its archive carries but that does not decode: that
  // is the modder's slip to tell, not the file the play looked for after it.
  auto text = std::dynamic_pointer_cast<TextAsset>(archive.LoadAsset(mapEntry));
  auto doc = text ? Json::Parse(text->text) : JsonResult<JsonNode>{};
  const std::string named = doc && (*doc)["musicInst"].IsString() ? (*doc)["musicInst"].Value() : "";
  if (const std::string entry = named.empty() ? "" : StageAssetHold::EntryFor(archive, named); !entry.empty())
    return "its music " + entry + " does not decode";
  return "its music is not in its archive: " + why;
}

}  // namespace

std::string SongPlayableProbe::WhyNot(const Song& song, const std::string& path) {
  std::shared_ptr<AssetArchive> archive = AssetArchive::LoadFromFile(path);
  if (!archive) return "";
  std::string why;
  GameObject* map = nullptr;
  std::string mapEntry;
  for (const std::string& name : SongArchiveCheck::MapNamesOf(song)) {
    const std::string entry = StageAssetHold::EntryFor(*archive, "maps/" + name);
    if (entry.empty() || archive->KindOf(entry) != "text") continue;
    mapEntry = entry;
    map = StageMapBuilder::BuildFromArchive(archive, entry, &why);
    if (!map && why.empty()) why = "its stage map does not build";
    break;
  }
  if (map) {
    // The chart read as the play reads it, on a holder of its own.
    GameObject* holder = GameObject::Create("ChartProbe");
    holder->SetActive(false);
    auto* chart = holder->AddComponent<LevelData>();
    const ChartReadResult read = chart->Init(song.id, song.GetDifficultyKey(), map->GetComponent<MapData>());
    if (!read) why = "its chart does not read: " + read.error;
    if (why.empty()) why = MusicWhyNot(song, *archive, mapEntry, *map->GetComponent<MapData>());
    DestroyImmediate(holder);
    DestroyImmediate(map);
  }
  archive->Unload(true);
  return why;
}

}  // namespace game
