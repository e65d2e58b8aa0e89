/*
 * Fills a beatmap record by running the parser over a file, then logs a summary of it. The
 * constructor lends the record to a local parser, and Describe runs only once the parse has
 * succeeded. ParseCurveType serves the parser while it reads slider lines.
 */
#include "content/beatmap/OsuBeatMapFile.h"

#include "content/beatmap/OsuBeatmapParser.h"
#include "engine/log/Debug.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

namespace {

std::string Text(float v) { return engine::Number::ToString(v, {}, engine::Culture::Invariant); }
// A 32-bit integer would fit several of these overloads equally well and not compile, which is why
// Describe widens such fields with int64_t{...}.
std::string Text(int64_t v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(size_t count) { return std::to_string(count); }

}  // namespace

OsuBeatMapFile::OsuBeatMapFile(const std::string& path, bool readHitObjects) : ReadHitObjects(readHitObjects) {
  // The parser writes through a reference to this record. The fields already have their initial
  // values here, so keys absent from the file keep them.
  OsuBeatmapParser parser(path, *this, readHitObjects);
  parser.Parse();
  engine::Debug::Log("Beatmap parsed successfully! " + path + Describe());
}

std::string OsuBeatMapFile::Describe() const {
  std::string out;
  auto line = [&out](const char* label, const std::string& value) {
    out += label;
    out += value;
    out += '\n';
  };
  // A file without a header line and a header without a version number both print blank here,
  // though the field itself tells them apart.
  line("FormatVersion: ", FormatVersion.value_or(""));
  line("AudioFileName: ", AudioFileName);
  line("AudioLeadIn: ", Text(int64_t{AudioLeadIn}));
  line("PreviewTime: ", Text(int64_t{PreviewTime}));
  line("Countdown: ", Text(Countdown));
  line("SampleSet: ", SampleSet);
  line("StackLeniency: ", Text(StackLeniency));
  line("Mode: ", Text(int64_t{Mode}));
  line("LetterBoxInBreaks: ", Text(LetterBoxInBreaks));
  line("WidescreenStoryboard: ", Text(WidescreenStoryboard));
  line("Video: ", Video);
  line("VideoStartUp: ", Text(VideoStartUp));
  line("Breaks: ", Text(Breaks.size()));
  line("Bookmarks: ", Text(Bookmarks.size()));
  line("DistanceSpacing: ", Text(DistanceSpacing));
  line("BeatDivisor: ", Text(int64_t{BeatDivisor}));
  line("GridSize: ", Text(int64_t{GridSize}));
  line("TimelineZoom: ", Text(int64_t{TimelineZoom}));
  line("Title: ", Title);
  line("Artist: ", Artist);
  line("Creator: ", Creator);
  line("Version: ", Version);
  line("Source: ", Source);
  line("Tags: ", Text(Tags.size()));
  line("BeatmapID: ", Text(int64_t{BeatmapID}));
  line("BeatmapSetID: ", Text(int64_t{BeatmapSetID}));
  line("HpDrainRate: ", Text(HpDrainRate));
  line("CircleSize: ", Text(CircleSize));
  line("OverallDifficulty: ", Text(OverallDifficulty));
  line("ApproachRate: ", Text(ApproachRate));
  line("SliderMultiplier: ", Text(SliderMultiplier));
  line("SliderTickRate: ", Text(SliderTickRate));
  line("TimingPoints: ", Text(TimingPoints.size()));
  line("Colours: ", Text(Colours.size()));
  line("HitObjects: ", Text(HitObjects.size()));
  line("Background: ", Background);
  // The box starts at zero on all sides and so includes the origin: objects with x from 100 to 400
  // give MaxX 400 and MinX 0.
  line("MaxX: ", Text(MaxX));
  line("MaxY: ", Text(MaxY));
  line("MinX: ", Text(MinX));
  line("MinY: ", Text(MinY));
  return out;
}

// LONGNOTE is not returned from here; the parser sets it itself for hold notes, from the object's
// type bits.
CurveType OsuSlider::ParseCurveType(std::string_view letter) {
  const std::string l = engine::Str::ToLower(engine::Str::Trim(letter));
  if (l == "b") return CurveType::BREZIER;
  if (l == "c") return CurveType::CATMULL;
  if (l == "l") return CurveType::LINEAR;
  if (l == "p") return CurveType::PASSTHROUGH;
  return CurveType::NONE;
}

}  // namespace game
