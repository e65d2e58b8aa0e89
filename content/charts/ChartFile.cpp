/*
 * Writes charts as JSON text and reads them back. BuildText places the section list both inside
 * the song object and beside it; Parse reads the outer list and takes only the name from the song
 * object. Parse throws ChartFileError when a needed field is missing or mistyped, and Load turns
 * that into the error of a ChartLoad, whose callbacks run on completion.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/charts/ChartFileData.h"
#include "content/charts/ChartFileWriter.h"
#include "engine/files/File.h"
#include "engine/files/FileTask.h"
#include "engine/json/Json.h"
#include "engine/json/JsonNode.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Str.h"

namespace game {
using engine::Debug;
using engine::Mathf;
using engine::OrderedJson;

namespace {

// Cuts toward zero, so 12.9 gives 12 and -12.9 gives -12; NaN and infinities give 0. The clamp
// stays inside the 64-bit range because casting a double beyond it is undefined.
std::int64_t Trunc(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<std::int64_t>(std::clamp(std::trunc(v), -9.0e18, 9.0e18));
}

OrderedJson SectionJson(const Note& s, std::int64_t lengthInSteps, OrderedJson sectionNotes) {
  OrderedJson o = OrderedJson::object();
  o["lengthInSteps"] = lengthInSteps;
  o["bpm"] = s.bpm;
  o["changeBPM"] = s.changeBPM;
  o["mustHitSection"] = s.mustHitSection;
  o["typeOfSection"] = s.typeOfSection;
  o["sectionNotes"] = std::move(sectionNotes);
  return o;
}

// The result refers into o, so o must outlive it.
const OrderedJson& Require(const OrderedJson& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end()) throw ChartFileError(std::string("missing key \"") + key + "\"");
  return *it;
}

double DecimalField(const OrderedJson& v, const char* what) {
  if (!v.is_number()) throw ChartFileError(std::string("\"") + what + "\" is not a number");
  return v.get<double>();
}

int Integer(const OrderedJson& v, const char* what) { return Mathf::TruncToInt(DecimalField(v, what)); }

bool Boolean(const OrderedJson& v, const char* what) {
  if (!v.is_boolean()) throw ChartFileError(std::string("\"") + what + "\" is not a boolean");
  return v.get<bool>();
}

}  // namespace

// Gives none, after logging, for a chart without sections or a section without a note list;
// nothing partial is returned.
std::optional<std::string> ChartFileWriter::BuildText() const {
  if (chart.notes.empty()) {
    Debug::LogError("Chart file not written: the chart has no sections");
    return std::nullopt;
  }
  const Note& first = chart.notes.front();
  OrderedJson notes = OrderedJson::array();
  // The written list opens with an extra section of 16 steps and no notes, carrying the first
  // section's settings. A chart of two sections therefore writes three entries, while "sections"
  // below still says 2.
  notes.push_back(SectionJson(first, 16, OrderedJson::array()));
  for (size_t i = 0; i < chart.notes.size(); ++i) {
    const Note& s = chart.notes[i];
    if (!s.sectionNotes) {
      Debug::LogError("Chart file not written: section " + std::to_string(i) + " has no note list");
      return std::nullopt;
    }
    OrderedJson entries = OrderedJson::array();
    // Each note becomes [time, lane, length] with the fractions cut: time 1234.7, lane 2 and
    // length 0.9 give [1234,2,0].
    for (const SectionNote& n : s.sectionNotes->notes)
      entries.push_back(OrderedJson::array({Trunc(n.time), n.lane, Trunc(n.length)}));
    notes.push_back(SectionJson(s, Trunc(s.lengthInSteps), std::move(entries)));
  }

  OrderedJson song = OrderedJson::object();
  song["song"] = chart.song;
  song["player1"] = chart.player1;
  song["player2"] = chart.player2;
  song["needsVoices"] = chart.needsVoices;
  song["sectionLengths"] = OrderedJson::array();
  song["sections"] = static_cast<int>(chart.notes.size());
  song["notes"] = notes;
  song["bpm"] = first.bpm;
  song["speed"] = engine::FloatJson(chart.speed);

  OrderedJson top = OrderedJson::object();
  top["song"] = std::move(song);
  top["notes"] = notes;  // a second, identical copy

  // A line break within a name is escaped by dump, so the filter below removes only the raw breaks
  // of the layout. Spaces have no such escape: "My Song" is written as "MySong".
  std::string text = top.dump(4);
  std::string out;
  out.reserve(text.size());
  // Every space goes, names included; CR, LF and CR LF all go.
  for (char c : text)
    if (c != ' ' && c != '\r' && c != '\n') out.push_back(c);
  return out;
}

// The text is built in full before the file is touched, so a chart that cannot be written leaves
// an existing file as it was.
bool ChartFileWriter::Save(const std::string& path) const {
  std::optional<std::string> text = BuildText();
  if (!text) return false;
  if (!engine::File::WriteAllText(path, *text)) {
    Debug::LogError("Chart file could not be written: " + path);
    return false;
  }
  return true;
}

ChartFileData ChartFileData::Parse(std::string text) {
  // A raw NUL is not valid JSON and would make the parse fail, so they are removed first.
  std::erase(text, '\0');
  auto parsed = engine::Json::ParseOrderedDocument(text);
  if (!parsed) throw ChartFileError("the chart file is not JSON");
  const OrderedJson& doc = *parsed;
  if (!doc.is_object()) throw ChartFileError("the chart file is not a JSON object");

  ChartFileData chart;
  const OrderedJson& song = Require(doc, "song");
  // Written files keep the name inside the song object.
  if (song.is_string()) chart.song = song.get<std::string>();
  else if (song.is_object() && song.contains("song") && song["song"].is_string())
    chart.song = song["song"].get<std::string>();
  else throw ChartFileError("\"song\" holds no song name");

  const OrderedJson& sections = Require(doc, "notes");
  if (!sections.is_array()) throw ChartFileError("\"notes\" is not an array");
  // One bad section rejects the whole chart by throwing.
  for (const OrderedJson& s : sections) {
    if (!s.is_object()) throw ChartFileError("a section is not an object");
    Note note;
    note.lengthInSteps = DecimalField(Require(s, "lengthInSteps"), "lengthInSteps");
    note.bpm = Integer(Require(s, "bpm"), "bpm");
    note.changeBPM = Boolean(Require(s, "changeBPM"), "changeBPM");
    // Files written here say "mustHitSection"; older ones "mustHitSelection".
    const char* sideKey = s.contains("mustHitSection") ? "mustHitSection" : "mustHitSelection";
    note.mustHitSection = Boolean(Require(s, sideKey), sideKey);
    note.typeOfSection = Integer(Require(s, "typeOfSection"), "typeOfSection");
    // The list is created even if no note follows, because BuildText refuses a section without
    // one.
    note.sectionNotes.emplace();
    const OrderedJson& entries = Require(s, "sectionNotes");
    if (!entries.is_array()) throw ChartFileError("\"sectionNotes\" is not an array");
    for (const OrderedJson& e : entries) {
      if (!e.is_array()) throw ChartFileError("a note entry is not an array");
      // Entries with fewer than three values are skipped rather than rejected, and values after
      // the third are ignored.
      if (e.size() < 3) continue;
      note.sectionNotes->AddNote(
          SectionNote(DecimalField(e[0], "time"), Integer(e[1], "lane"), DecimalField(e[2], "length")));
    }
    chart.notes.push_back(std::move(note));
  }
  return chart;
}

// Runs fn at once when the load is already done, otherwise queues it, so callers need not care
// which comes first.
void ChartLoad::Then(std::function<void(ChartLoad&)> fn) {
  if (done_) fn(*this);
  else then_.push_back(std::move(fn));
}

// The first completion wins and later ones are ignored. The flag is set and the queue moved out
// before the callbacks run, so a callback that calls Then is served at once and does not change
// the list being walked.
void ChartLoad::Complete(std::optional<ChartFileData> value, std::string error) {
  if (done_) return;
  done_ = true;
  result_ = std::move(value);
  error_ = std::move(error);
  auto pending = std::move(then_);
  for (auto& fn : pending) fn(*this);
}

std::shared_ptr<ChartLoad> ChartFileData::Load(const std::string& path) {
  auto task = std::make_shared<ChartLoad>();
  // A missing file completes the task before it is returned, so a later Then runs immediately.
  if (!engine::File::Exists(path)) {
    task->Complete(std::nullopt, "File not found");
    return task;
  }
  // The callback holds its own share of the task, keeping it alive until the read ends even if the
  // caller drops it.
  engine::FileTasks::ReadAllTextAsync(path)->Then([task](engine::FileTask<std::string>& read) {
    if (read.failed()) {
      task->Complete(std::nullopt, read.error());
      return;
    }
    // Parse is evaluated before Complete is entered, so when it throws the task is still open and
    // the handler can complete it with the message.
    try {
      task->Complete(Parse(*read.result()), {});
    } catch (const ChartFileError& e) {
      task->Complete(std::nullopt, e.what());
    }
  });
  return task;
}

}  // namespace game
