/*
 * Matches a gameplay event to a configured note item and fires it. The JSON form of HandleEvent
 * unpacks its fields and passes them to HandleNoteEvent, which looks the item up with FindItem and
 * gives it to Fire. An ordinary item invokes its own trigger, while a timed chart event goes on to
 * the running play's target. The answer to the raiser never waits for a delayed item.
 */
#include "core/events/EventHandler.h"

#include <nlohmann/json.hpp>

#include "base/log/DebugLogger.h"
#include "content/util/GameUtils.h"
#include "core/events/IChartEventTarget.h"

namespace game::Kez {

void EventHandler::AppendNoteEventListener(const std::vector<std::shared_ptr<NoteEventItem>>& items) {
  // Order is priority: FindItem returns the first fit, so items appended later only answer for
  // notes that no earlier item matches.
  noteEvents.insert(noteEvents.end(), items.begin(), items.end());
}

void EventHandler::AppendEventListener(const std::vector<std::shared_ptr<EventItem>>& items) {
  events.insert(events.end(), items.begin(), items.end());
}

std::shared_ptr<NoteEventItem> EventHandler::FindItem(EventType type, int noteId, const std::string& tag,
                                                      bool side) const {
  if (type != EventType::GENERATE_NOTE && type != EventType::TOUCHED_NOTE && type != EventType::DATA_MUSIC_TRIGGER &&
      type != EventType::MISS_NOTE)
    return nullptr;
  for (const auto& item : noteEvents) {
    if (!item || item->eventType != type) continue;
    // ID_FOR_ALL_NOTE lifts only the id test; tag and side must still match. Such an item hides a
    // specific one of the same type, tag and side placed after it.
    if (item->noteID != ID_FOR_ALL_NOTE && item->noteID != noteId) continue;
    if (item->noteTag != tag || item->mustHitSection != side) continue;
    return item;
  }
  return nullptr;
}

NoteEventItem* EventHandler::GetEvent(EventType type, const JsonNode& data) const {
  // The caller gets a bare pointer without ownership; it stays valid only while noteEvents or
  // another holder keeps the item.
  return FindItem(type, data["note_id"].AsInt(), data["note_tag"].Value(), data["mustHitSection"].AsBool()).get();
}

bool EventHandler::HandleEvent(const Object* sender, EventType type, const JsonNode& data) {
  const JsonNode tag = data["note_tag"];
  // A text tag is read in place: an event in play copies no text.
  if (const auto* raw = tag.raw(); raw && raw->is_string())
    return HandleNoteEvent(sender, type, data["note_id"].AsInt(), raw->get_ref<const std::string&>(),
                           data["mustHitSection"].AsBool());
  return HandleNoteEvent(sender, type, data["note_id"].AsInt(), tag.Value(), data["mustHitSection"].AsBool());
}

bool EventHandler::HandleNoteEvent(const Object* sender, EventType type, int noteId, const std::string& tag,
                                   bool mustHitSection) {
  (void)sender;
  std::shared_ptr<NoteEventItem> item = FindItem(type, noteId, tag, mustHitSection);
  if (item == nullptr) return false;
  if (type == EventType::DATA_MUSIC_TRIGGER) {
    Fire(item, true);
    return true;
  }
  Fire(item, false);
  // For a note about to be made the item itself decides, so its trigger can fire and the note
  // still be generated. A matched touch or miss always returns true.
  return type == EventType::GENERATE_NOTE ? item->ignoreGenerateNote : true;
}

void EventHandler::Fire(const std::shared_ptr<NoteEventItem>& item, bool timed) {
  // The routine keeps the item alive; a deactivated handler drops it unfired.
  auto run = [this, item, timed] {
    if (timed) HandleEvent(*item);
    else item->onTrigger.Invoke();
  };
  // With no positive delay the item runs inside this call, so its effects are done before
  // HandleNoteEvent returns.
  if (item->delayTime > 0) StartCoroutine(GameUtils::RunAfterDelay(run, item->delayTime));
  else run();
}

void EventHandler::HandleEvent(NoteEventItem& item) {
  if (auto* target = target_.Of(this)) target->HandleEvent(item);
}

void EventHandler::SampleEvent() { DebugLogger::LogInfo("Trigger Sample Event"); }

}  // namespace game::Kez
