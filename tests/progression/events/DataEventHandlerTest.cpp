// The chart's timed events: how the runtime list is built from the map's
// items or the chart text, when events fire on the music clock, and a real
// play of the demo stage reacting to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/config/GameConfig.h"
#include "core/events/EventHandler.h"
#include "core/events/IChartEventTarget.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/PlayServices.h"
#include "core/play/level/LevelController.h"
#include "core/play/scene/PlayScene.h"
#include "core/results/ResultScene.h"
#include "core/scoring/GameCounter.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/Dependencies.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "progression/events/DataEventHandler.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/SceneController.h"

namespace game {
namespace {

using namespace engine;

// The play's side of timed events: what reached it.
class RecordingChartTarget : public Behaviour, public IChartEventTarget {
 public:
  // Declaring the copy constructor suppresses the implicit default one, so it has to be asked for.
  RecordingChartTarget() = default;
  RecordingChartTarget(const RecordingChartTarget&) = default;
  void HandleEvent(NoteEventItem& item) override {
    // One line per event: name, trigger type as a number, first two mapped values, tag.
    handled.push_back(item.eventName + "|" + std::to_string(static_cast<int>(item.triggerType)) + "|" +
                      item.mappingEventData1 + "|" + item.mappingEventData2 + "|" + item.noteTag);
  }
  std::vector<std::string> handled;
};

// Keeps what each dispatch carried, then matches as usual.
class RecordingDispatcher : public Kez::EventHandler {
 public:
  std::vector<std::string> seen;  // compact JSON of each dispatch
  using Kez::EventHandler::HandleEvent;
  // The data is noted before matching, so an event that no item answers is still seen. The using
  // line above keeps the base's other overloads visible, which this override would otherwise hide.
  bool HandleEvent(const Object* sender, Kez::EventType type, const JsonNode& data) override {
    if (type == Kez::EventType::DATA_MUSIC_TRIGGER) seen.push_back(data.ToString());
    return Kez::EventHandler::HandleEvent(sender, type, data);
  }
};

// A music clock the test moves by hand.
class HandClock : public IPlayMusic {
 public:
  float time = 0;
  // The test's time is all this clock provides: the other answers say that there are no notes and
  // that the song has not ended, so nothing but the time moves a test along.
  double GetCurrentTimePlay() override { return time; }
  bool CanGenerateNextNote() override { return false; }
  BoxBaseData* GetNextNote(float) override { return nullptr; }
  bool CheckEndSong() override { return false; }
  int numNote() const override { return 0; }
};

// The name matters as well as the text, since the log lines about an unreadable script quote it.
std::shared_ptr<TextAsset> TextFile(const std::string& name, const std::string& text) {
  auto t = std::make_shared<TextAsset>();
  t->name = name;
  t->text = text;
  return t;
}

// Tag and event name are the same text here. With all three lists empty the item has no schedule
// of its own and can only react to chart events.
std::shared_ptr<NoteEventItem> Item(const std::string& tag, std::vector<float> times = {}, std::vector<int> steps = {},
                                    std::vector<int> beats = {}) {
  auto item = std::make_shared<NoteEventItem>();
  item->eventType = Kez::EventType::DATA_MUSIC_TRIGGER;
  item->noteID = Kez::EventHandler::ID_FOR_ALL_NOTE;
  item->noteTag = tag;
  item->eventName = tag;
  item->mustHitSection = true;
  item->startTimes = std::move(times);
  item->curSteps = std::move(steps);
  item->curBeats = std::move(beats);
  return item;
}

std::vector<std::string> Tags(const DataEventHandler& h) {
  std::vector<std::string> out;
  for (const auto& e : h.listNoteEventsDataRuntime) out.push_back(e.tag.value_or("<none>"));
  return out;
}

// Each note is a time in milliseconds, an id, then a name and up to two values: [2000, 1, "a",
// "b", "c"] is event a at 2 s. The last section writes its flag and id as text, which must read as
// false and 3. The empty section adds no event.
const char* kSections = R"({"song": {"notes": [
  {"mustHitSection": true, "sectionNotes": [[1500, 2, 0], [2000, 1, "a", "b", "c"]]},
  {"mustHitSection": false, "sectionNotes": []},
  {"mustHitSection": "false", "sectionNotes": [[2500.5, "3", "Hey"]]}
]}})";

// Each entry is a time in milliseconds with a list of events, and each event is a name, two values
// and an optional extra. The later time stands first on purpose, to show whether the reader sorts.
const char* kEventList = R"({"song": {"events": [
  [4000, [["Add Camera Zoom", "0.03", "0.5"], ["Lyric", "la", "", {"size": 2}]]],
  [3000, [["Focus Character", "partner", ""]]]
]}})";

class DataEventHandlerTest : public EngineTest {
 protected:
  DataEventHandler* NewHandler() { return Create("map")->AddComponent<DataEventHandler>(); }
};

