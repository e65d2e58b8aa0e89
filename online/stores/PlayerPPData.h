#pragma once
// Per-song performance-point records as kept in object files: the all-song
// best list and the per-song play counts of the player statistics.
#include <string>
#include <vector>

#include "engine/files/ObjectFile.h"

namespace game {

struct PlayerPPData {
  std::string songId;
  int pp = 0;
  bool operator==(const PlayerPPData&) const = default;
};

struct ListPlayerPPData {
  std::vector<PlayerPPData> listPlayerPP;
  bool operator==(const ListPlayerPPData&) const = default;
};

// The library name the game's own classes carry in object files.
inline constexpr const char* kGameObjectLibrary =
    "RhythmBattle.Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace game

namespace engine {

template <>
struct ObjectFileTraits<game::ListPlayerPPData> {
  static ObjectValuePtr ToGraph(const game::ListPlayerPPData& v);
  static game::ListPlayerPPData FromGraph(const ObjectValue& g);
};

}  // namespace engine
