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

// Moves the file (and a journal beside it, which belongs to the old content)
// to a free "damaged" name. Returns the new name, or empty when it failed.
std::string MoveAside(const std::string& path) {
  std::string base = path + ".damaged-" + UtcStamp();
  std::string target = base;
  std::error_code ec;
  for (int i = 1; fs::exists(target, ec) && i < 1000; ++i) target = base + "-" + std::to_string(i);
  fs::rename(path, target, ec);
  if (ec) return "";
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::error_code jec;
    if (fs::exists(path + suffix, jec)) fs::rename(path + suffix, target + suffix, jec);
  }
  return target;
}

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
    if (rc == SQLITE_OK) rc = store->Load();
    if (rc == SQLITE_OK) {
      OneSyncPerSave(store->db_);
      return store;
    }
    std::string reason = store->db_ ? sqlite3_errmsg(store->db_) : "cannot open";
    if (store->damaged_ && reason == "not an error") reason = "integrity check failed";
    sqlite3_close(store->db_);
    store->db_ = nullptr;
    store->values_.clear();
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
    Debug::LogError("Settings: \"" + path + "\" is damaged (" + reason + "); kept as \"" + aside +
                    "\", starting a fresh store");
  }
  return nullptr;
}

SqliteSettingsStore::~SqliteSettingsStore() {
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
  {
    Statement check(db_, "PRAGMA quick_check");
    if (!check.ok() || sqlite3_step(check.get()) != SQLITE_ROW) return failed();
    const unsigned char* verdict = sqlite3_column_text(check.get(), 0);
    if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
      damaged_ = true;
      return SQLITE_CORRUPT;
    }
  }
  if (!Exec(db_, "CREATE TABLE IF NOT EXISTS settings (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
    return failed();
  Statement read(db_, "SELECT key, kind, value FROM settings");
  if (!read.ok()) return failed();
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
  return rc == SQLITE_DONE ? SQLITE_OK : failed();
}

const SettingValue* SqliteSettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void SqliteSettingsStore::Set(const std::string& key, SettingValue value) {
  values_[key] = std::move(value);
  changed_.insert(key);
}

void SqliteSettingsStore::Delete(const std::string& key) {
  values_.erase(key);
  changed_.insert(key);
}

void SqliteSettingsStore::DeleteAll() {
  values_.clear();
  changed_.clear();
  cleared_ = true;
}

bool SqliteSettingsStore::Save() {
  if (!cleared_ && changed_.empty()) return true;
  if (!Exec(db_, "BEGIN IMMEDIATE")) {
    Debug::LogError(std::string("Settings: save failed: ") + sqlite3_errmsg(db_));
    return false;
  }
  bool ok = true;
  if (cleared_) ok = Exec(db_, "DELETE FROM settings");
  Statement put(db_, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)");
  Statement del(db_, "DELETE FROM settings WHERE key = ?1");
  ok = ok && put.ok() && del.ok();
  for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
    const std::string& key = *it;
    auto v = values_.find(key);
    sqlite3_stmt* s = v == values_.end() ? del.get() : put.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (v != values_.end()) {
      const SettingValue& val = v->second;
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
          sqlite3_bind_blob(s, 3, val.stringValue.data(), static_cast<int>(val.stringValue.size()),
                            SQLITE_TRANSIENT);
          break;
      }
    }
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  if (ok) ok = Exec(db_, "COMMIT");
  if (!ok) {
    Debug::LogError(std::string("Settings: save failed: ") + sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
  }
  changed_.clear();
  cleared_ = false;
  return true;
}

}  // namespace engine
