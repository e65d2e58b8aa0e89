// Chart lookup, the version rule and both format readers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "base/config/GameConfig.h"
#include "core/play/chart/ChartDebugLog.h"
#include "core/play/chart/CompactKeys.h"
#include "core/play/chart/LevelData.h"
#include "core/play/chart/LevelSong.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/SafePath.h"
#include "engine/json/Json.h"
#include "engine/json/JsonRecords.h"
#include "engine/json/JsonView.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Resources.h"
#include "engine/text/Str.h"

namespace game {
using engine::Debug;
using engine::Json;
using engine::JsonView;
using engine::Mathf;
using engine::Str;

namespace {

// A value's compact JSON text without its double quotes.
std::string TagText(const JsonView& node) {
  // A text without quotes or escapes is its own characters.
  if (node.IsString()) {
    std::string_view t = node.Text();
    bool plain = true;
    for (char c : t) plain = plain && c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
    if (plain) return std::string(t);
  }
  return Str::Replace(node.ToString(), "\"", "");
}

bool MissingOrNull(const JsonView& n) { return n.IsMissing() || n.IsNull(); }

bool TempoInRange(int value) { return value > 0 && value <= LevelData::kMaxBpm; }

int GuardBpm(int value, const char* what) {
  if (TempoInRange(value)) return value;
  Debug::LogWarning(std::string("Chart ") + what + " " + std::to_string(value) +
                    (value > 0 ? " is out of range" : " is not a tempo") + "; using " +
                    std::to_string(LevelData::kDefaultBpm));
  return LevelData::kDefaultBpm;
}

// The chart's note speed offset; one that would stop the notes (or send
// them off at once) is out of range and reads as none.
float GuardSpeedOffset(float offset, const char* what, float given) {
  const float factor = 1 + offset / GameConfig::DEFAULT_BOX_SPEED;
  if (std::isfinite(factor) && factor > 0 && factor <= LevelData::kMaxSpeedFactor) return offset;
  Debug::LogWarning(std::string("Chart ") + what + " " + std::to_string(given) + " is out of range; using none");
  return 0;
}

// A time or length: "NaN", "Infinity" and "-inf" written as texts are no
// numbers, like the non-finite values the JSON reader can give; other texts
// read as the number they hold, or 0.
double TimeValue(const JsonView& node) {
  if (node.IsString()) {
    std::string t = Str::ToLower(Str::Trim(node.Value()));
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) t.erase(0, 1);
    if (t == "nan" || t == "inf" || t == "infinity") return std::numeric_limits<double>::quiet_NaN();
  }
  return node.AsDouble();
}

// A note's tempo mark; one out of range marks nothing.
int NoteTempo(const JsonView& node, float at) {
  if (MissingOrNull(node)) return -1;
  int value = node.AsInt();
  if (value > LevelData::kMaxBpm) {
    Debug::LogWarning("Chart tempo change to " + std::to_string(value) + " at " + std::to_string(at) +
                      " is out of range; ignored");
    return -1;
  }
  return value;
}

// The elements of an array; a missing value reads as no elements, a value of
// another kind does not read.
JsonView::Elements ArrayOf(const JsonView& node, const char* what) {
  if (!node.IsMissing() && !node.IsArray()) throw ChartFormatError(std::string("\"") + what + "\" is not an array");
  return node.AsElements();
}

// The document of a chart text, or the parser's reason it is none.
engine::JsonViewDocument ParseChart(std::string_view text) {
  auto doc = Json::ParseView(text);
  if (!doc) throw ChartFormatError(doc.error);
  return std::move(*doc);
}

// A note a play takes as it stands: SanitiseNote would keep it unchanged
// and say nothing.
bool NoteStandsAsRead(const BoxBaseData& note) {
  return std::isfinite(note.start_time) && std::isfinite(note.length) &&
         std::fabs(note.start_time) <= LevelData::kMaxNoteTime && note.length <= LevelData::kMaxNoteTime &&
         note.note_id >= -1 && note.length >= 0;
}

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The text of the "song" object of a chart whose root holds that member
// alone, white space aside; none for any other text. The whole text reads as
// JSON exactly when that object does.
std::optional<std::string_view> SongObjectOf(std::string_view text) {
  size_t at = 0;
  auto take = [&](std::string_view word) {
    while (at < text.size() && IsJsonSpace(text[at])) ++at;
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
  };
  if (!take("{") || !take("\"song\"") || !take(":")) return std::nullopt;
  while (at < text.size() && IsJsonSpace(text[at])) ++at;
  size_t end = text.size();
  while (end > at && IsJsonSpace(text[end - 1])) --end;
  if (end == at || text[end - 1] != '}') return std::nullopt;
  --end;  // the root's own brace
  while (end > at && IsJsonSpace(text[end - 1])) --end;
  if (end - at < 2 || text[at] != '{' || text[end - 1] != '}') return std::nullopt;
  return text.substr(at, end - at);
}

// A section's entry read into a note by its elements' places: time, lane,
// length, then a tag and a pitch when written. False when it is no entry.
bool ReadSectionEntry(const JsonView& entry, const Note& section, BoxBaseData& note) {
  JsonView at[5];
  size_t count = 0;
  for (const JsonView e : entry.AsElements()) {
    if (count < 5) at[count] = e;
    ++count;
  }
  if (!entry.IsArray() || count < 2) return false;
  note.start_time = static_cast<float>(TimeValue(at[0]) / 1000.0);
  note.note_id = at[1].AsInt();
  note.length = static_cast<float>(TimeValue(at[2]) / 1000.0);
  note.note_tag = count >= 4 ? TagText(at[3]) : std::string();
  note.midi = count >= 5 ? at[4].AsInt() : note.note_id;
  note.mustHitSection = section.mustHitSection;
  note.partnerSection = section.partnerSection && note.note_id < 4;
  return true;
}

}  // namespace

