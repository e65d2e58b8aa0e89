#pragma once
// One play as the level load made it: the level the play reports to (the
// player's choices, and the few writes back: score, next song, week
// progress), the song, the chart and map once loaded, and the song clock.
// The play scene owns it and hands it to the parts below it; they ask it,
// not the level registry. The choices are answered from the level as it
// stands, so a flag the level turns mid-play (a debug swap, bot play) is
// seen at once. Without a level (a play fed its chart directly) every
// answer is a one-player free play's.
#include <memory>
#include <string>

#include "core/play/level/LevelModes.h"

namespace engine {
class AudioClip;
}

namespace game {

class LevelController;
class LevelData;
class MapData;
class Song;
class SongClock;
class PlaySession {
 public:
  PlaySession() = default;
  explicit PlaySession(LevelController* level) : level_(level) {}

  // The level flow the play reports to; none: a play fed its chart directly.
  LevelController* Level() const { return level_; }
  bool HasLevel() const { return level_ != nullptr; }

  // --- what is played ---
  // The song the load took; before the load, the level's current song.
  std::shared_ptr<Song> CurrentSong() const;
  void SetSong(std::shared_ptr<Song> song) { song_ = std::move(song); }
  // The chart, the map and the clock of the play, once loaded.
  LevelData* chart = nullptr;
  MapData* map = nullptr;
  const SongClock* clock = nullptr;

  // --- the player's choices ---
  Difficulty difficulty() const;  // normal without a level
  GameMode mode() const;          // free play without a level
  std::string DifficultyText() const;
  int SongIndex() const;
  int Week() const;
  bool IsStoryMode() const;
  bool IsPracticeMode() const;
  bool IsPCMode() const;
  bool IsBotPlay() const;
  bool IsSwapCharacter() const;
  // The player plays the first side (two-player modes); true without a level.
  bool IsSelectPlayer1() const;
  bool IsIgnoreHealthChangeFromTool() const;
  bool IsIgnoreSubCharacterInMap() const;
  // The custom play range in whole seconds (below 1: none) and its clip.
  int StartTimeCustom() const;
  int EndTimeCustom() const;
  engine::AudioClip* CustomAudioClip() const;
  // When the level began loading the play (the load's stage times count from it).
  float LoadStartTime() const;

  // --- the writes back to the level ---
  // An unranked play counts toward the shown scores but records no best.
  void AddScore(int score, bool hasCustomSong, bool ranked) const;
  void ResetCustomSong() const;
  void SetSwapCharacter(bool swap) const;

 private:
  LevelController* level_ = nullptr;
  std::shared_ptr<Song> song_;
};

}  // namespace game
