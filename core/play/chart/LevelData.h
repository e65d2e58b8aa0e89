#pragma once
// The chart of one play: the notes as read and as played, the tempo spans
// and a few chart-wide values. Reads the compact (V1) and the section (V2)
// chart formats, then prepares the notes for the play.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/notes/BPMInfo.h"
#include "core/notes/BoxBaseData.h"
#include "core/play/chart/ChartPlayContext.h"
#include "core/play/chart/LevelSong.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"

namespace game {

class MapData;
class PlaySession;

// Why a chart read did not give a playable chart. The caller decides what
// the player sees (the play controller goes back home); a failed read never
// turns into another song's chart or an empty play.
enum class ChartReadStatus {
  Ok,
  NotFound,    // no map entry, downloaded file or built-in resource of that name
  Empty,       // the text was empty (a failed read of the downloaded file gives one)
  UnsafeName,  // the chart name cannot be a file name
  BadFormat,   // not JSON, a root that is not an object, an array of another kind
  NoNotes,     // read and prepared, but without a single note
};

struct ChartReadResult {
  ChartReadStatus status = ChartReadStatus::Ok;
  std::string error;
  bool ok() const { return status == ChartReadStatus::Ok; }
  explicit operator bool() const { return ok(); }
};

// Raised by the format readers; Init turns it into a BadFormat result.
class ChartFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelData : public engine::Behaviour {
 public:
  // Tempo used where a chart gives none, 0 or a negative one.
  static constexpr int kDefaultBpm = 120;
  // Past these a chart value is out of range: no song runs faster, has longer
  // sections or lasts longer. Bounding them here keeps every later beat and
  // step count within an int.
  static constexpr int kMaxBpm = 3000;
  static constexpr int kMaxSectionBeats = 64;
  static constexpr float kMaxNoteTime = 86400.0f;  // seconds
  // Note speeds a chart may ask, as factors of the default note speed.
  static constexpr float kMaxSpeedFactor = 10.0f;

  // The play's notes, and the notes as read (sides converted). Both are
  // kept only for a map with a note mapping, whose rules match the notes as
  // read while they rewrite the play's; any other chart's notes are moved
  // into the play's list, so a dense chart is held once (NotesAsRead).
  std::vector<BoxBaseData> boxes;
  std::vector<BoxBaseData> boxesOriginal;
  float offsetSpeed = 0;
  int minLength = 0;
  int numNote = 0;
  int bpm = 0;
  float startTime = 0;
  float endTime = 0;
  int averageHeroMidi = 0;
  int averageOpMidi = 0;
  std::optional<LevelSong> level;
  engine::Ref<MapData> mapData;
  // The play the chart is prepared for (difficulty, sides, mode), set by its
  // reader before Init; none: a chart read outside a play.
  const PlaySession* session = nullptr;
  int lastPassedNoteIndex = -1;
  std::vector<BPMInfo> listBPMChanged;
  int heroMidiNoteCount = 0;
  int opMidiNoteCount = 0;

  std::string TypeName() const override { return "LevelData"; }

  // Seconds per beat.
  float TimePerBeat() const { return 60.0f / static_cast<float>(bpm); }
  // The notes as read: their own list when kept, else the play's.
  const std::vector<BoxBaseData>& NotesAsRead() const { return boxesOriginal.empty() ? boxes : boxesOriginal; }

  // Reads the chart held by a text resource (the voice chart).
  ChartReadResult Init(const engine::TextAsset* resource);
  // Reads the named chart for the map: the map's chart of the current
  // difficulty, else the downloaded file, else the built-in resource.
  ChartReadResult Init(const std::string& songId, const std::string& chartName, MapData* map);

  // Format readers; a rejected text raises ChartFormatError. A subclass that
  // replaces a reader keeps the rest of the flow.
  virtual void LoadV1(const std::string& text);
  // The parsed record, or none when the text gives no record.
  virtual const LevelSong* LoadV2(const std::string& text);
  virtual void ProcessData();

  float BpmByTime(float time) const;

  // Preparation steps (ProcessData runs them in this order after mapping).
  void SetupNoteMainOrSub();
  void SetupTurnInfo();
  static std::vector<BoxBaseData*> GetNextBoxsByTag(const std::vector<BoxBaseData*>& notes, const std::string& tag,
                                                    int startIndex, int count);
  void CalculateOffsetSortingOrderForEachNote(float speed);
  // Mean gap between consecutive laned notes; none below two such notes.
  std::optional<float> CalculateAvarageTimeBetweenTwoNote() const;
  void CaculateMidi();

  // Voice chart: which singer sings each voice note, near the play chart's notes.
  void PrepareVoiceData(LevelData& playChart, const MapData* map);
  // Voice notes reached since the previous call.
  std::vector<BoxBaseData*> GetNextNote(float time);
  // Forgets what a voice chart's last set-up delivered and summed, so the
  // same component serves the next set-up afresh.
  void ResetVoiceState();

  // Notes of either side the play can still release: at most numNote notes
  // are taken (skipped and laneless ones are not counted), and only those
  // starting after `from` (when above 0) and before `end` can be played.
  virtual int ReachableNotes(float from, float end) const;
  // The read gave notes; a chart without one is no play.
  virtual bool HasReadNotes() const { return !NotesAsRead().empty(); }

 protected:
  // Shared by both readers after sorting: side conversion, then the copies.
  void BuildPlayNotes();
  void BuildBpmSpansFromNotes();
  void BuildBpmSpansFromSections();
  static void SortByStartTime(std::vector<BoxBaseData>& notes);
  // Drops notes no play can use (lane codes below -1, times that are not
  // finite) and clamps negative lengths, each with a warning.
  static bool SanitiseNote(BoxBaseData& note, const char* format);

 private:
  // The mean pitch of a side: its sum is kept wide, as a chart's pitches can
  // be any int, and the mean is held to an int's range.
  static int MeanMidi(int64_t sum, int count);
  ChartReadResult ReadText(const std::string& text, const std::string& chartName);
  // A section chart read a section at a time into `level` and the notes,
  // when its text is a root holding "song" alone and nothing in it needs a
  // word said; false, with nothing kept, otherwise (it is then read whole).
  bool ReadV2InParts(std::string_view text, bool& hasSpeed);
  void ApplyNoteMapping();
  void CombineRows(const ChartPlayContext& context);
};

}  // namespace game
