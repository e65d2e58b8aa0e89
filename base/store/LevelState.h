#pragma once
// What the stores read of the level controller: its current song list (id and
// week of each song) and its current event id. The level controller puts its
// source in place for as long as it is the level; without one the list is
// empty and the event id is empty (no event running).
#include <string>
#include <vector>

namespace game {

struct LevelSongRef {
  std::string id;
  std::string weekId;
};

// A source is the one the stores read from its making until it goes (or a
// later one comes).
class LevelStateSource {
 public:
  LevelStateSource();
  virtual ~LevelStateSource();
  LevelStateSource(const LevelStateSource&) = delete;
  LevelStateSource& operator=(const LevelStateSource&) = delete;
  virtual std::vector<LevelSongRef> SongList() const = 0;
  virtual std::string EventId() const = 0;
};

class LevelState {
 public:
  static std::vector<LevelSongRef> SongList();
  static std::string EventId();
};

}  // namespace game
