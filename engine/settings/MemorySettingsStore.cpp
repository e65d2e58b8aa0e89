/*
 * Keeps settings in a map beside a committed copy: edits change the live values and mark them
 * dirty, and Save copies them across and clears the mark.
 */
#include "engine/settings/SettingsStore.h"

namespace engine {

const SettingValue* MemorySettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void MemorySettingsStore::Set(const std::string& key, SettingValue value) {
  values_[key] = std::move(value);
  dirty_ = true;
}

void MemorySettingsStore::Delete(const std::string& key) {
  if (values_.erase(key) > 0) dirty_ = true;
}

void MemorySettingsStore::DeleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool MemorySettingsStore::Save() {
  // A refused save leaves the committed copy, the dirty mark and the commit counts as they were.
  if (failSaves) return false;
  committed_ = values_;
  dirty_ = false;
  ++commits_;
  return true;
}

void MemorySettingsStore::SaveInBackground() {
  if (Save()) ++backgroundCommits_;
}

void MemorySettingsStore::Restore(const Snapshot& snapshot) {
  values_ = snapshot;
  dirty_ = true;
}

}  // namespace engine
