/*
 * Expands a source event in three layers: GetMappingNotes picks the auto events by name, MapEvent
 * builds an item per template, and AutoEventValue settles each of the three mapping values on its
 * own. An unusable placeholder therefore costs only its own value, which falls back to the
 * source's value at the same position.
 */
#include "progression/events/AutoEvent.h"

#include <array>

#include "engine/log/Debug.h"

namespace game {
using engine::Debug;

namespace {

std::string AutoEventReplaceAll(std::string text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a value that itself contains the placeholder
  // is not expanded again and cannot loop forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

// The value at one position: the template's, its placeholder filled from the
// source, or the source's own where the template gives nothing usable.
std::string AutoEventValue(const std::array<std::string, 3>& source, const std::string& pattern, size_t i) {
  Debug::Log("sourceEventDatas: " + source[i] + " - " + pattern);
  const size_t dollar = pattern.find('$');
  // No placeholder: a literal such as "5" is kept as it is, and an empty one takes the source's
  // value at this position.
  if (dollar == std::string::npos) return pattern.empty() ? source[i] : pattern;
  // A "$" ending the value has no index to read.
  const char index = dollar + 1 < pattern.size() ? pattern[dollar + 1] : '\0';
  if (index < '0' || index > '9') {
    // The '\0' marker for a missing index is left out of the message instead of being written into
    // it.
    Debug::LogError(std::string("Invalid index: ") + (index ? std::string(1, index) : std::string()));
    return source[i];
  }
  const int n = index - '0';
  Debug::Log(std::string("index: ") + index + " - " + std::to_string(n));
  // The digits 0 and 4 to 9 name no source value, so they fall back too, but without the error
  // line.
  if (n < 1 || n > 3) return source[i];
  const std::string& value = source[static_cast<size_t>(n - 1)];
  Debug::Log("mapingEventDatas: " + pattern + " - " + std::to_string(n) + " - " + value);
  // With source values "a", "b" and "c", the pattern "x$2" reads index 2, picks "b" and gives
  // "xb".
  return AutoEventReplaceAll(pattern, std::string("$") + index, value);
}

}  // namespace

std::vector<std::shared_ptr<NoteEventItem>> AutoEvent::MapEvent(const NoteEventItem& source) const {
  std::vector<std::shared_ptr<NoteEventItem>> out;
  const std::array<std::string, 3> values{source.mappingEventData1, source.mappingEventData2, source.mappingEventData3};
  for (const NoteEventItem& t : mappingEventItems) {
    auto item = std::make_shared<NoteEventItem>();
    item->eventName = t.eventName;
    item->noteID = t.noteID;
    item->name = t.name;
    const std::array<std::string, 3> patterns{t.mappingEventData1, t.mappingEventData2, t.mappingEventData3};
    item->mappingEventData1 = AutoEventValue(values, patterns[0], 0);
    item->mappingEventData2 = AutoEventValue(values, patterns[1], 1);
    item->mappingEventData3 = AutoEventValue(values, patterns[2], 2);
    item->RefreshNoteTag();
    out.push_back(std::move(item));
  }
  return out;
}

std::vector<std::shared_ptr<NoteEventItem>> AutoEventMapping::GetMappingNotes(const NoteEventItem* source) const {
  std::vector<std::shared_ptr<NoteEventItem>> out;
  if (!source) return out;
  // Tells a matching auto event without templates, which is still logged with 0, from no match at
  // all, which is not.
  bool named = false;
  for (const AutoEvent& e : autoEvents) {
    if (e.eventName != source->eventName) continue;
    named = true;
    // The returned vector lives until the loop ends, so its pointers can be moved out.
    for (auto& item : e.MapEvent(*source)) out.push_back(std::move(item));
  }
  if (named) Debug::Log("GetMappingNotes: " + source->eventName + " - " + std::to_string(out.size()));
  return out;
}

}  // namespace game
