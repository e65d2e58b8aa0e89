/*
 * Finds the songs of a week, by number or by id, and matches plays of that week. The same songs
 * feed the rest: the first one gives the icon, the singer and, for an id, the week number. The
 * list is asked for on every call, so the answers follow the song list of the moment, and without
 * a level controller the week counts as having no songs.
 */
#include "progression/conditions/WeekFilter.h"

#include <algorithm>

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/text/Str.h"
#include "online/play/MatchRecorder.h"
#include "progression/conditions/FilterText.h"
#include "progression/economy/CommonUtils.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

namespace {

LevelController::SongList SongsOfWeek(int week) {
  return LevelController::ins ? LevelController::ins->GetWeekSong(week) : LevelController::SongList{};
}

LevelController::SongList SongsOfWeek(const std::string& weekId) {
  return LevelController::ins ? LevelController::ins->GetWeekSong(weekId) : LevelController::SongList{};
}

}  // namespace

std::shared_ptr<WeekFilter> WeekFilter::UnlockWeek(int unlockWeek) {
  auto filter = engine::CreateInstance<WeekFilter>();
  // Without a level controller the minimum below leaves the asked week as it is.
  const int maxWeek = LevelController::ins ? LevelController::ins->GetMaxWeek() : unlockWeek;
  // With an unlock week of 7 and a highest week of 5 the filter takes 5; the number is fixed here
  // and does not follow weeks added later.
  filter->week = std::min(unlockWeek, maxWeek);
  return filter;
}

std::shared_ptr<WeekFilter> WeekFilter::ChallengeWeekFilter() { return UnlockWeek(GameConfig::CHALLENGE_UNLOCK_WEEK); }
std::shared_ptr<WeekFilter> WeekFilter::TwoDrummelWeekFilter() {
  return UnlockWeek(GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK);
}
std::shared_ptr<WeekFilter> WeekFilter::NoteUpWeekFilter() { return UnlockWeek(GameConfig::NODE_UP_MODE_UNLOCK_WEEk); }
std::shared_ptr<WeekFilter> WeekFilter::BouncewayWeekFilter() {
  return UnlockWeek(GameConfig::BOUNCEWAY_MODE_UNLOCK_WEEK);
}
std::shared_ptr<WeekFilter> WeekFilter::ShootingWeekFilter() {
  return UnlockWeek(GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK);
}

std::shared_ptr<Song> WeekFilter::GetFirstSong() const {
  auto songs = useWeekId ? SongsOfWeek(weekId) : SongsOfWeek(week);
  return songs.empty() ? nullptr : songs.front();
}

int WeekFilter::Week() const {
  if (!useWeekId) return week;
  const auto first = GetFirstSong();
  return first ? first->week : 0;
}

bool WeekFilter::IsMatched(const IAchievementEvent* event) {
  // A song carrying the id has a week, so both forms need a week with songs.
  if (useWeekId ? !GetFirstSong() : SongsOfWeek(week).empty()) return false;
  const auto* played = dynamic_cast<const MatchRecordEvent*>(event);
  if (!played) return false;
  const MatchRecorder& record = *played->MatchRecord();
  // An id is compared with the record's own WeekId, so the number in week plays no part then.
  return useWeekId ? record.WeekId == weekId : record.Week == week;
}

std::string WeekFilter::Description() const {
  // ToOrdinal throws for a number below 1, so the test has to come before the call.
  const std::string which = useWeekId ? weekId : week < 1 ? std::to_string(week) : CommonUtils::ToOrdinal(week);
  return FilterText::Fill("Play at {0} week", which);
}

std::shared_ptr<engine::Sprite> WeekFilter::Icon() const {
  const auto first = GetFirstSong();
  return first ? first->opCharacterIcon : nullptr;
}

std::string WeekFilter::ReplaceKeywords(const std::string& text) const {
  const auto first = GetFirstSong();
  if (!first) return text;
  return engine::Str::Replace(engine::Str::Replace(text, "~singer~", first->singer), "~week~",
                              std::to_string(first->week));
}

}  // namespace game
