/*
 * ImportBeatmap drives the whole import: it checks the id, converts the beatmap inside a temporary
 * work folder, packs the results into one archive and last adds the song's record to the
 * catalogue. A step that fails returns at once with a message, and the work folder goes when its
 * object leaves scope. The edits to JSON and the chart check work on values alone and touch no
 * files; the file-local helpers do the reading and writing around them. The order carries meaning:
 * the chart is checked before an archive is written, and the record comes after the archive
 * because it holds the archive's address.
 */
#include "app/tools/BeatmapImport.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include <unistd.h>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "content/songs/SongData.h"
#include "content/songs/SongUrlCollection.h"
#include "core/play/chart/LevelData.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/text/Number.h"

namespace app {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// The result's ok flag starts out false, so setting the message alone makes it a failure.
BeatmapImportResult Fail(std::string error) {
  BeatmapImportResult r;
  r.error = std::move(error);
  return r;
}

// A folder of the data folder for one import's files, removed afterwards.
class WorkFolder {
 public:
  // mkdtemp needs the parent folder to exist and writes the real name over the X's in place, so
  // the pattern is the path afterwards. On failure path_ stays empty, which is what the caller
  // tests.
  explicit WorkFolder(const std::string& under) {
    std::string pattern = (fs::path(under) / ".import-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  // The error code overload keeps a failed removal from throwing a filesystem error out of a
  // destructor. Whatever must outlive the import has to be copied out of this folder before it
  // returns.
  ~WorkFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::vector<uint8_t> ReadBytes(const std::string& path) {
  auto text = engine::File::ReadAllBytes(path);
  return text ? std::move(*text) : std::vector<uint8_t>{};
}

// The demo stage's map, made this song's.
std::optional<ordered_json> StageMap(const std::string& assets, const std::string& id, bool voices, int bpm,
                                     std::string& error) {
  const std::string path = (fs::path(assets) / "maps" / (std::string(kImportStage) + ".json")).string();
  auto text = engine::File::ReadAllText(path);
  if (!text) {
    error = "cannot read the demo stage " + path;
    return std::nullopt;
  }
  // Both failures leave the result empty but set different messages, so the user can tell an
  // unreadable stage file from one whose text is not a JSON object.
  auto map = ImportedStageMap(*text, id, voices, bpm);
  if (!map) error = "the demo stage " + path + " is not a map";
  return map;
}

// The song's record, its archive addressed as a downloaded one's.
ordered_json SongRecord(const std::string& id, const game::OsuBeatMap& beatmap, const std::string& archive, bool voices,
                        int bpm) {
  ordered_json urls = ordered_json::array();
  for (int d = 0; d < 4; ++d) {
    ordered_json u = {{"difficultMode", d}, {"assetUrl", d == 1 ? "file://" + archive : ""}, {"backupAssetUrl", ""}};
    urls.push_back(u);
  }
  return ordered_json{{"id", id},
                      {"songName", beatmap.Title.empty() ? id : beatmap.Title},
                      {"singer", beatmap.Artist},
                      {"weekId", "week-imported"},
                      {"unlockType", 0},
                      {"bpm", bpm},
                      {"hasVocal", voices},
                      {"isIncludeInBuild", false},
                      {"isFreePlayOnly", true},
                      {"hasNoteUpMode", false},
                      {"songUrlCollection", {{"songUrls", urls}}}};
}

bool AppendRecord(const std::string& dataDir, const ordered_json& record, std::string& error) {
  const std::string path = (fs::path(dataDir) / kImportedSongsFile).string();
  std::optional<std::string> existing;
  // A missing file and an unreadable one must not be confused. The first means no imports yet and
  // starts a new catalogue; taking the second for it would overwrite the songs already listed.
  if (engine::File::Exists(path)) {
    existing = engine::File::ReadAllText(path);
    if (!existing) {
      error = "cannot read " + path;
      return false;
    }
  }
  auto text = CatalogueWithRecord(existing, record);
  if (!text) {
    error = path + " is not a song catalogue; left as it is";
    return false;
  }
  // The new text goes to a file beside the catalogue, which then takes its place by a rename. A
  // write that fails halfway therefore leaves the old catalogue whole, and the shared folder keeps
  // the rename within one file system.
  const std::string temp = path + ".tmp";
  if (!engine::File::WriteAllText(temp, *text)) {
    error = "cannot write " + temp;
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) error = "cannot replace " + path + ": " + ec.message();
  return !ec;
}

}  // namespace

// What the game's chart reader would drop or misread: a song whose notes it
// could not play is refused here rather than imported.
std::optional<std::string> ChartOutsideLimits(const game::ChartFileData& chart) {
  using game::LevelData;
  int notes = 0;
  for (const auto& section : chart.notes) {
    if (section.bpm <= 0 || section.bpm > LevelData::kMaxBpm)
      return "a tempo of " + std::to_string(section.bpm) + " bpm (the game plays 1 to " +
             std::to_string(LevelData::kMaxBpm) + ")";
    // A section without notes is skipped only after its tempo has been checked, so a bad tempo is
    // refused even there.
    if (!section.sectionNotes) continue;
    for (const auto& n : section.sectionNotes->notes) {
      // The chart counts in milliseconds and the limits in seconds, so a note at 1500 is compared
      // as 1.5. The finite test is needed because NaN compares false with everything and would
      // slip through the range tests.
      const double at = n.time / 1000.0, length = n.length / 1000.0;
      if (!std::isfinite(at) || !std::isfinite(length) || at < 0 || at > LevelData::kMaxNoteTime || length < 0 ||
          length > LevelData::kMaxNoteTime)
        return "a note at " + engine::Number::ToString(n.time, {}, engine::Culture::Invariant) + " ms lasting " +
               engine::Number::ToString(n.length, {}, engine::Culture::Invariant) +
               " ms (the game plays notes from 0 to " + std::to_string(static_cast<int>(LevelData::kMaxNoteTime)) +
               " s)";
      if (n.lane < 0)
        return "a note without a lane at " + engine::Number::ToString(n.time, {}, engine::Culture::Invariant) + " ms";
      ++notes;
    }
  }
  if (notes == 0) return std::string("no note at all");
  return std::nullopt;
}

namespace {

// Ids of the installed catalogue: an import must not take a built-in song's place.
bool IsBuiltInId(const std::string& assets, const std::string& id) {
  const auto path = engine::SafePath::JoinRelative(assets, "SongData.json");
  auto text = path ? engine::File::ReadAllText(*path) : std::nullopt;
  auto data = text ? game::SongData::FromJson(*text) : nullptr;
  // A catalogue that cannot be read or parsed counts as holding no ids.
  if (!data) return false;
  for (const auto& song : data->listSong)
    if (song && song->id == id) return true;
  return false;
}

}  // namespace

std::optional<ordered_json> ImportedStageMap(std::string_view stageText, const std::string& id, bool voices, int bpm) {
  auto parsed = engine::Json::ParseOrderedDocument(stageText);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  ordered_json map = std::move(*parsed);
  map["name"] = id;
  // These names must match the chart entries ImportBeatmap puts in the archive, less their
  // ".json". For "night-drive" the second is "Level/night-drive", the plain name without a suffix.
  map["noteDatas"] =
      ordered_json::array({"Level/" + id + "-easy", "Level/" + id, "Level/" + id + "-hard", "Level/" + id + "-hell"});
  map.erase("voiceData");
  map["musicInst"] = "MusicData/" + id + "_Inst";
  if (voices) map["musicVoice"] = "MusicData/" + id + "_Voices";
  else map.erase("musicVoice");
  map["bpm"] = bpm;
  // The stage's own chart events belong to its own song.
  if (map.contains("dataEventHandler") && map["dataEventHandler"].is_object()) {
    // Erasing a key that is absent does nothing, so a handler with only some of these is fine. Its
    // other keys stay as the stage has them.
    for (const char* key : {"asset", "eventJsonV2", "eventLua"}) map["dataEventHandler"].erase(key);
  }
  // So does its dialogue: the box would tell the demo story before a song it is no part of.
  if (map.contains("startAnimations") && map["startAnimations"].is_array()) {
    ordered_json& starts = map["startAnimations"];
    // Erasing returns the iterator to the next element, so the loop steps forward only when it
    // keeps one; two dialogues in a row are both removed. The object test comes first because
    // value() throws on anything else.
    for (auto it = starts.begin(); it != starts.end();)
      it = it->is_object() && it->value("template", "") == kDialogueTemplate ? starts.erase(it) : it + 1;
  }
  return map;
}

std::optional<std::string> CatalogueWithRecord(const std::optional<std::string>& existing, const ordered_json& record) {
  ordered_json catalogue = {{"listSong", ordered_json::array()}};
  if (existing) {
    // Depth-limited, so the catalogue written back below stays shallow enough to write.
    auto parsed = engine::Json::ParseOrderedDocument(*existing);
    if (!parsed || !parsed->is_object() || !parsed->contains("listSong") || !(*parsed)["listSong"].is_array())
      return std::nullopt;
    // The parsed document is kept whole, so keys other than "listSong" survive the rewrite.
    catalogue = std::move(*parsed);
  }
  ordered_json& list = catalogue["listSong"];
  // Every record with this id is dropped before the new one is added at the end, so importing a
  // song again replaces it: a, b, c with a new b becomes a, c, b.
  for (auto it = list.begin(); it != list.end();)
    it = (it->is_object() && it->contains("id") && (*it)["id"] == record["id"]) ? list.erase(it) : it + 1;
  list.push_back(record);
  // The replace handler swaps invalid UTF-8 for a substitute character. The default would throw,
  // and the title and artist come from the beatmap as they are.
  return catalogue.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

// A run of other characters becomes a single dash, and dashes at either end are dropped: "My  Song
// (TV).osu" gives "my-song-tv". A name without letters or digits gives an empty id, which
// ImportBeatmap refuses.
std::string ImportIdFromPath(const std::string& path) {
  std::string id;
  for (unsigned char c : fs::path(path).stem().string()) {
    if (std::isalnum(c)) id += static_cast<char>(std::tolower(c));
    else if (!id.empty() && id.back() != '-') id += '-';
  }
  while (!id.empty() && id.back() == '-') id.pop_back();
  return id;
}

BeatmapImportResult ImportBeatmap(const BeatmapImportOptions& options) {
  // An id given by the caller is not tidied as a file name is, so "Night Drive" is refused by the
  // loop below rather than turned into "night-drive".
  const std::string id = options.id.empty() ? ImportIdFromPath(options.beatmap) : options.id;
  for (char c : id)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-'))
      return Fail("the song id \"" + id + "\" may hold only lower-case letters, digits and \"-\"");
  // An empty id passes the loop above untouched and is caught here, before id[0] is read.
  if (id.empty() || id[0] == '-' || !engine::SafePath::IsSafeId(id))
    return Fail("the song id \"" + id + "\" is not safe");
  if (options.dataDir.empty()) return Fail("no data folder given");
  const std::string assets = options.assets.empty() ? engine::Application::streamingAssetsPath() : options.assets;
  if (IsBuiltInId(assets, id)) return Fail("the song id \"" + id + "\" is a song of the game; give another with --id");
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  if (ec) return Fail("cannot make the data folder " + options.dataDir + ": " + ec.message());
  // The path ends up in the song's record, so it has to hold whatever folder a later program runs
  // from.
  const std::string dataDir = fs::absolute(options.dataDir).string();
  // Declared before the converter, so it is destroyed after it, on every return path.
  WorkFolder work(dataDir);
  if (work.path().empty()) return Fail("cannot make a work folder in " + dataDir);

  game::BeatmapChartConverter converter(options.beatmap, work.path());
  if (!converter.Beatmap) return Fail("cannot read " + options.beatmap + ": " + converter.LoadError);
  const game::OsuBeatMap& beatmap = *converter.Beatmap;

  // The beatmap's audio, a bare name in its folder, re-encoded as the instrumental.
  const std::string audioName = beatmap.SourceFile->AudioFileName;
  std::string folder = fs::path(options.beatmap).parent_path().string();
  // A beatmap given as a bare file name has an empty parent path, meaning the current folder.
  if (folder.empty()) folder = ".";
  const auto audioPath = engine::SafePath::Join(folder, audioName);
  if (audioName.empty() || !audioPath) return Fail("the beatmap names no usable audio file (\"" + audioName + "\")");
  const engine::AudioLoadResult audio = engine::AudioClip::LoadFromFile(*audioPath);
  if (!audio.clip) return Fail("cannot read the audio " + *audioPath + ": " + audio.error);
  const std::string name = game::BeatmapChartConverter::CapitalizeFirst(id);
  const std::string music = (fs::path(work.path()) / "music").string();
  fs::create_directories(music, ec);
  const std::string inst = (fs::path(music) / (name + "_Inst.ogg")).string();
  if (auto written = engine::AudioFile::WriteOgg(inst, *audio.clip); !written)
    return Fail("cannot encode the instrumental: " + written.error);

  game::ConversionSettings settings;
  settings.Player1 = "hero";
  settings.Player2 = "rival";
  if (!converter.Convert(id, id, options.voices, 95, settings))
    return Fail("conversion failed: " + converter.LastError);
  if (auto outside = ChartOutsideLimits(converter.LastChart))
    return Fail("the beatmap converts to a chart the game cannot play: " + *outside);
  // The option only asks for a voice track; the converter's path tells whether one was made. The
  // map, the archive and the record all follow this value, so they agree.
  const bool voices = !converter.VoicesPath.empty();
  // The first section's tempo stands for the whole song in the map and the record, even if later
  // sections change it.
  const int bpm = converter.LastChart.notes.empty() ? 0 : converter.LastChart.notes.front().bpm;

  std::string error;
  auto map = StageMap(assets, id, voices, bpm, error);
  if (!map) return Fail(error);
  engine::AssetArchiveWriter archive;
  archive.name = id;
  archive.AddText("maps/" + id + ".json", map->dump(1, '\t') + "\n");
  auto chart = engine::File::ReadAllText(converter.ChartPath);
  if (!chart) return Fail("cannot read the converted chart " + converter.ChartPath);
  // One converted chart serves all four difficulties, stored once under each name the map lists.
  for (const char* suffix : {"-easy", "", "-hard", "-hell"}) archive.AddText("Level/" + id + suffix + ".json", *chart);
  archive.Add("MusicData/" + id + "_Inst.ogg", "audio", ReadBytes(converter.InstrumentalPath));
  if (voices) archive.Add("MusicData/" + id + "_Voices.ogg", "audio", ReadBytes(converter.VoicesPath));

  // Apart from the download cache, which the game clears and refills: the
  // play copies the song into its cache from here.
  auto archivePath = engine::SafePath::Join((fs::path(dataDir) / kImportedFolder).string(), id);
  if (!archivePath) return Fail("no place for the song id " + id);
  fs::create_directories(fs::path(*archivePath).parent_path(), ec);
  if (!archive.WriteToFile(*archivePath)) return Fail("cannot write the song archive " + *archivePath);
  if (!AppendRecord(dataDir, SongRecord(id, beatmap, *archivePath, voices, bpm), error)) {
    // No record, no song: the archive would only take room.
    fs::remove(*archivePath, ec);
    return Fail(error);
  }

  BeatmapImportResult r;
  r.ok = true;
  r.id = id;
  r.archivePath = *archivePath;
  for (const auto& section : converter.LastChart.notes) r.notes += static_cast<int>(section.sectionNotes->notes.size());
  return r;
}

}  // namespace app
