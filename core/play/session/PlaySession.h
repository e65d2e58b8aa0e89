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
#include <vector>

#include "base/config/LevelModes.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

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

  // A level flow stands behind the play; none: a play fed its chart directly.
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
  // The landscape play's tap-area layout (1, 2 or 3); 0 without a level.
  int TapAreaControlMode() const;
  // The character picked on the character screen (a test play); -1 without a level.
  int CurrentCharacterIndex() const;
  bool IsIgnoreHealthChangeFromTool() const;
  bool IsIgnoreSubCharacterInMap() const;
  // The custom play range in whole seconds (below 1: none) and its clip.
  int StartTimeCustom() const;
  int EndTimeCustom() const;
  engine::AudioClip* CustomAudioClip() const;
  // When the level began loading the play (the load's stage times count from it).
  float LoadStartTime() const;

  // --- what the load takes from the level ---
  // The map the song screen built ahead for this song (normal difficulty
  // only), until the load drops it.
  engine::GameObject* PreloadedMap(const std::string& songId) const;
  void DropPreloadedMap() const;
  std::shared_ptr<Song> FindSong(const std::string& id) const;
  bool CanCustomMusic() const;

  // --- the writes back to the level ---
  // Each does nothing (or answers none) without a level.
  // Results: the level's score so far (the songs before this one); an unranked play counts toward the shown scores but
  // records no best.
  int RunScore() const;
  void AddScore(int score, bool hasCustomSong, bool ranked) const;
  void ResetCustomSong() const;
  void SetSwapCharacter(bool swap) const;
  // Revivals taken since the level began this song.
  int Revivals() const;
  void CountRevival() const;
  // The next song: the level's list moves on (null or false: none is left,
  // the play goes home); the mode a next song is played in.
  std::shared_ptr<Song> NextSong() const;
  bool PreviousSong() const;
  bool ReplaySong() const;
  bool CanUnlockSong() const;
  void SetMode(GameMode mode) const;
  // A run over several songs (the food table): the catalogue's songs a play
  // can load without a download, the difficulty of the next song, and the
  // song the level plays next (its scores and bests are counted against it).
  std::vector<std::shared_ptr<Song>> OfflineSongs() const;
  void SetDifficulty(Difficulty difficulty) const;
  void PlayInRun(const std::shared_ptr<Song>& song) const;
  // Leaving for home: the level forgets the event the play came from.
  void ForgetEvent() const;
  // Starts the level over in another mode (a debug switch).
  void RestartIn(GameMode mode, const std::string& songId) const;
  // Week progress.
  bool IsTryWeek() const;
  bool IsClearWeek() const;
  void ClearWeek() const;
  void KeepEndedEventWeek() const;
  bool CanRecommendLatencyCheck() const;

  // --- for the debug tools ---
  // The ids of the weeks numbered 0 to `last`, and of the level's songs.
  std::vector<std::string> WeekIdsThrough(int last) const;
  std::vector<std::string> SongIds() const;
  // A story week's song list changed (a debug line "week,song,...").
  void ChangeWeekSongs(const std::string& change) const;

 private:
  LevelController* level_ = nullptr;
  std::shared_ptr<Song> song_;
};

}  // namespace game
