// The note box's look (lane sprites, colours, draw orders, tail length) and
// the chart's note events (skipped notes, hurt notes) in a play.
#include <memory>

#include "core/events/EventHandler.h"
#include "core/notes/NoteMappingData.h"
#include "core/play/chart/LevelData.h"
#include "core/play/ui/PreGameOverController.h"
#include "engine/image/Texture2D.h"
#include "tests/core/play/controller/PlayFixture.h"

namespace game {
namespace {

// Covers how a note box is drawn and how chart events change what a note does, both inside a play
// set up by PlayFixture. The visual tests dress the two templates with sprites, colours and draw
// orders before the play starts, then create boxes directly through the controller and read their
// renderers. The event tests register listeners first, then run the chart to chosen times and
// compare health, misses and the recorded game over details.
class NoteVisualsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    auto texture = std::make_shared<Texture2D>(8, 8);
    for (int i = 0; i < 4; ++i) {
      // The sprites share one texture but are separate objects, so comparing pointers tells which
      // lane and side a box took its picture from.
      mine.push_back(Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}));
      theirs.push_back(Sprite::Create(texture, Rect(0, 0, 8, 8), {0.5f, 0.5f}));
    }
    // Boxes are copies of these templates, so everything set here must be in place before a test
    // creates its first box.
    for (GameObject* templ : {shortTemplate, longTemplate}) {
      BoxBase* b = templ->GetComponent<BoxBase>();
      b->icon = templ->AddComponent<SpriteRenderer>();
      b->icon->sortingOrder = 10;
      b->iconSpriteList = mine;
      b->iconSpriteListOpponent = theirs;
      b->customColors[2] = Color(0, 1, 0, 1);
    }
    BoxBase* lb = longTemplate->GetComponent<BoxBase>();
    // The tail hangs under the template and the end piece under the tail, so the end piece
    // inherits the tail's stretch. The scale checks on lineEnd follow from this.
    GameObject* tail = Create("Tail", longTemplate->transform());
    lb->lineObj = tail;
    lb->line = tail->AddComponent<SpriteRenderer>();
    lb->line->sortingOrder = 20;
    lb->line->color = Color(1, 1, 1, 0.5f);
    lb->lineEnd = Create("End", tail->transform())->AddComponent<SpriteRenderer>();
    lb->lineEnd->sortingOrder = 21;
  }
  BoxBase* Make(BoxBaseData note) {
    // The visual length is never below 1.6 units: a tap gets 1.6, while a 1 s hold at speed 6.25
    // gets 6.25.
    return gc->CreateBox(note, note.start_time, note.length, std::max(1.6f, note.length * gc->speed.boxSpeed),
                         note.mustHitSection, note.note_id, false, true, note.note_tag, 0);
  }
  std::vector<std::shared_ptr<Sprite>> mine, theirs;
};

TEST_F(NoteVisualsTest, LaneSideColourAndDrawOrderFollowTheNote) {
  StartPlay();
  BoxBaseData a = Note(1.0f, 6);  // lane 2
  a.offsetSortingOrder = 2;
  BoxBase* player = Make(a);
  BoxBase* opponent = Make(Note(1.0f, 1, false));
  ASSERT_TRUE(player && opponent);
  EXPECT_EQ(player->icon->sprite, mine[2]);
  EXPECT_EQ(opponent->icon->sprite, theirs[1]);
  EXPECT_EQ(player->icon->color, Color(0, 1, 0, 1));
  EXPECT_EQ(opponent->icon->color, Color::white());
  // base 10 + the chart's offset + 5 for the player's side
  EXPECT_EQ(player->icon->sortingOrder, 17);
  // Neither a chart offset nor the player's 5 applies here, so the template's 10 is left as it is.
  EXPECT_EQ(opponent->icon->sortingOrder, 10);
  // Reused from its pool, a box starts again from its captured base.
  player->endMoving();
  // A tap taken right after endMoving gets the same object back. If its order were not reset, it
  // would still carry the 17 from its first use.
  BoxBase* again = Make(Note(2.0f, 0, false));
  ASSERT_EQ(again, player);
  EXPECT_EQ(again->icon->sortingOrder, 10);
  EXPECT_EQ(again->icon->sprite, theirs[0]);
  // Debug switch: the opponent's notes drawn like the player's.
  gc->opNoteSameWithPlayer = true;
  EXPECT_EQ(Make(Note(3.0f, 3, false))->icon->sprite, mine[3]);
}

