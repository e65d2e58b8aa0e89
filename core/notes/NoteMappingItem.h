#pragma once
// One mapping rule of a map's note mapping: a chart note selected by id, tag
// and side gets a new id, tag or side, or is skipped.
#include <string>

#include "engine/reflect/Fields.h"

namespace game {

class BoxBaseData;

class NoteMappingItem {
 public:
  int id = 0;         // -2 matches every id
  int mappingId = 0;  // -2 keeps the note's id
  std::string tag;
  std::string mappingTag;
  int noteType = 0;         // 0 both sides, 1 opponent only, 2 player only; others match nothing
  int mappingNoteType = 0;  // -1 skip, 1 to the opponent, 2 to the player; others leave side and skip

  // Rewrites the note as the rule says; never clears isSkip.
  BoxBaseData& ApplyTo(BoxBaseData& note) const;

  // Id, tag and side tests shared by every rule list.
  static bool Matches(int ruleId, const std::string& ruleTag, int ruleNoteType, int noteId, const std::string& noteTag,
                      bool playerSide);

  static void DescribeFields(engine::FieldList<NoteMappingItem>& f) {
    f.Add("id", &NoteMappingItem::id);
    f.Add("mappingId", &NoteMappingItem::mappingId);
    f.Add("tag", &NoteMappingItem::tag);
    f.Add("mappingTag", &NoteMappingItem::mappingTag);
    f.Add("noteType", &NoteMappingItem::noteType);
    f.Add("mappingNoteType", &NoteMappingItem::mappingNoteType);
  }
};

}  // namespace game
