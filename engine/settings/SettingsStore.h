#pragma once
// Backend of the stored settings. A key holds one kind of value at a time.
#include <map>
#include <optional>
#include <string>

namespace engine {

enum class SettingKind { None, Int, Float, String };

struct SettingValue {
  SettingKind kind = SettingKind::None;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;

  static SettingValue Int(int v) { return {SettingKind::Int, v, 0.0f, {}}; }
  static SettingValue Float(float v) { return {SettingKind::Float, 0, v, {}}; }
  static SettingValue String(std::string v) { return {SettingKind::String, 0, 0.0f, std::move(v)}; }
  bool operator==(const SettingValue&) const = default;
};

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual const SettingValue* Find(const std::string& key) const = 0;
  virtual void Set(const std::string& key, SettingValue value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Commits every change since the last save in one go. False when it failed;
  // the changes then stay pending.
  virtual bool Save() = 0;
  // Commits them as Save does, where the store can, on a thread of its own:
  // the call does not wait for the disk. The next Save waits for it first.
  virtual void SaveInBackground() { Save(); }
  // Why the last Save failed, or why nothing can be saved at all; empty when
  // saves go through.
  virtual std::string SaveError() const { return ""; }
  // Whether a Save would write anything.
  virtual bool HasUnsavedChanges() const { return true; }

  SettingKind KindOf(const std::string& key) const {
    const SettingValue* v = Find(key);
    return v ? v->kind : SettingKind::None;
  }
};

// Values kept in memory only; the store the tests use. Counts commits and can
// snapshot and restore its whole content.
class MemorySettingsStore : public SettingsStore {
 public:
  using Snapshot = std::map<std::string, SettingValue>;

  const SettingValue* Find(const std::string& key) const override;
  void Set(const std::string& key, SettingValue value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;
  // Commits at once, counted apart.
  void SaveInBackground() override;
  std::string SaveError() const override { return failSaves ? "the disk refuses writes" : ""; }

  int commitCount() const { return commits_; }
  // Of those, the commits asked for in the background.
  int backgroundCommitCount() const { return backgroundCommits_; }
  // Whether anything changed since the last Save.
  bool hasUnsavedChanges() const { return dirty_; }
  bool HasUnsavedChanges() const override { return dirty_; }
  size_t Count() const { return values_.size(); }
  Snapshot TakeSnapshot() const { return values_; }
  void Restore(const Snapshot& snapshot);
  // The content as of the last Save (what a crash would keep).
  const Snapshot& committed() const { return committed_; }
  // Stands for a disk that refuses writes: Save fails and commits nothing.
  bool failSaves = false;

 private:
  Snapshot values_;
  Snapshot committed_;
  int commits_ = 0;
  int backgroundCommits_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
