#include "engine/settings/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr int kInt = 1, kFloat = 2, kString = 3;

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_ERROR;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// A write-ahead log with full sync: each saved transaction is on the disk
// when Save returns, at the cost of one sync (a rollback journal takes four).
// Where the log cannot be used, the default journal stays.
void OneSyncPerSave(sqlite3* db) {
  Exec(db, "PRAGMA journal_mode=WAL");
  Exec(db, "PRAGMA synchronous=FULL");
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};

// Moves the file (and a journal beside it, which belongs to the old content)
// to a free "damaged" name. Returns the new name, or empty when it failed.
std::string MoveAside(const std::string& path) {
  std::string base = path + ".damaged-" + UtcStamp();
  std::string target = base;
  std::error_code ec;
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i) target = base + "-" + std::to_string(i);
  fs::rename(path, target, ec);
  if (ec) return "";
  for (const char* suffix : kSideFiles) {
    std::error_code jec;
    if (fs::exists(path + suffix, jec)) fs::rename(path + suffix, target + suffix, jec);
  }
  return target;
}

// Undoes MoveAside, dropping whatever was made at `path` since.
bool PutBack(const std::string& aside, const std::string& path) {
  std::error_code ec;
  for (const char* suffix : kSideFiles) {
    fs::remove(path + suffix, ec);
    if (fs::exists(aside + suffix, ec)) fs::rename(aside + suffix, path + suffix, ec);
  }
  fs::rename(aside, path, ec);
  return !ec;
}

// Another process holding the file is no damage: moving it would split the
// values between two files.
bool IsDamage(int code) {
  int primary = code & 0xFF;
  return primary != SQLITE_OK && primary != SQLITE_BUSY && primary != SQLITE_LOCKED;
}

sqlite3* OpenFile(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  return db;
}

// The file or its folder refuses writes (a read-only folder or disk, a full
// one): no damage, the file is read as it stands.
bool IsUnwritable(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
         primary == SQLITE_FULL || primary == SQLITE_PERM;
}

// A write the disk refused (read-only, full): no damage to the file.
bool IsRefusedWrite(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL || primary == SQLITE_PERM;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

}  // namespace

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
  store->path_ = path;
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);

  for (int attempt = 0; attempt < 2; ++attempt) {
    store->damaged_ = false;
    int rc = sqlite3_open_v2(path.c_str(), &store->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The library falls back to reading a file it may not write.
    if (rc == SQLITE_OK && sqlite3_db_readonly(store->db_, "main") == 1) rc = SQLITE_READONLY;
    if (rc == SQLITE_OK) rc = store->Load();
    if (rc != SQLITE_OK && !store->damaged_ && IsUnwritable(rc) && fs::exists(path, ec)) {
      sqlite3_close(store->db_);
      store->db_ = nullptr;
      store->values_.clear();
      if (store->OpenReadOnly()) return store;
    }
    if (rc == SQLITE_OK) {
      OneSyncPerSave(store->db_);
      if (attempt == 1 && !store->values_.empty()) {
        // Rows read from the damaged file go to the fresh one.
        store->MarkAllChanged();
        if (!store->Write()) Debug::LogError("Settings: the values read from the damaged file are in memory only");
      }
      return store;
    }
    std::string reason = store->db_ ? sqlite3_errmsg(store->db_) : "cannot open";
    if (store->damaged_ && reason == "not an error") reason = "integrity check failed";
    sqlite3_close(store->db_);
    store->db_ = nullptr;
    // Only a file that is not a sound database is moved aside; a locked or
    // unreadable one is left alone.
    if (attempt == 1 || !store->damaged_ || !fs::exists(path, ec)) {
      Debug::LogError("Settings: cannot open \"" + path + "\": " + reason);
      return nullptr;
    }
    std::string aside = MoveAside(path);
    if (aside.empty()) {
      // Never write over a file we could not keep.
      Debug::LogError("Settings: \"" + path + "\" is damaged (" + reason + ") and cannot be moved aside");
      return nullptr;
    }
    store->movedAside_ = aside;
    Debug::LogError(
        "Settings: \"" + path + "\" is damaged (" + reason + "); kept as \"" + aside + "\", starting a fresh store" +
        (store->values_.empty() ? ""
                                : " with the " + std::to_string(store->values_.size()) + " values still readable"));
  }
  return nullptr;
}

