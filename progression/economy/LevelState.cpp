#include "progression/economy/LevelState.h"

namespace game {
namespace {

LevelState::SongListProvider& Songs() {
  static LevelState::SongListProvider p;
  return p;
}
LevelState::EventIdProvider& Event() {
  static LevelState::EventIdProvider p;
  return p;
}

}  // namespace

std::vector<LevelSongRef> LevelState::SongList() { return Songs() ? Songs()() : std::vector<LevelSongRef>{}; }

std::string LevelState::EventId() { return Event() ? Event()() : std::string(); }

void LevelState::SetProviders(SongListProvider songs, EventIdProvider eventId) {
  Songs() = std::move(songs);
  Event() = std::move(eventId);
}

void LevelState::Reset() { SetProviders(nullptr, nullptr); }

}  // namespace game
