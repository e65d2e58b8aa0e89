#include "core/play/chart/SongPlayableProbe.h"

#include "content/delivery/SongArchiveCheck.h"
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageMapBuilder.h"
#include "content/songs/Song.h"
#include "core/play/chart/LevelData.h"
#include "core/stage/MapData.h"
#include "engine/archives/AssetArchive.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"

namespace game {

using namespace engine;

std::string SongPlayableProbe::WhyNot(const Song& song, const std::string& path) {
  std::shared_ptr<AssetArchive> archive = AssetArchive::LoadFromFile(path);
  if (!archive) return "";
  std::string why;
  GameObject* map = nullptr;
  for (const std::string& name : SongArchiveCheck::MapNamesOf(song)) {
    const std::string entry = StageAssetHold::EntryFor(*archive, "maps/" + name);
    if (entry.empty() || archive->KindOf(entry) != "text") continue;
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
    DestroyImmediate(holder);
    DestroyImmediate(map);
  }
  archive->Unload(true);
  return why;
}

}  // namespace game
