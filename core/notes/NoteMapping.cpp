/*
 * Applies a map's rewrite and template rules to chart notes. Both kinds of rule share one test,
 * NoteMappingItem::Matches, and the first match in list order wins, so the order of the rules
 * matters. FindMappingItem only selects a rule; the note changes when ApplyTo is called on the
 * result.
 */
#include <memory>

#include "core/notes/BoxBaseData.h"
#include "core/notes/NoteMappingData.h"

namespace game {

// The fields are listed by hand, so a field added to the class has to be added here too, or copies
// get its default value.
BoxBaseData::BoxBaseData(const BoxBaseData& o)
    : note_tag(o.note_tag),
      mappingItem(o.mappingItem),
      note_id(o.note_id),
      length(o.length),
      start_time(o.start_time),
      bpm(o.bpm),
      midi(o.midi),
      offsetSortingOrder(o.offsetSortingOrder),
      mustHitSection(o.mustHitSection),
      partnerSection(o.partnerSection),
      isGenerate(o.isGenerate),
      isPlayed(o.isPlayed),
      isSkip(o.isSkip),
      isMapped(o.isMapped),
      isHeroVoice(o.isHeroVoice),
      isOpVoice(o.isOpVoice),
      isMainNote(o.isMainNote) {}

bool NoteMappingItem::Matches(int ruleId, const std::string& ruleTag, int ruleNoteType, int noteId,
                              const std::string& noteTag, bool playerSide) {
  if (ruleId != NoteMappingData::ID_FOR_ALL_NOTE && ruleId != noteId) return false;
  // The tag has no wildcard: an empty rule tag matches only notes with an empty tag.
  if (ruleTag != noteTag) return false;
  return ruleNoteType == 0 || (ruleNoteType == 2 && playerSide) || (ruleNoteType == 1 && !playerSide);
}

BoxBaseData& NoteMappingItem::ApplyTo(BoxBaseData& note) const {
  if (mappingId != NoteMappingData::ID_FOR_ALL_NOTE) note.note_id = mappingId;
  note.note_tag = mappingTag;
  if (mappingNoteType == -1) note.isSkip = true;
  else if (mappingNoteType == 2) note.mustHitSection = true;
  else if (mappingNoteType == 1) note.mustHitSection = false;
  note.isMapped = true;
  // The note keeps its own copy of the rule, so it stays valid after the rule lists change.
  note.mappingItem = std::make_shared<const NoteMappingItem>(*this);
  return note;
}

void NoteMappingData::MergeRuntime(const NoteMappingData& source) {
  auto replaced = [&source](const NoteMappingItem& q) {
    for (const auto& p : source.list)
      if (p.id == q.id && p.tag == q.tag && p.noteType == q.noteType) return true;
    return false;
  };
  // The replaced rules go before the new ones are added; merging the same source twice therefore
  // leaves one set of its rules, not two. Rules that repeat within source itself are all kept.
  std::erase_if(listRuntime, replaced);
  listRuntime.insert(listRuntime.end(), source.list.begin(), source.list.end());
}

const NoteMappingItem* NoteMappingData::FindMappingItem(int noteId, const std::string& noteTag, bool playerSide) const {
  for (const auto* rules : {&listRuntime, &list})
    for (const auto& r : *rules)
      if (NoteMappingItem::Matches(r.id, r.tag, r.noteType, noteId, noteTag, playerSide)) return &r;
  return nullptr;
}

const NoteMappingPrefab* NoteMappingData::FindNotePrefab(int noteId, const std::string& noteTag,
                                                         bool playerSide) const {
  for (const auto& r : listNotePrefab)
    if (NoteMappingItem::Matches(r.id, r.tag, r.noteType, noteId, noteTag, playerSide)) return &r;
  return nullptr;
}

engine::Ref<engine::GameObject> NoteMappingData::GetNotePrefabObject(int noteId, const std::string& noteTag,
                                                                     bool playerSide, bool isLong) const {
  const auto* rule = FindNotePrefab(noteId, noteTag, playerSide);
  return rule ? rule->GetPrefab(isLong) : engine::Ref<engine::GameObject>();
}

void NoteMappingData::ConvertSide(BoxBaseData& note) const {
  if (note.note_id < 4 || note.note_id > 7) return;
  // The else keeps a note from being turned twice: with both switches on, a player note goes to
  // the opponent and stays there, while an opponent note goes to the player.
  if (isConvertHeroToOpId4_7 && note.mustHitSection) note.mustHitSection = false;
  else if (isConvertOpToHeroId4_7 && !note.mustHitSection) note.mustHitSection = true;
}

}  // namespace game