bool LevelData::SanitiseNote(BoxBaseData& note, const char* format) {
  if (!std::isfinite(note.start_time) || !std::isfinite(note.length)) {
    Debug::LogWarning(std::string("Chart note dropped (") + format + "): its time is not a number");
    return false;
  }
  if (std::fabs(note.start_time) > kMaxNoteTime || note.length > kMaxNoteTime) {
    Debug::LogWarning(std::string("Chart note dropped (") + format + "): time " + std::to_string(note.start_time) +
                      " or length " + std::to_string(note.length) + " is out of range");
    return false;
  }
  if (note.note_id < -1) {
    Debug::LogWarning(std::string("Chart note dropped (") + format + "): lane code " + std::to_string(note.note_id) +
                      " at " + std::to_string(note.start_time));
    return false;
  }
  if (note.length < 0) {
    Debug::LogWarning(std::string("Chart note length ") + std::to_string(note.length) + " at " +
                      std::to_string(note.start_time) + " read as 0 (" + format + ")");
    note.length = 0;
  }
  return true;
}

void LevelData::SortByStartTime(std::vector<BoxBaseData>& notes) {
  // Ascending start time; notes of one time keep the order the chart gives
  // them, so a chart written in order (chords and all) is left as it is.
  const auto earlier = [](const BoxBaseData& a, const BoxBaseData& b) { return a.start_time < b.start_time; };
  if (std::is_sorted(notes.begin(), notes.end(), earlier)) return;
  // The sort runs over (time, place) pairs, the place breaking ties, and
  // each note is then moved once instead of at every swap. Places fit 32
  // bits (a chart holds far fewer notes), which halves the pairs sorted.
  std::vector<std::pair<float, uint32_t>> order(notes.size());
  for (size_t i = 0; i < notes.size(); ++i) order[i] = {notes[i].start_time, static_cast<uint32_t>(i)};
  std::sort(order.begin(), order.end());
  // Place k takes the note from order[k].second, cycle by cycle.
  std::vector<bool> placed(notes.size());
  for (size_t start = 0; start < notes.size(); ++start) {
    if (placed[start] || order[start].second == start) continue;
    BoxBaseData held = std::move(notes[start]);
    size_t at = start;
    while (order[at].second != start) {
      notes[at] = std::move(notes[order[at].second]);
      placed[at] = true;
      at = order[at].second;
    }
    notes[at] = std::move(held);
    placed[at] = true;
  }
}

