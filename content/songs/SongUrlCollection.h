#pragma once
// Download addresses of a song's chart bundles, one entry per difficulty, and
// the names derived from a song id and a difficulty (cache file, chart file).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/reflect/Fields.h"

namespace game {

// "-easy", "-hard", "-hell"; normal and anything else give the empty text.
std::string SongDifficultySuffix(Difficulty d);

struct SongUrl {
  Difficulty difficultMode = Difficulty::normal;
  std::string assetUrl;
  std::string backupAssetUrl;
  // Hex SHA-256 of the archive both addresses serve; empty: not checked.
  std::string sha256;

  bool IsValid() const { return !assetUrl.empty() || !backupAssetUrl.empty(); }
  bool HasBackupUrl() const { return !backupAssetUrl.empty(); }

  // persistent data folder + "/bundles/" + songId + suffix; none (logged)
  // when the id could leave the folder.
  static std::optional<std::string> GetCachedAssetPath(const std::string& songId, Difficulty d);
  void DeleteCachedFile(const std::string& songId) const;

  static void DescribeFields(engine::FieldList<SongUrl>& f) {
    f.Add("difficultMode", &SongUrl::difficultMode);
    f.Add("assetUrl", &SongUrl::assetUrl);
    f.Add("backupAssetUrl", &SongUrl::backupAssetUrl);
    f.Add("sha256", &SongUrl::sha256);
  }
};

class SongUrlCollection {
 public:
  // Four empty entries: easy, normal, hard, hell.
  SongUrlCollection();
  explicit SongUrlCollection(std::vector<SongUrl> entries) : songUrls(std::move(entries)) {}
  // Entries still in a catalogue's text (`source`, an object as the field
  // table reads it), read on first use: a catalogue of thousands of songs
  // reads the addresses of the few it downloads. `keep` holds the text.
  SongUrlCollection(std::string_view source, std::shared_ptr<const void> keep)
      : source_(source), keep_(std::move(keep)) {}

  std::vector<SongUrl>& SongUrls() {
    Read();
    return songUrls;
  }
  const std::vector<SongUrl>& SongUrls() const {
    Read();
    return songUrls;
  }
  std::vector<std::string> AssetUrls() const;
  std::vector<std::string> BackupAssetUrls() const;
  // Main then backup addresses, each distinct address once.
  std::vector<std::string> AllUrls() const;

  // The entry used for d: its own when valid, else the normal one (valid or
  // not); none when there is no normal entry.
  const SongUrl* Select(Difficulty d) const;

  std::optional<std::string> GetAssetUrl(Difficulty d) const;
  std::optional<std::string> GetBackupAssetUrl(Difficulty d) const;
  // The selected entry's digest (empty when it gives none).
  std::optional<std::string> GetAssetSha256(Difficulty d) const;
  // Both follow the selected entry's difficulty, not d; none without an entry.
  std::optional<std::string> GetCachedAssetPath(const std::string& songId, Difficulty d) const;
  std::optional<std::string> GetChartFileName(const std::string& songId, Difficulty d) const;
  void DeleteCachedFiles(const std::string& songId) const;

  static void DescribeFields(engine::FieldList<SongUrlCollection>& f) {
    f.AddReached(
        "songUrls", +[](SongUrlCollection& c) -> std::vector<SongUrl>& { return c.SongUrls(); });
  }

 private:
  void Read() const {
    if (!source_.empty()) ReadSource();
  }
  void ReadSource() const;

  // Filled from the source on first use, so mutable.
  mutable std::vector<SongUrl> songUrls;
  mutable std::string_view source_;
  mutable std::shared_ptr<const void> keep_;
};

}  // namespace game
