#include "progression/events/DataEventHandler.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base/settings/StoredSettings.h"
#include "core/notes/INoteHost.h"
#include "core/timing/BPMTick.h"
#include "core/timing/SongClock.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/ScratchList.h"
#include "engine/text/Str.h"
#include "progression/events/LuaEventConverter.h"

namespace game {

using namespace engine;

namespace {

// The player can turn flashing lights off.
bool FlashLightEnabled() { return StoredSettings::isFlashLightEnable(); }

bool MentionsFlash(const std::string& eventName) {
  static constexpr std::string_view kWord = "flash";
  auto sameLetter = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  };
  return std::search(eventName.begin(), eventName.end(), kWord.begin(), kWord.end(), sameLetter) != eventName.end();
}

std::string Join3(const JsonNode& list, int first) {
  return list[first].Value() + "-" + list[first + 1].Value() + "-" + list[first + 2].Value();
}

std::string WithoutQuotes(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
  return text;
}

}  // namespace

DataEventHandler::DataEventHandler(const DataEventHandler& other)
    : Behaviour(other),
      listNoteEventTemp(other.listNoteEventTemp),
      asset(other.asset),
      isConvertEventV1ToV2(other.isConvertEventV1ToV2),
      eventJsonV2(other.eventJsonV2),
      eventLua(other.eventLua),
      stageJson(other.stageJson),
      listNoteEventsDataRuntime(other.listNoteEventsDataRuntime),
      eventHandler(other.eventHandler),
      isShakePostion(other.isShakePostion),
      isShakeRotation(other.isShakeRotation),
      isShakeScale(other.isShakeScale),
      listBPMChanged(other.listBPMChanged),
      modUrl(other.modUrl),
      testGameConfig(other.testGameConfig),
      autoEventMapping(other.autoEventMapping),
      listenerBindings(other.listenerBindings) {
  for (const auto& item : other.listNoteEvents)
    listNoteEvents.push_back(item ? std::make_shared<NoteEventItem>(*item) : nullptr);
}

void DataEventHandler::Awake() { ins = Ref<DataEventHandler>(this); }

void DataEventHandler::Start() {
  ExportNoteEventData();
  // Items with times of their own make the chart's event data unnecessary.
  if (listNoteEventsDataRuntime.empty()) ExportNoteEventDataFromJson();
  // Room for the " - Done" a fired event's name takes, so firing allocates nothing.
  for (NoteEventData& e : listNoteEventsDataRuntime) e.name.reserve(e.name.size() + 7);
}

void DataEventHandler::Update() {
  // Without items nothing could react, so nothing is fired.
  if (!Kez::EventHandler::ins || listNoteEvents.empty()) return;
  const INoteHost* play = play_.Of(this);
  const SongClock* clock = clock_.Of(this);
  if (!play || !clock || !play->isPlaying()) return;
  TriggerEvent(static_cast<float>(clock->Now()));
}

void DataEventHandler::BindListeners(const std::function<Object*(const std::string&)>& find) {
  for (const auto& b : listenerBindings) {
    Object* target = find ? find(b.target) : nullptr;
    if (!target || b.item >= listNoteEvents.size() || !listNoteEvents[b.item]) {
      Debug::LogWarning("Chart event listener " + b.target + "." + b.method + " has no target");
      continue;
    }
    listNoteEvents[b.item]->onTrigger.AddPersistentListener(target, b.method, MessageArg(b.argument));
  }
}

void DataEventHandler::SetData(const std::shared_ptr<TextAsset>& text) {
  asset = text;
  eventJsonV2 = text;
}

void DataEventHandler::ExportNoteEventData() {
  listNoteEventsDataRuntime.clear();
  lanesBuilt_ = false;
  for (const auto& item : listNoteEvents) {
    if (!item) continue;
    auto add = [&](float time, int step, int beat) {
      listNoteEventsDataRuntime.emplace_back(item->noteID, item->noteTag, item->eventName, item->eventData1,
                                             item->eventData2, item->eventData3, item->mustHitSection, time, step,
                                             beat);
    };
    for (float t : item->startTimes) add(t, -1, -1);
    for (int s : item->curSteps) add(-1, s, -1);
    for (int b : item->curBeats) add(-1, -1, b);
  }
  std::stable_sort(listNoteEventsDataRuntime.begin(), listNoteEventsDataRuntime.end(),
                   [](const NoteEventData& a, const NoteEventData& b) { return a.startTime < b.startTime; });
}

void DataEventHandler::ExportNoteEventDataFromJson() {
  // A chart's event file holds both its sections and its event list (SetData
  // names it twice): it is parsed once.
  std::optional<JsonNode> sections;
  if (asset && !(sections = ParseChartEvents(*asset))) return;
  if (sections) ReadChartSections(*sections);
  if (eventJsonV2) {
    std::optional<JsonNode> events;
    if (eventJsonV2 != asset && !(events = ParseChartEvents(*eventJsonV2))) return;
    ReadChartEventList(events ? *events : *sections);
  }
  if (eventLua) ReadEventScript(*eventLua);
}

