#pragma once
// Turns one beatmap file into a song the game can play from its data folder:
// the chart, the beatmap's audio as the instrumental, optionally a voice
// track of its hit sounds, packed as a song archive over the demo stage and
// characters in the data folder's "imported" folder, and its record appended
// to the catalogue of imported songs. A song the game could not play (notes
// past the chart reader's limits, none at all) or an id of the game's own
// songs is refused.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace game {
class ChartFileData;
}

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
// The folder of the data folder that keeps the imported songs' archives.
inline const char* kImportedFolder = "imported";
// The start animation of the stage's story dialogue, left out of an imported song's map.
inline const char* kDialogueTemplate = "DialogueBox";
// The shipped stage an imported song plays on.
inline const char* kImportStage = "echo-bloom";

// The reads of an import, each of data from outside the tool:
// What of a converted chart the game's chart reader could not play (a tempo,
// a note's time or length past its limits, a note without a lane, no note at
// all); none when it plays.
std::optional<std::string> ChartOutsideLimits(const game::ChartFileData& chart);
// The demo stage's map text made the song's: its charts, music and tempo,
// without the stage song's events and dialogue; none when it is no map.
std::optional<nlohmann::ordered_json> ImportedStageMap(std::string_view stageText, const std::string& id, bool voices,
                                                       int bpm);
// The imported songs' catalogue text (none: there is none yet) with the
// record in place of any of its id; none when the text is no catalogue.
std::optional<std::string> CatalogueWithRecord(const std::optional<std::string>& existing,
                                               const nlohmann::ordered_json& record);

// Lower-case letters, digits and "-" from the file's name ("Night Drive.osu" -> "night-drive").
std::string ImportIdFromPath(const std::string& path);
BeatmapImportResult ImportBeatmap(const BeatmapImportOptions& options);

}  // namespace app
