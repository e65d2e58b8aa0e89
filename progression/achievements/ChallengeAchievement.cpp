/*
 * Judges and describes one challenge task through its goal filters and its separate song filter. A
 * finished play goes through all goals, while a running record is put only to those goals that are
 * also result filters. Whether the task was got over is stored per pair of challenge id and
 * achievement id, so the same task can stand differently in two challenges.
 */
#include "progression/achievements/ChallengeAchievement.h"

#include "content/songs/Song.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/text/Str.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/conditions/SongFilter.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

namespace {

// Line breaks go only between entries, so no filters give an empty string and one filter gives its
// line alone.
template <class Line>
std::string JoinLines(const std::vector<IResultFilter*>& filters, Line line) {
  std::string out;
  for (size_t i = 0; i < filters.size(); ++i) {
    if (i) out += "\n";
    out += line(*filters[i]);
  }
  return out;
}

IChallengeStorage& Store() { return ApplicationStorageRegistry::Instance().ChallengeProgress(); }

}  // namespace

// Other activities are turned away before any filter is asked, so counting filters never see them.
bool ChallengeAchievement::IsMatched(const IGameActivity* activity) {
  if (!activity || !dynamic_cast<const FinishedSongActivity*>(activity)) return false;
  return AskAllFilters(*activity);
}

std::string ChallengeAchievement::SongId() const {
  const auto song = songFilter ? songFilter->GetTargetSong() : nullptr;
  return song ? song->id : std::string();
}

std::string ChallengeAchievement::ShownTitle() const {
  if (HasSong()) return Title();
  // The song is not on the list, so its keywords say what any unknown song name says.
  std::string out = Title();
  for (const char* keyword : {"~songName~", "~singer~", "~week~"})
    out = engine::Str::Replace(out, keyword, kUnknownSong);
  return out;
}

// The fallback picture serves both a missing song and a song without an opponent icon.
std::shared_ptr<engine::Sprite> ChallengeAchievement::SongIcon() const {
  const auto song = songFilter ? songFilter->GetTargetSong() : nullptr;
  if (song && song->opCharacterIcon) return song->opCharacterIcon;
  return engine::Resources::Load<engine::Sprite>(kNoPicturePath);
}

std::vector<GameMode> ChallengeAchievement::GameModes() const {
  if (gameModes.empty()) return {GameMode::FreePlay};
  return gameModes;
}

// Null filters drop out too, as a dynamic_cast of null yields null. The pointers are borrowed from
// the filter list and must not outlive it.
std::vector<IResultFilter*> ChallengeAchievement::ResultFilters() const {
  std::vector<IResultFilter*> out;
  for (const auto& f : filters)
    if (auto* r = dynamic_cast<IResultFilter*>(f.get())) out.push_back(r);
  return out;
}

std::string ChallengeAchievement::Description() const {
  std::string out;
  // A flag is used instead of the index because null filters are skipped: with null, A, B an index
  // test would put a line break before A.
  bool first = true;
  for (const auto& f : filters) {
    if (!f) continue;
    if (!first) out += "\n";
    out += f->Description();
    first = false;
  }
  return out;
}

bool ChallengeAchievement::IsBroken(const MatchRecorder& record) const {
  for (IResultFilter* r : ResultFilters())
    if (r->IsBroken(record)) return true;
  return false;
}

// Returns the shared pointer from the list, so the caller can keep the filter. The list order
// decides which goal is named when several are broken.
FilterPtr ChallengeAchievement::BreakingFilter(const MatchRecorder& record) const {
  for (const auto& f : filters)
    if (auto* r = dynamic_cast<IResultFilter*>(f.get()); r && r->IsBroken(record)) return f;
  return nullptr;
}

std::string ChallengeAchievement::DescribeResult(const MatchRecorder& record) const {
  return JoinLines(ResultFilters(), [&](IResultFilter& r) { return r.DescribeResult(record); });
}

std::string ChallengeAchievement::DescribeResultCondition(const MatchRecordEvent& event) const {
  return JoinLines(ResultFilters(), [&](IResultFilter& r) { return "- " + r.DescribeResultCondition(event); });
}

// The song filter is not part of the filter list, so it is added here to fill song keywords, after
// the goals' own filters. Matching does not ask it.
std::vector<const IKeywordFilter*> ChallengeAchievement::KeyworkFilters() const {
  auto out = BaseAchievement::KeyworkFilters();
  if (songFilter) out.push_back(songFilter.get());
  return out;
}

// Clearing the advertisement mark lets a played success replace an earlier pass by advertisement.
void ChallengeAchievement::MarkGotOver(const std::string& challengeId) const {
  Store().SetGotOver(challengeId, id);
  Store().ClearGotOverByAds(challengeId, id);
}

// Both marks are set, so HasGotOver is true for either way and HasGotOverByAds tells them apart.
void ChallengeAchievement::MarkGotOverByAds(const std::string& challengeId) const {
  Store().SetGotOver(challengeId, id);
  Store().SetGotOverByAds(challengeId, id);
}

bool ChallengeAchievement::HasGotOver(const std::string& challengeId) const {
  return Store().HasGotOver(challengeId, id);
}

bool ChallengeAchievement::HasGotOverByAds(const std::string& challengeId) const {
  return Store().HasGotOverByAds(challengeId, id);
}

}  // namespace game