ChartReadResult LevelData::Init(const engine::TextAsset* resource) {
  boxes.clear();
  boxesOriginal.clear();
  level.reset();
  std::string name = resource ? resource->name : std::string();
  ChartDebugLog::Info("Load file name " + name);
  if (!resource) return {ChartReadStatus::Empty, "no chart resource"};
  return ReadText(resource->text, name);
}

ChartReadResult LevelData::Init(const std::string& songId, const std::string& chartName, MapData* map) {
  (void)songId;
  boxes.clear();
  boxesOriginal.clear();
  level.reset();
  mapData = map;
  ChartDebugLog::Info("Load file name " + chartName);

  if (map && !map->noteDatas.empty()) {
    int count = static_cast<int>(map->noteDatas.size());
    int index = std::clamp(ChartPlayContext::Current(session).gameDifficultMode, 0, count - 1);
    // Only the chart played is read, and it goes once its notes are taken.
    if (const auto chart = map->noteDatas[static_cast<size_t>(index)].Read()) return ReadText(chart->text, chartName);
  }

  // Past the map the name becomes a file name and a resource path.
  if (!engine::SafePath::IsSafeId(chartName)) {
    Debug::LogError("Chart name \"" + chartName + "\" is not a safe file name");
    return {ChartReadStatus::UnsafeName, "unsafe chart name: " + chartName};
  }
  if (auto path = engine::SafePath::Join(engine::Application::persistentDataPath(), chartName + ".json");
      path && engine::File::Exists(*path)) {
    // A failed read gives the empty text, which is not read.
    return ReadText(engine::File::ReadAllText(*path).value_or(std::string()), chartName);
  }
  std::string folder = ChartPlayContext::Current(session).isCharacterTestMode ? "LevelCharacterTest/" : "Level/";
  if (auto asset = engine::Resources::Load<engine::TextAsset>(folder + chartName)) {
    return ReadText(asset->text, chartName);
  }
  Debug::LogError("Khong tim thay Level " + chartName);
  return {ChartReadStatus::NotFound, "no chart named " + chartName};
}

ChartReadResult LevelData::ReadText(const std::string& text, const std::string& chartName) {
  if (text.empty()) {
    Debug::LogError("Chart " + chartName + " is empty");
    return {ChartReadStatus::Empty, "empty chart text: " + chartName};
  }
  try {
    if (Str::Contains(text, "sectionNotes")) {
      if (!LoadV2(text)) return {ChartReadStatus::BadFormat, "Wrong format of level data"};
    } else {
      LoadV1(text);
    }
  } catch (const ChartFormatError& e) {
    Debug::LogError("Chart " + chartName + " does not read: " + e.what());
    return {ChartReadStatus::BadFormat, e.what()};
  }
  if (!HasReadNotes()) {
    Debug::LogWarning("Chart " + chartName + " has no notes");
    return {ChartReadStatus::NoNotes, "chart without notes: " + chartName};
  }
  return {};
}

