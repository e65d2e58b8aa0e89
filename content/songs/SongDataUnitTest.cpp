/*
 * Runs content checks when their components start, logging each finding as an error and changing
 * nothing. The song check looks for map files and level texts by song id and file name, and the
 * map check compares clip names with map object names. Their results count differently: songs with
 * at least one problem in the first, single findings in the second.
 */
#include "content/songs/SongDataUnitTest.h"

#include <cctype>

#include "base/log/DebugLogger.h"
#include "content/songs/SongData.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace game {

namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes beyond ASCII can be.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A built-in stage map is a map file among the installed assets.
bool HasBuiltInMap(const std::string& id) {
  // The id becomes part of a file path, so one that fails this test counts as having no map.
  if (!engine::SafePath::IsSafeId(id)) return false;
  auto path = engine::SafePath::JoinRelative(engine::Application::streamingAssetsPath(), "maps/" + id + ".json");
  return path && engine::File::Exists(*path);
}

}  // namespace

void SongDataUnitTest::Start() { CheckSongs(); }

int SongDataUnitTest::CheckSongs() {
  int wanting = 0;
  if (songData) {
    for (const auto& song : songData->listSong) {
      if (!song) continue;
      bool bad = false;
      if (song->isIncludeInBuild && !HasBuiltInMap(song->id)) {
        DebugLogger::LogError("Thieu map trong build " + song->id);
        bad = true;
      }
      const std::string file = song->GetFileName();
      auto level =
          engine::SafePath::IsSafeId(file) ? engine::Resources::Load<engine::TextAsset>("Level/" + file) : nullptr;
      // An unsuitable file name, a missing asset and an empty text all count as a missing level,
      // whether or not the song is in the build.
      if (!level || level->text.empty()) {
        DebugLogger::LogError("Thieu level trong build " + song->id);
        bad = true;
      }
      // Adds one per song: lacking both map and level gives two error lines but counts once.
      wanting += bad;
    }
  }
  DebugLogger::LogInfo("Hoan thanh unit test songData");
  return wanting;
}

bool MapDataUnitTest::MusicNameFits(const std::string& clipName, const std::string& mapName) {
  // "Fresh_Inst" gives "fresh", which fits a map named "MapFresh". Without "_" the whole name is
  // compared; a name starting with "_" gives an empty prefix, which fits every map.
  const std::string prefix = Lower(clipName.substr(0, clipName.find('_')));
  return Lower(mapName).find(prefix) != std::string::npos;
}

int MapDataUnitTest::CheckMusicFiles() {
  DebugLogger::LogInfo("TestAllMusicFileInMapData");
  int findings = 0;
  for (const auto& ref : listMap) {
    MapData* map = ref.get();
    if (!map) continue;
    const std::string name = map->gameObject()->name;
    if (!map->musicInst) {
      DebugLogger::LogError("Chua gan file nhac cho map " + name);
      ++findings;
    } else if (!MusicNameFits(map->musicInst->name, name)) {
      DebugLogger::LogError("File nhac inst gan vao map bi sai ten " + name);
      ++findings;
    }
    // The voice clip is optional, so only a wrong name is reported; one map can add two findings.
    if (map->musicVoice && !MusicNameFits(map->musicVoice->name, name)) {
      DebugLogger::LogError("File nhac voice gan vao map bi sai ten " + name);
      ++findings;
    }
  }
  return findings;
}

}  // namespace game
