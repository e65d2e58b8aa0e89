/*
 * Keeps devices, score boards and backups in one SQLite database, over a single connection that
 * the request-facing methods share under mutex_. The constructor opens the file and creates the
 * tables, and leaves db_ null when any of that fails. Both kinds of leaderboard sort by value and
 * then by seq, a counter that puts whoever reached a value first ahead of later ones. A backup
 * goes through StoreBackup, then HandBackup, which notes the receiving device, then
 * ConfirmRestore, which deletes it only for that device.
 */
#include "server/BackendStore.h"

#include <memory>

namespace backend {

namespace {

// Finalizes the statement when its Statement goes out of scope, so early returns leave none open
// to keep sqlite3_close from succeeding.
struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

// Gives an empty Statement when the SQL doesn't compile, for example because a table is missing;
// callers test for that before binding.
Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return Statement(nullptr);
  return Statement(raw);
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may change or go away before the
// statement is stepped. Parameter indexes start at 1, while ColumnText's columns start at 0.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Copies the text, because SQLite's pointer lasts only until the next step or finalize. A NULL
// column reads as an empty string.
std::string ColumnText(sqlite3_stmt* s, int column) {
  const unsigned char* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

BackendStore::BackendStore(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    // A failed open can still hand back a connection that has to be released; closing a null one
    // does nothing.
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // Wait up to two seconds for a lock held by another connection before a statement fails as busy.
  sqlite3_busy_timeout(db_, 2000);
  // The chain stops at the first statement that fails. IF NOT EXISTS leaves tables from an earlier
  // run as they are, so a new column here also needs an ALTER for existing databases.
  bool made = Exec("PRAGMA journal_mode=WAL") &&
              Exec("CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, key_digest TEXT NOT NULL)") &&
              Exec(
                  "CREATE TABLE IF NOT EXISTS mode_scores(game_mode INTEGER, player_id TEXT, name TEXT, "
                  "package TEXT, avatar TEXT, score REAL, seq INTEGER, PRIMARY KEY(game_mode, player_id))") &&
              Exec(
                  "CREATE TABLE IF NOT EXISTS boards(board TEXT, owner TEXT, user_key TEXT, package TEXT, "
                  "value REAL, seq INTEGER, PRIMARY KEY(board, owner))") &&
              Exec("CREATE INDEX IF NOT EXISTS boards_rank ON boards(board, value DESC, seq)") &&
              Exec(
                  "CREATE TABLE IF NOT EXISTS backups(backup_id TEXT PRIMARY KEY, owner TEXT NOT NULL, "
                  "package TEXT, entries TEXT NOT NULL, stored_at INTEGER NOT NULL, handed_to TEXT)");
  // A database from before restores were confirmed lacks the column.
  if (made && !HasColumn("backups", "handed_to")) made = Exec("ALTER TABLE backups ADD COLUMN handed_to TEXT");
  // A half-made schema counts as no database at all.
  if (!made) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

BackendStore::~BackendStore() {
  if (db_) sqlite3_close(db_);
}

bool BackendStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool BackendStore::HasColumn(const char* table, const char* column) {
  Statement s = Prepare(db_, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  if (!s) return false;
  sqlite3_bind_text(s.get(), 1, table, -1, SQLITE_STATIC);
  sqlite3_bind_text(s.get(), 2, column, -1, SQLITE_STATIC);
  return sqlite3_step(s.get()) == SQLITE_ROW;
}

// The first registration of an id wins: a later one leaves the stored digest alone and returns
// false, as a database error does.
bool BackendStore::RegisterDevice(const std::string& deviceId, const std::string& keyDigest) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_, "INSERT OR IGNORE INTO devices(device_id, key_digest) VALUES(?, ?)");
  if (!s) return false;
  BindText(s.get(), 1, deviceId);
  BindText(s.get(), 2, keyDigest);
  // An ignored insert also ends in SQLITE_DONE, so the change count tells whether a row was added.
  // That count belongs to the connection, so the lock must still be held here.
  return sqlite3_step(s.get()) == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

std::optional<std::string> BackendStore::DeviceOfKey(const std::string& keyDigest) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_, "SELECT device_id FROM devices WHERE key_digest = ?");
  if (!s) return std::nullopt;
  BindText(s.get(), 1, keyDigest);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  return ColumnText(s.get(), 0);
}

// Keeps the player's best score but always takes the newest name, package and avatar. With 500
// stored, posting 400 or 500 leaves score and seq alone; posting 600 stores it with a new seq,
// behind players already at 600. The SET expressions all read the old row, so seq compares with
// the score before the update.
bool BackendStore::PostModeScore(int gameMode, const ModeEntry& entry) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_,
                        "INSERT INTO mode_scores(game_mode, player_id, name, package, avatar, score, seq) "
                        "VALUES(?1, ?2, ?3, ?4, ?5, ?6, (SELECT IFNULL(MAX(seq), 0) + 1 FROM mode_scores)) "
                        "ON CONFLICT(game_mode, player_id) DO UPDATE SET name = ?3, package = ?4, avatar = ?5, "
                        "seq = CASE WHEN ?6 > score THEN excluded.seq ELSE seq END, score = MAX(score, ?6)");
  if (!s) return false;
  sqlite3_bind_int(s.get(), 1, gameMode);
  BindText(s.get(), 2, entry.playerId);
  BindText(s.get(), 3, entry.name);
  BindText(s.get(), 4, entry.gamePackageId);
  BindText(s.get(), 5, entry.avatarId);
  sqlite3_bind_double(s.get(), 6, entry.score);
  return sqlite3_step(s.get()) == SQLITE_DONE;
}

