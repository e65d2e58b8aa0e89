/*
 * Gives a test a randomly named directory under the system's temporary path, removed when its
 * object dies, and assembles the beatmap text to put there. Text is joined by Lines, usually
 * through BeatmapText, then stored by Write, which returns the path a loader can open. Files are
 * written in binary mode, so line endings and byte order marks reach the reader unchanged.
 */
#pragma once
// Small beatmap folders the tests write: a file from lines, and the text of
// a whole beatmap around a list of timing and hit-object lines.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace game::testing {

class BeatmapFolder {
 public:
  BeatmapFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("rb-beatmap-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~BeatmapFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would own the same directory, and the first of the two to die would delete the other's
  // files.
  BeatmapFolder(const BeatmapFolder&) = delete;
  BeatmapFolder& operator=(const BeatmapFolder&) = delete;

  std::string path() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned. Writing a name again replaces the old content.
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
  }

 private:
  std::filesystem::path path_;
};

inline std::string Lines(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// A whole file: header, metadata (Source given), one difficulty, the timing
// lines and the hit-object lines.
inline std::string BeatmapText(const std::vector<std::string>& timing, const std::vector<std::string>& objects,
                               const std::string& source = "ubeat", int mode = 0, float overallDifficulty = 6) {
  std::vector<std::string> lines = {"osu file format v14",
                                    "",
                                    "[General]",
                                    "AudioFilename: song.ogg",
                                    "Mode: " + std::to_string(mode),
                                    "[Metadata]",
                                    "Title:Night drive",
                                    "Artist:hero",
                                    "Creator:pal",
                                    "Version:Hard",
                                    "Source:" + source,
                                    "[Difficulty]",
                                    "OverallDifficulty:" + std::to_string(overallDifficulty),
                                    "SliderMultiplier:1.4",
                                    "[TimingPoints]"};
  lines.insert(lines.end(), timing.begin(), timing.end());
  lines.push_back("[HitObjects]");
  lines.insert(lines.end(), objects.begin(), objects.end());
  return Lines(lines);
}

}  // namespace game::testing
