#pragma once
// The backend's lasting data in one SQLite file: registered devices (their
// keys kept as SHA-256 digests only), game-mode top lists and the keyed
// boards (song scores, performance points, profile rows). All statements
// are prepared with bound values; no outside text is ever spliced into SQL.
#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace backend {

struct ModeEntry {
  std::string name, playerId, gamePackageId, avatarId;
  double score = 0;
};

struct BoardEntry {
  std::string userKey, gamePackageId;
  double value = 0;
  int rank = 0;  // 1 for the best
};

enum class BackupStored { Stored, NotOwner, Failed };

class BackendStore {
 public:
  // Opens (or makes) the database file; ok() tells whether it worked.
  explicit BackendStore(const std::string& path);
  ~BackendStore();
  BackendStore(const BackendStore&) = delete;
  BackendStore& operator=(const BackendStore&) = delete;

  bool ok() const { return db_ != nullptr; }

  // False when the device already holds a key: the first registration wins.
  bool RegisterDevice(const std::string& deviceId, const std::string& keyDigest);
  // The device whose key has this digest; none when no device has it.
  std::optional<std::string> DeviceOfKey(const std::string& keyDigest);

  // Keeps the player's higher score of the mode.
  bool PostModeScore(int gameMode, const ModeEntry& entry);
  std::vector<ModeEntry> ModeTop(int gameMode, int top);

  // One entry per owner on a board: `keepHigher` keeps the better of the old
  // and the new value (score boards), otherwise the new value stands.
  bool PostBoard(const std::string& board, const std::string& owner, const std::string& userKey,
                 const std::string& gamePackageId, double value, bool keepHigher);
  std::vector<BoardEntry> BoardTop(const std::string& board, int top);
  // The owner's entry with up to `before` entries ranked just above it.
  std::vector<BoardEntry> BoardAround(const std::string& board, const std::string& owner, int before);

  // Keeps the entries (a JSON array text) under the backup id; only the
  // device that first stored under an id may store under it again.
  BackupStored StoreBackup(const std::string& backupId, const std::string& owner, const std::string& package,
                           const std::string& entries, int64_t now);
  // The entries kept under the id, handed to the device; they stay until
  // that device confirms it saved them, so a restore whose answer was lost
  // can be asked again. None when there are none. Backups older than
  // keepSeconds are dropped first.
  std::optional<std::string> HandBackup(const std::string& backupId, const std::string& device, int64_t now,
                                        int64_t keepSeconds);
  // Drops the backup once the device it was handed to has saved it.
  // Gone: nothing is kept under the id (a confirmation sent again finds it so).
  enum class Confirmed { Dropped, Gone, NotHanded, Failed };
  Confirmed ConfirmRestore(const std::string& backupId, const std::string& device);

 private:
  bool Exec(const char* sql);
  bool HasColumn(const char* table, const char* column);
  std::vector<BoardEntry> BoardRange(const std::string& board, int offset, int count);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
};

}  // namespace backend