// Equal scores are listed by seq, earliest first. The result is empty both for a mode without
// scores and on failure. Entries are filled by position, so the selected columns must follow the
// order of ModeEntry's fields.
std::vector<ModeEntry> BackendStore::ModeTop(int gameMode, int top) {
  std::lock_guard lock(mutex_);
  std::vector<ModeEntry> out;
  Statement s = Prepare(db_,
                        "SELECT name, player_id, package, avatar, score FROM mode_scores WHERE game_mode = ? "
                        "ORDER BY score DESC, seq LIMIT ?");
  if (!s) return out;
  sqlite3_bind_int(s.get(), 1, gameMode);
  sqlite3_bind_int(s.get(), 2, top);
  while (sqlite3_step(s.get()) == SQLITE_ROW)
    out.push_back({ColumnText(s.get(), 0), ColumnText(s.get(), 1), ColumnText(s.get(), 2), ColumnText(s.get(), 3),
                   sqlite3_column_double(s.get(), 4)});
  return out;
}

// With keepHigher a lower value changes only the key and package. Without it the new value always
// replaces the old, and any difference renews seq: 80 followed by 60 stores 60 with a new seq,
// while 80 followed by 80 keeps its place.
bool BackendStore::PostBoard(const std::string& board, const std::string& owner, const std::string& userKey,
                             const std::string& gamePackageId, double value, bool keepHigher) {
  std::lock_guard lock(mutex_);
  // A better value moves the entry behind the others of that value.
  Statement s = Prepare(db_, keepHigher ? "INSERT INTO boards(board, owner, user_key, package, value, seq) "
                                          "VALUES(?1, ?2, ?3, ?4, ?5, (SELECT IFNULL(MAX(seq), 0) + 1 FROM boards)) "
                                          "ON CONFLICT(board, owner) DO UPDATE SET user_key = ?3, package = ?4, "
                                          "seq = CASE WHEN ?5 > value THEN excluded.seq ELSE seq END, "
                                          "value = MAX(value, ?5)"
                                        : "INSERT INTO boards(board, owner, user_key, package, value, seq) "
                                          "VALUES(?1, ?2, ?3, ?4, ?5, (SELECT IFNULL(MAX(seq), 0) + 1 FROM boards)) "
                                          "ON CONFLICT(board, owner) DO UPDATE SET user_key = ?3, package = ?4, "
                                          "seq = CASE WHEN ?5 <> value THEN excluded.seq ELSE seq END, value = ?5");
  if (!s) return false;
  BindText(s.get(), 1, board);
  BindText(s.get(), 2, owner);
  BindText(s.get(), 3, userKey);
  BindText(s.get(), 4, gamePackageId);
  sqlite3_bind_double(s.get(), 5, value);
  return sqlite3_step(s.get()) == SQLITE_DONE;
}

// Takes no lock itself; BoardTop and BoardAround already hold mutex_ when they call it. Ranks run
// on from the offset, so offset 7 starts at rank 8, and equal values still get separate ranks.
std::vector<BoardEntry> BackendStore::BoardRange(const std::string& board, int offset, int count) {
  std::vector<BoardEntry> out;
  Statement s = Prepare(db_,
                        "SELECT user_key, package, value FROM boards WHERE board = ? ORDER BY value DESC, seq "
                        "LIMIT ? OFFSET ?");
  if (!s) return out;
  BindText(s.get(), 1, board);
  sqlite3_bind_int(s.get(), 2, count);
  sqlite3_bind_int(s.get(), 3, offset);
  int rank = offset;
  while (sqlite3_step(s.get()) == SQLITE_ROW)
    out.push_back({ColumnText(s.get(), 0), ColumnText(s.get(), 1), sqlite3_column_double(s.get(), 2), ++rank});
  return out;
}

std::vector<BoardEntry> BackendStore::BoardTop(const std::string& board, int top) {
  std::lock_guard lock(mutex_);
  return BoardRange(board, 0, top);
}

