// Songs from a content host: checking and opening a 50 MB song archive (by
// its SHA-256, and member by member when none is given) against only reading
// the file; opening archives of 5,000 and 20,000 members (four times the members, four times the time); and the mod
// list's search over 10,000 songs against a plain substring filter of the song names.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/delivery/ModListUI.h"
#include "content/delivery/SongArchiveCheck.h"
#include "content/songs/Song.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"

namespace {

namespace fs = std::filesystem;

// One archive for the whole run, removed at exit.
struct BigArchive {
  std::string path;
  std::string sha256;
  BigArchive() {
    path = (fs::temp_directory_path() / ("rb-bench-song-" + std::to_string(::getpid()) + ".zip")).string();
    engine::AssetArchiveWriter w;
    w.name = "bench-song";
    w.AddText("maps/bench-song.json", R"({"name": "bench-song", "bpm": 120, "noteDatas": ["Level/bench-song"]})");
    w.AddText("Level/bench-song.json", R"({"bpm":120,"g1":[]})");
    // Music does not compress: random bytes keep the file at its size.
    std::mt19937 random(7);
    std::vector<uint8_t> music(50u << 20);
    for (auto& b : music) b = static_cast<uint8_t>(random());
    w.Add("MusicData/bench-song.ogg", "audio", std::move(music));
    if (!w.WriteToFile(path)) path.clear();
    else sha256 = game::SongArchiveCheck::Sha256OfFile(path);
  }
  ~BigArchive() {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
  }
};

const BigArchive& Archive() {
  static BigArchive archive;
  return archive;
}

void ReadArchiveFile(benchmark::State& state) {
  const auto& a = Archive();
  if (a.path.empty()) return state.SkipWithError("archive not written");
  for (auto _ : state) {
    std::ifstream in(a.path, std::ios::binary);
    std::vector<char> bytes(fs::file_size(a.path));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(a.path)));
}
BENCHMARK(ReadArchiveFile)->Unit(benchmark::kMillisecond);

// The delivery's path: the check, then the archive opened and its map read.
void CheckAndOpenArchive(benchmark::State& state) {
  const auto& a = Archive();
  if (a.path.empty()) return state.SkipWithError("archive not written");
  const std::string digest = state.range(0) ? a.sha256 : std::string();
  for (auto _ : state) {
    auto check = game::SongArchiveCheck::Check(a.path, {"bench-song"}, digest);
    if (!check) return state.SkipWithError(check.error.c_str());
    auto archive = engine::AssetArchive::LoadFromFile(a.path);
    if (!archive || !archive->Contains("maps/bench-song.json")) return state.SkipWithError("archive did not open");
    benchmark::DoNotOptimize(archive.get());
    archive->Unload(true);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(a.path)));
  state.SetLabel(state.range(0) ? "by SHA-256" : "member by member");
}
BENCHMARK(CheckAndOpenArchive)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// An archive of many small members (a served catalogue with its icons), up
// to the cap: opening it checks each name once, so the time grows with the
// count, not its square.
void OpenManyEntryArchive(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::AssetArchiveWriter w;
  std::string manifest = R"({"name":"many","entries":[)";
  for (int i = 0; i < count; ++i) {
    const std::string name = "icons/" + std::to_string(i) + ".txt";
    w.AddUnlisted(name, {});
    manifest += (i ? "," : "") + std::string(R"({"name":")") + name + R"(","kind":"text"})";
  }
  w.OverrideManifest(manifest + "]}");
  const std::vector<uint8_t> bytes = w.ToBytes();
  for (auto _ : state) {
    auto archive = engine::AssetArchive::LoadFromMemory(bytes);
    if (!archive || !archive->Contains(std::to_string(count - 1))) return state.SkipWithError("archive did not open");
    benchmark::DoNotOptimize(archive.get());
    archive->Unload(true);
  }
  state.counters["entries"] = count;
}
BENCHMARK(OpenManyEntryArchive)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

std::vector<std::shared_ptr<game::Song>> TenThousandSongs() {
  std::vector<std::shared_ptr<game::Song>> songs;
  const char* words[] = {"Tide", "Ember", "Glow", "Drift", "Pulse", "Echo", "Spark", "Haze"};
  for (int i = 0; i < 10000; ++i) {
    auto s = std::make_shared<game::Song>();
    s->id = "song-" + std::to_string(i);
    s->songName = std::string(words[i % 8]) + " " + words[(i / 8) % 8] + " " + std::to_string(i);
    s->singer = i % 3 ? "hero" : "rival";
    s->week = i / 4;
    s->weekId = "week-" + std::to_string(i / 4);
    s->modId = "mod-" + std::to_string(i / 40);
    s->modName = "Pack " + std::to_string(i / 40);
    songs.push_back(std::move(s));
  }
  return songs;
}

void ModListSearch(benchmark::State& state) {
  const auto songs = TenThousandSongs();
  size_t rows = 0;
  for (auto _ : state) {
    auto found = game::ModListUI::SearchRows(songs, "ember glow");
    rows = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ModListSearch)->Unit(benchmark::kMicrosecond);

// The floor: the song names alone, lowered and searched.
void PlainSubstringFilter(benchmark::State& state) {
  const auto songs = TenThousandSongs();
  size_t hits = 0;
  std::string lowered;
  for (auto _ : state) {
    std::vector<const game::Song*> found;
    for (const auto& s : songs) {
      lowered = s->songName;
      std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (lowered.find("ember glow") != std::string::npos) found.push_back(s.get());
    }
    hits = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.counters["songs"] = static_cast<double>(hits);
}
BENCHMARK(PlainSubstringFilter)->Unit(benchmark::kMicrosecond);

}  // namespace
