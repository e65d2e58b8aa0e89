// Score side of the level controller: run and week totals, stored high
// scores, the one post of a new song best, the old key conversion.
#include "content/songs/Song.h"
#include "core/play/level/GameStatic.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "engine/text/Str.h"

namespace game {

GameMode LevelController::SongScoreMode() const {
  if (gameMode == GameMode::StoryMode) return GameMode::FreePlay;
  if (gameMode == GameMode::StoryModeNoteUp) return GameMode::FreePlayNoteUp;
  return gameMode;
}

void LevelController::AddScore(int score, bool hasCustomSong, bool ranked) {
  isNewHighScore = false;
  if (isBotPlay || gameMode == GameMode::PracticeFreePlay) return;
  SongPtr song = GetCurrentSong();
  if (!song) return;  // nothing to record against
  currentScore += score;
  if (song->week != weekScoreWeek) {
    weekScore = 0;
    weekScoreWeek = song->week;
  }
  weekScore += score;
  if (hasCustomSong || !ranked) return;

  const std::string event = EventIdText();
  const GameMode songMode = SongScoreMode();
  const std::string songKey = event + song->id;
  LevelProgress::SetHighScoreIfHigher(gameMode, event + "mode-story", currentScore);
  LevelProgress::SetHighScoreIfHigher(gameMode, event + "week-" + song->weekId, weekScore);
  isNewHighScore = LevelProgress::SetHighScoreIfHigher(songMode, songKey, score).written;
  // A food run is many plates, its best the run's: the last plate (often the
  // one lost, worth nothing) does not tell it.
  if (gameMode == GameMode::Food)
    isNewHighScore = currentScore > 0 && currentScore >= LevelProgress::GetHighScore(gameMode, event + "mode-story");

  int highScore = LevelProgress::GetHighScore(songMode, songKey);
  auto& board = LevelServices::songLeaderboard;
  if (LevelProgress::IsHighScorePosted(songMode, songKey, highScore)) return;
  if (!board || !board->IsSongLeaderboardEnable()) return;
  if (gameMode != GameMode::FreePlay && gameMode != GameMode::StoryMode) return;
  // The tutorial song has no board. (Week numbers do not tell it: the
  // catalogue numbers its weeks from 0, the demo week first.)
  if (engine::Str::EqualsIgnoreCase(song->id, Song::TutorialId) || !LevelProgress::HasPlayerName()) return;
  GameMode postMode = gameMode == GameMode::StoryMode ? GameMode::FreePlay : gameMode;
  // The posted mark goes under the key of the play that was posted, even if
  // the player has moved to another event by the time the answer comes.
  board->PostSongScore(*song, postMode, static_cast<float>(highScore), [songMode, songKey, highScore](bool answered) {
    if (answered) LevelProgress::SetPostedHighScore(songMode, songKey, highScore);
  });
}

int LevelController::GetHighScore(int score, const std::string& songId) const {
  const std::string key = EventIdText() + (IsStoryMode() ? std::string("mode-story") : songId);
  return std::max(score, LevelProgress::GetHighScore(gameMode, key));
}

std::string LevelController::GetSongIdKey(const std::string& songId) const {
  if (gameMode == GameMode::FreePlayShottingGame) return GameStatic::MakeKeyForShottingGameMode(songId);
  if (gameMode == GameMode::BouncewayFreePlay) return GameStatic::MakeKeyForBouncewayMode(songId);
  return songId;
}

void LevelController::ConvertHighScoreOldToNew() {
  if (LevelProgress::IsHighScoreConverted()) return;
  for (const auto& w : weeksInfo)
    for (GameMode mode : {GameMode::StoryMode, GameMode::StoryModeNoteUp})
      LevelProgress::SetHighScoreIfHigher(mode, "week-" + w.weekId,
                                          LevelProgress::GetHighScore(mode, "week-" + std::to_string(w.week)));
  LevelProgress::SetHighScoreConverted(1);
}

}  // namespace game
