#pragma once
// What a song archive must be before the game opens it: a whole zip whose
// manifest lists data entries only (safe names, data kinds, every member
// listed, none larger than the archive reader takes), holding the stage map
// the song plays with, and matching the SHA-256 its catalogue entry gives.
// Downloads are outside data: nothing in them is trusted until this check has
// passed. It touches nothing of the running game, so it may run on a worker
// thread (the delivery runs it there).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace game {

class Song;

class SongArchiveCheck {
 public:
  struct Result {
    bool ok = false;
    std::string error;   // why not, for the log and the player
    std::string detail;  // what the log alone needs (the digest found)
    explicit operator bool() const { return ok; }
  };

  // Entry kinds an archive may carry; anything else is refused.
  static bool IsDataKind(const std::string& kind);

  // How far the check has read (0..1), called as it goes.
  using Progress = std::function<void(float)>;

  // `mapNames`: stage map objects of which one must be there ("maps/<name>.json").
  // An empty `sha256` skips the digest; every member's checksum is read instead.
  static Result Check(const std::string& path, const std::vector<std::string>& mapNames, const std::string& sha256,
                      const Progress& progress = nullptr);
  // The song's map names for the current difficulty (its own, then the bare id)
  // and the digest of its selected address entry.
  static Result CheckSong(const std::string& path, const Song& song, const Progress& progress = nullptr);
  // What CheckSong needs of a song, taken on the main thread for a check elsewhere.
  static std::vector<std::string> MapNamesOf(const Song& song);

  // Lower-case hex SHA-256 of the file; empty when it cannot be read.
  static std::string Sha256OfFile(const std::string& path, const Progress& progress = nullptr);
  static std::string Sha256Of(const std::vector<uint8_t>& bytes);
};

}  // namespace game
