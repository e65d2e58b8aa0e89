/*
 * Answers song-list and event-id queries by calling whichever provider is installed at that
 * moment; nothing is cached here.
 */
#include "progression/economy/LevelState.h"

namespace game {
namespace {

// A function-local static is built on first use, so start-up order between files does not matter.
LevelState::SongListProvider& SongLists() {
  static LevelState::SongListProvider p;
  return p;
}
LevelState::EventIdProvider& EventIds() {
  static LevelState::EventIdProvider p;
  return p;
}

}  // namespace

std::vector<LevelSongRef> LevelState::SongList() { return SongLists() ? SongLists()() : std::vector<LevelSongRef>{}; }

std::string LevelState::EventId() { return EventIds() ? EventIds()() : std::string(); }

void LevelState::SetProviders(SongListProvider songs, EventIdProvider eventId) {
  SongLists() = std::move(songs);
  EventIds() = std::move(eventId);
}

void LevelState::Reset() { SetProviders(nullptr, nullptr); }

}  // namespace game