TEST_F(DataEventHandlerTest, ItemsWithTimesMakeTheListSortedAndTheChartTextIsNotRead) {
  DataEventHandler* h = NewHandler();
  EXPECT_EQ(DataEventHandler::ins.get(), h);
  // A has two times and a step, B one time and C one beat, which makes five entries. The event
  // list set below would add three more if it were read.
  h->listNoteEvents = {Item("A", {2.0f, 1.0f}, {8}), Item("B", {1.0f}), Item("C", {}, {}, {3})};
  h->eventJsonV2 = TextFile("events", kEventList);
  RunFrames(1);
  // Step and beat events (start -1) first in item order; equal times keep item order.
  EXPECT_EQ(Tags(*h), (std::vector<std::string>{"A", "C", "A", "B", "A"}));
  const auto& list = h->listNoteEventsDataRuntime;
  EXPECT_EQ(list[0].curStep, 8);
  EXPECT_EQ(list[1].curBeat, 3);
  EXPECT_FLOAT_EQ(list[2].startTime, 1.0f);
  EXPECT_FLOAT_EQ(list[4].startTime, 2.0f);
  // Each time, step or beat of an item becomes an entry of its own, so A's timed entry does not
  // carry A's step 8.
  EXPECT_EQ(list[2].curStep, -1);
  EXPECT_EQ(list[2].id, Kez::EventHandler::ID_FOR_ALL_NOTE);
  EXPECT_TRUE(list[2].mustHitSection);
}

TEST_F(DataEventHandlerTest, ItemsWithoutTimesReadBothChartLayoutsInOrder) {
  DataEventHandler* h = NewHandler();
  // An item without times, steps or beats does not count as a schedule, so the list is built from
  // the chart texts instead.
  h->listNoteEvents = {Item("Add Camera Zoom-0.03-0.5")};
  h->asset = TextFile("chart", kSections);
  h->eventJsonV2 = TextFile("events", kEventList);
  RunFrames(1);
  // Sections first, then the event list as written: nothing is sorted.
  EXPECT_EQ(Tags(*h), (std::vector<std::string>{"0", "a", "Hey", "Add Camera Zoom-0.03-0.5", "Lyric-la-",
                                                "Focus Character-partner-"}));
  const auto& l = h->listNoteEventsDataRuntime;
  EXPECT_FLOAT_EQ(l[0].startTime, 1.5f);
  EXPECT_EQ(l[0].id, 2);
  EXPECT_TRUE(l[0].mustHitSection);
  EXPECT_EQ(l[0].eventName, "0");
  EXPECT_EQ(l[1].eventData2, "c");
  // 2500.5 ms keeps its fraction as 2.5005 s.
  EXPECT_FLOAT_EQ(l[2].startTime, 2.5005f);
  EXPECT_EQ(l[2].id, 3);
  EXPECT_FALSE(l[2].mustHitSection);
  EXPECT_EQ(l[2].eventData1, "");
  // Entries of the event list have neither id nor section flag in the text and get -1 and true.
  for (size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(l[i].id, -1);
    EXPECT_TRUE(l[i].mustHitSection);
  }
  EXPECT_FLOAT_EQ(l[3].startTime, 4.0f);
  EXPECT_FLOAT_EQ(l[4].startTime, 4.0f);
  EXPECT_EQ(l[3].eventData3, "");
  // An extra that is an object is kept as compact JSON text; the entry above without one has an
  // empty string.
  EXPECT_EQ(l[4].eventData3, R"({"size":2})");
  EXPECT_EQ(l[5].eventData1, "partner");
}

// With the conversion on, the tag is name, first and second value joined by dashes, in the form
// the event list's tags have. Missing values leave their dashes, so the note named 0 becomes
// "0--".
TEST_F(DataEventHandlerTest, ConvertedSectionTagsJoinThreeValues) {
  DataEventHandler* h = NewHandler();
  h->isConvertEventV1ToV2 = true;
  h->asset = TextFile("chart", kSections);
  h->ExportNoteEventDataFromJson();
  EXPECT_EQ(Tags(*h), (std::vector<std::string>{"0--", "a-b-c", "Hey--"}));
}

TEST_F(DataEventHandlerTest, DamagedChartTextIsLoggedAndStopsTheBuildThere) {
  struct Case {
    const char* sections;
    const char* eventList;
    size_t events;
  };
  // Sections are read before the event list. When they are damaged the good event list is not
  // reached and nothing is built; when only the event list is damaged, the three section events
  // stay.
  for (const Case& c : std::vector<Case>{
           {"{\"song\": {\"notes\": [", kEventList, 0}, {kSections, "{\"song\": [}", 3}, {nullptr, "not json", 0}}) {
    LogCapture log;
    DataEventHandler* h = NewHandler();
    if (c.sections) h->asset = TextFile("chart", c.sections);
    h->eventJsonV2 = TextFile("events", c.eventList);
    h->ExportNoteEventDataFromJson();
    EXPECT_EQ(h->listNoteEventsDataRuntime.size(), c.events) << c.eventList;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read")) << c.eventList;
  }
}

