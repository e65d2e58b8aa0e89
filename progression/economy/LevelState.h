#pragma once
// What the stores read of the level controller: its current song list (id and
// week of each song) and its current event id. The level controller installs
// its providers when it is made; without them the list is empty and the event
// id is empty (no event running).
#include <functional>
#include <string>
#include <vector>

namespace game {

struct LevelSongRef {
  std::string id;
  std::string weekId;
};

class LevelState {
 public:
  using SongListProvider = std::function<std::vector<LevelSongRef>()>;
  using EventIdProvider = std::function<std::string()>;

  static std::vector<LevelSongRef> SongList();
  static std::string EventId();

  static void SetProviders(SongListProvider songs, EventIdProvider eventId);
  static void Reset();
};

}  // namespace game
