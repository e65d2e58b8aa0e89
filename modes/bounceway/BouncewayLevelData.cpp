/*
 * Turns a chart's text, in either of two formats, into one time-ordered list of notes ready to be
 * laid as platforms. Each loader clears the list, parses, drops notes that cannot be placed, then
 * cuts long holds into pieces, sorts by start time and links neighbours. Linking comes last
 * because the links are pointers into the list. A malformed chart throws, and the list is emptied
 * before the error goes on to the caller.
 */
#include "modes/bounceway/BouncewayLevelData.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "core/play/chart/ChartDebugLog.h"
#include "core/play/chart/CompactKeys.h"
#include "engine/json/Json.h"
#include "engine/json/JsonView.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Str.h"
#include "modes/bounceway/BouncewayConfig.h"

namespace game {
using engine::Debug;
using engine::JsonView;

namespace {

// The elements of an array; a missing value has none, a value of another kind fails the load.
JsonView::Elements HopArrayOf(const JsonView& node, const char* what) {
  if (!node.IsMissing() && !node.IsArray()) throw ChartFormatError(std::string("\"") + what + "\" is not an array");
  return node.AsElements();
}

engine::JsonViewDocument HopParse(std::string_view text) {
  auto doc = engine::Json::ParseView(text);
  if (!doc) throw ChartFormatError(doc.error);
  return std::move(*doc);
}

// A tag that is not a string becomes its JSON text without quotes, so the number 3 reads as "3";
// missing and null both give an empty tag.
std::string HopTag(const JsonView& node) {
  if (node.IsMissing() || node.IsNull()) return {};
  if (node.IsString()) return std::string(node.Text());
  return engine::Str::Replace(node.ToString(), "\"", "");
}

// The upper bound itself is accepted; zero, negative or larger values fall back to the default
// tempo.
int HopBpm(int value) { return value > 0 && value <= LevelData::kMaxBpm ? value : LevelData::kDefaultBpm; }

// An offset that would stop the ball (or is no number) reads as none.
float HopSpeedOffset(float offset) {
  return std::isfinite(offset) && BouncewayConfig::BASE_SPEED + offset > 0 ? offset : 0.0f;
}

// A note the track can place: finite times within a day; a negative hold is none.
bool HopKeep(BouncewayNoteData& note) {
  // Only the start is checked by magnitude, so a time shortly before zero is kept. A negative
  // length passes here and becomes 0 below.
  if (!std::isfinite(note.startTime) || !std::isfinite(note.length) ||
      std::fabs(note.startTime) > LevelData::kMaxNoteTime || note.length > LevelData::kMaxNoteTime) {
    Debug::LogWarning("Hop chart note dropped: time " + std::to_string(note.startTime) + " or length " +
                      std::to_string(note.length) + " is out of range");
    return false;
  }
  note.length = std::max(note.length, 0.0f);
  return true;
}

}  // namespace

// Clears the list on entry and again on failure, so notes read before the error do not linger and
// HasReadNotes stays false.
void BouncewayLevelData::LoadV1(const std::string& text) {
  listNotesData.clear();
  try {
    ReadV1(text);
  } catch (...) {
    listNotesData.clear();
    throw;
  }
}

const LevelSong* BouncewayLevelData::LoadV2(const std::string& text) {
  listNotesData.clear();
  try {
    return ReadV2(text);
  } catch (...) {
    listNotesData.clear();
    throw;
  }
}

void BouncewayLevelData::ReadV1(const std::string& text) {
  const engine::JsonViewDocument doc = HopParse(ExpandCompactKeys(text, CompactKeySet::Hop));
  const JsonView root = doc.Root();
  if (!root.IsObject()) throw ChartFormatError("the chart's root is not an object");
  minLength = root["min_length"].AsInt();
  numNote = root["num_note"].AsInt();
  bpm = HopBpm(root["bpm"].AsInt());
  offsetSpeed = HopSpeedOffset(root["speed_offset"].AsFloat());

  for (const JsonView track : HopArrayOf(root["track_1"], "track_1")) {
    // Counted afresh for each track, this index is only provisional: SplitLongNotes renumbers
    // every note.
    int groupIndex = 0;
    for (const JsonView group : HopArrayOf(track["notes"], "notes")) {
      // A group's notes are its values, or its elements (the play's compact charts write arrays).
      if (!group.IsObject() && !group.IsArray()) throw ChartFormatError("a note group is neither object nor array");
      std::vector<JsonView> items;
      if (group.IsArray()) {
        for (const JsonView item : group.AsElements()) items.push_back(item);
      } else {
        for (const JsonView& item : group.MemberValues()) items.push_back(item);
      }
      for (const JsonView& item : items) {
        if (!item.IsObject()) throw ChartFormatError("a note is not an object");
        const int id = item["note_id"].AsInt();
        // Negative ids are skipped in both formats and make no platform.
        if (id < 0) continue;
        BouncewayNoteData note(groupIndex, static_cast<float>(item["start_time"].AsDouble()), id, 1,
                               item["mustHitSection"].AsBool(), static_cast<float>(item["length"].AsDouble()),
                               HopTag(item["note_tag"]));
        if (HopKeep(note)) listNotesData.push_back(std::move(note));
      }
      ++groupIndex;
    }
  }
  // Splitting comes before the only sort here, so index follows the chart's own order, which may
  // differ from the note's final place in the list.
  SplitLongNotes();
  SortNotes();
  LinkNotes();
}

const LevelSong* BouncewayLevelData::ReadV2(const std::string& text) {
  ChartDebugLog::Info("Loading data v2...");
  const engine::JsonViewDocument doc = HopParse(text);
  const JsonView root = doc.Root();
  level = ReadLevelSong(root);
  if (!level) throw ChartFormatError("the chart's root is not an object");
  Level& song = level->song;
  minLength = 0;
  bpm = HopBpm(engine::Mathf::TruncToInt(song.bpm));
  // A chart speed of 1 gives no offset; slower charts give a negative one, which is kept only
  // while the ball would still move forward.
  offsetSpeed = HopSpeedOffset((song.speed - 1) * GameConfig::DEFAULT_BOX_SPEED);

  // Walks the raw sections in step with the records ReadLevelSong made, since the side comes from
  // the record and the notes from the raw JSON.
  size_t section = 0;
  for (const JsonView sectionNode : HopArrayOf(root["song"]["notes"], "notes")) {
    if (section >= song.notes.size()) throw ChartFormatError("section records and sections differ");
    const bool mustHit = song.notes[section++].mustHitSection;
    for (const JsonView entry : HopArrayOf(sectionNode["sectionNotes"], "sectionNotes")) {
      if (!entry.IsArray()) throw ChartFormatError("a section note is not an array");
      const int id = entry[1].AsInt();
      if (id < 0) continue;
      // An entry holds time, id, length and an optional tag, with times in milliseconds: 1500
      // becomes 1.5 seconds.
      BouncewayNoteData note(static_cast<int>(listNotesData.size()), static_cast<float>(entry[0].AsDouble() / 1000.0),
                             id, 1, mustHit, static_cast<float>(entry[2].AsDouble() / 1000.0),
                             entry.Count() >= 4 ? HopTag(entry[3]) : std::string());
      if (HopKeep(note)) listNotesData.push_back(std::move(note));
    }
  }
  numNote = static_cast<int>(boxes.size());
  if (!song.partnerVersion && song.partner) song.partnerVersion = song.partner;
  // Spaces become hyphens and letters lower case, so "My Song" turns into "my-song".
  song.song = engine::Str::ToLower(engine::Str::Replace(song.song, " ", "-"));
  SortNotes();
  SplitLongNotes();
  SortNotes();
  LinkNotes();
  // Points into this object's own level, so the caller must not keep it past the object or a later
  // load.
  return &*level;
}

// A hold of at least two steps becomes one piece per whole step: 3.5 steps give three pieces,
// starting 0, 1 and 2 steps after the note. Shorter notes stay single, with neither piece flag
// set. Each piece carries the whole hold's length, not its own share.
void BouncewayLevelData::SplitLongNotes() {
  constexpr float step = BouncewayConfig::LONG_NOTE_STEP;
  // The pieces are counted before any are made, so an oversized chart is refused without first
  // filling memory.
  size_t total = 0;
  for (const BouncewayNoteData& n : listNotesData)
    total += n.length >= 2 * step ? static_cast<size_t>(std::floor(n.length / step)) : 1;
  if (total > kMaxNotes) throw ChartFormatError("the chart makes " + std::to_string(total) + " platforms");
  std::vector<BouncewayNoteData> split;
  split.reserve(total);
  for (BouncewayNoteData& n : listNotesData) {
    if (n.length < 2 * step) {
      n.index = static_cast<int>(split.size());
      split.push_back(std::move(n));
      continue;
    }
    const int count = static_cast<int>(std::floor(n.length / step));
    // Pieces of one hold can start later than notes that follow it in the list, so a sort is
    // needed afterwards.
    for (int i = 0; i < count; ++i) {
      BouncewayNoteData piece(static_cast<int>(split.size()), n.startTime + step * static_cast<float>(i), n.noteId,
                              n.kind, n.mustHit, n.length, n.tag);
      piece.isContinuation = i > 0;
      piece.isLastPiece = i == count - 1;
      split.push_back(std::move(piece));
    }
  }
  listNotesData = std::move(split);
}

void BouncewayLevelData::SortNotes() {
  // Stable: notes at one time keep the chart's order, so every read of a chart lays the same track.
  std::stable_sort(listNotesData.begin(), listNotesData.end(),
                   [](const BouncewayNoteData& a, const BouncewayNoteData& b) { return a.startTime < b.startTime; });
}

// The pointers lead into the vector's own storage, so adding, removing or reordering notes
// afterwards calls for linking again. The first note has no previous and the last no next.
void BouncewayLevelData::LinkNotes() {
  // Linked in time order: the camera's look-ahead sees the note that comes next.
  for (size_t p = 0; p < listNotesData.size(); ++p) {
    listNotesData[p].previous = p > 0 ? &listNotesData[p - 1] : nullptr;
    listNotesData[p].next = p + 1 < listNotesData.size() ? &listNotesData[p + 1] : nullptr;
  }
}

// Times stay as they are, so order and links remain valid.
void BouncewayLevelData::SwapData() {
  for (BouncewayNoteData& n : listNotesData) n.mustHit = !n.mustHit;
}

// Both ends are exclusive: from 10 to 60, a note at 10 or 60 is left out. A from of 0 or less sets
// no lower bound, so notes at or before zero count too. Each piece of a long note counts
// separately.
int BouncewayLevelData::ReachableNotes(float from, float end) const {
  return static_cast<int>(std::count_if(listNotesData.begin(), listNotesData.end(), [&](const BouncewayNoteData& n) {
    return (from <= 0 || n.startTime > from) && n.startTime < end;
  }));
}

}  // namespace game
