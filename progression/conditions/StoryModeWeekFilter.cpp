/*
 * Judges story-mode plays of one week and keeps a stored list of the songs that met the miss
 * condition. IsMatched first lets the week filter pick the plays that count, then lets the miss
 * filter decide whether the song joins or leaves the list, and last compares the list with the
 * week's current songs. The list is kept under achievementId and the week number, so progress
 * carries over from play to play. Texts and icon come from the week filter.
 */
#include "progression/conditions/StoryModeWeekFilter.h"

#include <algorithm>

#include "content/songs/Song.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "core/play/level/LevelController.h"
#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::Unlock(std::shared_ptr<::game::WeekFilter> week) {
  auto filter = engine::CreateInstance<StoryModeWeekFilter>();
  filter->weekFilter = std::move(week);
  filter->missFilter = MissFilter::UnlimitMissFilter();
  return filter;
}

std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockChallengeModeFilter() {
  return Unlock(WeekFilter::ChallengeWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockTwoDrummelFilter() {
  return Unlock(WeekFilter::TwoDrummelWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockNoteUpModeFilter() {
  return Unlock(WeekFilter::NoteUpWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockShottingModeFilter() {
  return Unlock(WeekFilter::ShootingWeekFilter());
}
std::shared_ptr<StoryModeWeekFilter> StoryModeWeekFilter::UnlockBouncewayModeFilter() {
  return Unlock(WeekFilter::BouncewayWeekFilter());
}

bool StoryModeWeekFilter::IsMatched(const IAchievementEvent* event) {
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played || !weekFilter || !missFilter) return false;
  const MatchRecorder& record = *played->MatchRecord();
  // Plays in other modes and those marked IsTryWeek return before the storage is touched, so they
  // neither add nor remove a song.
  if (record.GameMode() != GameMode::StoryMode || record.IsTryWeek) return false;
  if (!weekFilter->IsMatched(event)) return false;

  IAchievementStorage& storage = ApplicationStorageRegistry::Instance().AchievementProgress();
  // The list is stored joined by ",", so an id holding one would split into
  // others: such a song stays off the list.
  const bool storable = record.SongId.find(',') == std::string::npos;
  if (!missFilter->IsMatched(event)) {
    // A later play that fails the miss condition takes the song off again: with A and B listed, a
    // bad replay of A leaves just B.
    if (storable) storage.RemoveNoMissSong(achievementId, record.Week, record.SongId);
    return false;
  }
  const auto noMiss = storable ? storage.AddNoMissSong(achievementId, record.Week, record.SongId)
                               : storage.GetNoMissSongs(achievementId, record.Week);
  // This test comes after the list update, so songs played before the clearing one are recorded
  // too.
  if (!record.IsClearWeek) return false;
  // Every song the week has now must be on the list; ids of songs the week
  // no longer holds do not stand in for them.
  if (!LevelController::ins) return false;
  const auto weekSongs = LevelController::ins->GetWeekSong(record.Week);
  if (weekSongs.empty()) return false;
  // With songs A, B and C, a list of A and C fails on B.
  for (const auto& song : weekSongs)
    if (std::find(noMiss.begin(), noMiss.end(), song->id) == noMiss.end()) return false;
  return true;
}

std::string StoryModeWeekFilter::Description() const {
  return FilterText::Fill("{0} and unlock it in the Story Mode", weekFilter ? weekFilter->Description() : "");
}

std::shared_ptr<engine::Sprite> StoryModeWeekFilter::Icon() const { return weekFilter ? weekFilter->Icon() : nullptr; }

std::string StoryModeWeekFilter::ReplaceKeywords(const std::string& text) const {
  return weekFilter ? weekFilter->ReplaceKeywords(text) : text;
}

}  // namespace game
