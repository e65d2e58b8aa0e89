/*
 * These tests cover the rules that rewrite notes or choose their template object. A rule is found
 * by id, tag and side, with run-time rules scanned before authored ones, and ApplyTo then changes
 * the note in place. The template lookup uses the same matching but also depends on whether the
 * note is long. Side conversion is a separate step that looks only at the note's id and current
 * side.
 */
#include <gtest/gtest.h>

#include "core/notes/BoxBaseData.h"
#include "core/notes/NoteMappingData.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// The mappingId serves as a label here: it tells which of several similar rules was found.
NoteMappingItem Rule(int id, std::string tag, int noteType, int mappingId = 0) {
  NoteMappingItem r;
  r.id = id;
  r.tag = std::move(tag);
  r.noteType = noteType;
  r.mappingId = mappingId;
  return r;
}

TEST(NoteMappingTest, FirstMatchingRuleWinsRunTimeBeforeAuthored) {
  NoteMappingData data;
  // As a condition, noteType 0 accepts both sides, 1 the opponent's notes and 2 the player's. An
  // id of -2 accepts any id, but the tag must still be equal. Order matters, because the first
  // rule that fits ends the scan.
  data.list = {Rule(1, "a", 2, 10), Rule(1, "a", 0, 11), Rule(-2, "", 0, 12), Rule(2, "", 3, 13)};
  data.listRuntime = {Rule(1, "a", 1, 20), Rule(3, "", 0, 21)};
  struct Case {
    int id;
    const char* tag;
    bool player;
    int want;  // mappingId of the rule found, 0 for none
  };
  const Case cases[] = {
      {1, "a", true, 10},                       // run-time rule fails on side: the scan goes on into the authored list
      {1, "a", false, 20},                      // run-time rule first
      {3, "", true, 21},   {7, "", false, 12},  // the wildcard id matches every untagged note
      {7, "b", true, 0},                        // ... and no tagged one
      {1, "A", true, 0},                        // tags are case-sensitive
      {2, "", true, 12},                        // noteType 3 never matches
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + c.tag + (c.player ? " player" : " opponent"));
    const NoteMappingItem* found = data.FindMappingItem(c.id, c.tag, c.player);
    EXPECT_EQ(found ? found->mappingId : 0, c.want);
  }
}

TEST(NoteMappingTest, ApplyRewritesIdTagAndSideAndNeverClearsSkip) {
  struct Case {
    int mappingId;
    const char* mappingTag;
    int mappingNoteType;
    bool startSkip;
    int wantId;
    const char* wantTag;
    bool wantSide;
    bool wantSkip;
  };
  // A mappingId of -2 keeps the note's id, while 0 is written like any other. As a result,
  // noteType 1 gives the note to the opponent, 2 to the player, and -1 marks it skipped; 0 and 7
  // leave side and skip alone. A skip that was already set survives in each row.
  const Case cases[] = {
      {-2, "", 0, false, 5, "", true, false},  // keeps the id, empties the tag, side untouched
      {2, "boss", 1, false, 2, "boss", false, false}, {3, "", 2, true, 3, "", true, true},
      {-2, "x", -1, false, 5, "x", true, true},       {0, "", 7, true, 0, "", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mappingNoteType);
    BoxBaseData note;
    note.note_id = 5;
    note.note_tag = "old";
    note.mustHitSection = true;
    note.isSkip = c.startSkip;
    NoteMappingItem rule;
    rule.mappingId = c.mappingId;
    rule.mappingTag = c.mappingTag;
    rule.mappingNoteType = c.mappingNoteType;
    // The returned reference is the note passed in, so calls can be chained without a copy.
    BoxBaseData& same = rule.ApplyTo(note);
    EXPECT_EQ(&same, &note);
    EXPECT_EQ(note.note_id, c.wantId);
    EXPECT_EQ(note.note_tag, c.wantTag);
    EXPECT_EQ(note.mustHitSection, c.wantSide);
    EXPECT_EQ(note.isSkip, c.wantSkip);
    EXPECT_TRUE(note.isMapped);
    ASSERT_TRUE(note.mappingItem != nullptr);
    EXPECT_EQ(note.mappingItem->mappingNoteType, c.mappingNoteType);
  }
}

class NoteTemplateTest : public engine::EngineTest {};

TEST_F(NoteTemplateTest, TemplatesForShortAndLongNotes) {
  engine::GameObject& shortT = *Create("short");
  engine::GameObject& longT = *Create("long");
  NoteMappingData data;
  NoteMappingPrefab both;
  both.id = -2;
  both.tag = "fire";
  both.prefab = &shortT;
  both.prefabLong = &longT;
  // Copied from the rule above, so it still has a long template; isShortNoteOnly must win over it
  // for a long note.
  NoteMappingPrefab shortOnly = both;
  shortOnly.tag = "ice";
  shortOnly.isShortNoteOnly = true;
  NoteMappingPrefab noLong;
  noLong.id = 1;
  noLong.tag = "";
  noLong.prefab = &shortT;
  noLong.noteType = 1;
  data.listNotePrefab = {both, shortOnly, noLong};

  EXPECT_EQ(data.GetNotePrefabObject(4, "fire", true, true).get(), &longT);
  EXPECT_EQ(data.GetNotePrefabObject(4, "fire", true, false).get(), &shortT);
  EXPECT_EQ(data.GetNotePrefabObject(4, "ice", false, true).get(), &shortT) << "short-only rule";
  EXPECT_EQ(data.GetNotePrefabObject(1, "", false, true).get(), nullptr) << "empty long template";
  EXPECT_EQ(data.GetNotePrefabObject(1, "", true, false).get(), nullptr) << "player note: no rule";
  // The two null results above have different causes. This lookup shows that the opponent's note
  // does find the third rule, so its null came from the empty long template and not from a failed
  // match.
  EXPECT_EQ(data.FindNotePrefab(1, "", false), &data.listNotePrefab[2]);
}

TEST(NoteMappingTest, SideConversionMovesOnlyIds4To7) {
  struct Case {
    bool heroToOp, opToHero;
    int id;
    bool player;
    bool want;
  };
  // Each flag works in one direction only: with hero-to-opponent alone, an opponent's note 4 stays
  // put. With both set, a note changes side once, so a player's 5 ends with the opponent and is
  // not turned back. Ids 3 and 8 mark the edges just outside the range.
  const Case cases[] = {
      {true, true, 5, true, false},   {true, true, 6, false, true}, {true, true, 8, true, true},
      {true, false, 4, false, false}, {false, true, 7, true, true}, {false, false, 5, true, true},
      {true, true, 3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    NoteMappingData data;
    data.isConvertHeroToOpId4_7 = c.heroToOp;
    data.isConvertOpToHeroId4_7 = c.opToHero;
    BoxBaseData note;
    note.note_id = c.id;
    note.mustHitSection = c.player;
    data.ConvertSide(note);
    EXPECT_EQ(note.mustHitSection, c.want);
  }
}

}  // namespace
}  // namespace game