void LevelData::LoadV1(const std::string& source) {
  const engine::JsonViewDocument doc = ParseChart(ExpandCompactKeys(source));
  const JsonView root = doc.Root();
  if (!root.IsObject()) throw ChartFormatError("the chart's root is not an object");

  minLength = root["min_length"].AsInt();
  numNote = root["num_note"].AsInt();
  bpm = GuardBpm(root["bpm"].AsInt(), "bpm");
  offsetSpeed = root["speed_offset"].AsFloat();
  offsetSpeed = GuardSpeedOffset(offsetSpeed, "speed_offset", offsetSpeed);

  auto readNote = [this](const JsonView& item) {
    if (!item.IsObject()) {
      Debug::LogWarning("Chart note dropped (compact): " + item.ToString() + " is not a note object");
      return;
    }
    // One walk over the members; a key written twice reads its last value.
    JsonView noteId, mustHit, tag, length, start, tempo, midi;
    item.ForEachMember([&](std::string_view key, JsonView value) {
      if (key == "note_id") noteId = value;
      else if (key == "mustHitSection") mustHit = value;
      else if (key == "note_tag") tag = value;
      else if (key == "length") length = value;
      else if (key == "start_time") start = value;
      else if (key == "bpm") tempo = value;
      else if (key == "midi") midi = value;
    });
    BoxBaseData note;
    note.note_id = noteId.AsInt();
    note.mustHitSection = mustHit.AsBool();
    note.note_tag = MissingOrNull(tag) ? std::string() : TagText(tag);
    note.length = static_cast<float>(TimeValue(length));
    note.start_time = static_cast<float>(TimeValue(start));
    note.bpm = NoteTempo(tempo, note.start_time);
    note.midi = midi.AsInt();
    if (SanitiseNote(note, "compact")) boxesOriginal.push_back(std::move(note));
  };
  for (const JsonView segment : ArrayOf(root["track_1"], "track_1")) {
    for (const JsonView group : ArrayOf(segment["notes"], "notes")) {
      if (group.IsArray()) {
        for (const JsonView item : group.AsElements()) readNote(item);
      } else if (group.IsObject()) {
        // Its values are the notes, in the order they are written.
        for (const JsonView& item : group.MemberValues()) readNote(item);
      } else {
        throw ChartFormatError("a note group is not an array");
      }
    }
  }
  // The stated count caps how many notes the play takes; a count that
  // disagrees with the notes is kept, but said.
  if (numNote != static_cast<int>(boxesOriginal.size()))
    Debug::LogWarning("Chart states num_note " + std::to_string(numNote) + " but holds " +
                      std::to_string(boxesOriginal.size()) + " notes");

  SortByStartTime(boxesOriginal);
  BuildPlayNotes();
  BuildBpmSpansFromNotes();
  ProcessData();
}

