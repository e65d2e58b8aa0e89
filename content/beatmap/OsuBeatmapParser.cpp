/*
 * Splits beatmap text into lines and files each one into the record according to the section it
 * stands in. Parse loads the file and passes it to ParseText, which counts lines and gives those
 * that are not blank to ParseLine; that method tracks CurrentSection and picks the parser for the
 * line. Order in the file matters: a hit object looks up its timing point as it is read, so the
 * points must come first. Values are written as they are read, so a failed parse leaves the record
 * partly filled.
 */
#include "content/beatmap/OsuBeatmapParser.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "content/beatmap/OsuBeatMapFile.h"
#include "engine/files/File.h"
#include "engine/text/Number.h"
#include "engine/text/Str.h"

namespace game {

using engine::Number;
using engine::NumberStyle;
using engine::Str;

namespace {

// Built once, on the first call, since compiling a regex is costly.
const std::regex& HeaderPattern() {
  static const std::regex pattern("osu file format v(\\d+)", std::regex::icase);
  return pattern;
}

std::string RemoveQuotes(std::string text) {
  std::erase(text, '"');
  return text;
}

// An empty line counts as blank too; the range from tab to carriage return covers the line and
// page breaks between them.
bool IsBlank(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

}  // namespace

// Keeps a reference to the record, which must outlive the parser. Nothing is read until Parse or
// ParseText is called.
OsuBeatmapParser::OsuBeatmapParser(std::string filePath, OsuBeatMapFile& beatmap, bool readHitObjects)
    : Beatmap(beatmap), FilePath(std::move(filePath)), ReadHitObjects(readHitObjects) {}

void OsuBeatmapParser::Fail(const std::string& what) const {
  throw BeatmapParseError(FilePath + ":" + std::to_string(lineNumber_) + ": " + what, lineNumber_);
}

void OsuBeatmapParser::Parse() {
  std::error_code ec;
  // The size is checked before loading, so an oversized file never reaches memory. ParseText
  // checks again because it can be called directly.
  const auto size = std::filesystem::file_size(FilePath, ec);
  if (ec) throw BeatmapParseError(FilePath + ": cannot read the beatmap file");
  if (size > kMaxFileBytes) throw BeatmapParseError(FilePath + ": larger than 16 MiB, not read");
  auto text = engine::File::ReadAllText(FilePath);
  if (!text) throw BeatmapParseError(FilePath + ": cannot read the beatmap file");
  ParseText(*text);
}

void OsuBeatmapParser::ParseText(std::string_view text) {
  if (text.size() > kMaxFileBytes) throw BeatmapParseError(FilePath + ": larger than 16 MiB, not read");
  size_t at = 0;
  // Line counting restarts with each text, but CurrentSection carries over from whatever was
  // parsed before.
  lineNumber_ = 0;
  std::string line;
  while (at < text.size()) {
    size_t end = text.find_first_of("\r\n", at);
    if (end == std::string_view::npos) end = text.size();
    line.assign(text.substr(at, end - at));
    at = end;
    // Taking CR and then LF makes a CR LF pair one line end, while two LFs in a row still give an
    // empty line between them.
    if (at < text.size() && text[at] == '\r') ++at;
    if (at < text.size() && text[at] == '\n') ++at;
    // Blank lines are counted as well, so error messages match the line numbers an editor shows.
    ++lineNumber_;
    // The stop comes before the blank test: the read ends at the first line after the header.
    if (!ReadHitObjects && CurrentSection == "[hitobjects]") return;
    if (IsBlank(line)) continue;
    ParseLine(line);
  }
}

void OsuBeatmapParser::ParseLine(const std::string& line) {
  if (Str::StartsWith(line, "[")) {
    // The whole line is the section name, so "[HitObjects]" becomes "[hitobjects]". Lines under a
    // name with no branch below, such as "[colours]", are passed over.
    CurrentSection = Str::ToLower(line);
    return;
  }
  // The initial section, "version", has no branch, so lines ahead of the format line or the first
  // section header are ignored.
  if (Str::StartsWith(line, "osu file")) CurrentSection = "osu";
  const std::string& s = CurrentSection;
  if (s == "osu" || s == "[general]" || s == "[metadata]" || s == "[difficulty]") {
    ParseKeyValue(line);
  } else if (s == "[events]") {
    // Each of the three tests the first field for its own mark ("0", "Video" or "2"), so at most
    // one of them acts on a line.
    ParseBackgroundEvent(line);
    ParseVideoEvent(line);
    ParseBreakEvent(line);
  } else if (s == "[timingpoints]") {
    ParseTimingPoint(line);
  } else if (s == "[hitobjects]") {
    ParseHitObject(line);
  }
}

void OsuBeatmapParser::ParseKeyValue(const std::string& line) {
  // Handled first because the format line has no colon and would fail below. "osu file format v14"
  // stores "14"; a format line without a number stores an empty string, which differs from no
  // value at all.
  if (Str::StartsWith(Str::ToLower(line), "osu file")) {
    std::smatch m;
    Beatmap.FormatVersion = std::regex_search(line, m, HeaderPattern()) ? m[1].str() : std::string();
    return;
  }
  const std::vector<std::string> pieces = Str::Split(line, ':');
  if (pieces.size() < 2) Fail("a key line without a colon");
  const std::string key = Str::Trim(Str::ToLower(pieces[0]));
  const std::string value = Str::Trim(pieces[1]);
  OsuBeatMapFile& b = Beatmap;
  if (key == "audiofilename") b.AudioFileName = value;
  else if (key == "audioleadin") b.AudioLeadIn = ParseInt(value);
  else if (key == "mode") b.Mode = ParseInt(value);
  else if (key == "title") b.Title = value;
  else if (key == "artist") b.Artist = value;
  else if (key == "creator") b.Creator = value;
  else if (key == "version") b.Version = value;
  else if (key == "source") b.Source = value;
  else if (key == "tags") {
    // A second tags line replaces the first instead of adding to it.
    b.Tags.clear();
    for (const std::string& tag : Str::Split(value, ' ')) b.Tags.push_back(Str::ToLower(tag));
  } else if (key == "hpdrainrate") b.HpDrainRate = ParseFloat(value);
  else if (key == "circlesize") b.CircleSize = ParseFloat(value);
  else if (key == "overalldifficulty") b.OverallDifficulty = ParseFloat(value);
  else if (key == "approachrate") b.ApproachRate = ParseFloat(value);
  else if (key == "slidermultiplier") b.SliderMultiplier = ParseFloat(value);
  else if (key == "slidertickrate") b.SliderTickRate = ParseFloat(value);
}

void OsuBeatmapParser::ParseBackgroundEvent(const std::string& line) {
  const auto f = Str::Split(Str::Trim(line), ',');
  if (f.size() < 3 || f[0] != "0") return;
  std::string name = RemoveQuotes(f[2]);
  const std::string lower = Str::ToLower(name);
  // The ending is tested on the lowered copy, but the name keeps its case for file systems that
  // tell cases apart. Another kind of file leaves an earlier background in place, and the last
  // match wins.
  if (Str::EndsWith(lower, ".jpg") || Str::EndsWith(lower, ".png")) Beatmap.Background = std::move(name);
}

void OsuBeatmapParser::ParseVideoEvent(const std::string& line) {
  const auto f = Str::Split(Str::Trim(line), ',');
  if (f.size() < 3 || f[0] != "Video") return;
  Beatmap.Video = RemoveQuotes(f[2]);
  // The second field is the start offset: Video,-500,"clip.avi" gives clip.avi and -500.
  Beatmap.VideoStartUp = ParseInt(f[1]);
}

void OsuBeatmapParser::ParseBreakEvent(const std::string& line) {
  const auto f = Str::Split(Str::Trim(line), ',');
  if (f.size() < 3 || f[0] != "2") return;
  BreakPeriod b;
  b.start = ParseInt(f[1]);
  b.end = ParseInt(f[2]);
  Beatmap.Breaks.push_back(b);
}

void OsuBeatmapParser::ParseTimingPoint(const std::string& line) {
  const auto f = Str::Split(line, ',');
  if (f.size() < 2) Fail("a timing point of one field");
  TimingPoint p;
  p.time = ParseInt(f[0]);
  p.beatLength = ParseFloatField(f[1]);
  // A line of two fields is complete: the other members keep the defaults of TimingPoint.
  if (f.size() >= 3) {
    if (f.size() < 6) Fail("a timing point of " + std::to_string(f.size()) + " fields");
    p.meter = ParseInt(f[2]);
    p.sampleSet = ParseInt(f[3]);
    p.sampleIndex = ParseInt(f[4]);
    p.volume = ParseInt(f[5]);
    if (f.size() >= 7) {
      p.uninherited = ParseBool(f[6]);
      p.kiai = f.size() >= 8 && ParseBool(f[7]);
    } else {
      // Without the flag field the sign decides: a beat length of 500 is uninherited, while -50 is
      // an inherited speed change.
      p.uninherited = p.beatLength > 0;
      p.kiai = false;
    }
  }
  Beatmap.TimingPoints.push_back(p);
}

void OsuBeatmapParser::ParseHitObject(const std::string& line) {
  const auto f = Str::Split(line, ',');
  // Short lines are skipped without an error, unlike short timing points.
  if (f.size() < 5) return;
  const int32_t type = ParseInt(f[3]);
  std::shared_ptr<OsuHitObject> object;
  OsuSlider* slider = nullptr;
  OsuSpinner* spinner = nullptr;
  bool hold = false;
  // The type is a set of bits, tested in this order, so the first match decides the class. Bit 4
  // only marks a new combo: 5 is a circle and 12 a spinner, each starting one.
  if (type & 1) {
    object = std::make_shared<OsuCircle>();
  } else if (type & 2) {
    auto s = std::make_shared<OsuSlider>();
    // The plain pointer is taken before the move empties s; object owns the slider, and the
    // pointer reaches its own fields further down.
    slider = s.get();
    object = std::move(s);
  } else if (type & 8) {
    auto s = std::make_shared<OsuSpinner>();
    spinner = s.get();
    object = std::move(s);
  } else if (type & 128) {
    auto s = std::make_shared<OsuSlider>();
    slider = s.get();
    hold = true;
    object = std::move(s);
  } else {
    // Returning here, before the box is widened, keeps an unknown type from affecting the record.
    return;
  }
  const float x = ParseFloatField(f[0]);
  const float y = ParseFloatField(f[1]);
  object->Position = engine::Vector2(x, y);
  // Comparisons with NaN are false: such a coordinate widens nothing.
  if (x > Beatmap.MaxX) Beatmap.MaxX = x;
  if (y > Beatmap.MaxY) Beatmap.MaxY = y;
  if (x < Beatmap.MinX) Beatmap.MinX = x;
  if (y < Beatmap.MinY) Beatmap.MinY = y;
  object->Time = ParseInt(f[2]);
  object->HitSound = ParseInt(f[4]);
  object->NewCombo = (type & 4) != 0;
  if (Beatmap.TimingPoints.empty()) Fail("a hit object before any timing point");
  const TimingPoint& point = FindTimingPoint(object->Time);
  if (slider) {
    // Copied, so the slider keeps its speed whatever later happens to the list.
    slider->TimingPoint = point;
    if (f.size() >= 6) {
      const auto pieces = Str::Split(f[5], '|');
      slider->CurveType = OsuSlider::ParseCurveType(pieces[0]);
      if (hold) {
        slider->CurveType = CurveType::LONGNOTE;
        // A hold note's field starts with its end time: "1600:0:0:0:0:" gives 1600. Without a
        // colon, substr takes the whole field.
        const size_t colon = f[5].find(':');
        slider->EndTime = ParseInt(Str::Trim(f[5].substr(0, colon)));
      }
      for (size_t i = 1; i < pieces.size(); ++i) {
        const auto parts = Str::Split(pieces[i], ':');
        // "B|200:100|300:150" yields two points; a piece that is not exactly one pair is skipped.
        if (parts.size() == 2) slider->CurvePoints.emplace_back(ParseFloatField(parts[0]), ParseFloatField(parts[1]));
      }
    }
    if (f.size() >= 7) slider->RepeatCount = ParseInt(f[6]);
    // Only the first six characters are read, so "1234.56789" counts as 1234.5.
    if (f.size() >= 8) slider->PixelLength = ParseFloatField(std::string_view(f[7]).substr(0, 6));
  } else if (spinner && f.size() >= 6) {
    spinner->EndTime = ParseInt(f[5]);
  }
  Beatmap.HitObjects.push_back(std::move(object));
}

const TimingPoint& OsuBeatmapParser::FindTimingPoint(int32_t time) const {
  const auto& points = Beatmap.TimingPoints;
  if (points.empty()) throw BeatmapParseError(FilePath + ": no timing points", lineNumber_);
  // Looks for inherited points, the reverse of the test in OsuBeatMap::FindTimingPoint: this one
  // supplies slider speed, that one the beat length. With an uninherited point at 0 and an
  // inherited one at 1000, time 1500 gives the second and time 500 falls back to the first.
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (it->time <= time && !it->uninherited) return *it;
  return points.front();
}

int32_t OsuBeatmapParser::ParseInt(std::string_view text) {
  return Number::TryParseInt(text, NumberStyle::Integer, engine::Culture::Invariant).value_or(0);
}

float OsuBeatmapParser::ParseFloat(std::string_view text) {
  if (text.empty()) return 0;
  return Number::TryParseFloat(text, NumberStyle::Float, engine::Culture::Invariant).value_or(0.0f);
}

float OsuBeatmapParser::ParseFloatField(std::string_view text) {
  // Text containing "1E+" is taken as 1 before any conversion, so a huge beat length such as
  // "1E+300" does not reach the duration sums.
  if (text.find("1E+") != std::string_view::npos) return 1;
  return Number::TryParseFloat(text, NumberStyle::FloatThousands, engine::Culture::Invariant).value_or(0.0f);
}

bool OsuBeatmapParser::ParseBool(std::string_view text) {
  const std::string t = Str::Trim(text);
  // Anything else, blank included, counts as false.
  return t == "1" || Str::ToLower(t) == "true";
}

}  // namespace game