TEST_F(DataEventHandlerTest, AnEventScriptAddsStepThenBeatEventsAndEachFailureIsNamed) {
  DataEventHandler* h = NewHandler();
  // Events given by step or beat get their seconds from the shared handler, so it must be this
  // one, with its tempo set, before the script is read.
  DataEventHandler::ins = Ref<DataEventHandler>(h);
  // At 120 BPM a beat lasts 0.5 s and a step, a quarter of that, 0.125 s. Step 8 is therefore 1 s
  // and step 16, which is beat 4, is 2 s.
  h->listBPMChanged = {BPMInfo(0, 100, 120, 120)};
  h->eventJsonV2 = TextFile("events", kEventList);
  h->eventLua = TextFile("script",
                         "if curStep == 16 then\n  makeLuaText('set', 'hey')\nend\n"
                         "if curStep >= 8 and curStep < 9 then\n  cameraShake('camGame', '0.1', '0.2')\nend");
  h->ExportNoteEventDataFromJson();
  ASSERT_EQ(h->listNoteEventsDataRuntime.size(), 5u);
  // Indexes 0 to 2 hold the event list. The shake comes next although the script names it last,
  // because step events are added before beat events.
  const NoteEventData& shake = h->listNoteEventsDataRuntime[3];
  EXPECT_EQ(shake.eventName, "Screen Shake");
  EXPECT_EQ(shake.curStep, 8);
  EXPECT_FLOAT_EQ(shake.startTime, 1.0f) << "8 steps at 120 BPM";
  const NoteEventData& lyric = h->listNoteEventsDataRuntime[4];
  EXPECT_EQ(lyric.tag, "makeLuaText- hey");
  EXPECT_EQ(lyric.curBeat, 4) << "step 16 is beat 4";
  EXPECT_FLOAT_EQ(lyric.startTime, 2.0f);

  struct Case {
    const char* script;
    size_t events;  // besides the event list's three
  };
  // The beat pass stops at the step block; the step pass reads to the end.
  for (Case c : {Case{"if curBeat == 1 then\n cameraShake('a')\nif curStep >= 1 and curStep < 2 then\n go(1)", 1},
                 Case{"if curBeat == 1 then\n go(1)\nif curStep >= 1 and curStep < 2 then\n cameraShake('a')", 1},
                 Case{"if curStep == 99999999999 then\n go(1)", 0}}) {
    LogCapture log;
    // Emptied so that the count below belongs to this script alone.
    h->listNoteEventsDataRuntime.clear();
    h->eventLua = TextFile("night-drive script", c.script);
    h->ExportNoteEventDataFromJson();
    EXPECT_EQ(h->listNoteEventsDataRuntime.size(), 3 + c.events) << c.script;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "night-drive script")) << c.script;
  }
  DataEventHandler::ins = Ref<DataEventHandler>();
}

TEST_F(DataEventHandlerTest, StepsAndBeatsBecomeSecondsOverTheTempoRanges) {
  DataEventHandler* h = NewHandler();
  // No tempo ranges are set yet, so no count can be turned into seconds and the answer is -1.
  EXPECT_FLOAT_EQ(h->GetTimeByCurStep(10), -1.0f);
  EXPECT_FLOAT_EQ(h->GetTimeByCurBeat(10), -1.0f);
  // The first range covers 0 to 8 s at 120 BPM, which is steps 0 to 64 and beats 0 to 16. The
  // second runs on to 14.4 s at 150 BPM, up to step 128 and beat 32.
  BPMInfo a(0, 8, 120, 120);
  a.curStepAtEndTime = 64;
  a.curBeatAtEndTime = 16;
  BPMInfo b(8, 14.4f, 150, 150);
  b.curStepAtStartTime = 64;
  b.curStepAtEndTime = 128;
  b.curBeatAtStartTime = 16;
  b.curBeatAtEndTime = 32;
  h->listBPMChanged = {a, b};
  struct Case {
    bool step;
    float value, seconds;
  };
  // Inside a range the time is its start plus the steps since then: step 70 is 8 + 6 x 0.1 = 8.6
  // s, and beat 20 is 8 + 4 x 0.4 = 9.6 s. Past the last range the whole count is taken at the
  // first tempo: step 200 is 200 x 0.125 = 25 s, and beat 40 is 40 x 0.5 = 20 s.
  for (const Case& c : std::vector<Case>{{true, 70, 8.6f},
                                         {true, 64, 8.0f},
                                         {true, 200, 25.0f},
                                         {true, 4, 0.5f},
                                         {false, 20, 9.6f},
                                         {false, 40, 20.0f}}) {
    const float got = c.step ? h->GetTimeByCurStep(c.value) : h->GetTimeByCurBeat(c.value);
    EXPECT_NEAR(got, c.seconds, 1e-4f) << (c.step ? "step " : "beat ") << c.value;
  }
  // A range without a tempo is passed over, also as the fallback tempo; with
  // no usable range a count has no time.
  BPMInfo stalled(0, 8, 0, 0);
  stalled.curStepAtEndTime = 64;
  h->listBPMChanged = {stalled, b};
  // Step 4 lies in the range without a tempo, so it falls back to the 150 BPM of the next one: 4 x
  // 0.1 = 0.4 s.
  EXPECT_NEAR(h->GetTimeByCurStep(4), 4 * 15.0f / 150, 1e-4f);
  EXPECT_NEAR(h->GetTimeByCurStep(70), 8.6f, 1e-4f);
  h->listBPMChanged = {stalled};
  EXPECT_FLOAT_EQ(h->GetTimeByCurStep(4), -1.0f);
  EXPECT_FLOAT_EQ(h->GetTimeByCurBeat(4), -1.0f);
  h->listBPMChanged = {a, b};
  // An event given by beat takes its time from the shared handler.
  NoteEventData byBeat(1, std::string("t"), "e", "", "", "", true, -1, 20);
  EXPECT_NEAR(byBeat.startTime, 9.6f, 1e-4f);
  EXPECT_EQ(byBeat.curBeat, 20);
}

