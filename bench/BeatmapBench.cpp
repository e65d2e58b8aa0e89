// Beatmap import costs: reading a 50,000-object beatmap against a plain
// line-and-comma split of its text, and converting it into a chart against
// only writing the same notes with the chart writer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/beatmap/BeatmapChartConverter.h"
#include "content/beatmap/OsuBeatMapFile.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "content/charts/ChartFileWriter.h"
#include "engine/log/Debug.h"

namespace {

constexpr int kObjects = 50000;

std::string BigBeatmap() {
  std::string text =
      "osu file format v14\n[General]\nAudioFilename: song.ogg\n[Metadata]\nTitle:Long\nSource:ubeat\n"
      "[Difficulty]\nOverallDifficulty:6\nSliderMultiplier:1.4\n[TimingPoints]\n0,500,4,2,1,100,1,0\n"
      "60000,-50,4,2,1,100,0,0\n[HitObjects]\n";
  for (int i = 0; i < kObjects; ++i) {
    // Object 4 gets x 148, y 364 and time 1480. The remainders keep x below 512 and y below 384,
    // and objects come 120 ms apart.
    const int x = (i * 37) % 512, y = (i * 91) % 384, t = 1000 + i * 120;
    // Every fifth object is a slider with two further curve points, giving 10,000 sliders among
    // 40,000 circles; object 4 reads 148,364,1480,2,0,B|188:364|228:384,1,140.
    if (i % 5 == 4)
      text += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(t) + ",2,0,B|" +
              std::to_string(x + 40) + ":" + std::to_string(y) + "|" + std::to_string(x + 80) + ":" +
              std::to_string(y + 20) + ",1,140\n";
    else
      text += std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(t) + ",1," +
              std::to_string(i % 3 * 2) + ",0:0:0:0:\n";
  }
  return text;
}

const std::string& Text() {
  static const std::string text = BigBeatmap();
  return text;
}

// Holds the scratch folder for one benchmark and removes it at the end. The process id keeps
// parallel runs apart, but two of these alive in one process would share the path, and the first
// to go would delete the other's files.
struct Folder {
  Folder() {
    path = std::filesystem::temp_directory_path() / ("rb-bench-beatmap-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // a converter opens it.
    std::ofstream(path / "long.osu") << Text();
    // The conversion logs every object count; keep the numbers quiet.
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
  }
  ~Folder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

void BM_ParseBeatmap(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh record and parser each round, so objects from earlier rounds do not add up.
    game::OsuBeatMapFile record;
    game::OsuBeatmapParser parser("long.osu", record, true);
    parser.ParseText(Text());
    benchmark::DoNotOptimize(record.HitObjects.size());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ParseBeatmap)->Unit(benchmark::kMillisecond);

void BM_SplitLinesAndCommas(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::vector<std::string>> rows;
    size_t at = 0;
    const std::string& t = Text();
    while (at < t.size()) {
      size_t end = t.find('\n', at);
      // A last line without a newline runs to the end of the text.
      if (end == std::string::npos) end = t.size();
      std::vector<std::string> fields;
      size_t f = at;
      while (true) {
        const size_t comma = t.find(',', f);
        // The search does not stop at the line's end, so a comma found past it belongs to a later
        // line. "[General]" has none of its own and becomes a single field.
        if (comma == std::string::npos || comma > end) {
          fields.emplace_back(t, f, end - f);
          break;
        }
        fields.emplace_back(t, f, comma - f);
        f = comma + 1;
      }
      rows.push_back(std::move(fields));
      // Steps over the newline; after the last line this reaches or passes the size and ends the
      // loop.
      at = end + 1;
    }
    benchmark::DoNotOptimize(rows.size());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_SplitLinesAndCommas)->Unit(benchmark::kMillisecond);

void BM_ConvertBeatmap(benchmark::State& state) {
  Folder folder;
  // Declared after the folder, so the folder is removed only once the converter is gone.
  game::BeatmapChartConverter converter((folder.path / "long.osu").string(), (folder.path / "out").string());
  for (auto _ : state) {
    if (!converter.Convert("long", "long", false, 95, {})) state.SkipWithError(converter.LastError.c_str());
    benchmark::DoNotOptimize(converter.LastChart.notes.size());
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ConvertBeatmap)->Unit(benchmark::kMillisecond);

void BM_WriteNotesWithChartWriter(benchmark::State& state) {
  Folder folder;
  game::ChartFileData chart;
  chart.song = "long";
  chart.speed = 2;
  // One section per note, plus an empty section 0: 50,001 sections for 50,000 notes. Note 5 falls
  // at 1480 with 250 as its last value, matching the time of slider 4 in the beatmap text.
  for (int i = 0; i <= kObjects; ++i) {
    game::Note section;
    section.lengthInSteps = 16;
    section.bpm = 120;
    section.mustHitSection = true;
    // The list has to be created before a note can be added through it, and section 0 keeps it
    // empty.
    section.sectionNotes.emplace();
    if (i > 0) section.sectionNotes->AddNote(game::SectionNote(1000 + (i - 1) * 120, i % 4, i % 5 == 0 ? 250 : 0));
    chart.notes.push_back(std::move(section));
  }
  const std::string path = (folder.path / "long.json").string();
  for (auto _ : state) {
    // The writer is made inside the loop, so its setup is timed along with the save; the chart
    // itself is built beforehand.
    game::ChartFileWriter writer(chart);
    if (!writer.Save(path)) state.SkipWithError("the chart was not saved");
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_WriteNotesWithChartWriter)->Unit(benchmark::kMillisecond);

}  // namespace