void DataEventHandler::ReadEventScript(const TextAsset& script) {
  // Read as text, never run. Each pass stands alone: one that fails is
  // logged and leaves out its own events only.
  std::string text;
  try {
    text = LuaEventConverter::ConvertStepConditionsToBeats(script.text);
  } catch (const EventScriptError& e) {
    Debug::LogError("Chart event script " + script.name + " cannot be read: " + e.what());
    return;
  }
  for (const bool byBeat : {false, true}) {
    try {
      auto events = LuaEventConverter::ExtractEvents(text, byBeat);
      listNoteEventsDataRuntime.insert(listNoteEventsDataRuntime.end(), std::make_move_iterator(events.begin()),
                                       std::make_move_iterator(events.end()));
    } catch (const EventScriptError& e) {
      Debug::LogError("Chart event script " + script.name + ": its " + (byBeat ? "beat" : "step") +
                      " events cannot be read: " + e.what());
    }
  }
}

std::optional<JsonNode> DataEventHandler::ParseChartEvents(const TextAsset& text) {
  auto doc = Json::Parse(text.text);
  if (!doc) {
    Debug::LogError("Chart events " + text.name + " cannot be read: " + doc.error);
    return std::nullopt;
  }
  return std::move(*doc);
}

void DataEventHandler::ReadChartSections(const JsonNode& doc) {
  const JsonNode sections = doc["song"]["notes"];
  if (!sections.IsArray()) return;
  for (const JsonNode& section : sections) {
    const JsonNode notes = section["sectionNotes"];
    if (!notes.IsArray() || notes.Count() == 0) continue;
    const bool side = section["mustHitSection"].AsBool();
    for (const JsonNode& note : notes) {
      std::optional<std::string> tag;
      if (isConvertEventV1ToV2) tag = Join3(note, 2);
      else if (note[2] != nullptr) tag = WithoutQuotes(note[2].ToString());
      listNoteEventsDataRuntime.emplace_back(note[1].AsInt(), std::move(tag), note[2].Value(), note[3].Value(),
                                             note[4].Value(), note[5].Value(), side, note[0].AsFloat() / 1000.0f, -1,
                                             -1);
    }
  }
}

void DataEventHandler::ReadChartEventList(const JsonNode& doc) {
  const JsonNode entries = doc["song"]["events"];
  if (!entries.IsArray()) return;
  for (const JsonNode& entry : entries) {
    const float time = entry[0].AsFloat() / 1000.0f;
    const JsonNode subEvents = entry[1];
    if (!subEvents.IsArray()) continue;
    for (const JsonNode& sub : subEvents) {
      std::string data3 = sub.Count() >= 4 ? sub[3].ToString() : std::string();
      listNoteEventsDataRuntime.emplace_back(-1, Join3(sub, 0), sub[0].Value(), sub[1].Value(), sub[2].Value(),
                                             std::move(data3), true, time, -1, -1);
    }
  }
}

namespace {

// Seconds of a step or beat count over the tempo ranges, `unit` seconds of one
// count at 1 BPM. A range without a tempo above 0 is skipped (it would divide
// by zero); with no usable range the count has no time.
template <class Start, class End>
float EventTimeOverRanges(const std::vector<BPMInfo>& ranges, float count, float unit, Start start, End end) {
  const BPMInfo* first = nullptr;
  for (const BPMInfo& r : ranges) {
    if (r.toBpm <= 0) continue;
    if (!first) first = &r;
    if (static_cast<float>(start(r)) <= count && count < static_cast<float>(end(r)))
      return r.startTime + (count - static_cast<float>(start(r))) * unit / static_cast<float>(r.toBpm);
  }
  return first ? count * unit / static_cast<float>(first->toBpm) : -1;
}

}  // namespace

float DataEventHandler::GetTimeByCurStep(float step) const {
  return EventTimeOverRanges(
      listBPMChanged, step, 15.0f, [](const BPMInfo& r) { return r.curStepAtStartTime; },
      [](const BPMInfo& r) { return r.curStepAtEndTime; });
}

float DataEventHandler::GetTimeByCurBeat(float beat) const {
  return EventTimeOverRanges(
      listBPMChanged, beat, 60.0f, [](const BPMInfo& r) { return r.curBeatAtStartTime; },
      [](const BPMInfo& r) { return r.curBeatAtEndTime; });
}

void DataEventHandler::DueLane::Reach(float mark, std::vector<size_t>& due) {
  if (std::isnan(mark)) return;
  if (started && mark < reached) next = 0;
  started = true;
  reached = mark;
  while (next < marks.size() && marks[next].first <= mark) due.push_back(marks[next++].second);
}

void DataEventHandler::BuildLanes() {
  byTime_ = byStep_ = byBeat_ = DueLane();
  const auto& list = listNoteEventsDataRuntime;
  for (size_t i = 0; i < list.size(); ++i) {
    const NoteEventData& e = list[i];
    const auto index = static_cast<uint32_t>(i);
    if (e.startTime >= 0) byTime_.marks.emplace_back(e.startTime, index);
    if (e.curStep >= 0) byStep_.marks.emplace_back(static_cast<float>(e.curStep), index);
    if (e.curBeat >= 0) byBeat_.marks.emplace_back(static_cast<float>(e.curBeat), index);
  }
  for (DueLane* lane : {&byTime_, &byStep_, &byBeat_}) std::sort(lane->marks.begin(), lane->marks.end());
  lanesFor_ = list.data();
  lanesSize_ = list.size();
  lanesBuilt_ = true;
}