// A play the test drives: a controller that reports playing, a hand clock
// and a beat counter the test sets, and a recording dispatcher.
class DataEventFiringTest : public DataEventHandlerTest {
 protected:
  // Builds just enough of a play for the handler to run. The clock, the beat counter and the note
  // host are provided before the handler is made, so they are there in its first frame.
  void SetUp() override {
    DataEventHandlerTest::SetUp();
    GameObject* play = Create("play");
    gc = play->AddComponent<GameController>();
    gc->set_enabled(false);  // only its state and clock are read
    gc->musicController = &clock;
    gc->gameState = GameState::PLAYING;
    beats = Create("beats")->AddComponent<BPMTick>();
    // Disabled so that it does not count by itself; the tests write its step and beat directly.
    beats->set_enabled(false);
    gc->songClock.beats = Ref<BPMTick>(beats);
    engine::Dependencies::OfScene().Provide<SongClock>(&gc->songClock, gc);
    engine::Dependencies::OfScene().Provide<INoteHost>(gc);
    dispatcher = Create("dispatcher")->AddComponent<RecordingDispatcher>();
    handler = NewHandler();
    RunFrames(1);  // past its own build before the first frame
  }
  void TearDown() override {
    // The flash test writes this setting; removing it keeps the choice from reaching later tests.
    Settings::DeleteKey("IsFlashLightEnable");
    DataEventHandlerTest::TearDown();
  }
  // Replaces the list the handler built for itself. The one item matches no event, but it has to
  // be there: with no items at all the frame check fires nothing.
  void Fill(std::vector<NoteEventData> events) {
    handler->listNoteEventsDataRuntime = std::move(events);
    handler->listNoteEvents = {Item("unused")};
  }
  static NoteEventData At(const std::string& tag, float time, const std::string& name = "") {
    return NoteEventData(-1, tag, name, "", "", "", time, true);
  }
  // Reads the flags in list order, which is not the order of firing, and includes events consumed
  // without being sent. What really went out, and when, is in the dispatcher's record.
  std::vector<std::string> Fired() const {
    std::vector<std::string> out;
    for (const auto& e : handler->listNoteEventsDataRuntime)
      if (e.isTrigger) out.push_back(*e.tag);
    return out;
  }

  GameController* gc = nullptr;
  HandClock clock;
  BPMTick* beats = nullptr;
  RecordingDispatcher* dispatcher = nullptr;
  DataEventHandler* handler = nullptr;
};

TEST_F(DataEventFiringTest, EachFrameFiresDueEventsOnceInOrderAndNoneEarly) {
  // At the shared time 3.5 s b stands before a, so firing in list order can be told from sorting
  // by tag.
  Fill({At("zero", 0), At("three", 3.0f), At("b", 3.5f), At("a", 3.5f), At("late", 9)});
  clock.time = 0;
  RunFrames(1);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"zero"}));
  clock.time = 2.99f;
  // Several frames at one time show that a fired event is not sent again and that 2.99 does not
  // reach 3.
  RunFrames(3);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"zero"}));
  clock.time = 3.0f;  // due exactly at its time
  RunFrames(1);
  clock.time = 4.0f;
  RunFrames(3);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"zero", "three", "b", "a"}));
  ASSERT_EQ(dispatcher->seen.size(), 4u);
  EXPECT_EQ(dispatcher->seen[0], R"({"note_id":-1,"note_tag":"zero","mustHitSection":true,"startTime":0.0})");
  EXPECT_EQ(dispatcher->seen[2], R"({"note_id":-1,"note_tag":"b","mustHitSection":true,"startTime":3.5})");
  // Firing also marks the entry's name, while an entry still pending keeps the plain form.
  EXPECT_EQ(handler->listNoteEventsDataRuntime[1].name, "3 - three - Done");
  EXPECT_EQ(handler->listNoteEventsDataRuntime[4].name, "9 - late");
}

TEST_F(DataEventFiringTest, AnEventTheStagesAutoEventsNameAlsoPlaysTheirConcreteEvents) {
  auto* target = Create("target")->AddComponent<RecordingChartTarget>();
  engine::Dependencies::OfScene().Provide<IChartEventTarget>(target);
  auto mapping = std::make_shared<AutoEventMapping>();
  AutoEvent drop;
  drop.eventName = "Beat Drop";
  NoteEventItem shake, zoom;
  shake.eventName = "Screen Shake";
  // Both shake values take the event's first value, 0.25,0.02. The zoom takes its first from the
  // event's second, 0.04, and has a fixed 0.5 as its second.
  shake.mappingEventData1 = shake.mappingEventData2 = "$1";
  zoom.eventName = "Add Camera Zoom";
  zoom.mappingEventData1 = "$2";
  zoom.mappingEventData2 = "0.5";
  drop.mappingEventItems = {shake, zoom};
  mapping->autoEvents = {drop};
  handler->autoEventMapping = mapping;
  Fill({NoteEventData(-1, std::string("drop"), "Beat Drop", "0.25,0.02", "0.04", "", 1.0f, true),
        NoteEventData(-1, std::string("plain"), "Focus Character", "partner", "", "", 2.0f, true)});
  clock.time = 3;
  RunFrames(1);
  // The chart's own events still go out; only the named one is expanded, in template order.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"drop", "plain"}));
  EXPECT_EQ(dispatcher->seen.size(), 2u);
  // The templates set no trigger type, yet the target receives 5 and 1: the type follows from the
  // event name.
  EXPECT_EQ(target->handled,
            (std::vector<std::string>{"Screen Shake|5|0.25,0.02|0.25,0.02|Screen Shake_0.25,0.02_0.25,0.02_",
                                      "Add Camera Zoom|1|0.04|0.5|Add Camera Zoom_0.04_0.5_"}));
}

