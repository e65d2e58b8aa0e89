#pragma once
// Settings in one SQLite file. Values are read into memory when the file is
// opened; Save writes the changed keys in one transaction. A file that is not a
// sound database is moved aside ("<file>.damaged-<UTC time>") with an error in
// the log, and a fresh store starts in its place.
#include <memory>
#include <set>
#include <string>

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

  const std::string& path() const { return path_; }
  // Where a damaged file was moved to when this store was opened; else empty.
  const std::string& movedAsidePath() const { return movedAside_; }

 private:
  SqliteSettingsStore() = default;
  // SQLITE_OK, or the code that stopped the load; damaged_ tells a bad file apart.
  int Load();
  bool damaged_ = false;

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  MemorySettingsStore::Snapshot values_;
  std::set<std::string> changed_;
  bool cleared_ = false;
};

}  // namespace engine