// Returns the owner's entry last, preceded by up to "before" entries ranked directly above it. The
// count's tie rule must match BoardRange's ORDER BY, or the owner would fall outside the range.
std::vector<BoardEntry> BackendStore::BoardAround(const std::string& board, const std::string& owner, int before) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_,
                        "SELECT COUNT(*) FROM boards b, boards me WHERE me.board = ?1 AND me.owner = ?2 AND "
                        "b.board = ?1 AND (b.value > me.value OR (b.value = me.value AND b.seq < me.seq))");
  if (!s) return {};
  BindText(s.get(), 1, board);
  BindText(s.get(), 2, owner);
  // COUNT(*) yields a row with 0 even when the owner has no entry, which would look like first
  // place, so presence is checked separately.
  Statement has = Prepare(db_, "SELECT 1 FROM boards WHERE board = ? AND owner = ?");
  if (!has) return {};
  BindText(has.get(), 1, board);
  BindText(has.get(), 2, owner);
  if (sqlite3_step(has.get()) != SQLITE_ROW || sqlite3_step(s.get()) != SQLITE_ROW) return {};
  const int above = sqlite3_column_int(s.get(), 0);
  // With 12 entries above and before = 5, this starts at offset 7 and reads 6 rows, ranks 8 to 13.
  // With 2 above it starts at 0 and reads 3.
  const int from = above > before ? above - before : 0;
  return BoardRange(board, from, above - from + 1);
}

// Only the owner who first stored a backup id can overwrite it. Overwriting clears handed_to, so a
// device that received the earlier entries can't confirm and thereby delete the newer ones.
BackupStored BackendStore::StoreBackup(const std::string& backupId, const std::string& owner,
                                       const std::string& package, const std::string& entries, int64_t now) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_,
                        "INSERT INTO backups(backup_id, owner, package, entries, stored_at) VALUES(?, ?, ?, ?, ?) "
                        "ON CONFLICT(backup_id) DO UPDATE SET package = excluded.package, entries = excluded.entries, "
                        "stored_at = excluded.stored_at, handed_to = NULL WHERE backups.owner = excluded.owner");
  if (!s) return BackupStored::Failed;
  BindText(s.get(), 1, backupId);
  BindText(s.get(), 2, owner);
  BindText(s.get(), 3, package);
  BindText(s.get(), 4, entries);
  sqlite3_bind_int64(s.get(), 5, now);
  if (sqlite3_step(s.get()) != SQLITE_DONE) return BackupStored::Failed;
  // When the id belongs to another owner, the WHERE turns the upsert into a successful statement
  // that changes no row.
  return sqlite3_changes(db_) == 1 ? BackupStored::Stored : BackupStored::NotOwner;
}

// Marks the backup as handed to this device and returns its entries, leaving the row in place so
// that a failed restore can be tried again. Only the latest device is remembered; an earlier one
// can no longer confirm.
std::optional<std::string> BackendStore::HandBackup(const std::string& backupId, const std::string& device, int64_t now,
                                                    int64_t keepSeconds) {
  std::lock_guard lock(mutex_);
  // Expired rows go first, so they can't be handed out below. With now = 10000 and keepSeconds =
  // 600, rows stored before 9400 are deleted and one stored at exactly 9400 stays.
  if (Statement old = Prepare(db_, "DELETE FROM backups WHERE stored_at < ?")) {
    sqlite3_bind_int64(old.get(), 1, now - keepSeconds);
    sqlite3_step(old.get());
  }
  Statement s = Prepare(db_, "UPDATE backups SET handed_to = ? WHERE backup_id = ? RETURNING entries");
  if (!s) return std::nullopt;
  BindText(s.get(), 1, device);
  BindText(s.get(), 2, backupId);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  std::string entries = ColumnText(s.get(), 0);
  // Steps the UPDATE on to its end; the entries were copied above because this invalidates the
  // column's text.
  while (sqlite3_step(s.get()) == SQLITE_ROW) {
  }
  return entries;
}

// Deletes the backup once the device it was last handed to confirms. A backup not handed out since
// its last upload has a NULL handed_to, which equals nothing, so it stays.
BackendStore::Confirmed BackendStore::ConfirmRestore(const std::string& backupId, const std::string& device) {
  std::lock_guard lock(mutex_);
  Statement s = Prepare(db_, "DELETE FROM backups WHERE backup_id = ? AND handed_to = ?");
  if (!s) return Confirmed::Failed;
  BindText(s.get(), 1, backupId);
  BindText(s.get(), 2, device);
  if (sqlite3_step(s.get()) != SQLITE_DONE) return Confirmed::Failed;
  if (sqlite3_changes(db_) == 1) return Confirmed::Dropped;
  // Nothing was deleted, so this tells a backup that still exists (NotHanded) from one already
  // confirmed, expired or never stored (Gone).
  Statement kept = Prepare(db_, "SELECT 1 FROM backups WHERE backup_id = ?");
  if (!kept) return Confirmed::Failed;
  BindText(kept.get(), 1, backupId);
  const int step = sqlite3_step(kept.get());
  if (step == SQLITE_ROW) return Confirmed::NotHanded;
  return step == SQLITE_DONE ? Confirmed::Gone : Confirmed::Failed;
}

}  // namespace backend
