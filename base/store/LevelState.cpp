/*
 * Keeps one pointer to the newest living source, which sources set and clear themselves, and
 * answers both reads through it.
 */
#include "base/store/LevelState.h"

namespace game {
namespace {

const LevelStateSource*& CurrentLevelStateSource() {
  static const LevelStateSource* source = nullptr;
  return source;
}

}  // namespace

LevelStateSource::LevelStateSource() { CurrentLevelStateSource() = this; }

// Clears the slot only while it still holds this source, so an older one going away leaves its
// successor in place.
LevelStateSource::~LevelStateSource() {
  if (CurrentLevelStateSource() == this) CurrentLevelStateSource() = nullptr;
}

std::vector<LevelSongRef> LevelState::SongList() {
  const LevelStateSource* source = CurrentLevelStateSource();
  return source ? source->SongList() : std::vector<LevelSongRef>{};
}

std::string LevelState::EventId() {
  const LevelStateSource* source = CurrentLevelStateSource();
  return source ? source->EventId() : std::string();
}

}  // namespace game
