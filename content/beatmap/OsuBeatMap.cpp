/*
 * Converts a parsed beatmap record into the map the game plays. FromFile parses the file and hands
 * the record to FromRecord, which copies the song fields and then converts the objects in file
 * order, since the choice of a cell depends on those already placed. A cell comes from GridCode or
 * NextDistinct, and SameCellRule may still change it before the object joins the list. All maps
 * draw from one shared random source, so a repeatable layout needs SetRandom before the
 * conversion.
 */
#include "content/beatmap/OsuBeatMap.h"

#include <cmath>

#include "content/beatmap/HitObject.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "engine/text/DateTime.h"

namespace game {

using engine::Decimal;

namespace {

// Holds the one source behind Random and SetRandom. It starts empty, and putting in an empty
// pointer makes the next Random call seed a new one.
std::shared_ptr<engine::SystemRandom>& SharedRandom() {
  static std::shared_ptr<engine::SystemRandom> random;
  return random;
}

// Keypad numbering over thirds of the 640 x 480 playfield; 5 (the centre)
// for a coordinate that is not a number.
int32_t GridCode(engine::Vector2 p) {
  // Codes run from 97 to 105, with cells 7 to 9 in the top row: (100, 400) is column 1, row 3, so
  // cell 1 and code 97; (500, 50) is column 3, row 1, so cell 9 and code 105. Positions outside
  // the playfield fall into an edge cell.
  if (std::isnan(p.x) || std::isnan(p.y)) return 96 + 5;
  const int col = p.x < 213 ? 1 : p.x < 426 ? 2 : 3;
  const int row = p.y < 160 ? 1 : p.y < 320 ? 2 : 3;
  const int cell = row == 1 ? col + 6 : row == 2 ? col + 3 : col;
  return 96 + cell;
}

Decimal Abs(Decimal d) { return d.Abs(); }

// An object may share the cell of the one before it; a third in a row in
// that cell, close in time to the second, moves to another random cell.
void SameCellRule(const std::vector<std::shared_ptr<IHitObject>>& list, IHitObject& added, int window,
                  int32_t& lastCell) {
  if (list.empty()) return;
  const IHitObject& prev = *list.back();
  if (prev.Location() != added.Location()) return;
  const Decimal w(window);
  // A hold is measured from its end and also counts while it overlaps the new object; a tap is
  // measured from its start, as its end time is set to zero. With a window of 150, a hold ending
  // at 1000 is close to a start at 1149 but not to one at 1150.
  if (dynamic_cast<const HoldHitObject*>(&prev)) {
    if (!(prev.EndTime() > added.StartTime() || Abs(prev.EndTime() - added.StartTime()) < w)) return;
  } else {
    if (!(prev.StartTime() == added.StartTime() || Abs(prev.StartTime() - added.StartTime()) < w)) return;
  }
  // For positions taken from the file, lastCell may name some other cell, so the first draw can
  // hit the crowded cell again; the second draw then excludes it and the loop ends.
  while (list.size() >= 2 && added.Location() == list[list.size() - 1]->Location() &&
         added.Location() == list[list.size() - 2]->Location()) {
    lastCell = OsuBeatMap::NextDistinct(97, 106, lastCell);
    added.set_Location(lastCell);
  }
}

}  // namespace

engine::SystemRandom& OsuBeatMap::Random() {
  auto& random = SharedRandom();
  if (!random) {
    random = std::make_shared<engine::SystemRandom>(engine::DateTime::Now().Millisecond());
  }
  return *random;
}

void OsuBeatMap::SetRandom(std::shared_ptr<engine::SystemRandom> random) { SharedRandom() = std::move(random); }

int32_t OsuBeatMap::NextDistinct(int32_t lower, int32_t upper, int32_t excluded) {
  engine::SystemRandom& random = Random();
  // Spent even when the range holds a single value. Removing this draw would change the layout
  // that a seeded source gives.
  random.Next(lower, upper);
  // A range whose only value is the excluded one would draw for ever.
  if (upper - lower <= 1) return lower;
  int32_t v;
  do {
    v = random.Next(lower, upper);
  } while (v == excluded);
  return v;
}

const TimingPoint& OsuBeatMap::FindTimingPoint(int32_t time, const OsuBeatMapFile& record) {
  const auto& points = record.TimingPoints;
  if (points.empty()) throw BeatmapParseError("the beatmap has no timing points");
  // Goes by list order from the back, not by the greatest time. With uninherited points at 0 and
  // 2000 and an inherited one at 1000, time 1500 gives the point at 0. The result refers into the
  // record's list, so it lasts only while that list is unchanged.
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (it->time <= time && it->uninherited) return *it;
  return points.front();
}

std::shared_ptr<OsuBeatMap> OsuBeatMap::FromFile(const std::string& path, bool readHitObjects) {
  return FromRecord(std::make_shared<OsuBeatMapFile>(path, readHitObjects), path, readHitObjects);
}

std::shared_ptr<OsuBeatMap> OsuBeatMap::FromRecord(std::shared_ptr<OsuBeatMapFile> record, const std::string& path,
                                                   bool readHitObjects) {
  auto map = std::make_shared<OsuBeatMap>();
  OsuBeatMapFile& r = *record;
  map->Title = r.Title;
  map->Artist = r.Artist;
  map->Creator = r.Creator;
  map->Version = r.Version;
  map->Tags = r.Tags;
  map->ApproachRate = r.ApproachRate;
  map->OverallDifficulty = r.OverallDifficulty;
  map->HPDrainRate = r.HpDrainRate;
  map->cs = r.CircleSize;
  map->SliderMultiplier = r.SliderMultiplier;
  map->SongPath = "/" + r.AudioFileName;
  map->Background = "/" + r.Background;
  map->Video = "/" + r.Video;
  map->VideoStartUp = r.VideoStartUp;
  map->SleepTime = 0;
  map->osuBeatmapType = r.Mode;
  map->set_Osu_Gamemode(BeatmapGameModeFromFile(r.Mode));
  map->FilePath = path;
  map->TimingPoints = r.TimingPoints;
  map->SourceFile = record;

  if (r.TimingPoints.empty()) throw BeatmapParseError(path + ": the beatmap has no timing points");
  const TimingPoint& first = r.TimingPoints.front();
  if (r.HitObjects.empty())
    r.HitObjects.push_back(std::make_shared<OsuCircle>(0.0f, 0.0f, 0, 0, std::vector<int32_t>{}, true));
  map->BPM = first.beatLength;
  if (!readHitObjects) return map;

  std::vector<std::shared_ptr<IHitObject>> list;
  list.reserve(r.HitObjects.size());
  TimingPoint tracked = first;
  size_t index = 0;
  // Zero lies outside 97 to 105, so the first draw excludes no cell.
  int32_t lastCell = 0;
  const bool placedByFile = r.Source == "ubeat";
  for (const auto& source : r.HitObjects) {
    const OsuHitObject& o = *source;
    if (index < r.TimingPoints.size() && o.Time < r.TimingPoints[index].time) {
      ++index;
      tracked = index < r.TimingPoints.size() ? r.TimingPoints[index] : first;
    }
    int32_t location;
    if (placedByFile) {
      location = GridCode(o.Position);
    } else {
      lastCell = NextDistinct(97, 106, lastCell);
      location = lastCell;
    }
    try {
      if (const auto* slider = dynamic_cast<const OsuSlider*>(&o)) {
        auto hold = std::make_shared<HoldHitObject>();
        // This point was picked by the parser, which looks for inherited ones. A negative length
        // is a speed in percent: -50 gives velocity 2, -200 gives 0.5, and a positive length gives
        // 1.
        const float point = slider->TimingPoint.beatLength;
        const float velocity = point < 0 ? std::fabs(100.0f / point) : 1.0f;
        // Keeps the divisor below from being zero. The change is made in the record; the map's
        // SliderMultiplier was copied earlier and stays as read.
        if (r.SliderMultiplier == 0) r.SliderMultiplier = 1;
        // 300 pixels with a RepeatCount of 2, multiplier 1.5 and velocity 2 make 600 / 300 = 2
        // beats, which at 500 ms a beat last 1000 ms.
        const Decimal beats = Decimal::FromFloat(slider->PixelLength) * Decimal(slider->RepeatCount) /
                              (Decimal::FromFloat(r.SliderMultiplier) * Decimal(100) * Decimal::FromFloat(velocity));
        const float beatLength = FindTimingPoint(o.Time, r).beatLength;
        // Reduced to whole milliseconds; Abs keeps the duration from going negative when the
        // fallback point has a negative beat length.
        const Decimal duration = Decimal((beats * Decimal::FromFloat(beatLength)).ToInt64()).Abs();
        hold->set_StartTime(Decimal(o.Time));
        hold->set_Duration(duration);
        hold->set_EndTime(duration + Decimal(o.Time));
        hold->set_BeatMap(map.get());
        hold->set_Location(location);
        hold->set_Position(o.Position);
        hold->set_HitSound(o.HitSound);
        hold->set_NewCombo(o.NewCombo);
        hold->RepeatCount = slider->RepeatCount;
        hold->set_Source(source);
        hold->set_BeatLength(beatLength);
        // A hold note states its end in the file, so the length worked out from pixels is
        // replaced: start 1000 and end 1600 give 600.
        if (slider->CurveType == CurveType::LONGNOTE) {
          hold->set_EndTime(Decimal(slider->EndTime));
          hold->set_Duration((Decimal(slider->EndTime) - Decimal(o.Time)).Abs());
        }
        // Must come after the start time and location are set and before the push, because the
        // rule takes the back of the list as the previous object.
        SameCellRule(list, *hold, 150, lastCell);
        list.push_back(std::move(hold));
      } else if (const auto* spinner = dynamic_cast<const OsuSpinner*>(&o)) {
        auto hold = std::make_shared<HoldHitObject>();
        hold->set_StartTime(Decimal(o.Time));
        // Widened to 64 bits first, so that distant 32-bit times cannot overflow the subtraction.
        hold->set_Duration(Decimal(int64_t{spinner->EndTime} - o.Time));
        hold->set_EndTime(Decimal(spinner->EndTime));
        hold->set_BeatMap(map.get());
        hold->set_Location(location);
        // A spinner is shown at the playfield's centre, while its cell still comes from the file
        // position or the draw.
        hold->set_Position(engine::Vector2(320, 240));
        hold->set_HitSound(o.HitSound);
        hold->set_NewCombo(o.NewCombo);
        hold->set_Source(source);
        hold->set_BeatLength(FindTimingPoint(o.Time, r).beatLength);
        hold->RepeatCount = 0;
        SameCellRule(list, *hold, 2, lastCell);
        list.push_back(std::move(hold));
      } else {
        auto tap = std::make_shared<TapHitObject>();
        tap->set_StartTime(Decimal(o.Time));
        tap->set_BeatMap(map.get());
        tap->set_Location(location);
        tap->set_Position(o.Position);
        tap->set_HitSound(o.HitSound);
        tap->set_NewCombo(o.NewCombo);
        tap->set_Source(source);
        tap->set_EndTime(Decimal());
        SameCellRule(list, *tap, 150, lastCell);
        tap->set_BeatLength(FindTimingPoint(o.Time, r).beatLength);
        list.push_back(std::move(tap));
      }
    } catch (const engine::DecimalOverflow& e) {
      // Decimal failures leave as the same error type as other bad files, so callers need one
      // handler; the object's time stands in for the line number, which stays 0.
      throw BeatmapParseError(path + ": the object at " + std::to_string(o.Time) + " ms: " + e.what());
    } catch (const engine::DecimalDivideByZero& e) {
      throw BeatmapParseError(path + ": the object at " + std::to_string(o.Time) + " ms: " + e.what());
    }
  }
  map->HitObjects = std::move(list);
  map->BPM = tracked.beatLength;
  return map;
}

}  // namespace game