bool LevelData::ReadV2InParts(std::string_view text, bool& hasSpeed) {
  const std::optional<std::string_view> songText = SongObjectOf(text);
  if (!songText) return false;
  // Each section is parsed alone, so a dense chart is never held parsed
  // whole beside its notes: only its text and the notes read from it.
  const simdjson::padded_string padded(*songText);
  LevelSong record;
  Level& song = record.song;
  std::vector<std::string> keys;
  bool listed = false;
  int pendingBpm = -1;
  // Each entry is a list: room for as many notes as the text opens lists,
  // so a dense chart's notes are not moved as they come.
  const size_t kept = boxesOriginal.size();
  boxesOriginal.reserve(kept + static_cast<size_t>(std::count(songText->begin(), songText->end(), '[')));
  engine::JsonMemberReader reader;
  reader.above = 1;
  reader.listKey = "notes";
  reader.list = [&](std::string_view) { return !std::exchange(listed, true); };
  reader.member = [&](std::string_view key, const JsonView& value) {
    // A key written twice is left to the whole read, which takes the first.
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
    keys.emplace_back(key);
    ReadLevelSongMember(song, key, value);
    return true;
  };
  reader.element = [&](const JsonView& node) {
    const Note& section = song.notes.emplace_back(ReadLevelSection(node));
    if (section.changeBPM) {
      if (!TempoInRange(section.bpm)) return false;
      pendingBpm = section.bpm;
    }
    const JsonView list = node["sectionNotes"];
    if (!list.IsMissing() && !list.IsArray()) return false;
    for (const JsonView entry : list.AsElements()) {
      BoxBaseData note;
      if (!ReadSectionEntry(entry, section, note) || !NoteStandsAsRead(note)) return false;
      note.bpm = pendingBpm;
      boxesOriginal.push_back(std::move(note));
      pendingBpm = -1;
    }
    return true;
  };
  // Most sections are plain JSON: read from the text itself, their notes
  // row by row, and parsed only when not. A section read so reads as the
  // element above would read it; anything that would make that one stop
  // is left to it.
  reader.elementText = [&](std::string_view rest) -> size_t {
    const size_t before = boxesOriginal.size();
    auto refuse = [&] {
      boxesOriginal.erase(boxesOriginal.begin() + static_cast<std::ptrdiff_t>(before), boxesOriginal.end());
      return size_t{0};
    };
    auto row = [&](const engine::PlainScalar* v, size_t count) {
      // An entry as ReadSectionEntry reads it, when its time, lane, length
      // and pitch are numbers and its tag a text.
      if (count < 2 || !v[0].IsNumber() || !v[1].IsNumber() || (count > 2 && !v[2].IsNumber()) ||
          (count > 3 && v[3].IsNumber()) || (count > 4 && !v[4].IsNumber()))
        return false;
      BoxBaseData& note = boxesOriginal.emplace_back();
      note.start_time = static_cast<float>(v[0].AsDouble() / 1000.0);
      note.note_id = v[1].AsInt();
      note.length = count > 2 ? static_cast<float>(v[2].AsDouble() / 1000.0) : 0.0f;
      if (count > 3) note.note_tag = v[3].text;
      note.midi = count > 4 ? v[4].AsInt() : note.note_id;
      return NoteStandsAsRead(note);
    };
    const engine::PlainRows rows = engine::PlainRows::Of(5, row);
    Note section;
    int lists = 0;
    const size_t took = engine::ReadPlainRecord(rest, section, [&](std::string_view key) -> engine::PlainTarget {
      if (key != "sectionNotes") return {};
      ++lists;
      return {.rows = &rows};
    });
    if (!took || lists > 1 || (section.changeBPM && !TempoInRange(section.bpm))) return refuse();
    song.notes.push_back(section);
    if (section.changeBPM) pendingBpm = section.bpm;
    for (size_t i = before; i < boxesOriginal.size(); ++i) {
      BoxBaseData& note = boxesOriginal[i];
      note.mustHitSection = section.mustHitSection;
      note.partnerSection = section.partnerSection && note.note_id < 4;
      note.bpm = pendingBpm;
      pendingBpm = -1;
    }
    return took;
  };
  if (!reader.Read(padded)) {
    boxesOriginal.erase(boxesOriginal.begin() + static_cast<std::ptrdiff_t>(kept), boxesOriginal.end());
    return false;
  }
  hasSpeed = std::find(keys.begin(), keys.end(), "speed") != keys.end();
  level = std::move(record);
  return true;
}