TEST_F(DataEventFiringTest, NoFiringWhenTheFrameCheckHasNothingToDriveIt) {
  Fill({At("a", 0)});
  // Each half removes one condition of the frame check, first the playing state and then the
  // items, while the event at 0 stays due throughout.
  gc->gameState = GameState::PAUSE;
  RunFrames(2);
  gc->gameState = GameState::PLAYING;
  handler->listNoteEvents.clear();  // nothing could react
  RunFrames(2);
  EXPECT_TRUE(Fired().empty());
  // Called directly it still fires; without a dispatcher it leaves events pending.
  handler->TriggerEvent(1);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"a"}));
  handler->listNoteEventsDataRuntime.push_back(At("b", 0));
  // Destroying the dispatcher also clears the shared pointer to it. Event b is then due but
  // unmarked, so it is not lost and could still be sent later.
  Object::DestroyImmediate(dispatcher->gameObject());
  EXPECT_EQ(Kez::EventHandler::ins, nullptr);
  handler->TriggerEvent(1);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"a"}));
}

TEST_F(DataEventFiringTest, AJumpFiresThePassedEventsInTimeOrder) {
  // The items are out of time order on purpose; building from items sorts them, which is why the
  // jump meets t1, t3 and t5 in turn. Event t9 lies past the last call at 6 s and stays pending.
  handler->listNoteEvents = {Item("t5", {5}), Item("t1", {1}), Item("t3", {3}), Item("t9", {9})};
  handler->ExportNoteEventData();
  gc->gameState = GameState::PAUSE;  // a seek calls in with successive times
  for (float t = 0; t <= 6; t += 1) handler->TriggerEvent(t);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"t1", "t3", "t5"}));
  ASSERT_EQ(dispatcher->seen.size(), 3u);
  EXPECT_NE(dispatcher->seen[1].find("\"t3\""), std::string::npos);
  // A seek back does not re-arm them.
  handler->TriggerEvent(2);
  EXPECT_EQ(dispatcher->seen.size(), 3u);
}

TEST_F(DataEventFiringTest, StepAndBeatEventsFollowTheMusicCounters) {
  // In this form the time, the step and the beat come last, and -1 means the event does not wait
  // for that one. The event step8 has both a time and a step, and whichever is reached first fires
  // it.
  Fill({NoteEventData(1, std::string("step0"), "", "", "", "", true, -1.0f, 0, -1),
        NoteEventData(1, std::string("step8"), "", "", "", "", true, 99.0f, 8, -1),
        NoteEventData(1, std::string("beat3"), "", "", "", "", true, -1.0f, -1, 3)});
  beats->currentStep = -1;
  beats->currentBeat = -1;
  // Time 50 is past -1, but a negative start is no time at all, and 99 is still ahead. Counters at
  // -1 reach no step or beat, not even step 0.
  handler->TriggerEvent(50);
  EXPECT_TRUE(Fired().empty());
  beats->currentStep = 0;
  handler->TriggerEvent(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"step0"}));
  // The counter jumps from 0 to 12, so step 8 must fire by having been passed, not by being equal.
  beats->currentStep = 12;
  beats->currentBeat = 3;
  handler->TriggerEvent(0);
  EXPECT_EQ(Fired(), (std::vector<std::string>{"step0", "step8", "beat3"}));
}

TEST_F(DataEventFiringTest, FlashEventsAreConsumedUnsentWhenFlashingLightsAreOff) {
  Settings::SetInt("IsFlashLightEnable", 0);
  // The word flash is looked for in the event's name whatever its case. The event without a name
  // must go out as usual.
  Fill({At("f", 0, "Camera FLASH"), At("n", 0, ""), At("z", 0, "Add Camera Zoom")});
  handler->TriggerEvent(0);
  // All three are marked, but only n and z are sent, so the flash will not come late when the
  // setting is turned on again.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"f", "n", "z"}));
  ASSERT_EQ(dispatcher->seen.size(), 2u);
  EXPECT_NE(dispatcher->seen[0].find("\"n\""), std::string::npos);
  Settings::SetInt("IsFlashLightEnable", 1);
  handler->listNoteEventsDataRuntime.push_back(At("f2", 0, "flash"));
  handler->TriggerEvent(0);
  EXPECT_EQ(dispatcher->seen.size(), 3u);
}

