#include "app/tools/BeatmapImport.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "content/songs/SongUrlCollection.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFile.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "nlohmann/json.hpp"

namespace app {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

BeatmapImportResult Fail(std::string error) {
  BeatmapImportResult r;
  r.error = std::move(error);
  return r;
}

// A folder of the data folder for one import's files, removed afterwards.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& under) {
    std::string pattern = (fs::path(under) / ".import-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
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

// The demo stage's map, made this song's: its charts and music from the archive.
std::optional<ordered_json> StageMap(const std::string& assets, const std::string& id, bool voices, int bpm,
                                     std::string& error) {
  const std::string path = (fs::path(assets) / "maps" / (std::string(kImportStage) + ".json")).string();
  auto text = engine::File::ReadAllText(path);
  if (!text) {
    error = "cannot read the demo stage " + path;
    return std::nullopt;
  }
  ordered_json map = ordered_json::parse(*text, nullptr, false);
  if (!map.is_object()) {
    error = "the demo stage " + path + " is not a map";
    return std::nullopt;
  }
  map["name"] = id;
  map["noteDatas"] =
      ordered_json::array({"Level/" + id + "-easy", "Level/" + id, "Level/" + id + "-hard", "Level/" + id + "-hell"});
  map.erase("voiceData");
  map["musicInst"] = "MusicData/" + id + "_Inst";
  if (voices) map["musicVoice"] = "MusicData/" + id + "_Voices";
  else map.erase("musicVoice");
  map["bpm"] = bpm;
  // The stage's own chart events belong to its own song.
  if (map.contains("dataEventHandler") && map["dataEventHandler"].is_object()) {
    for (const char* key : {"asset", "eventJsonV2", "eventLua"}) map["dataEventHandler"].erase(key);
  }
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
  ordered_json catalogue = {{"listSong", ordered_json::array()}};
  if (engine::File::Exists(path)) {
    auto text = engine::File::ReadAllText(path);
    catalogue = text ? ordered_json::parse(*text, nullptr, false) : ordered_json();
    if (!catalogue.is_object() || !catalogue["listSong"].is_array()) {
      error = path + " is not a song catalogue; left as it is";
      return false;
    }
  }
  ordered_json& list = catalogue["listSong"];
  for (auto it = list.begin(); it != list.end();)
    it = (it->is_object() && it->value("id", "") == record["id"]) ? list.erase(it) : it + 1;
  list.push_back(record);
  const std::string temp = path + ".tmp";
  if (!engine::File::WriteAllText(temp, catalogue.dump(2) + "\n")) {
    error = "cannot write " + temp;
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) error = "cannot replace " + path + ": " + ec.message();
  return !ec;
}

}  // namespace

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
  const std::string id = options.id.empty() ? ImportIdFromPath(options.beatmap) : options.id;
  for (char c : id)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-'))
      return Fail("the song id \"" + id + "\" may hold only lower-case letters, digits and \"-\"");
  if (id.empty() || id[0] == '-' || !engine::SafePath::IsSafeId(id))
    return Fail("the song id \"" + id + "\" is not safe");
  if (options.dataDir.empty()) return Fail("no data folder given");
  std::error_code ec;
  fs::create_directories(options.dataDir, ec);
  if (ec) return Fail("cannot make the data folder " + options.dataDir + ": " + ec.message());
  const std::string dataDir = fs::absolute(options.dataDir).string();
  WorkFolder work(dataDir);
  if (work.path().empty()) return Fail("cannot make a work folder in " + dataDir);

  game::BeatmapChartConverter converter(options.beatmap, work.path());
  if (!converter.Beatmap) return Fail("cannot read " + options.beatmap + ": " + converter.LoadError);
  const game::OsuBeatMap& beatmap = *converter.Beatmap;

  // The beatmap's audio, a bare name in its folder, re-encoded as the instrumental.
  const std::string audioName = beatmap.SourceFile->AudioFileName;
  std::string folder = fs::path(options.beatmap).parent_path().string();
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
  const bool voices = !converter.VoicesPath.empty();
  const int bpm = converter.LastChart.notes.empty() ? 0 : converter.LastChart.notes.front().bpm;

  std::string error;
  const std::string assets = options.assets.empty() ? engine::Application::streamingAssetsPath() : options.assets;
  auto map = StageMap(assets, id, voices, bpm, error);
  if (!map) return Fail(error);
  engine::AssetArchiveWriter archive;
  archive.name = id;
  archive.AddText("maps/" + id + ".json", map->dump(1, '\t') + "\n");
  auto chart = engine::File::ReadAllText(converter.ChartPath);
  if (!chart) return Fail("cannot read the converted chart " + converter.ChartPath);
  for (const char* suffix : {"-easy", "", "-hard", "-hell"}) archive.AddText("Level/" + id + suffix + ".json", *chart);
  archive.Add("MusicData/" + id + "_Inst.ogg", "audio", ReadBytes(converter.InstrumentalPath));
  if (voices) archive.Add("MusicData/" + id + "_Voices.ogg", "audio", ReadBytes(converter.VoicesPath));

  engine::Application::set_persistentDataPath(dataDir);
  auto archivePath = game::SongUrl::GetCachedAssetPath(id, game::Difficulty::normal);
  if (!archivePath) return Fail("no cache place for the song id " + id);
  fs::create_directories(fs::path(*archivePath).parent_path(), ec);
  if (!archive.WriteToFile(*archivePath)) return Fail("cannot write the song archive " + *archivePath);
  if (!AppendRecord(dataDir, SongRecord(id, beatmap, *archivePath, voices, bpm), error)) return Fail(error);

  BeatmapImportResult r;
  r.ok = true;
  r.id = id;
  r.archivePath = *archivePath;
  for (const auto& section : converter.LastChart.notes) r.notes += static_cast<int>(section.sectionNotes->notes.size());
  return r;
}

}  // namespace app
