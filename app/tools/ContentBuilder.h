#pragma once
// Writes the whole demo content (songs, charts, stage maps, characters,
// count-in, catalogue) under one folder, laid out as the game's assets/.
#include <string>
#include <vector>

#include "app/tools/SongPlan.h"

namespace content {

struct BuildOptions {
  bool audio = true;  // skip the slow audio encoding (chart-only runs)
};

struct BuildResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> files;  // relative paths, in writing order
};

BuildResult BuildContent(const std::string& outDir, const BuildOptions& options = {});

// Where the content server's catalogue lies under its folder (and its host).
inline constexpr const char* kServedCataloguePath = "SongData/catalogue";

// The content server's folder: the archive of each song outside the build
// ("bundles/<id>") and a catalogue archive listing the demo songs and those,
// each with its relative address and its archive's SHA-256.
BuildResult BuildContentServer(const std::string& outDir, const BuildOptions& options = {});

// The songs the content server hands out, not in the build.
std::vector<SongPlan> ServedSongs();

// The demo songs, in catalogue order.
std::vector<SongPlan> DemoSongs();

// Music file base names as the song record derives them from the id.
std::vector<std::string> MusicFileNames(const SongPlan& plan);

}  // namespace content