const LevelSong* LevelData::LoadV2(const std::string& text) {
  ChartDebugLog::Info("Loading data v2...");
  bool hasSpeed = false;
  const bool inParts = ReadV2InParts(text, hasSpeed);
  // Read whole: the chart's document stays only while its notes are read.
  std::optional<engine::JsonViewDocument> doc;
  if (!inParts) {
    doc = ParseChart(text);
    const JsonView root = doc->Root();
    level = ReadLevelSong(root);
    if (!level) {
      Debug::LogError("Wrong format of level data");
      return nullptr;
    }
    hasSpeed = !root["song"]["speed"].IsMissing();
  }
  Level& song = level->song;

  minLength = 0;
  int songBpm = Mathf::TruncToInt(song.bpm);
  bpm = songBpm == 0 ? kDefaultBpm : GuardBpm(songBpm, "bpm");
  // A song without a speed plays at the default speed.
  if (!hasSpeed) song.speed = 1;
  offsetSpeed = GuardSpeedOffset((song.speed - 1) * GameConfig::DEFAULT_BOX_SPEED, "speed", song.speed);

  if (doc) {
    const JsonView root = doc->Root();
    // Room for every entry at once: a dense chart's notes are not moved as the list grows.
    size_t entries = 0;
    for (const JsonView sectionNode : root["song"]["notes"].AsElements())
      if (const JsonView list = sectionNode["sectionNotes"]; list.IsArray()) entries += list.Count();
    boxesOriginal.reserve(boxesOriginal.size() + entries);
    int pendingBpm = -1;
    size_t i = 0;
    for (const JsonView sectionNode : ArrayOf(root["song"]["notes"], "notes")) {
      // ReadLevelSong makes one record per element, so the two walks stay in step.
      if (i >= song.notes.size()) throw ChartFormatError("section records and sections differ");
      const Note& section = song.notes[i];
      if (section.changeBPM) {
        if (TempoInRange(section.bpm)) pendingBpm = section.bpm;
        else
          Debug::LogWarning("Chart section " + std::to_string(i) + " changes to tempo " + std::to_string(section.bpm) +
                            "; change ignored");
      }
      ++i;
      for (const JsonView entry : ArrayOf(sectionNode["sectionNotes"], "sectionNotes")) {
        BoxBaseData note;
        if (!ReadSectionEntry(entry, section, note)) {
          Debug::LogWarning("Chart note dropped (section): " + entry.ToString() + " is not a note entry");
          continue;
        }
        note.bpm = pendingBpm;
        if (!SanitiseNote(note, "section")) continue;
        boxesOriginal.push_back(std::move(note));
        pendingBpm = -1;
      }
    }
    doc.reset();
  }
  numNote = static_cast<int>(boxesOriginal.size());

  if (!song.partnerVersion && song.partner) song.partnerVersion = song.partner;
  if (!song.song.empty()) song.song = Str::ToLower(Str::Replace(song.song, " ", "-"));

  SortByStartTime(boxesOriginal);
  BuildPlayNotes();
  BuildBpmSpansFromSections();
  ProcessData();
  return &*level;
}

void LevelData::BuildPlayNotes() {
  boxes.clear();
  if (!mapData || !mapData->noteMappingData) {
    boxes = std::move(boxesOriginal);
    boxesOriginal.clear();
    return;
  }
  for (auto& note : boxesOriginal) mapData->noteMappingData->ConvertSide(note);
  boxes.reserve(boxesOriginal.size());
  for (const auto& note : boxesOriginal) boxes.emplace_back(note);
}

void LevelData::BuildBpmSpansFromNotes() {
  listBPMChanged.clear();
  auto span = [](const BPMInfo& b, float divisor) {
    return Mathf::TruncToInt(static_cast<double>(b.endTime - b.startTime) * b.fromBpm / divisor);
  };
  for (const auto& note : NotesAsRead()) {
    if (note.bpm <= 0) continue;
    if (listBPMChanged.empty()) {
      if (note.start_time <= 0)
        Debug::LogWarning("Chart tempo change to " + std::to_string(note.bpm) + " at the start takes effect at once");
      listBPMChanged.emplace_back(0.0f, note.start_time, bpm, note.bpm);
      continue;
    }
    BPMInfo& p = listBPMChanged.back();
    BPMInfo n(p.endTime, note.start_time, p.toBpm, note.bpm);
    n.curStepAtStartTime = p.curStepAtStartTime + span(p, 15);
    n.curBeatAtStartTime = p.curBeatAtStartTime + span(p, 60);
    n.curStepAtEndTime = span(n, 15) + n.curStepAtStartTime;
    n.curBeatAtEndTime = span(n, 60) + n.curBeatAtStartTime;
    if (p.curBeatAtEndTime == 0) p.curBeatAtEndTime = n.curBeatAtStartTime;
    if (p.curStepAtEndTime == 0) p.curStepAtEndTime = n.curStepAtStartTime;
    if (n.endTime <= n.startTime)
      Debug::LogWarning("Chart tempo change to " + std::to_string(note.bpm) + " at " + std::to_string(note.start_time) +
                        " has no time to glide; it takes effect at once");
    listBPMChanged.push_back(n);
  }
  if (!listBPMChanged.empty()) {
    const BPMInfo last = listBPMChanged.back();
    BPMInfo close(last.endTime, 999999.0f, last.toBpm, last.toBpm);
    close.curStepAtStartTime = last.curStepAtEndTime;
    close.curBeatAtStartTime = last.curBeatAtEndTime;
    close.curStepAtEndTime = 999999;
    close.curBeatAtEndTime = 999999;
    listBPMChanged.push_back(close);
  }
}

