#pragma once
// The chart's timed events for one play: built once from the map's note
// event items (or, when those carry no times, from the chart's event data),
// then fired on the music clock through the shared event dispatcher, which
// finds the item that reacts. The map carries it; the play makes the map's
// handler the shared one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/notes/BPMInfo.h"
#include "core/notes/NoteEventItem.h"
#include "core/play/config/TestGameConfig.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"
#include "progression/events/AutoEvent.h"
#include "progression/events/NoteEventData.h"

namespace game {

class BPMTick;
class INoteHost;
class SongClock;

class DataEventHandler : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "DataEventHandler"; }

  // The last handler made, until a play points it at its map's.
  static inline engine::Ref<DataEventHandler> ins;

  DataEventHandler() = default;
  DataEventHandler(const DataEventHandler& other);

  std::vector<std::shared_ptr<NoteEventItem>> listNoteEventTemp;
  // Chart text with sections of notes; every note becomes an event.
  std::shared_ptr<engine::TextAsset> asset;
  // Version 1 tags as the version 2 "name-value-value" form.
  bool isConvertEventV1ToV2 = false;
  // Chart text with a list of timed events.
  std::shared_ptr<engine::TextAsset> eventJsonV2;
  // The chart's event script, read as text (never run) for its timed calls.
  std::shared_ptr<engine::TextAsset> eventLua;
  std::shared_ptr<engine::TextAsset> stageJson;
  // In the order they are tested and fired.
  std::vector<NoteEventData> listNoteEventsDataRuntime;
  // Each copy of a stage gets its own items, so listeners bound for one play
  // stay out of the stage template and of later plays.
  std::vector<std::shared_ptr<NoteEventItem>> listNoteEvents;
  engine::Ref<Kez::EventHandler> eventHandler;
  bool isShakePostion = true;
  bool isShakeRotation = false;
  bool isShakeScale = false;
  // Tempo ranges of the chart, for steps and beats given as event times.
  std::vector<BPMInfo> listBPMChanged;
  std::string modUrl;
  std::shared_ptr<TestGameConfig> testGameConfig;
  // The stage's auto events: a fired event they name also plays the
  // concrete events they expand it into. None: events play as they are.
  std::shared_ptr<const AutoEventMapping> autoEventMapping;

  // A listener the stage file names by object and method; the object (the
  // play's controller) is not part of the stage, so the play binds it.
  struct ListenerBinding {
    size_t item = 0;  // index into listNoteEvents
    std::string target;
    std::string method;
    std::string argument;
  };
  std::vector<ListenerBinding> listenerBindings;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Adds each named listener to its item, with the object `find` gives for
  // the target name; names it cannot find are logged and skipped.
  void BindListeners(const std::function<engine::Object*(const std::string&)>& find);

  void SetData(const std::shared_ptr<engine::TextAsset>& text);
  // The runtime list from the items alone, by start time (stable).
  void ExportNoteEventData();
  // Appends the events of asset, eventJsonV2 (and the script), unsorted.
  void ExportNoteEventDataFromJson();
  // Seconds over the tempo ranges; -1 without ranges.
  float GetTimeByCurStep(float step) const;
  float GetTimeByCurBeat(float beat) const;
  // Fires every pending event due at `time`, in list order; without a
  // dispatcher nothing is touched.
  void TriggerEvent(float time);
  // Consumes the events due at `time` without firing them.
  void SkipEventToTime(float time);
  // The first pending event the test configuration does not skip; none when
  // no event is left.
  NoteEventData* GetNextEvent();

 private:
  // The indices of the events due at `time`, in list order.
  void DueInto(float time, std::vector<size_t>& due);
  void Fire(NoteEventData& e);
  // The events of one kind of due mark (time, step or beat), by that mark
  // and then list order, with a cursor past those already reached. A mark
  // that goes back (a seek) walks again from the start, so an event re-armed
  // behind it is met; the fired ones are passed over.
  struct DueLane {
    std::vector<std::pair<float, uint32_t>> marks;
    size_t next = 0;
    float reached = 0;
    bool started = false;
    void Reach(float mark, std::vector<size_t>& due);
  };
  // Sorts the runtime list's marks once; again whenever the list is replaced
  // or changes size.
  void BuildLanes();
  DueLane byTime_, byStep_, byBeat_;
  const NoteEventData* lanesFor_ = nullptr;
  size_t lanesSize_ = 0;
  bool lanesBuilt_ = false;

  // The play and its clock, as the scene hands them down.
  engine::Dependency<INoteHost> play_;
  engine::Dependency<SongClock> clock_;

  void PlayAutoEvents(const NoteEventData& e, Kez::EventHandler& dispatcher) const;
  // The text parsed, or none when it cannot be (logged); building stops there.
  static std::optional<engine::JsonNode> ParseChartEvents(const engine::TextAsset& text);
  void ReadChartSections(const engine::JsonNode& doc);
  void ReadChartEventList(const engine::JsonNode& doc);
  void ReadEventScript(const engine::TextAsset& script);
};

}  // namespace game
