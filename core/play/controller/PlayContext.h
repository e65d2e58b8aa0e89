#pragma once
// What the running play is: the level flow it reports to, its song,
// difficulty and mode, and the level's play flags. The controller, its parts
// and its notes ask this instead of the level registry. It answers from the
// level as the level stands, so a flag the level turns (a debug swap, bot
// play) is seen at once.
#include <memory>

#include "core/play/level/LevelModes.h"

namespace game {

class LevelController;
class Song;

class PlayContext {
 public:
  // The level the play reports its score and flow to; none: a play fed its
  // chart directly.
  LevelController* Level() const;
  std::shared_ptr<Song> CurrentSong() const;
  // Normal without a level.
  Difficulty difficulty() const;
  // Free play without a level.
  GameMode mode() const;
  int SongIndex() const;
  bool IsStoryMode() const;
  bool IsPracticeMode() const;
  bool IsBotPlay() const;
  bool IsSwapCharacter() const;
  // The player plays the first side (two-player modes); true without a level.
  bool IsSelectPlayer1() const;
  // When the level began loading the play (the load's stage times count from it).
  float LoadStartTime() const;
};

}  // namespace game
