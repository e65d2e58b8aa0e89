#include "content/songs/ImportedSongs.h"

#include <string_view>
#include <unordered_set>

#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"

namespace game {

std::vector<std::shared_ptr<Song>> ImportedSongs::Load() {
  const std::string path = engine::Path::Combine(engine::Application::persistentDataPath(), FileName);
  if (!engine::File::Exists(path)) return {};
  auto text = engine::File::ReadAllText(path);
  std::string error;
  auto data = text ? SongData::FromJson(*text, &error) : nullptr;
  if (!data) {
    engine::Debug::LogError("Imported songs " + path + " cannot be read: " + (text ? error : "unreadable"));
    return {};
  }
  std::vector<std::shared_ptr<Song>> out;
  for (auto& song : data->listSong) {
    if (!song || !engine::SafePath::IsSafeId(song->id)) continue;
    // Their content is an archive of the data folder, never the game's own files.
    song->isIncludeInBuild = false;
    out.push_back(song);
  }
  return out;
}

std::vector<std::shared_ptr<Song>> ImportedSongs::After(const std::vector<std::shared_ptr<Song>>& builtIn) {
  std::vector<std::shared_ptr<Song>> out = builtIn;
  auto imported = Load();
  // Most players import nothing: a large catalogue's ids are gathered only
  // when there is something to check them against.
  if (imported.empty()) return out;
  std::unordered_set<std::string_view> ids;
  ids.reserve(builtIn.size() + imported.size());
  for (const auto& s : builtIn)
    if (s) ids.insert(s->id);
  for (auto& s : imported)
    if (ids.insert(s->id).second) out.push_back(std::move(s));
  return out;
}

}  // namespace game
