#pragma once
// One high-level chart event expanded into several: each template yields a
// new item whose mapping values take the template's, with $1, $2 and $3
// standing for the source's values. The collection maps a source by every
// auto event of its name.
#include <memory>
#include <string>
#include <vector>

#include "core/notes/NoteEventItem.h"

namespace game {

class AutoEvent {
 public:
  std::string eventName;
  std::vector<NoteEventItem> mappingEventItems;

  // New items, one per template in template order; neither side is changed.
  std::vector<std::shared_ptr<NoteEventItem>> MapEvent(const NoteEventItem& source) const;
};

class AutoEventMapping {
 public:
  std::vector<AutoEvent> autoEvents;

  // Every auto event named like the source (exact case), results in order;
  // empty for no source.
  std::vector<std::shared_ptr<NoteEventItem>> GetMappingNotes(const NoteEventItem* source) const;
};

}  // namespace game
