#pragma once
// The level controller's week rows, in order, with lookups by week number,
// week id and mod that are indexed once per change of the list instead of
// searched on every call (a catalogue may hold thousands of weeks). Any
// change through the list's own operations makes it index itself again on
// the next lookup.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"

namespace game {

class WeekInfoList {
 public:
  using const_iterator = std::vector<WeekInfo>::const_iterator;
  using iterator = std::vector<WeekInfo>::iterator;

  WeekInfoList() = default;
  WeekInfoList(std::vector<WeekInfo> weeks) : items_(std::move(weeks)) {}  // NOLINT: a list reads as its rows
  WeekInfoList(const WeekInfoList& other) : items_(other.items_) {}
  WeekInfoList(WeekInfoList&& other) noexcept : items_(std::move(other.items_)) { other.Touch(); }
  WeekInfoList& operator=(const WeekInfoList& other);
  WeekInfoList& operator=(WeekInfoList&& other) noexcept;
  WeekInfoList& operator=(std::vector<WeekInfo> weeks);

  operator const std::vector<WeekInfo>&() const { return items_; }  // NOLINT: read wherever rows are read
  const std::vector<WeekInfo>& items() const { return items_; }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const WeekInfo& operator[](size_t i) const { return items_[i]; }
  WeekInfo& operator[](size_t i) {
    Touch();
    return items_[i];
  }
  const WeekInfo& front() const { return items_.front(); }
  const WeekInfo& back() const { return items_.back(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  iterator begin() {
    Touch();
    return items_.begin();
  }
  iterator end() {
    Touch();
    return items_.end();
  }
  auto rbegin() const { return items_.rbegin(); }
  auto rend() const { return items_.rend(); }
  void clear() {
    Touch();
    items_.clear();
  }
  void push_back(WeekInfo w) {
    Touch();
    items_.push_back(std::move(w));
  }

  // The first row of that week number or id; none when no row has it.
  const WeekInfo* Find(int week) const;
  const WeekInfo* FindById(std::string_view weekId) const;
  // The rows of one mod: how many, and the smallest week number among them.
  struct Mod {
    int count = 0;
    int smallestWeek = 0;
  };
  Mod ModOf(const std::string& modId) const;

 private:
  void Touch() { indexed_ = false; }
  void Index() const;

  std::vector<WeekInfo> items_;
  mutable bool indexed_ = false;
  mutable std::unordered_map<int, size_t> byWeek_;
  mutable std::unordered_map<std::string_view, size_t> byId_;
  mutable std::unordered_map<std::string_view, Mod> byMod_;
};

}  // namespace game