bool SqliteSettingsStore::OpenReadOnly() {
  // Plain read-only first (it sees a log a killed run left); a log that
  // cannot be read without writing beside it is left out.
  for (const char* mode : {"?mode=ro", "?mode=ro&immutable=1"}) {
    char* uri = sqlite3_mprintf("file:%s%s", path_.c_str(), mode);
    const int rc = sqlite3_open_v2(uri, &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_free(uri);
    readOnly_ = true;
    if (rc == SQLITE_OK && Load() == SQLITE_OK) {
      saveError_ = "\"" + path_ + "\" cannot be written";
      Debug::LogError("Settings: " + saveError_ + "; its values are read, not written");
      return true;
    }
    sqlite3_close(db_);
    db_ = nullptr;
    values_.clear();
  }
  readOnly_ = false;
  return false;
}

SqliteSettingsStore::~SqliteSettingsStore() {
  FinishBackgroundSave();
  if (db_) sqlite3_close(db_);
}

int SqliteSettingsStore::Load() {
  sqlite3_busy_timeout(db_, 2000);
  auto failed = [this]() {
    int code = sqlite3_errcode(db_);
    int primary = code & 0xFF;
    // A foreign schema (no such table/column) counts as damaged too.
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR) damaged_ = true;
    return code == SQLITE_OK ? SQLITE_ERROR : code;
  };
  // The full check: the quick one passes a damaged index, and every later
  // write to such a file can fail.
  bool intact = true;
  {
    Statement check(db_, "PRAGMA integrity_check(1)");
    if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return failed();
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    intact = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  }
  // A damaged file is only read (what can be read is kept), never written.
  if (intact && !readOnly_ && !Exec(db_, kCreateTable)) return failed();
  if (intact && !readOnly_) {
    // A journal that a killed process left before its header was written is
    // not rolled back, and would stay beside the file; under the write lock
    // no other process can be writing one.
    std::error_code ec;
    if (fs::exists(path_ + "-journal", ec) && Exec(db_, "BEGIN IMMEDIATE")) {
      fs::remove(path_ + "-journal", ec);
      Exec(db_, "COMMIT");
    }
  }
  Statement read(db_, "SELECT key, kind, value FROM settings");
  if (!read.ok()) {
    if (!intact) {
      damaged_ = true;
      return SQLITE_CORRUPT;
    }
    return failed();
  }
  int rc;
  while ((rc = sqlite3_step(read.get())) == SQLITE_ROW) {
    sqlite3_stmt* s = read.get();
    const void* k = sqlite3_column_blob(s, 0);
    std::string key(static_cast<const char*>(k ? k : ""), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    switch (sqlite3_column_int(s, 1)) {
      case kInt: values_[key] = SettingValue::Int(sqlite3_column_int(s, 2)); break;
      case kFloat: values_[key] = SettingValue::Float(static_cast<float>(sqlite3_column_double(s, 2))); break;
      case kString: {
        const void* v = sqlite3_column_blob(s, 2);
        values_[key] = SettingValue::String(
            std::string(static_cast<const char*>(v ? v : ""), static_cast<size_t>(sqlite3_column_bytes(s, 2))));
        break;
      }
      default: break;  // a kind this build does not know: leave the row alone
    }
  }
  if (!intact) {
    damaged_ = true;
    // Half a table is worse than none: rows are kept only when all were read.
    if (rc != SQLITE_DONE) values_.clear();
    return SQLITE_CORRUPT;
  }
  if (rc != SQLITE_DONE) {
    values_.clear();
    return failed();
  }
  return SQLITE_OK;
}

void SqliteSettingsStore::MarkAllChanged() {
  cleared_ = true;
  changed_.clear();
  for (const auto& [key, value] : values_) changed_.insert(key);
}

const SettingValue* SqliteSettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SqliteSettingsStore::Set(const std::string& key, SettingValue value) {
  // The value a key holds already is no change: a save of it would sync the
  // disk for nothing (the game sets its volumes again at every start).
  if (auto it = values_.find(key); it != values_.end() && it->second == value) return;
  values_[key] = std::move(value);
  changed_.insert(key);
}

void SqliteSettingsStore::Delete(const std::string& key) {
  // The whole table is in memory: a key it lacks is not in the file either.
  if (values_.erase(key) == 0) return;
  changed_.insert(key);
}

void SqliteSettingsStore::DeleteAll() {
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

bool SqliteSettingsStore::Save() {
  FinishBackgroundSave();
  if (!cleared_ && changed_.empty()) return true;
  if (readOnly_) return false;
  if (Write()) {
    saveError_.clear();
    return true;
  }
  // A disk that is full or refuses writes damages nothing: the file stays as it is.
  if (!db_ || !IsDamage(lastError_) || IsRefusedWrite(lastError_)) return false;
  return SaveToFreshFile();
}

void SqliteSettingsStore::SaveInBackground() {
  FinishBackgroundSave();
  if ((!cleared_ && changed_.empty()) || readOnly_ || !db_) return;
  inFlight_ = std::make_unique<Batch>(TakeChanges());
  writer_ = std::thread([db = db_, batch = inFlight_.get()] { WriteBatch(db, *batch); });
}

void SqliteSettingsStore::FinishBackgroundSave() {
  if (writer_.joinable()) writer_.join();
  if (!inFlight_) return;
  const std::unique_ptr<Batch> done = std::move(inFlight_);
  if (done->error == SQLITE_OK) {
    saveError_.clear();
    return;
  }
  lastError_ = done->error;
  NoteSaveError(done->message);
  // Written again from the values of now by the next Save.
  cleared_ = cleared_ || done->cleared;
  for (const auto& row : done->rows) changed_.insert(row.first);
}

SqliteSettingsStore::Batch SqliteSettingsStore::TakeChanges() {
  Batch batch;
  batch.cleared = cleared_;
  batch.rows.reserve(changed_.size());
  for (const std::string& key : changed_) {
    auto v = values_.find(key);
    batch.rows.emplace_back(key, v == values_.end() ? std::nullopt : std::optional<SettingValue>(v->second));
  }
  changed_.clear();
  cleared_ = false;
  return batch;
}

bool SqliteSettingsStore::WriteBatch(sqlite3* db, Batch& batch) {
  batch.error = SQLITE_OK;
  auto fail = [&] {
    batch.error = sqlite3_extended_errcode(db);
    if (batch.error == SQLITE_OK) batch.error = SQLITE_ERROR;
    batch.message = sqlite3_errmsg(db);
    return false;
  };
  if (!Exec(db, "BEGIN IMMEDIATE")) return fail();
  bool ok = true;
  if (batch.cleared) ok = Exec(db, "DELETE FROM settings");
  Statement put(db, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
  Statement del(db, "DELETE FROM settings WHERE key = ?1");
  ok = ok && put.ok() && del.ok();
  for (auto it = batch.rows.begin(); ok && it != batch.rows.end(); ++it) {
    const std::string& key = it->first;
    const std::optional<SettingValue>& v = it->second;
    sqlite3_stmt* s = v ? put.get() : del.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (v) {
      const SettingValue& val = *v;
      switch (val.kind) {
        case SettingKind::Int:
          sqlite3_bind_int(s, 2, kInt);
          sqlite3_bind_int(s, 3, val.intValue);
          break;
        case SettingKind::Float:
          sqlite3_bind_int(s, 2, kFloat);
          sqlite3_bind_double(s, 3, val.floatValue);
          break;
        default:
          sqlite3_bind_int(s, 2, kString);
          sqlite3_bind_blob(s, 3, val.stringValue.data(), static_cast<int>(val.stringValue.size()), SQLITE_TRANSIENT);
          break;
      }
    }
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  if (ok) ok = Exec(db, "COMMIT");
  if (!ok) {
    fail();
    Exec(db, "ROLLBACK");
    return false;
  }
  return true;
}

bool SqliteSettingsStore::Write() {
  lastError_ = SQLITE_OK;
  if (!db_) return false;
  Batch batch = TakeChanges();
  if (WriteBatch(db_, batch)) return true;
  lastError_ = batch.error;
  NoteSaveError(batch.message);
  // Still pending: the values of now go with the next save.
  cleared_ = cleared_ || batch.cleared;
  for (const auto& row : batch.rows) changed_.insert(row.first);
  return false;
}

void SqliteSettingsStore::NoteSaveError(const std::string& why) {
  // Each save of a run on a full disk fails alike: said once.
  const std::string error = "\"" + path_ + "\" cannot be saved: " + why;
  if (error != saveError_) Debug::LogError("Settings: " + error);
  saveError_ = error;
}

bool SqliteSettingsStore::SaveToFreshFile() {
  sqlite3_close(db_);
  db_ = nullptr;
  const std::string aside = MoveAside(path_);
  if (aside.empty()) {
    Debug::LogError("Settings: \"" + path_ + "\" cannot be written and cannot be moved aside");
    db_ = OpenFile(path_);
    return false;
  }
  db_ = OpenFile(path_);
  bool ok = db_ && Exec(db_, kCreateTable);
  if (ok) {
    MarkAllChanged();
    ok = Write();
  }
  if (!ok) {
    // Nothing better than the old file: put it back, the values stay pending.
    sqlite3_close(db_);
    db_ = nullptr;
    std::error_code ec;
    fs::remove(path_, ec);
    if (!PutBack(aside, path_)) Debug::LogError("Settings: cannot put \"" + aside + "\" back");
    db_ = OpenFile(path_);
    Debug::LogError("Settings: save to \"" + path_ + "\" failed, also to a fresh file");
    return false;
  }
  movedAside_ = aside;
  Debug::LogError("Settings: \"" + path_ + "\" failed a save and is kept as \"" + aside +
                  "\"; all values are saved to a fresh file");
  return true;
}

}  // namespace engine
