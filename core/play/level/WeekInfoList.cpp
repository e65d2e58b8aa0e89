/*
 * Keeps the week rows together with three lookup maps that are rebuilt lazily: a change only
 * clears a flag, and the next lookup indexes all rows again.
 */
#include "core/play/level/WeekInfoList.h"

#include <algorithm>

namespace game {

WeekInfoList& WeekInfoList::operator=(const WeekInfoList& other) {
  if (this != &other) {
    // The other list's maps are not copied, because their string keys are views into its own rows.
    Touch();
    items_ = other.items_;
  }
  return *this;
}

WeekInfoList& WeekInfoList::operator=(WeekInfoList&& other) noexcept {
  if (this != &other) {
    Touch();
    // The other list gives its rows away, so the positions and views in its maps no longer hold.
    other.Touch();
    items_ = std::move(other.items_);
  }
  return *this;
}

WeekInfoList& WeekInfoList::operator=(std::vector<WeekInfo> weeks) {
  Touch();
  items_ = std::move(weeks);
  return *this;
}

void WeekInfoList::Index() const {
  if (indexed_) return;
  byWeek_.clear();
  byId_.clear();
  byMod_.clear();
  byWeek_.reserve(items_.size());
  byId_.reserve(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const WeekInfo& w = items_[i];
    byWeek_.emplace(w.week, i);  // the first row of a number or id is the one found
    byId_.emplace(w.weekId, i);
    // A new mod starts from its own first week, not from 0, which would beat any positive number:
    // weeks 7 then 5 give count 2 and smallest 5.
    Mod& mod = byMod_.try_emplace(w.modId, Mod{0, w.week}).first->second;
    ++mod.count;
    mod.smallestWeek = std::min(mod.smallestWeek, w.week);
  }
  indexed_ = true;
}

const WeekInfo* WeekInfoList::Find(int week) const {
  Index();
  auto it = byWeek_.find(week);
  return it == byWeek_.end() ? nullptr : &items_[it->second];
}

const WeekInfo* WeekInfoList::FindById(std::string_view weekId) const {
  Index();
  auto it = byId_.find(weekId);
  return it == byId_.end() ? nullptr : &items_[it->second];
}

WeekInfoList::Mod WeekInfoList::ModOf(const std::string& modId) const {
  Index();
  auto it = byMod_.find(modId);
  return it == byMod_.end() ? Mod{} : it->second;
}

}  // namespace game