TEST_F(NoteVisualsTest, LongNoteTailSpansItsLengthShrinksWhileHeldAndDrawsOnTop) {
  StartPlay();
  BoxBase* box = Make(Note(1.0f, 2, true, 1.0f));  // 6.25 units at the start speed
  ASSERT_TRUE(box && box->IsLongNote());
  Transform* tail = box->lineObj->transform();
  EXPECT_TRUE(box->lineObj->activeSelf());
  EXPECT_FLOAT_EQ(tail->localScale.y, 6.25f);
  // The end piece is scaled by the inverse of the tail's stretch, so it keeps its own size however
  // long the tail is; the minus sign turns it upside down.
  EXPECT_FLOAT_EQ(box->lineEnd->transform()->localScale.y, -1.0f / 6.25f);
  EXPECT_FLOAT_EQ(box->line->color.a, 0.5f) << "the lane colour keeps each renderer's alpha";
  EXPECT_EQ(box->line->sortingOrder, 25);
  box->touchedBox(0, 0);
  // While held, the tail leaves its usual 20 + 5 for a fixed high order, with the end piece one
  // above it so that the tail cannot cover it.
  EXPECT_EQ(box->line->sortingOrder, 99);
  EXPECT_EQ(box->lineEnd->sortingOrder, 100);
  // The argument is the length already used up, in units: 6.25 - 2.25 leaves 4. The tail's start
  // is held at the hit line, and the end piece's inverse becomes 1 / 4.
  box->longTouchedBox(2.25f);
  EXPECT_FLOAT_EQ(tail->localScale.y, 4.0f);
  EXPECT_FLOAT_EQ(tail->position().y, kPerfectY);
  EXPECT_FLOAT_EQ(box->lineEnd->transform()->localScale.y, -0.25f);
  box->touchEnd();
  EXPECT_FALSE(box->lineObj->activeSelf());
}

