#pragma once
// Content checks the authors put in a scene: a catalogue's songs against the
// built-in assets (each song of the build has its stage map, every song its
// chart), and stage maps against their music files. Findings are error lines
// in the debug log; nothing stops and nothing changes.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {

class MapData;
class SongData;

class SongDataUnitTest : public engine::CopyableComponent<SongDataUnitTest, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "SongDataUnitTest"; }
  std::shared_ptr<SongData> songData;
  void Start() override;
  // The check itself; the number of songs it found wanting.
  int CheckSongs();
};

class MapDataUnitTest : public engine::CopyableComponent<MapDataUnitTest, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "MapDataUnitTest"; }
  std::vector<engine::Ref<MapData>> listMap;
  void Start() override { CheckMusicFiles(); }
  // The number of findings.
  int CheckMusicFiles();
  // A clip's name up to its first "_", lower-cased, is in the lower-cased map name.
  static bool MusicNameFits(const std::string& clipName, const std::string& mapName);
};

}  // namespace game
