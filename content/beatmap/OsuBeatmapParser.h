#pragma once
// Reads one beatmap file of the published text format into its record,
// line by line under the section headers. Numbers that do not read count
// as 0; a key line without a colon, a timing line of one or of three to five
// fields, and a hit object before any timing point end the read with a
// BeatmapParseError naming the line. Files over 16 MiB are refused.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class OsuBeatMapFile;
class TimingPoint;

// Every way a beatmap fails to read: unreadable or oversized file, malformed
// line, no timing points. `line` is the 1-based line, 0 for the whole file.
class BeatmapParseError : public std::runtime_error {
 public:
  BeatmapParseError(const std::string& message, int line_ = 0) : std::runtime_error(message), line(line_) {}
  int line = 0;
};

class OsuBeatmapParser {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 16u * 1024 * 1024;

  OsuBeatmapParser(std::string filePath, OsuBeatMapFile& beatmap, bool readHitObjects);

  // Reads the file at FilePath.
  void Parse();
  // The same on a text at hand (lines end at CR, LF or CR LF).
  void ParseText(std::string_view text);
  void ParseLine(const std::string& line);

  void ParseKeyValue(const std::string& line);
  void ParseBackgroundEvent(const std::string& line);
  void ParseVideoEvent(const std::string& line);
  void ParseBreakEvent(const std::string& line);
  void ParseTimingPoint(const std::string& line);
  void ParseHitObject(const std::string& line);
  // The last inherited point at or before the time, else the first point.
  const TimingPoint& FindTimingPoint(int32_t time) const;

  static int32_t ParseInt(std::string_view text);
  static float ParseFloat(std::string_view text);
  static float ParseFloatField(std::string_view text);
  static bool ParseBool(std::string_view text);

  OsuBeatMapFile& Beatmap;
  std::string FilePath;
  bool ReadHitObjects = true;
  std::string CurrentSection = "version";

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  int lineNumber_ = 0;
};

}  // namespace game