TEST_F(NoteVisualsTest, OverlappingNotesOfALaneGetRisingDrawOffsets) {
  LevelData* chart = Create("Chart")->AddComponent<LevelData>();
  // At 6.25 units/s notes 0.1 s apart overlap (0.625 < 1.6); 1 s apart do not.
  for (float t : {1.0f, 1.1f, 1.2f, 3.0f}) chart->boxesOriginal.push_back(Note(t, 0));
  // The offsets are written to boxes, so this working copy must be filled before the calculation
  // and is the list read afterwards.
  chart->boxes = chart->boxesOriginal;
  gc->LoadConfig();
  gc->CalculateNoteSortingOrder(chart);
  std::vector<int> offsets;
  for (const BoxBaseData& n : chart->boxes) offsets.push_back(n.offsetSortingOrder);
  // The offset does not keep climbing through a run: the notes at 1.0, 1.1 and 1.2 s get 0, 1 and
  // 0. The one at 3.0 s stands alone and gets 0.
  EXPECT_EQ(offsets, (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(NoteVisualsTest, NamedSpriteSetReplacesTheLaneSpritesOnlyWhenComplete) {
  BoxBase* box = shortTemplate->GetComponent<BoxBase>();
  std::map<std::string, std::shared_ptr<Sprite>> set{{"blue0000", theirs[0]}};
  box->SetSprite(&set, true);
  EXPECT_EQ(box->iconSpriteList, mine) << "no purple head: the set is not taken";
  // The keys must match letter for letter, including "pruple". This assignment also drops the
  // earlier blue head, so lanes 1 and 3 have no head and become null instead of keeping their old
  // sprites. The purple head is enough for the set to be taken.
  set = {{"purple0000", theirs[0]},
         {"green0000", theirs[2]},
         {"pruple end hold0000", theirs[1]},
         {"red hold end0000", theirs[3]},
         {"blue hold piece0000", mine[1]}};
  box->SetSprite(&set, true);
  EXPECT_EQ(box->iconSpriteList, (BoxBase::SpriteList{theirs[0], nullptr, theirs[2], nullptr}));
  EXPECT_EQ(box->icon->sprite, theirs[0]);
  EXPECT_EQ(box->lineSpriteList, (BoxBase::SpriteList{nullptr, mine[1], nullptr, nullptr}));
  EXPECT_EQ(box->lineEndSpriteList, (BoxBase::SpriteList{theirs[1], nullptr, nullptr, theirs[3]}));
}

TEST_F(NoteVisualsTest, MappedTemplatesArePrewarmedPerTag) {
  NoteMappingData mapping;
  NoteMappingPrefab rule;
  rule.tag = "bomb";
  rule.prefab = shortTemplate;
  rule.prefabLong = longTemplate;
  mapping.listNotePrefab = {rule, rule};  // the second rule of a tag adds nothing
  // The rule is reused and still carries a long prefab, so it is the short-only flag that keeps
  // "flat-long" from being created.
  rule.tag = "flat";
  rule.isShortNoteOnly = true;
  mapping.listNotePrefab.push_back(rule);
  MapData* map = Create("Map")->AddComponent<MapData>();
  map->noteMappingData = &mapping;
  gc->SetStageMap(map);
  auto tagged = [](float t, const std::string& tag, float length = 0) {
    BoxBaseData n = Note(t, 0, true, length);
    n.note_tag = tag;
    return n;
  };
  // Three bombs inside one screen's travel, one long bomb, one flat note.
  music.notes = {tagged(1.0f, "bomb"), tagged(1.2f, "bomb"), tagged(1.4f, "bomb"), tagged(2.0f, "bomb", 0.5f),
                 tagged(3.0f, "flat")};
  StartPlay();
  RunFrames(6);
  // Each pool holds one more than the notes of its kind: three bomb taps give 4, the single long
  // bomb and the single flat note give 2. Only free items are counted, so this holds only while no
  // note has been taken yet.
  EXPECT_EQ(gc->Boxes().specialBoxPoolHash.at("bomb")->freeItems.size(), 4u);
  EXPECT_EQ(gc->Boxes().specialBoxPoolHash.at("bomb-long")->freeItems.size(), 2u);
  EXPECT_EQ(gc->Boxes().specialBoxPoolHash.at("flat")->freeItems.size(), 2u);
  EXPECT_EQ(gc->Boxes().specialBoxPoolHash.count("flat-long"), 0u) << "a short-only tag has no long pool";
  // The map points at a mapping that lives on this test's stack, so the controller must let go of
  // the map before the test returns.
  gc->SetStageMap(nullptr);
}

// Listens to note events by type and tag and watches what the play records for the game over.
// Listeners are added before StartPlay so that they are there when the first note is generated.
class NoteEventsTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    events = Create("Events")->AddComponent<Kez::EventHandler>();
    watcher = Create("PreGameOver")->AddComponent<PreGameOverController>();
    PreGameOverController::Instance = watcher;
  }
  void TearDown() override {
    // Instance is static and outlives the test, so it is cleared before the base teardown;
    // otherwise a later test could find this watcher still set.
    PreGameOverController::Instance = Ref<PreGameOverController>();
    PlayFixture::TearDown();
  }
  std::shared_ptr<NoteEventItem> Item(Kez::EventType type, const std::string& tag, std::function<void()> fired = {}) {
    auto item = std::make_shared<NoteEventItem>();
    item->eventType = type;
    // The item matches every note id, which leaves the tag and the player's side to narrow it
    // down. With no callback given, the item is still registered but runs nothing when it fires.
    item->noteID = Kez::EventHandler::ID_FOR_ALL_NOTE;
    item->noteTag = tag;
    item->mustHitSection = true;
    if (fired) item->onTrigger.AddListener(fired);
    events->AppendNoteEventListener({item});
    return item;
  }
  static BoxBaseData Tagged(float start, int id, const std::string& tag) {
    BoxBaseData n = Note(start, id);
    n.note_tag = tag;
    return n;
  }
  Kez::EventHandler* events = nullptr;
  PreGameOverController* watcher = nullptr;
};

TEST_F(NoteEventsTest, GenerateEventCanKeepANoteFromBecomingABox) {
  int seen = 0;
  auto skip = Item(Kez::EventType::GENERATE_NOTE, "cue", [&] { ++seen; });
  // Set after the item was registered; this works because the handler shares the item and does not
  // keep a copy of it.
  skip->ignoreGenerateNote = true;
  Item(Kez::EventType::GENERATE_NOTE, "mark", [&] { ++seen; });  // fires, the note stays
  music.notes = {Tagged(1.0f, 0, "cue"), Tagged(1.5f, 1, "mark"), Note(2.0f, 2)};
  StartPlay();
  // Stops one second before the plain note is due, so the "mark" note at 1.5 s is not due either
  // and both remaining boxes are still live.
  RunTo(HitTime(2.0f, -1.0f));
  EXPECT_EQ(seen, 2);
  std::vector<BoxBase*> boxes = LiveBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (BoxBase* b : boxes) EXPECT_NE(b->noteTag, "cue");
}

TEST_F(NoteEventsTest, HurtNotesCostHealthWhenHitNotWhenMissed) {
  Item(Kez::EventType::TOUCHED_NOTE, "hurt", [&] { gc->DecreaseHP(4, 0); });
  // No callback is attached, so the missed hurt note counts no miss and takes no health, unlike
  // the plain note at the end.
  Item(Kez::EventType::MISS_NOTE, "hurt");
  music.notes = {Tagged(1.0f, 0, "hurt"), Tagged(2.0f, 1, "hurt"), Note(3.0f, 2)};
  StartPlay();
  Tap(HitTime(1.0f), 0);
  RunTo(HitTime(2.0f, 0.6f));  // the second hurt note passes untouched
  EXPECT_FLOAT_EQ(health.health, 15 - 4) << "no +1 for a hit hurt note, no cost for the missed one";
  EXPECT_EQ(gc->tally.missCount, 0);
  EXPECT_EQ(watcher->gameOverReason, GameOverReason::HURT_NOTE);
  ASSERT_TRUE(watcher->touchNoteTarget.IsSet());
  // The target is still the note that was hit at 1.0 s; the hurt note that passed at 2.0 s has not
  // replaced it.
  EXPECT_EQ(watcher->touchNoteTarget->GetComponent<BoxBase>()->noteStartTime, 1.0f);
  // A plain note missed afterwards is a plain miss again.
  RunTo(HitTime(3.0f, 0.6f));
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_FLOAT_EQ(health.health, 15 - 4 - 1);
  // The newest cause wins: the plain miss replaces the hurt note recorded earlier, and health ends
  // at 15 - 4 - 1 = 10.
  EXPECT_EQ(watcher->gameOverReason, GameOverReason::MISS_NOTE);
  ASSERT_TRUE(watcher->missNoteTarget.IsSet());
  EXPECT_EQ(watcher->missNoteTarget->GetComponent<BoxBase>()->noteStartTime, 3.0f);
}

TEST_F(NoteEventsTest, WrongPressRecordsItsLaneForTheLoseSequence) {
  music.notes = {Note(3.0f, 0)};
  StartPlay();
  Tap(HitTime(3.0f, -1.0f), 2);  // the note is on screen, lane 2 is empty
  // The run ends 0.9 s before the note is due, so the one miss can only come from the press in the
  // empty lane.
  RunTo(HitTime(3.0f, -0.9f));
  EXPECT_EQ(gc->tally.missCount, 1);
  EXPECT_EQ(watcher->gameOverReason, GameOverReason::WRONG_NOTE);
  EXPECT_EQ(watcher->wrongTouchedLane, 2);
}

}  // namespace
}  // namespace game
