#pragma once
// Turns one beatmap file into a song the game can play from its data folder:
// the chart, the beatmap's audio as the instrumental, optionally a voice
// track of its hit sounds, packed as a song archive over the demo stage and
// characters at the song's cache place, and its record appended to the
// catalogue of imported songs.
#include <string>

namespace app {

struct BeatmapImportOptions {
  std::string beatmap;  // the .osu file
  std::string dataDir;  // the player's data folder
  std::string id;       // empty: made from the file name
  bool voices = false;
  std::string assets;  // empty: the installed assets
};

struct BeatmapImportResult {
  bool ok = false;
  std::string error;
  std::string id;
  std::string archivePath;
  int notes = 0;
  explicit operator bool() const { return ok; }
};

// The imported songs' catalogue in the data folder.
inline const char* kImportedSongsFile = "imported-songs.json";
// The shipped stage an imported song plays on.
inline const char* kImportStage = "echo-bloom";

// Lower-case letters, digits and "-" from the file's name ("Night Drive.osu" -> "night-drive").
std::string ImportIdFromPath(const std::string& path);
BeatmapImportResult ImportBeatmap(const BeatmapImportOptions& options);

}  // namespace app
