#pragma once
// Settings in one SQLite file. Values are read into memory when the file is
// opened; Save writes the changed keys in one transaction (a key set to the
// value it holds is unchanged, and a save with no change leaves the file
// alone). A file that is not a sound database (checked in full at open) is
// moved aside ("<file>.damaged-<UTC time>") with an error in the log, and a fresh store
// starts in its place, with whatever rows could still be read. A save that
// fails on an open file counts as damage too: the file is moved aside and all
// values in memory go to a fresh file; only when that fails as well does Save
// report failure (and the old file is put back). A file that can be read but
// not written (a read-only folder or disk) is opened read-only: its values
// read as usual, and every Save fails, leaving the file as it is.
// SaveInBackground writes the changes of the moment in one transaction on a
// thread of its own; Save and the store's end wait for it first, so the
// saves reach the file in order and one in flight at the end is finished.
// A background write that failed leaves its changes to the next Save.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/settings/SettingsStore.h"

struct sqlite3;

namespace engine {

class SqliteSettingsStore : public SettingsStore {
 public:
  // None only when no database can be made at the path at all.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path);
  ~SqliteSettingsStore() override;

  const SettingValue* Find(const std::string& key) const override;
  void Set(const std::string& key, SettingValue value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;
  bool Save() override;
  void SaveInBackground() override;
  std::string SaveError() const override { return saveError_; }
  bool HasUnsavedChanges() const override { return cleared_ || !changed_.empty(); }

  const std::string& path() const { return path_; }
  // Opened read-only: nothing will be saved.
  bool readOnly() const { return readOnly_; }
  // Where a damaged file was last moved to (at open or on a failed save); else empty.
  const std::string& movedAsidePath() const { return movedAside_; }

 private:
  SqliteSettingsStore() = default;
  // SQLITE_OK, or the code that stopped the load; damaged_ tells a bad file apart.
  int Load();
  // The changes of one transaction: each key with its value, none for a
  // deleted key; `cleared` empties the table first.
  struct Batch {
    bool cleared = false;
    std::vector<std::pair<std::string, std::optional<SettingValue>>> rows;
    int error = 0;  // SQLITE_OK once written
    std::string message;
  };
  Batch TakeChanges();
  static bool WriteBatch(sqlite3* db, Batch& batch);
  // One transaction with the pending changes; lastError_ says why it failed.
  bool Write();
  // Waits for the background write; a failed one's keys are pending again.
  void FinishBackgroundSave();
  // After a failed write: the file aside, every value to a fresh file.
  bool SaveToFreshFile();
  // The next write replaces the whole table with the values in memory.
  void MarkAllChanged();
  // A read-only connection to a file that cannot be written; false when none reads.
  bool OpenReadOnly();
  // Keeps why a write failed, logging it when it is new.
  void NoteSaveError(const std::string& why);
  bool damaged_ = false;
  bool readOnly_ = false;
  int lastError_ = 0;
  std::string saveError_;

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  MemorySettingsStore::Snapshot values_;
  std::set<std::string> changed_;
  bool cleared_ = false;
  // The write in flight (it alone uses db_ meanwhile) and its changes.
  std::thread writer_;
  std::unique_ptr<Batch> inFlight_;
};

}  // namespace engine
