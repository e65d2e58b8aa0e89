/*
 * Loads a beatmap once in the constructor and turns it into a chart file, plus an optional voice
 * track, on each Convert call. Convert first clears the results of the run before, then walks the
 * hit objects: PickLane chooses the lane and RecordHitSound files the matching sample under a free
 * millisecond. The chart is saved before the mixing starts, because the mixer takes the collected
 * hit sounds and the paths worked out on the way. Failures inside a run mostly go through Fail,
 * which keeps the reason and logs it. Runs share the object's generator, folders and result
 * fields, so two of them must not overlap on one object.
 */
#include "content/beatmap/BeatmapChartConverter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "content/beatmap/HitObject.h"
#include "content/beatmap/HitSoundSampleTable.h"
#include "content/beatmap/OsuBeatmapParser.h"
#include "content/charts/ChartFileWriter.h"
#include "engine/files/Directory.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/Str.h"

namespace game {

using engine::Decimal;

namespace {

// floor of a quotient as a 32-bit integer: infinities give the smallest
// integer, NaN 0, finite values outside the range the nearest end.
int32_t FloorToInt32(float quotient) {
  // NaN comes from 0 / 0, as when both the cell size and the coordinate are 0; converting it to an
  // integer directly would be undefined behaviour.
  if (std::isnan(quotient)) return 0;
  if (std::isinf(quotient)) return INT32_MIN;
  // Widened to double because a float cannot hold INT32_MAX exactly, which would blur the range
  // checks below. Floor differs from a cast below zero: -0.5 gives -1, not 0.
  const double f = std::floor(static_cast<double>(quotient));
  if (f <= static_cast<double>(INT32_MIN)) return INT32_MIN;
  if (f >= static_cast<double>(INT32_MAX)) return INT32_MAX;
  return static_cast<int32_t>(f);
}

// Year, day of the month and second joined as digits, read as one number.
uint32_t ClockSeed() {
  const std::string text = std::to_string(engine::DateTime::Now().Year()) +
                           std::to_string(engine::DateTime::Now().Day()) +
                           std::to_string(engine::DateTime::Now().Second());
  // A four-digit year, two digits of day and two of second make at most eight digits, so the
  // number fits 32 bits.
  return static_cast<uint32_t>(std::stoull(text));
}

// The note list is created here even though it is still empty, since Convert dereferences
// sectionNotes without testing it.
Note NewSection(int32_t steps, int32_t bpm) {
  Note n;
  n.lengthInSteps = steps;
  n.bpm = bpm;
  n.mustHitSection = true;
  n.changeBPM = false;
  n.typeOfSection = 0;
  n.sectionNotes.emplace();
  return n;
}

}  // namespace

// The folder is copied into baseOutputFolder_ before it is moved into outputFolder_. Members are
// initialised in the order the class declares them, so swapping those two declarations would leave
// the base folder with a moved-from string.
BeatmapChartConverter::BeatmapChartConverter(std::string beatmapPath, std::string outputFolder)
    : beatmapPath_(std::move(beatmapPath)), baseOutputFolder_(outputFolder), outputFolder_(std::move(outputFolder)) {
  try {
    // Only a parse error is turned into LoadError; any other exception leaves the constructor.
    // Convert later reports the stored reason when Beatmap is empty.
    Beatmap = OsuBeatMap::FromFile(beatmapPath_, true);
  } catch (const BeatmapParseError& e) {
    LoadError = e.what();
    engine::Debug::LogError(LoadError);
  }
}

// Works on whole code points, so a first letter of several bytes is changed as one: "élan" becomes
// "Élan".
std::string BeatmapChartConverter::CapitalizeFirst(const std::string& text) {
  if (text.empty()) throw std::invalid_argument("ARGH!");
  const std::u32string chars = engine::Str::ToUtf32(text);
  if (chars.empty()) return text;
  std::string out;
  engine::Str::AppendUtf8(out, engine::Str::ToUpperChar(chars[0]));
  out += engine::Str::FromUtf32(std::u32string_view(chars).substr(1));
  return out;
}

// Always returns false, so that a failing step can store, log and leave in one statement.
bool BeatmapChartConverter::Fail(const std::string& name, std::string reason) {
  LastError = std::move(reason);
  engine::Debug::LogError("Error while converting " + name + " : " + LastError);
  return false;
}

// Outside the drum mode the lane depends only on the position: the playfield is cut into cells a
// sixteenth of MaxX wide, and the column and row numbers are added and taken modulo 4. With MaxX
// 512 a cell is 32, so x 100 and y 200 give 3 + 6 = 9, which is lane 1. Without a source file the
// cell is 0 and FloorToInt32 absorbs the infinite or NaN quotients.
int32_t BeatmapChartConverter::PickLane(float x, float y, int32_t hitSound) {
  if (!Beatmap || Beatmap->Osu_Gamemode() != BeatmapGameMode::Taiko) {
    const float maxX = Beatmap && Beatmap->SourceFile ? Beatmap->SourceFile->MaxX : 0.0f;
    const float cell = maxX * 0.0625f;
    const int32_t qx = FloorToInt32(x / cell);
    const int32_t qy = FloorToInt32(y / cell);
    // Added as unsigned because two quotients at the ends of the range would overflow a signed
    // sum, which is undefined; unsigned addition wraps.
    const int32_t s = static_cast<int32_t>(static_cast<uint32_t>(qx) + static_cast<uint32_t>(qy));
    // The absolute value of the smallest integer stays negative; its low bits are 0.
    const int32_t a = s == INT32_MIN ? s : std::abs(s);
    return a & 3;
  }
  // A run of equal hit sounds stays in one lane; a new draw happens only when the value changes.
  if (hitSound == lastHitSound) return lastLane;
  int32_t lane;
  if (hitSound == 8) lane = random_.Next(3, 5);
  else if (hitSound == 0) lane = random_.Next(1, 3);
  else lane = random_.Next(1, 5);
  lastHitSound = hitSound;
  lastLane = lane;
  return lane;
}

// Does nothing when no timing point covers the time or the table has no sample for it. Otherwise
// the sample goes under its millisecond, or the next free one, because the map holds one sample
// per key. Three sounds at 1000 land on 1000, 1001 and 1002 if those are free.
void BeatmapChartConverter::RecordHitSound(const HitSoundSampleTable& table, const IHitObject& object, Decimal time) {
  const auto point = Beatmap->GetTimingPoint(time.ToInt64(), true);
  if (!point) return;
  const std::string entry = table.LookupName(point->sampleSet, object.HitSound(), point->sampleIndex);
  if (engine::Str::IsNullOrWhiteSpace(entry)) return;
  const int32_t key = time.ToInt32();
  const std::string file = engine::Path::GetFileName(entry);
  if (LastHitSounds.TryAdd(key, file)) return;
  // The next free millisecond; the ones below the last hand-out are all taken.
  int64_t at = std::max<int64_t>(int64_t{key} + 1, nextFree_.count(key) ? nextFree_[key] : int64_t{key} + 1);
  while (at <= INT32_MAX && LastHitSounds.ContainsKey(static_cast<int32_t>(at))) ++at;
  // No free millisecond is left up to the largest key, so this sample is dropped and the
  // conversion goes on.
  if (at > INT32_MAX) return;
  LastHitSounds.Add(static_cast<int32_t>(at), file);
  // Remembers where the search for this key may resume, so many sounds at one time do not scan the
  // same taken keys again. Convert clears it together with LastHitSounds; an old entry would skip
  // free keys.
  nextFree_[key] = static_cast<int32_t>(std::min<int64_t>(at + 1, INT32_MAX));
}

bool BeatmapChartConverter::Convert(const std::string& songName, const std::string& chartName, bool makeVoices,
                                    int32_t peakPercent, const ConversionSettings& settings) {
  ChartName = chartName;
  // Throws for an empty chart name, before the results of the previous run are cleared.
  const std::string name = CapitalizeFirst(chartName);
  LastError.clear();
  LastChart = ChartFileData();
  LastHitSounds.Clear();
  nextFree_.clear();
  ChartPath.clear();
  InstrumentalPath.clear();
  VoicesPath.clear();
  // The name becomes file and folder names.
  if (!engine::SafePath::IsSafeId(name) || !engine::SafePath::IsSafeId(engine::Str::ToLower(name) + ".json"))
    return Fail(name, "the chart name is not a safe file name");
  if (!Beatmap) return Fail(name, "Beatmap is null" + (LoadError.empty() ? std::string() : " (" + LoadError + ")"));

  // A generator of its own: reseeding the engine's shared one would make every other draw predictable.
  random_ = engine::SystemRandom(static_cast<int>(ClockSeed()));

  std::string beatmapFolder = engine::Path::GetDirectoryName(beatmapPath_);
  // A bare file name has no directory part; the sample listing and the mixer's working folder both
  // need a real one.
  if (beatmapFolder.empty()) beatmapFolder = ".";
  HitSoundSampleTable table;
  try {
    table = HitSoundSampleTable::LoadFromFolder(beatmapFolder);
  } catch (const std::exception& e) {
    return Fail(name, e.what());
  }

  ChartFileData song;
  song.song = songName;
  // Difficulty up to 3 keeps the base speed, 6 doubles it, and 9 or more triples it.
  song.speed = settings.BaseSpeed * std::clamp(Beatmap->OverallDifficulty / 3.0f, 1.0f, 3.0f);
  song.player2 = settings.Player2;
  song.player1 = settings.Player1;

  try {
    // Beatmap->BPM is used as milliseconds per beat: 500 gives 1000 / 500 * 60 = 120. A zero beat
    // length is caught below as a division by zero.
    const int64_t bpm = (Decimal(1000) / Decimal::FromFloat(Beatmap->BPM) * Decimal(60)).RoundToInt64();
    if (bpm < INT32_MIN || bpm > INT32_MAX) throw engine::DecimalOverflow("the tempo is out of range");
    Note section = NewSection(StepsPerSection, static_cast<int32_t>(bpm));
    engine::Debug::Log("Converting " + name + " with " + std::to_string(Beatmap->HitObjects.size()) + " hitobjects");
    for (const auto& object : Beatmap->HitObjects) {
      // The section filled in the previous round is stored before a new one begins, so the first
      // stored section is empty and the last is stored after the loop: two objects give three
      // sections.
      song.notes.push_back(std::move(section));
      section = NewSection(StepsPerSection, static_cast<int32_t>(bpm));
      if (const auto* tap = dynamic_cast<const TapHitObject*>(object.get())) {
        const int32_t lane = PickLane(tap->Position().x, tap->Position().y, tap->HitSound());
        section.sectionNotes->AddNote(SectionNote(tap->StartTime().ToDouble(), lane, 0));
        RecordHitSound(table, *tap, tap->StartTime());
      } else if (const auto* hold = dynamic_cast<const HoldHitObject*>(object.get())) {
        const int32_t lane = PickLane(hold->Position().x, hold->Position().y, hold->HitSound());
        section.sectionNotes->AddNote(SectionNote(hold->StartTime().ToDouble(), lane, hold->Duration().ToDouble()));
        RecordHitSound(table, *hold, hold->StartTime());
        // A hold sounds at both ends. With no stored end, EndTime equals the start and the second
        // sample moves to the next free millisecond.
        RecordHitSound(table, *hold, hold->EndTime());
      } else {
        return Fail(name, "a hit object of an unknown kind");
      }
    }
    song.notes.push_back(std::move(section));
  } catch (const engine::DecimalOverflow& e) {
    return Fail(name, std::string("a time or tempo out of range: ") + e.what());
  } catch (const engine::DecimalDivideByZero&) {
    return Fail(name, "the beat length is 0");
  }
  // The same condition decides further down whether a voice track is mixed, so keep the two in
  // step.
  song.needsVoices = makeVoices && !LastHitSounds.empty();

  // Every run starts from the folder given at construction.
  outputFolder_ = baseOutputFolder_;
  std::string musicFolder = engine::Path::Combine(outputFolder_, "music");
  if (settings.UseSongFolder) {
    const int r = random_.Next(0, 1000);
    auto folder = engine::SafePath::Join(outputFolder_, name + "_" + std::to_string(r));
    if (!folder) return Fail(name, "the song folder name is not safe");
    outputFolder_ = *folder;
    musicFolder = outputFolder_;
  }
  if (!engine::Directory::CreateDirectory(outputFolder_)) return Fail(name, "cannot make the folder " + outputFolder_);

  auto chartPath = engine::SafePath::Join(outputFolder_, engine::Str::ToLower(name) + ".json");
  if (!chartPath) return Fail(name, "the chart file name is not safe");
  ChartFileWriter writer(song);
  if (!writer.Save(*chartPath)) return Fail(name, "the chart could not be saved to " + *chartPath);
  ChartPath = *chartPath;

  const std::string instName = settings.UseSongFolder ? "Inst.ogg" : name + "_Inst.ogg";
  const std::string voicesName = settings.UseSongFolder ? "Voices.ogg" : name + "_Voices.ogg";
  InstrumentalPath = engine::Path::Combine(musicFolder, instName);
  // The chart is already on disk here: when mixing fails, ChartPath stays set while VoicesPath and
  // LastChart remain empty.
  if (makeVoices && !LastHitSounds.empty()) {
    const std::string voices = engine::Path::Combine(musicFolder, voicesName);
    MixOutcome mixed = MixHitSounds(InstrumentalPath, LastHitSounds, voices, beatmapFolder, peakPercent);
    if (!mixed) return Fail(name, mixed.error);
    VoicesPath = voices;
  }
  // Moved only now, since everything above still needs the song.
  LastChart = std::move(song);
  return true;
}

MixOutcome BeatmapChartConverter::MixHitSounds(const std::string& firstInput, const HitSoundMap& hitSounds,
                                               const std::string& output, const std::string& workingFolder,
                                               int32_t peakPercent) {
  // Nothing to mix counts as success, but no output file is written.
  if (hitSounds.empty()) return MixOutcome{true, {}};
  return ExternalProcessRunner::MixSamples(firstInput, hitSounds, output, workingFolder, peakPercent);
}

// The list holds one name per line, so a name with a line break would add extra entries.
void BeatmapChartConverter::AppendToSongList(const std::string& folder, const std::string& chartName) {
  if (chartName.find_first_of("\r\n") != std::string::npos)
    throw std::invalid_argument("a chart name with a line break: " + chartName);
  const std::string list = engine::Path::Combine(folder, "freeplaySonglist.txt");
  if (!engine::File::AppendAllText(list, chartName + "\n")) throw std::runtime_error("cannot append to " + list);
}

}  // namespace game