TEST_F(DataEventFiringTest, NextEventAndSkipPassOverConsumedAndListedEvents) {
  Fill({At("a", 1, "Lyric"), At("b", 2, "Add Camera Zoom"), At("c", 3, "Lyric"), At("d", 4, "Screen Shake")});
  // The skip list hides events from the search for the next one; it does not mark them as
  // consumed.
  auto config = std::make_shared<TestGameConfig>();
  config->skipEventList = {"Lyric"};
  handler->testGameConfig = config;
  ASSERT_NE(handler->GetNextEvent(), nullptr);
  EXPECT_EQ(*handler->GetNextEvent()->tag, "b");
  handler->SkipEventToTime(2.5f);
  EXPECT_TRUE(dispatcher->seen.empty());
  // Skipping to 2.5 s marks a and b without sending them. Event c is still pending, but as a Lyric
  // it is passed over, which makes d the next.
  EXPECT_EQ(Fired(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*handler->GetNextEvent()->tag, "d");
  handler->TriggerEvent(10);
  EXPECT_EQ(handler->GetNextEvent(), nullptr);
}

// The plain rule the handler must keep: at each call, every pending event
// whose time, step or beat has been reached fires, in list order.
struct PlainWalk {
  std::vector<NoteEventData> list;
  std::vector<std::string> fired;
  // With fire false an event is marked but not recorded, which is how a skip consumes events.
  void Trigger(float time, int step, int beat, bool fire = true) {
    for (NoteEventData& e : list) {
      if (e.isTrigger) continue;
      // A negative time, step or beat means there is none; any single one that has been reached is
      // enough.
      const bool due = (e.startTime >= 0 && e.startTime <= time) || (e.curStep >= 0 && step >= e.curStep) ||
                       (e.curBeat >= 0 && beat >= e.curBeat);
      if (!due) continue;
      e.isTrigger = true;
      if (fire) fired.push_back(*e.tag);
    }
  }
};

TEST_F(DataEventFiringTest, TheCursorFiresWhatThePlainWalkFiresInItsOrderThroughSeeksAndSkips) {
  // An unsorted chart of timed, step and beat events (some both), with ties.
  std::vector<NoteEventData> chart;
  // A fixed seed gives the same chart on every run. The unsigned product wraps by definition, and
  // the low eight bits are dropped because in such a generator they repeat after few draws.
  uint32_t seed = 7;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % n;
  };
  for (int i = 0; i < 400; ++i) {
    // One event in five has no time; the others fall on quarter seconds from 0 to 29.75. With 120
    // such slots for about 320 timed events, ties are certain to be common.
    const float time = next(5) == 0 ? -1.0f : static_cast<float>(next(120)) / 4;
    // About one event in six also waits for a step and one in eight for a beat. Some have no
    // trigger at all and must stay pending to the end.
    const int step = next(6) == 0 ? static_cast<int>(next(240)) : -1;
    const int beat = next(8) == 0 ? static_cast<int>(next(60)) : -1;
    chart.emplace_back(-1, "e" + std::to_string(i), "Cue", "", "", "", true, time, step, beat);
  }
  PlainWalk plain{chart, {}};
  Fill(chart);
  // The order is taken from the dispatches, since the flags would show which events fired but not
  // in what sequence.
  auto firedByHandler = [&] {
    std::vector<std::string> out;
    for (const std::string& seen : dispatcher->seen) out.push_back((*Json::Parse(seen))["note_tag"].Value());
    return out;
  };
  // Moves both sides together. Eight steps and two beats a second match 120 BPM, and the counters
  // are set first because both walks read them.
  auto at = [&](float t) {
    beats->currentStep = static_cast<int>(t * 8);
    beats->currentBeat = static_cast<int>(t * 2);
    handler->TriggerEvent(t);
    plain.Trigger(t, beats->currentStep, beats->currentBeat);
  };
  for (float t = 0; t < 12; t += 1.0f / 60) at(t);
  // A seek back with events re-armed behind the new time, then on again.
  for (size_t i = 0; i < chart.size(); i += 3) handler->listNoteEventsDataRuntime[i].isTrigger = false;
  // The model re-arms the same entries as the handler, every third one. Those whose time lies
  // before 4 s are due at once in the next walk.
  for (size_t i = 0; i < chart.size(); i += 3) plain.list[i].isTrigger = false;
  for (float t = 4; t < 20; t += 0.25f) at(t);
  // Consumed unsent, then a jump past the end.
  beats->currentStep = 170;
  beats->currentBeat = 42;
  // The counters are set by hand because a skip goes by them too; the model gets the same time,
  // step and beat but records nothing.
  handler->SkipEventToTime(24);
  plain.Trigger(24, 170, 42, false);
  // At 40 s the step is 320 and the beat 80, beyond the largest of 239 and 59, and all times have
  // passed, so whatever has a trigger has fired.
  at(40);
  // Events added during the play are met too, even behind the clock.
  handler->listNoteEventsDataRuntime.push_back(At("late-added", 1));
  plain.list.push_back(At("late-added", 1));
  at(40);
  std::set<std::string> once(plain.fired.begin(), plain.fired.end());
  // The set holds each tag once, so the difference is the number of repeats. Without enough of
  // them the seek back would not have been put to the test.
  EXPECT_GT(plain.fired.size(), once.size() + 50) << "the re-armed ones fire again";
  EXPECT_EQ(firedByHandler(), plain.fired);
  for (size_t i = 0; i < plain.list.size(); ++i)
    EXPECT_EQ(handler->listNoteEventsDataRuntime[i].isTrigger, plain.list[i].isTrigger) << i;
}

// The demo stage in the real game scene: its chart's event list drives the
// play camera through the stage's items and the controller.
class DemoStageEventsTest : public DemoPlayFixture {
 protected:
  // The notes play themselves here, so the song runs on without touches; the health test switches
  // this off again.
  void SetUp() override {
    DemoPlayFixture::SetUp();
    GameConfig::AUTO_PLAY = true;
  }
  // Runs frames until the play is on and its music has reached t, and gives up with false after
  // 5400 frames. The time may land slightly past t, so the checks leave a margin around each
  // event.
  bool RunToMusicTime(float t) {
    return RunUntil([&] { return gc->isPlaying() && gc->musicController->GetCurrentTimePlay() >= t; }, 60 * 90);
  }
  float MusicTime() const { return gc->musicController->GetCurrentTimePlay(); }
};