void LevelData::BuildBpmSpansFromSections() {
  listBPMChanged.clear();
  if (!level) return;
  int current = bpm;  // the guarded chart tempo: a song tempo of 0 would divide by zero below
  float elapsed = 0;
  // Wide, so a chart of countless sections cannot wrap the counts.
  int64_t steps = 0, beats = 0;
  auto count = [](int64_t v) { return static_cast<int>(std::min<int64_t>(v, std::numeric_limits<int>::max())); };
  int index = 0;
  for (Note& section : level->song.notes) {
    if (section.sectionBeats <= 0 || section.sectionBeats > kMaxSectionBeats) {
      if (section.sectionBeats != 0)
        Debug::LogWarning("Chart section " + std::to_string(index) + " has " + std::to_string(section.sectionBeats) +
                          " beats" + (section.sectionBeats > 0 ? ", out of range" : "") + "; read as 4");
      section.sectionBeats = 4;
    }
    if (section.changeBPM && TempoInRange(section.bpm) && section.bpm != current) {
      BPMInfo span(elapsed, elapsed, current, section.bpm);
      span.curStepAtStartTime = count(steps);
      span.curBeatAtStartTime = count(beats);
      listBPMChanged.push_back(span);
      current = section.bpm;
    }
    int sectionSteps = 4 * section.sectionBeats;
    elapsed += 60.0f / static_cast<float>(current) * 0.25f * static_cast<float>(sectionSteps);
    if (!listBPMChanged.empty()) listBPMChanged.back().endTime = elapsed;
    steps += sectionSteps;
    beats += section.sectionBeats;
    ++index;
  }
  if (!listBPMChanged.empty() && listBPMChanged.front().startTime > 0) {
    int from = listBPMChanged.front().fromBpm;
    listBPMChanged.insert(listBPMChanged.begin(), BPMInfo(0.0f, listBPMChanged.front().startTime, from, from));
  }
  for (size_t k = 0; k < listBPMChanged.size(); ++k) {
    bool last = k + 1 == listBPMChanged.size();
    listBPMChanged[k].curStepAtEndTime = last ? 999999 : listBPMChanged[k + 1].curStepAtStartTime;
    listBPMChanged[k].curBeatAtEndTime = last ? 999999 : listBPMChanged[k + 1].curBeatAtStartTime;
  }
}

int LevelData::ReachableNotes(float from, float end) const {
  int taken = 0, reachable = 0;
  for (const auto& note : boxes) {
    // The play passes over these without counting them against numNote.
    if (note.isSkip || note.note_id < 0) continue;
    if (taken >= numNote) break;
    ++taken;
    if ((from <= 0 || note.start_time > from) && note.start_time < end) ++reachable;
  }
  return reachable;
}

float LevelData::BpmByTime(float t) const {
  for (const auto& span : listBPMChanged) {
    if (span.startTime <= t && t <= span.endTime) {
      float duration = span.endTime - span.startTime;
      // An instant change has no glide: the next span (which starts here) holds the tempo.
      if (duration <= 0) continue;
      return span.fromBpm + (t - span.startTime) * static_cast<float>(span.toBpm - span.fromBpm) / duration;
    }
  }
  return static_cast<float>(bpm);
}

}  // namespace game
