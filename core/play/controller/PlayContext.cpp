/*
 * Answers questions about the running play by reading the current level afresh on each call.
 * Nothing is cached, so two calls in a row can differ if the level changes between them. Each
 * reader has a fallback for when no level exists, so callers need no check of their own except on
 * the pointers from Level and CurrentSong.
 */
#include "core/play/controller/PlayContext.h"

#include "core/play/level/LevelController.h"

namespace game {

LevelController* PlayContext::Level() const { return LevelController::ins; }

std::shared_ptr<Song> PlayContext::CurrentSong() const {
  LevelController* level = Level();
  return level ? level->GetCurrentSong() : nullptr;
}

Difficulty PlayContext::difficulty() const {
  LevelController* level = Level();
  return level ? level->gameDifficultMode : Difficulty::normal;
}

GameMode PlayContext::mode() const {
  LevelController* level = Level();
  return level ? level->gameMode : GameMode::FreePlay;
}

int PlayContext::SongIndex() const {
  LevelController* level = Level();
  return level ? level->currentSongId : 0;
}

bool PlayContext::IsStoryMode() const {
  LevelController* level = Level();
  return level && level->IsStoryMode();
}

bool PlayContext::IsPracticeMode() const {
  LevelController* level = Level();
  return level && level->IsPracticeMode();
}

bool PlayContext::IsBotPlay() const {
  LevelController* level = Level();
  return level && level->isBotPlay;
}

bool PlayContext::IsSwapCharacter() const {
  LevelController* level = Level();
  return level && level->isSwapCharacter;
}

bool PlayContext::IsSelectPlayer1() const {
  LevelController* level = Level();
  // The test is inverted compared with the other flags, so that a missing level gives true, not
  // false.
  return !level || level->isSelectPlayer1;
}

float PlayContext::LoadStartTime() const {
  LevelController* level = Level();
  return level ? level->timeStartLoadGame : 0.0f;
}

}  // namespace game