TEST_F(DemoStageEventsTest, ChartEventsZoomAndFocusAtTheirTimes) {
  LoadGameScene();
  ASSERT_TRUE(RunToMusicTime(0.5f));
  DataEventHandler* events = DataEventHandler::ins.get();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->gameObject(), gc->StageMap()->gameObject());
  // The stage's items carry no times: the list comes from its event list.
  ASSERT_EQ(events->listNoteEventsDataRuntime.size(), 13u);
  // One tempo for the whole stage: 8 steps at 120 BPM are a second.
  EXPECT_NEAR(events->GetTimeByCurStep(8), 1.0f, 1e-5f);
  MapData* map = gc->StageMap();
  Camera* cam = gc->Wiring().mapCamera.get();
  ASSERT_NE(cam, nullptr);
  // Taken before the first zoom, as every later size is compared with it.
  const float base = gc->Effects().GetPlayCamera().mapCameraSize;

  // Add Camera Zoom at 4 s: a pulse in, not before its time.
  ASSERT_TRUE(RunToMusicTime(3.9f));
  EXPECT_NEAR(cam->orthographicSize, base, 1e-4f);
  EXPECT_FALSE(events->listNoteEventsDataRuntime[0].isTrigger);
  ASSERT_TRUE(RunToMusicTime(4.3f));
  EXPECT_TRUE(events->listNoteEventsDataRuntime[0].isTrigger);
  // A smaller orthographic size shows less of the stage, so the pulse in must read below the base.
  EXPECT_LT(cam->orthographicSize, base - 1e-3f);

  // Focus on the partner at 20 s, back on the player at 24 s.
  ASSERT_TRUE(RunToMusicTime(19.9f));
  EXPECT_NE(gc->Effects().GetPlayCamera().focusedCharacter.get(), map->partnerPlayer.get());
  ASSERT_TRUE(RunToMusicTime(20.1f));
  EXPECT_EQ(gc->Effects().GetPlayCamera().focusedCharacter.get(), map->partnerPlayer.get());
  ASSERT_TRUE(RunToMusicTime(24.1f));
  EXPECT_EQ(gc->Effects().GetPlayCamera().focusedCharacter.get(), map->myPlayer.get());

  // A screen shake with Set Cam Zoom 1.1 (over 0.4 s) at 32 s.
  auto shaking = [] { return Tweens::IsTweening("ScreenShake1position"); };
  ASSERT_TRUE(RunToMusicTime(31.9f));
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraSize, base, 1e-4f);
  EXPECT_FALSE(shaking());
  ASSERT_TRUE(RunToMusicTime(32.1f));
  EXPECT_TRUE(shaking());
  ASSERT_TRUE(RunToMusicTime(33.0f));
  // This zoom changes the play camera's own size and lasts, unlike the pulse, which was over by
  // 31.9 s: zooming by 1.1 divides the base by 1.1.
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraSize, base / 1.1f, 1e-4f);
  EXPECT_NEAR(cam->orthographicSize, base / 1.1f, 1e-3f);
  // The lyric line at 8 s has fired too; the one at 35.2 s has not.
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(events->listNoteEventsDataRuntime[i].isTrigger) << i;
  EXPECT_FALSE(events->listNoteEventsDataRuntime[6].isTrigger);
}

// Nobody touches: the misses drain the real health bar, and its fall under
// the stage's low-health band counts on the stage's sign and cheers the pal
// on, once per fall, in the frame the bar crosses.
TEST_F(DemoStageEventsTest, TheHealthBarFallingUnderTheStagesBandFiresItsTriggers) {
  GameConfig::AUTO_PLAY = false;
  LoadGameScene();
  ASSERT_TRUE(RunToMusicTime(0));
  MapData* map = gc->StageMap();
  ASSERT_NE(map, nullptr);
  GameCounter* sign = nullptr;
  // The stage may hold several counters, so the one wanted is picked by the name of its object.
  for (GameCounter* c : map->GetComponentsInChildren<GameCounter>(true))
    if (c->gameObject()->name == "closeCalls") sign = c;
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(sign->counterText, nullptr);
  // The play's own bar, whichever widget draws it.
  auto fraction = [&] {
    IHealthBar* bar = gc->Health().healthBar;
    // Without a bar, or with one that has no maximum yet, health counts as full, so the frames
    // before it is set up are not taken for a fall.
    return bar && bar->maxHealth() > 0 ? bar->currentHealth() / bar->maxHealth() : 1.0f;
  };
  float lowest = 1;
  std::string signAtCross;
  std::string palAtCross;
  ASSERT_TRUE(RunUntil(
      [&] {
        lowest = std::min(lowest, fraction());
        // The band begins below 0.3. As long as the bar has not been under it the sign must be
        // empty, checked in each frame.
        if (lowest >= 0.3f) {
          EXPECT_EQ(sign->counterText->text, "") << "counted before the fall at " << fraction();
          return false;
        }
        // Text and animation are caught in the very frame of the crossing, since running on would
        // hide a trigger that came late.
        signAtCross = sign->counterText->text;
        palAtCross = map->partnerPlayer->animator->GetCurrentAnimatorStateInfo(0).name;
        return true;
      },
      60 * 60));
  EXPECT_EQ(signAtCross, "Close calls: 1");
  // The sign must have changed in the crossing frame itself, while the animator is given two more
  // frames to reach its new state.
  RunFrames(2);
  EXPECT_EQ(map->partnerPlayer->animator->GetCurrentAnimatorStateInfo(0).name, "Hey") << "was " << palAtCross;
  // Further misses inside the band count nothing more.
  ASSERT_TRUE(RunUntil([&] { return fraction() < 0.15f || !gc->isPlaying(); }, 60 * 30));
  EXPECT_EQ(sign->counterText->text, "Close calls: 1");
}

