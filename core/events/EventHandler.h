#pragma once
// Answers the gameplay events raised during a song (a note about to be made,
// touched or missed, a timed chart event due) with the first configured note
// event item that fits the note's id, tag and side.
#include <memory>
#include <vector>

#include "core/notes/NoteEventItem.h"
#include "engine/json/JsonNode.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"

namespace game {
class IChartEventTarget;
namespace Kez {
using namespace engine;

class EventHandler : public Behaviour {
 public:
  static constexpr int ID_FOR_ALL_NOTE = -2;
  // The last handler created; cleared when that one goes, so the chart's
  // timed events never reach a destroyed dispatcher.
  static inline EventHandler* ins = nullptr;

  // Items are shared with whoever configured them, never copied.
  std::vector<std::shared_ptr<EventItem>> events;
  std::vector<std::shared_ptr<NoteEventItem>> noteEvents;

  EventHandler() = default;
  EventHandler(const EventHandler& other) : Behaviour(other), events(other.events), noteEvents(other.noteEvents) {}

  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins = nullptr;
  }

  void AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& items);
  void AppendEventListener(const std::vector<std::shared_ptr<EventItem>>& items);

  // Data: "note_id", "note_tag", "mustHitSection" (and "startTime" for timed events).
  NoteEventItem* GetEvent(EventType type, const JsonNode& data) const;
  // True: the raiser skips its default handling (for a generated note: the
  // item's ignoreGenerateNote). Decided at once, even when firing is deferred.
  virtual bool HandleEvent(const Object* sender, EventType type, const JsonNode& data);
  // The same for a note's id, tag and side as they stand, with no data to
  // build: the form the play raises for every note.
  virtual bool HandleNoteEvent(const Object* sender, EventType type, int noteId, const std::string& tag,
                               bool mustHitSection);
  // Hands a due timed event to the running play, when there is one.
  void HandleEvent(NoteEventItem& item);
  void SampleEvent();

 private:
  std::shared_ptr<NoteEventItem> FindItem(EventType type, int noteId, const std::string& tag, bool side) const;
  void Fire(const std::shared_ptr<NoteEventItem>& item, bool timed);
  Dependency<IChartEventTarget> target_;  // the running play's effects
};

}  // namespace Kez
}  // namespace game