void DataEventHandler::DueInto(float time, std::vector<size_t>& due) {
  const auto& list = listNoteEventsDataRuntime;
  if (!lanesBuilt_ || lanesFor_ != list.data() || lanesSize_ != list.size()) BuildLanes();
  // Only the events whose mark the clocks passed since the last call are
  // met, so a frame costs nothing for the thousands still ahead.
  byTime_.Reach(time, due);
  // The play's beat counter, as the scene hands it down.
  const SongClock* song = clock_.Of(this);
  if (const BPMTick* clock = song ? song->beats.get() : nullptr) {
    byStep_.Reach(static_cast<float>(clock->currentStep), due);
    byBeat_.Reach(static_cast<float>(clock->currentBeat), due);
  }
  // In list order, each once, the fired ones left out.
  if (due.size() > 1) {
    std::sort(due.begin(), due.end());
    due.erase(std::unique(due.begin(), due.end()), due.end());
  }
  due.erase(std::remove_if(due.begin(), due.end(), [&](size_t i) { return list[i].isTrigger; }), due.end());
}

void DataEventHandler::TriggerEvent(float time) {
  if (!Kez::EventHandler::ins) return;
  // All due events are known before the first reaction runs.
  // A reaction that checks again must not fire an event twice.
  ScratchList<size_t> due;
  DueInto(time, *due);
  for (size_t i : *due)
    if (!listNoteEventsDataRuntime[i].isTrigger) Fire(listNoteEventsDataRuntime[i]);
}

namespace {
// The data an event is dispatched with: one document, its fields rewritten
// for each event, so a chart event allocates nothing. One still held (by a
// receiver that kept it, or a dispatch under way when a reaction fires
// another event) is left alone and a new one made.
std::shared_ptr<OrderedJson> FreshEventDocument() {
  auto doc = std::make_shared<OrderedJson>(OrderedJson::object());
  // The keys in the order receivers have always seen them.
  (*doc)["note_id"] = 0;
  (*doc)["note_tag"] = nullptr;
  (*doc)["mustHitSection"] = false;
  (*doc)["startTime"] = nullptr;
  return doc;
}

void FillEventDocument(OrderedJson& doc, const NoteEventData& e) {
  doc["note_id"] = e.id;
  OrderedJson& tag = doc["note_tag"];
  if (!e.tag) tag = nullptr;
  else if (tag.is_string()) tag.get_ref<std::string&>().assign(*e.tag);  // keeps the text's room
  else tag = *e.tag;
  doc["mustHitSection"] = e.mustHitSection;
  doc["startTime"] = FloatJson(e.startTime);
}
}  // namespace

void DataEventHandler::Fire(NoteEventData& e) {
  e.isTrigger = true;
  const bool held = !FlashLightEnabled() && MentionsFlash(e.eventName);
  Kez::EventHandler* dispatcher = Kez::EventHandler::ins;
  if (!held && dispatcher) {
    static std::shared_ptr<OrderedJson> shared;
    if (!shared || shared.use_count() > 1) shared = FreshEventDocument();
    const std::shared_ptr<OrderedJson> doc = shared;
    FillEventDocument(*doc, e);
    dispatcher->HandleEvent(this, Kez::EventType::DATA_MUSIC_TRIGGER, JsonNode(doc, doc.get()));
    PlayAutoEvents(e, *dispatcher);
  }
  e.name += " - Done";
}

// The event's values fill the auto events' placeholders; each concrete
// event acts by the effect its name names, on the event's side.
void DataEventHandler::PlayAutoEvents(const NoteEventData& e, Kez::EventHandler& dispatcher) const {
  if (!autoEventMapping) return;
  NoteEventItem source;
  source.eventName = e.eventName;
  source.mappingEventData1 = e.eventData1;
  source.mappingEventData2 = e.eventData2;
  source.mappingEventData3 = e.eventData3;
  for (const auto& item : autoEventMapping->GetMappingNotes(&source)) {
    item->triggerType = ParseNoteTriggerType(Str::Replace(item->eventName, " ", "_")).value_or(NoteTriggerType::None);
    item->eventType = Kez::EventType::DATA_MUSIC_TRIGGER;
    item->mustHitSection = e.mustHitSection;
    dispatcher.HandleEvent(*item);
  }
}

void DataEventHandler::SkipEventToTime(float time) {
  ScratchList<size_t> due;
  DueInto(time, *due);
  for (size_t i : *due) listNoteEventsDataRuntime[i].MarkDone();
}

NoteEventData* DataEventHandler::GetNextEvent() {
  for (NoteEventData& e : listNoteEventsDataRuntime) {
    if (e.isTrigger) continue;
    if (testGameConfig && testGameConfig->IsSkipped(e.eventName)) continue;
    return &e;
  }
  return nullptr;
}

}  // namespace game
