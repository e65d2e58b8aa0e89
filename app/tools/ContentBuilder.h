#pragma once
// Writes the whole demo content (songs, charts, stage maps, characters,
// count-in, catalogue) under one folder, laid out as the game's assets/.
#include <string>
#include <vector>

#include "app/tools/SongPlan.h"

namespace content {

struct BuildOptions {
  bool audio = true;  // skip the slow audio encoding (chart-only runs)
  bool silentMusic = false;  // song tracks of silence, at the songs' lengths
  std::vector<SongPlan> songs;  // empty: the demo songs
};

struct BuildResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> files;  // relative paths, in writing order
};

BuildResult BuildContent(const std::string& outDir, const BuildOptions& options = {});

// The demo songs, in catalogue order.
std::vector<SongPlan> DemoSongs();

// Music file base names as the song record derives them from the id.
std::vector<std::string> MusicFileNames(const SongPlan& plan);

}  // namespace content
