// Week side of the level controller: week records, links between weeks,
// unlock and completion flags, the unlock at the end of a week, the
// week-clear bonus.
#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "content/songs/SongServices.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelProgress.h"
#include "engine/log/Debug.h"

namespace game {

using engine::Debug;

// Builds one row per week of the list, in rising week order, leaving out weeks outside 0 to the
// local maximum and those the current event owns.
std::vector<WeekInfo> LevelController::GetWeekInfos() const {
  std::vector<WeekInfo> out;
  const EventDataMaster* event = CurrentEvent();
  const int last = GetMaxWeekLocal();
  // Each week's songs in list order, found in one pass over the list.
  std::vector<std::pair<int, size_t>> byWeek;
  byWeek.reserve(listSong.size());
  for (size_t i = 0; i < listSong.size(); ++i)
    if (int w = listSong[i]->week; w >= 0 && w <= last) byWeek.emplace_back(w, i);
  // The sort must be stable to keep list order inside a week. Songs of weeks 0, 1, 1, 0 become
  // (0,0), (0,3), (1,1), (1,2), so week 0 opens with song 0 and has song 3 as its second.
  std::stable_sort(byWeek.begin(), byWeek.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t at = 0; at < byWeek.size();) {
    const int w = byWeek[at].first;
    size_t next = at;
    while (next < byWeek.size() && byWeek[next].first == w) ++next;
    const Song& first = *listSong[byWeek[at].second];
    const bool several = next - at > 1;
    const Song& second = several ? *listSong[byWeek[at + 1].second] : first;
    // Moved on before the event test, since its continue would otherwise look at the same week for
    // ever.
    at = next;
    if (event && std::any_of(event->eventWeeksData.begin(), event->eventWeeksData.end(),
                             [&](const EventWeekData& e) { return e.weekId == first.weekId; }))
      continue;
    // A tutorial that opens a week does not speak for it: names and icon come from the second song
    // if there is one.
    const Song& ref = (first.id == Song::TutorialId && several) ? second : first;
    WeekInfo info;
    info.week = w;
    info.weekId = ref.weekId;
    info.weekName = ref.singer;
    // The mod id falls back in steps: the song's own, then the part of its id before the first
    // underscore ("abc_one" gives "abc"), then the week id.
    if (!ref.modId.empty()) info.modId = ref.modId;
    else if (size_t us = ref.id.find('_'); us != std::string::npos) info.modId = ref.id.substr(0, us);
    else info.modId = ref.weekId;
    info.modName = ref.modName.empty() ? ref.singer : ref.modName;
    info.iconOP = ref.opCharacterIcon;
    out.push_back(std::move(info));
  }
  return out;
}

// Makes one row of links for each week, in the order of weeksInfo, which FindRelationship relies
// on. Weeks the catalogue does not link are chained to their neighbours: of A, B, C, week B gets
// previous A and next C, and C gets no next.
void LevelController::BuildWeekRelationships() {
  listWeekRelationships.clear();
  // Must be filled before the loop, as the ranks below look weeks up in it.
  weeksInfo = GetWeekInfos();
  // The catalogue's links by week id (the first of an id written twice).
  std::unordered_map<std::string_view, WeekRelationship*> linked;
  if (songData) {
    linked.reserve(songData->weeksRelationships.size());
    // The keys are views into the catalogue's own strings, so those must not change while this map
    // is in use. emplace ignores a key already present, which is why the first entry wins.
    for (auto& r : songData->weeksRelationships) linked.emplace(r.weekId, &r);
  }
  listWeekRelationships.reserve(weeksInfo.size());
  for (size_t i = 0; i < weeksInfo.size(); ++i) {
    const std::string& id = weeksInfo[i].weekId;
    auto found = linked.find(id);
    WeekRelationship* fromCatalogue = found == linked.end() ? nullptr : found->second;
    WeekRelationship made;
    // For a catalogue week this is a reference, so the sort below reorders the catalogue's own
    // list; the row pushed at the end is a copy.
    WeekRelationship& rel = fromCatalogue ? *fromCatalogue : made;
    if (!fromCatalogue) {
      made.weekId = id;
      if (i + 1 < weeksInfo.size()) made.nextWeeksId = {weeksInfo[i + 1].weekId};
      if (i > 0) made.previousWeeksId = {weeksInfo[i - 1].weekId};
      made.nextWeeksIdCanUnlock = made.nextWeeksId;
    }
    // Ids of no known week sort last.
    auto rank = [&](const std::string& weekId) {
      const WeekInfo* w = FindWeekById(weekId);
      return w ? w->week : std::numeric_limits<int>::max();
    };
    // Most weeks lead to one week: nothing to sort (nor a sort's buffer).
    if (rel.nextWeeksId.size() > 1)
      std::stable_sort(rel.nextWeeksId.begin(), rel.nextWeeksId.end(),
                       [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    listWeekRelationships.push_back(rel);
  }
}

// Negative, zero or positive as a comes before, with or after b: weeks 3 and 5 give -2. An unknown
// id counts as week 0 here, unlike in the sort of the links, where it goes last.
int LevelController::CompareWeekIds(const std::string& a, const std::string& b) const {
  const WeekInfo* wa = FindWeekById(a);
  const WeekInfo* wb = FindWeekById(b);
  return (wa ? wa->week : 0) - (wb ? wb->week : 0);
}

int LevelController::GetMaxWeekLocal() const {
  if (listSong.empty()) return 0;
  // The highest week, not the last entry's: a list a stage clip changed
  // ("all:" takes the clip's order) or the character test's own list need
  // not be in week order.
  int last = listSong.front()->week;
  for (const auto& s : listSong) last = std::max(last, s->week);
  return std::min(last, GameConfig::MAX_WEEK_SHOW_IN_GAME);
}

int LevelController::GetMaxWeek() const { return GetMaxWeekLocal() + LevelServices::Host().WeekBannerCount(); }

// Counts from the last local week: with a local maximum of 10, week 12 gives 2, and a week up to
// 10 gives zero or less.
int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal(); }

std::vector<std::string> LevelController::GetListWeekName() const {
  std::vector<std::string> out;
  int last = GetMaxWeekLocal();
  for (int w = 0; w < last; ++w) {
    SongList songs = GetWeekSong(w);
    if (!songs.empty()) out.push_back(songs.front()->singer);
  }
  return out;
}

const WeekInfo* LevelController::FindWeek(int week) const { return weeksInfo.Find(week); }

const WeekInfo* LevelController::FindWeekById(const std::string& weekId) const { return weeksInfo.FindById(weekId); }

std::string LevelController::GetWeekIdByWeek(int week) const {
  if (const WeekInfo* w = FindWeek(week)) return w->weekId;
  Debug::LogError("Not found week: " + std::to_string(week));
  return "";
}

// An unknown id gives 0, which is also a valid week number; only the log tells the two apart.
int LevelController::GetWeekByWeekId(const std::string& weekId) const {
  if (const WeekInfo* w = FindWeekById(weekId)) return w->week;
  Debug::LogError("Not found week id: " + weekId);
  return 0;
}

bool LevelController::IsWeekUnlocked(GameMode mode, int week) const {
  const WeekInfo* found = FindWeek(week);
  if (!found) return false;
  int minWeeks = GameConfig::MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK;
  // In a mod with enough weeks the lowest one is open whatever the store says. With a minimum of
  // 3, a mod holding weeks 4, 5 and 6 has week 4 open, while a mod of two weeks needs the stored
  // flag.
  if (minWeeks > 0) {
    const WeekInfoList::Mod mod = weeksInfo.ModOf(found->modId);
    if (mod.count >= minWeeks && mod.smallestWeek == week) return true;
  }
  return LevelProgress::IsWeekUnlocked(mode, found->weekId);
}

int LevelController::GetMaxWeekUnlocked(GameMode mode) const {
  // Walks from the back, so the first open week met is the highest as long as weeksInfo stays in
  // rising order. With none open the answer is 0.
  for (auto it = weeksInfo.rbegin(); it != weeksInfo.rend(); ++it)
    if (IsWeekUnlocked(mode, it->week)) return it->week;
  return 0;
}

void LevelController::SetWeekUnlockStatus(GameMode mode, int week, int value) {
  if (const WeekInfo* w = FindWeek(week)) LevelProgress::SetWeekUnlocked(mode, w->weekId, value);
}

void LevelController::UnlockWeek(int week, GameMode mode) {
  if (const WeekInfo* w = FindWeek(week)) LevelProgress::SetWeekUnlocked(mode, w->weekId, 1);
}

void LevelController::UnlockToWeek(int week) {
  if (!ins) return;
  // The counter is written for the mode in play only, while the loop sets the flags of both story
  // modes.
  SetCurrentWeekUnlock(week);
  for (const auto& w : ins->weeksInfo)
    if (w.week <= week) {
      LevelProgress::SetWeekUnlocked(GameMode::StoryMode, w.weekId, 1);
      LevelProgress::SetWeekUnlocked(GameMode::StoryModeNoteUp, w.weekId, 1);
    }
}

void LevelController::UnlockFirstWeek() {
  if (listSong.empty()) return;
  // Takes the week id from the song list and not from weeksInfo, so it works even if the week
  // records are not built yet.
  const std::string& weekId = listSong.front()->weekId;
  LevelProgress::SetWeekUnlocked(GameMode::StoryMode, weekId, 1);
  LevelProgress::SetWeekUnlocked(GameMode::StoryModeNoteUp, weekId, 1);
}

// Only the note-up story has a counter of its own; every other mode, event mode included, reads
// the common one. SetCurrentWeekUnlock makes the same split, so the two must be changed together.
int LevelController::GetCurrentWeekUnlock() {
  if (ins && ins->gameMode == GameMode::StoryModeNoteUp) return LevelProgress::GetNoteUpWeekUnlock();
  return LevelProgress::GetWeekUnlock();
}

void LevelController::SetCurrentWeekUnlock(int week) {
  if (ins && ins->gameMode == GameMode::StoryModeNoteUp) LevelProgress::SetNoteUpWeekUnlock(week);
  else LevelProgress::SetWeekUnlock(week);
}

const WeekRelationship* LevelController::FindRelationship(int week) const {
  const WeekInfo* w = FindWeek(week);
  if (!w) return nullptr;
  // The links are built row by row beside the weeks: the first row of the
  // id holds its links, unless the lists were changed apart.
  const size_t row = static_cast<size_t>(FindWeekById(w->weekId) - weeksInfo.items().data());
  if (row < listWeekRelationships.size() && listWeekRelationships[row].weekId == w->weekId)
    return &listWeekRelationships[row];
  for (const auto& r : listWeekRelationships)
    if (r.weekId == w->weekId) return &r;
  return nullptr;
}

// Unlocks what follows the week and points currentSongId at the first song of the first week
// unlocked. NextSong depends on this change of index.
void LevelController::CheckAndUnlockNextWeek(int week) {
  if (!ins) return;
  LevelController& c = *ins;
  if (const WeekRelationship* rel = c.FindRelationship(week)) {
    // A week that unlocks nothing leaves the index alone, so NextSong goes on with the song it had
    // already reached.
    if (rel->nextWeeksIdCanUnlock.empty()) return;
    for (const auto& id : rel->nextWeeksIdCanUnlock) LevelProgress::SetWeekUnlocked(c.gameMode, id, 1);
    const std::string& first = rel->nextWeeksIdCanUnlock.front();
    // Stays -1 if the unlocked week has no song in the list; NextSong tests for that and restores
    // the index.
    c.currentSongId = -1;
    for (size_t i = 0; i < c.listSong.size(); ++i)
      if (c.listSong[i]->weekId == first) {
        c.currentSongId = static_cast<int>(i);
        break;
      }
    return;
  }
  // Reached when the week has no row of links: the following number is taken as the next week. The
  // counter moves even if no such week is known, but the flag and the index change only if it is.
  SetCurrentWeekUnlock(week + 1);
  if (const WeekInfo* next = c.FindWeek(week + 1)) {
    LevelProgress::SetWeekUnlocked(c.gameMode, next->weekId, 1);
    for (size_t i = 0; i < c.listSong.size(); ++i)
      if (c.listSong[i]->week == next->week) {
        c.currentSongId = static_cast<int>(i);
        break;
      }
  }
}

void LevelController::KeepEndedEventWeek() const {
  if (gameMode != GameMode::EventMode) return;
  // The same end of a week as NextSong's: no next song, or one of a later week.
  if (SongPtr next = GetNextSong(); next && next->week <= currentWeek) return;
  // The counter is only ever raised here, so replaying an old week takes nothing away: ending week
  // 2 with the counter at 5 leaves 5.
  if (currentWeek + 1 > GetCurrentWeekUnlock()) SetCurrentWeekUnlock(currentWeek + 1);
}

namespace {
// Turns week ids into values in the order given and drops ids that weeksInfo does not hold. The
// result can therefore be empty even though the week has links.
template <class T, class F>
std::vector<T> MapKnown(const LevelController& c, const std::vector<std::string>& ids, F f) {
  std::vector<T> out;
  for (const auto& id : ids)
    if (const WeekInfo* w = c.weeksInfo.FindById(id)) out.push_back(f(*w));
  return out;
}
}  // namespace

std::vector<int> LevelController::GetNextWeeks(int week) {
  if (!ins) return {week + 1};
  if (const WeekRelationship* rel = ins->FindRelationship(week))
    return MapKnown<int>(*ins, rel->nextWeeksId, [](const WeekInfo& w) { return w.week; });
  // Without links the next number is returned unchecked, so the caller may get a week that does
  // not exist.
  return {week + 1};
}

int LevelController::GetNextWeek(int week) {
  auto list = GetNextWeeks(week);
  // -1 means there are links but none leads to a known week.
  return list.empty() ? -1 : list.front();
}

std::vector<int> LevelController::GetNextWeeksCanUnlock(int week) {
  if (!ins) return {week + 1};
  if (const WeekRelationship* rel = ins->FindRelationship(week))
    return MapKnown<int>(*ins, rel->nextWeeksIdCanUnlock, [](const WeekInfo& w) { return w.week; });
  return {week + 1};
}

int LevelController::GetNextWeekCanUnlock(int week) {
  auto list = GetNextWeeksCanUnlock(week);
  return list.empty() ? -1 : list.front();
}

namespace {
std::vector<std::string> NextIdsWithout(const LevelController& c, int week) {
  for (const auto& w : c.weeksInfo)
    if (w.week == week + 1) return {w.weekId};
  return {};
}
}  // namespace

std::vector<std::string> LevelController::GetNextWeeksId(int week) {
  if (!ins) return {};
  if (const WeekRelationship* rel = ins->FindRelationship(week))
    return MapKnown<std::string>(*ins, rel->nextWeeksId, [](const WeekInfo& w) { return w.weekId; });
  return NextIdsWithout(*ins, week);
}

std::string LevelController::GetNextWeekId(int week) {
  auto list = GetNextWeeksId(week);
  return list.empty() ? "" : list.front();
}

std::vector<std::string> LevelController::GetNextWeeksIdCanUnlock(int week) {
  if (!ins) return {};
  if (const WeekRelationship* rel = ins->FindRelationship(week))
    return MapKnown<std::string>(*ins, rel->nextWeeksIdCanUnlock, [](const WeekInfo& w) { return w.weekId; });
  return NextIdsWithout(*ins, week);
}

std::string LevelController::GetNextWeekIdCanUnlock(int week) {
  auto list = GetNextWeeksIdCanUnlock(week);
  return list.empty() ? "" : list.front();
}

void LevelController::SetWeekCompleteStatus(GameMode mode, int week, int value) {
  if (const WeekInfo* w = FindWeek(week)) LevelProgress::SetWeekCompleted(mode, w->weekId, value);
}

bool LevelController::IsWeekCompleted(GameMode mode, int week) const {
  const WeekInfo* w = FindWeek(week);
  return w && LevelProgress::IsWeekCompleted(mode, w->weekId);
}

// True while the current song is the last of its week. It compares with the song GetNextSong
// reports, so ask before NextSong moves the index.
bool LevelController::IsClearWeek() const {
  if (isBotPlay || !IsStoryMode()) return false;
  SongPtr current = GetCurrentSong();
  if (!current) return false;
  SongPtr next = GetNextSong();
  return !next || next->week != current->week;
}

void LevelController::ClearWeek() {
  weekScore = 0;
  weekScoreWeek = -1;
  LevelProgress::AddPlayerCoin(GetCoinBonusWhenClearWeek());
  // The week clear shows these coins: they are kept at once.
  LevelProgress::FlushGranted("the week clear's coins");
}

// Empty for an unknown week, so callers must test the key before using it.
std::string LevelController::WeekCompleteKey() const {
  const WeekInfo* w = FindWeek(currentWeek);
  return w ? "WeekComplete-" + w->weekId + "-" + GameModeName(gameMode) : std::string();
}

// Writes the clear without saving it and returns the week it newly opened, or -1 if it opened
// none. GrantWeekClear adds the save.
int LevelController::WriteWeekClear() {
  const int coins = GetCoinBonusWhenClearWeek();
  weekScore = 0;
  weekScoreWeek = -1;
  LevelProgress::AddPlayerCoin(coins);
  // A tried week pays its coins but is neither marked complete nor allowed to open the next one.
  if (isTryWeek) return -1;
  SetWeekCompleteStatus(gameMode, currentWeek, 1);
  const int next = GetNextWeekCanUnlock(currentWeek);
  // The unlocked test must come before UnlockWeek, or no week would ever count as newly opened. A
  // week without songs is not opened either.
  if (next < 0 || GetWeekSong(next).empty() || IsWeekUnlocked(gameMode, next)) return -1;
  UnlockWeek(next, gameMode);
  // The counter never goes back: opening week 6 with the counter at 8 leaves it at 8.
  if (next > GetCurrentWeekUnlock()) SetCurrentWeekUnlock(next);
  return next;
}

int LevelController::GrantWeekClear() {
  const int opened = WriteWeekClear();
  // One save for all of it: a clear cut short keeps all of it or none.
  LevelProgress::FlushGranted("the week clear");
  return opened;
}

int LevelController::GetCoinBonusWhenClearWeek() const {
  if (GameConfig::IS_COIN_SYSTEM_ENABLED == 0) return 0;
  int fallback;
  switch (gameDifficultMode) {
    case Difficulty::easy: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_EASY; break;
    case Difficulty::hard: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HARD; break;
    case Difficulty::hell: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR_HELL; break;
    default: fallback = GameConfig::NUM_COIN_BONUS_EACH_SONG_WEEK_CLEAR; break;
  }
  int total = 0;
  for (const auto& s : GetWeekSong(currentWeek)) {
    int bonus = s->GetCoinBonus(gameDifficultMode);
    // -1 means the song sets no bonus of its own, while 0 is a real amount. With a fallback of 10,
    // songs giving -1, 25 and 0 add up to 35.
    total += bonus == -1 ? fallback : bonus;
  }
  return total;
}

// One song not downloaded is enough for false; a week id without songs gives true.
bool LevelController::IsWeekDownloaded(const std::string& weekId) const {
  for (const auto& s : GetWeekSong(weekId))
    if (!SongServices::IsDownloaded(*s)) return false;
  return true;
}

}  // namespace game