// A stage whose chart events come from its event script, read as text: the
// lyric and the zoom fire on their beats.
TEST_F(DemoStageEventsTest, AStageScriptPlaysItsLyricAndZoomOnTheirBeats) {
  namespace fs = std::filesystem;
  const std::string shipped = engine::Application::streamingAssetsPath();
  const std::string assets = dataDir() + "/assets";
  // The stage files are edited below, so this is done on a copy in the test's data folder and the
  // shipped ones stay as they are.
  fs::copy(shipped, assets, fs::copy_options::recursive);
  // The stream is a temporary, closed at the end of this statement, so the script is complete on
  // disk before the scene loads it.
  std::ofstream(assets + "/Level/neon-stride-script.txt")
      << "function onBeatHit()\n  if curBeat == 8 then\n    makeLuaText('sung', 'hey', '')\n  end\nend\n"
         "function onStepHit()\n  if curStep == 64 then\n    doTweenZoom('z', 'camGame', 1.3, 0.2)\n  end\nend\n";
  // The map's own event list gives way to the script; two items react to its tags.
  std::string map = *engine::File::ReadAllText(assets + "/maps/neon-stride.json");
  const std::string from = "\"eventJsonV2\": \"Level/neon-stride-events\"";
  // Replacing at a position that was not found would throw, so a changed stage file shows up here
  // as a plain failure.
  ASSERT_NE(map.find(from), std::string::npos);
  map.replace(map.find(from), from.size(), "\"eventLua\": \"Level/neon-stride-script\"");
  const std::string items = "\"listNoteEvents\": [";
  ASSERT_NE(map.find(items), std::string::npos);
  // The two items go right behind the opening bracket and end in a comma, which needs at least one
  // item to follow. Their tags must equal those built from the script: the call's name and its
  // later arguments, without the first, so doTweenZoom('z', 'camGame', 1.3, 0.2) becomes
  // "doTweenZoom- camGame- 1.3".
  map.insert(map.find(items) + items.size(),
             R"({"noteTag": "makeLuaText- hey", "eventType": 2, "noteID": -2, "mustHitSection": true, "triggerType": 4,
                 "mappingEventData1": "InGameShowText", "mappingEventData2": "hey"},
                {"noteTag": "doTweenZoom- camGame- 1.3", "eventType": 2, "noteID": -2, "mustHitSection": true,
                 "triggerType": 8, "mappingEventData1": "1.3", "mappingEventData2": "0.2"},)");
  ASSERT_TRUE(engine::File::WriteAllText(assets + "/maps/neon-stride.json", map));
  engine::Application::set_streamingAssetsPath(assets);
  // Puts the path back in its destructor, because a failed ASSERT leaves the test early and later
  // tests need the shipped files.
  struct Restore {
    std::string path;
    ~Restore() { engine::Application::set_streamingAssetsPath(path); }
  } restore{shipped};

  LoadGameScene();
  ASSERT_TRUE(RunToMusicTime(0.5f));
  DataEventHandler* events = DataEventHandler::ins.get();
  ASSERT_NE(events, nullptr);
  // The next function's header stands in the lyric's block: an event of its own that nothing answers.
  ASSERT_EQ(events->listNoteEventsDataRuntime.size(), 3u);
  // These refer into the handler's list, so they hold as long as nothing is added to or removed
  // from it during the play.
  const NoteEventData& lyric = events->listNoteEventsDataRuntime[0];
  const NoteEventData& zoom = events->listNoteEventsDataRuntime[2];
  EXPECT_EQ(events->listNoteEventsDataRuntime[1].eventName, "function onStepHit");
  EXPECT_EQ(lyric.curBeat, 8);
  // Four steps make a beat, so step 64 is beat 16, which at 120 BPM falls at 8 s.
  EXPECT_EQ(zoom.curBeat, 16) << "step 64";
  const float base = gc->Effects().GetPlayCamera().mapCameraSize;

  ASSERT_TRUE(RunToMusicTime(3.9f));
  EXPECT_FALSE(lyric.isTrigger);
  ASSERT_TRUE(RunToMusicTime(4.2f));
  EXPECT_TRUE(lyric.isTrigger) << "beat 8 at 120 BPM";
  EXPECT_FALSE(zoom.isTrigger);
  ASSERT_TRUE(RunToMusicTime(5.0f));
  // The lyric is shown in an object under the stage, found by the name given as the item's first
  // mapped value.
  Transform* label = gc->StageMap()->transform()->Find("InGameShowText");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->gameObject()->GetComponent<engine::Text>(), nullptr);
  EXPECT_EQ(label->gameObject()->GetComponent<engine::Text>()->text, "hey");
  ASSERT_TRUE(RunToMusicTime(7.9f));
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraSize, base, 1e-4f);
  // The zoom starts at 8 s and takes 0.2 s, so by 8.5 s the size has settled at the base divided
  // by 1.3.
  ASSERT_TRUE(RunToMusicTime(8.5f));
  EXPECT_TRUE(zoom.isTrigger);
  EXPECT_NEAR(gc->Effects().GetPlayCamera().mapCameraSize, base / 1.3f, 1e-3f);
}

}  // namespace
}  // namespace game
