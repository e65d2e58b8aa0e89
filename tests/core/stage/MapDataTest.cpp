/*
 * Checks how the map sends notes to characters and how characters are swapped or replaced during a
 * play. GetPlayers picks the side from the note's flags, then the characters by tag, may exchange
 * a character for its shadow copy, and records who sang last. The tests build characters under one
 * map object and compare the pointers they get back. IStagePlay::current, LevelController::ins and
 * the resource providers are global and change what the map does, so a test sets the ones it
 * needs. Calls that replace a character may destroy the old object, so a pointer kept from before
 * must not be used afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "tests/core/stage/StageFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::ElementsAre;

// The shadow colour asset the resources answer with while a test sets it.
std::shared_ptr<KezColor> g_shadowColor;

// Gives each test a fresh map on its own object. The three characters stay null until Stage is
// called.
class MapDataTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    mapObject = Create("Map");
    map = mapObject->AddComponent<MapData>();
  }
  // Clears the globals a test may have set, before the base tears down the objects.
  // LevelController::ins would otherwise keep pointing to the level of a finished test.
  void TearDown() override {
    LevelController::ins = nullptr;
    g_shadowColor.reset();
    engine::Resources::ResetForTests();
    StageTest::TearDown();
  }

  // Builds a character under the map with sing triggers only. The tags are set in the callback,
  // which runs before creation; tests that need idling replace the controller.
  Character* Singer(const std::string& name, std::string tag = "", std::vector<std::string> tags = {}) {
    AnimSetup setup;
    setup.triggers = DirectionTriggers({"Sing"});
    return MakeCharacter(
        name, setup,
        [&](Character& c) {
          c.tag = tag;
          c.tags = tags;
        },
        mapObject->transform());
  }
  // The usual stage: hero and opponent with a second tagged opponent.
  void Stage() {
    hero = Singer("Hero");
    op = Singer("Op");
    op2 = Singer("Op2", "duet");
    map->myPlayer = hero;
    map->myPlayers = {hero};
    map->opPlayer = op;
    // The main opponent is in the list too, and only op2 carries a tag. The partner side is left
    // empty.
    map->opPlayers = {op, op2};
  }
  // mustHit chooses the player's side, otherwise the opponent's. A note that is not main asks for
  // a shadow copy, and partner counts only if the map uses partner sections.
  static BoxBaseData Note(bool mustHit, std::string tag = "", bool main = true, bool partner = false) {
    BoxBaseData n;
    n.mustHitSection = mustHit;
    n.note_tag = std::move(tag);
    n.isMainNote = main;
    n.partnerSection = partner;
    return n;
  }

  engine::GameObject* mapObject = nullptr;
  MapData* map = nullptr;
  Character *hero = nullptr, *op = nullptr, *op2 = nullptr;
};

TEST_F(MapDataTest, SideSearchByTagFallsBackToTheMainCharacter) {
  Stage();
  // Has no tag of its own, only a list, so it is found through either entry of that list.
  Character* op3 = Singer("Op3", "", {"duet", "trio"});
  map->opPlayers.emplace_back(op3);
  EXPECT_THAT(map->GetOpPlayer(""), ElementsAre(op));
  // Both forms of tagging match, and every match sings, in the order of the side's list.
  EXPECT_THAT(map->GetOpPlayer("duet"), ElementsAre(op2, op3));
  EXPECT_THAT(map->GetOpPlayer("trio"), ElementsAre(op3));
  EXPECT_THAT(map->GetOpPlayer("Duet"), ElementsAre(op));  // exact case
  // Inactive characters do not count as matches, so the search ends up at the main character as if
  // the tag were unknown.
  op2->gameObject()->SetActive(false);
  op3->gameObject()->SetActive(false);
  EXPECT_THAT(map->GetOpPlayer("duet"), ElementsAre(op));

  // A side without a main character gives one empty entry.
  EXPECT_THAT(map->GetPlayer(""), ElementsAre(hero, op, nullptr));
}

TEST_F(MapDataTest, NotesGoToTheirSideAndRecordTheLastSinger) {
  Stage();
  Character* partner = Singer("Pal");
  struct Case {
    bool usePartnerSection;
    bool hasPartner;
    BoxBaseData note;
    Character* expected;
  };
  const Case cases[] = {
      {false, true, Note(true), hero},
      {false, true, Note(false, "duet"), op2},
      {false, true, Note(true, "", true, true), hero},  // partner sections off
      {true, false, Note(false, "", true, true), op},   // no partner
      {true, true, Note(false, "", true, true), partner},
  };
  for (const Case& k : cases) {
    map->isUsePartnerSection = k.usePartnerSection;
    map->partnerPlayer = k.hasPartner ? partner : nullptr;
    // The partner list is filled in every case, so the "no partner" case shows that the main
    // partner pointer decides whether partner notes have a side.
    map->partnerPlayers = {partner};
    auto singers = map->GetPlayers(k.note);
    ASSERT_EQ(singers.size(), 1u);
    EXPECT_EQ(singers[0], k.expected);
  }
  EXPECT_EQ(map->CurrentMyPlayer(), hero);
  // The second case left op2 here and the fourth replaced it with op. The record keeps only the
  // latest singer of each side.
  EXPECT_EQ(map->CurrentOpPlayer(), op);
  EXPECT_EQ(map->CurrentPartnerPlayer(), partner);
  map->GetPlayers(Note(false, "duet"));
  EXPECT_EQ(map->CurrentOpPlayer(), op2);
}

TEST_F(MapDataTest, SecondaryNotesAreSungByOneShadowCopyPerCharacter) {
  FakeStagePlay play;
  IStagePlay::current = &play;
  // Gone again with the teardown's reset.
  engine::Resources::RegisterProvider<KezColor>(
      [](const std::string& path) { return path == MapData::SUB_CHARACTER_COLOR_PATH ? g_shadowColor : nullptr; });
  g_shadowColor = std::make_shared<KezColor>(1, 1, 1, 0.5f, 0);
  Stage();
  // The copy has to stand directly behind its character: order 20 here gives 19 for the copy.
  hero->spriteRenderer->sortingOrder = 20;
  hero->transform()->set_position(Vector3(2, 0, 0));

  auto first = map->GetPlayers(Note(true, "", false));
  ASSERT_EQ(first.size(), 1u);
  // GetPlayers returns plain characters, so the cast is what proves that a copy was handed out and
  // not the hero.
  auto* sub = dynamic_cast<SubCharacter*>(first[0]);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->gameObject()->name, "Hero_Sub");
  EXPECT_EQ(sub->transform()->parent(), hero->transform()->parent());
  EXPECT_EQ(sub->gameObject()->GetComponents<Character>().size(), 1u);  // only the copy's
  EXPECT_EQ(sub->spriteRenderer->sortingOrder, 19);
  EXPECT_EQ(sub->transform()->position(), Vector3(2, 0, 0));
  EXPECT_FLOAT_EQ(sub->GetAlpha(), 0.5f);  // visible while it sings
  // The copy joins the play's listeners, since without beats it would not idle and so would not
  // hide again.
  EXPECT_THAT(play.listeners, ElementsAre(sub->gameObject()));
  EXPECT_EQ(map->CurrentMyPlayer(), hero);  // the character, not its copy

  hero->transform()->set_position(Vector3(4, 0, 0));
  // The same copy is reused and moved to where the character stands now. Creating one per note
  // would pile up objects, which the hash size of 1 rules out.
  auto again = map->GetPlayers(Note(true, "", false));
  EXPECT_EQ(again[0], sub);
  EXPECT_EQ(sub->transform()->position(), Vector3(4, 0, 0));
  EXPECT_EQ(map->subCharactersHash.size(), 1u);

  // Idle: hidden from the next frame on.
  sub->Idle(100);
  RunFrame();
  EXPECT_FLOAT_EQ(sub->GetAlpha(), 0.0f);

  // Main notes, maps without shadows and characters without one stay themselves.
  EXPECT_THAT(map->GetPlayers(Note(true)), ElementsAre(hero));
  map->hasCharacterShadow = false;
  EXPECT_THAT(map->GetPlayers(Note(true, "", false)), ElementsAre(hero));
  map->hasCharacterShadow = true;
  // A single character can opt out while the map still allows shadows; its secondary notes are
  // then sung by the character itself.
  op->hasShadow = false;
  EXPECT_THAT(map->GetPlayers(Note(false, "", false)), ElementsAre(op));
}

TEST_F(MapDataTest, ShadowCopiesDoNotShareTheirTint) {
  Stage();
  // This test provides no shadow colour asset, so each copy takes its colour from its own
  // character. The tint objects have to differ, or recolouring one copy would change the other.
  hero->color = std::make_shared<KezColor>(1, 0, 0, 1, 0);
  op->color = std::make_shared<KezColor>(0, 0, 1, 1, 0);
  auto* heroSub = map->GetPlayers(Note(true, "", false))[0];
  auto* opSub = map->GetPlayers(Note(false, "", false))[0];
  EXPECT_NE(heroSub->color, opSub->color);
  EXPECT_EQ(heroSub->color->color(), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(opSub->color->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(MapDataTest, ShadowCopyIsHiddenWhileItsLastTriggerWasADance) {
  Stage();
  auto* sub = map->GetPlayers(Note(true, "", false))[0];
  AnimSetup dance;
  dance.states = {{"danceRight", 1}};
  // The controller needs a state called danceRight for the name to count as a dance the animator
  // has.
  sub->animator->set_runtimeAnimatorController(MakeController(dance));
  sub->SetAlpha(1);
  // Set by hand in place of a real trigger. Visibility is decided frame by frame from this name,
  // so one frame after each change is enough.
  sub->curAnim = "Sing0";
  RunFrame();
  EXPECT_FLOAT_EQ(sub->GetAlpha(), 1.0f);  // singing: shown
  sub->curAnim = "danceRight";
  RunFrame();
  EXPECT_FLOAT_EQ(sub->GetAlpha(), 0.0f);
}

TEST_F(MapDataTest, MapConfigOfTheDifficulty) {
  auto* level = Create("Level")->AddComponent<LevelController>();
  LevelController::ins = level;

  level->gameDifficultMode = Difficulty::hell;
  // With no entries configured the built-in values are returned: damage 2, at least 5 health left
  // and a minimum speed of 3.
  MapConfig fresh = map->mapDataConfigV2.GetCurrentMapConfig();
  EXPECT_EQ(fresh.enemyDamage, 2);
  EXPECT_EQ(fresh.minHPRemainWhenEnemyDamage, 5);
  EXPECT_EQ(fresh.minSpeed, 3);

  map->mapDataConfigV2.difficultyConfigs = {MapConfig{0.5f, 10, 1}, MapConfig{}};
  MapConfig hell = map->mapDataConfigV2.GetCurrentMapConfig();  // index 3 clamps to the last entry
  EXPECT_EQ(hell.enemyDamage, 2);
  // Unset values are filled in the stored entry and not only in the returned copy, so a later read
  // sees the same defaults.
  EXPECT_EQ(map->mapDataConfigV2.difficultyConfigs[1].enemyDamage, 2);  // written into the entry

  level->gameDifficultMode = Difficulty::easy;
  MapConfig easy = map->mapDataConfigV2.GetCurrentMapConfig();
  // Zeroed first, so that the values checked below can only have come from ApplyTo.
  map->enemyDamage = 0;
  map->minHPRemainWhenEnemyDamage = 0;
  easy.ApplyTo(*map);
  EXPECT_EQ(map->enemyDamage, 0.5f);
  EXPECT_EQ(map->minHPRemainWhenEnemyDamage, 10);
  MapConfig{}.ApplyTo(*map);  // unset values leave the map alone
  EXPECT_EQ(map->enemyDamage, 0.5f);
}

TEST_F(MapDataTest, ConfiguredDefaultsAndChartCount) {
  EXPECT_FLOAT_EQ(map->VoiceBpmBefore(), 0.2f);
  EXPECT_FLOAT_EQ(map->VoiceBpmAfter(), 0.5f);
  EXPECT_FLOAT_EQ(map->CameraWidth(), 3.2f);
  // A width set on the map wins over the configured 3.2.
  map->cameraWidth = 4;
  EXPECT_FLOAT_EQ(map->CameraWidth(), 4);
  // The hell difficulty is the fourth chart, so three charts are not enough and four are.
  map->noteDatas.resize(3);
  EXPECT_FALSE(map->HasHellDifficulty());
  map->noteDatas.resize(4);
  EXPECT_TRUE(map->HasHellDifficulty());
  EXPECT_FALSE(map->HasVoicePlayer());
}

TEST_F(MapDataTest, SwappingSidesExchangesCharactersAndMirrorsThem) {
  Stage();
  hero->isHeroPrefab = true;
  op->isHeroPrefab = false;
  map->SwapCharacter();
  EXPECT_EQ(map->myPlayer.get(), op);
  EXPECT_EQ(map->opPlayer.get(), hero);
  // The whole lists change sides along with the main characters: the player's side now holds the
  // two opponents instead of the one hero.
  EXPECT_EQ(map->myPlayers.size(), 2u);
  EXPECT_EQ(map->CurrentMyPlayer(), op);
  EXPECT_EQ(map->CurrentOpPlayer(), hero);
  EXPECT_FALSE(hero->isSwapCharacter);  // made to face like the player
  EXPECT_FALSE(op->isSwapCharacter);    // given Opponent before the exchange
}

TEST_F(MapDataTest, SwappingTwoCharactersExchangesPlacesNamesAndOrders) {
  Stage();
  auto* left = Create("Left", mapObject->transform());
  auto* right = Create("Right", mapObject->transform());
  hero->transform()->SetParent(left->transform(), false);
  op->transform()->SetParent(right->transform(), false);
  // Positions are set after the new parents, because SetParent with false keeps the local position
  // and would move the characters.
  hero->transform()->set_position(Vector3(-3, 0, 0));
  op->transform()->set_position(Vector3(3, 1, 0));
  hero->spriteRenderer->sortingOrder = 10;
  op->spriteRenderer->sortingOrder = 5;

  map->SwapCharacter(hero, op, false);
  // Parents and world positions are both exchanged, so each character stands exactly where the
  // other stood, under that one's parent.
  EXPECT_EQ(hero->transform()->parent(), right->transform());
  EXPECT_EQ(op->transform()->parent(), left->transform());
  EXPECT_EQ(hero->transform()->position(), Vector3(3, 1, 0));
  EXPECT_EQ(op->transform()->position(), Vector3(-3, 0, 0));
  // The object names are exchanged as well, so a lookup by name now finds the character that took
  // over the place.
  EXPECT_EQ(hero->gameObject()->name, "Op");
  EXPECT_EQ(op->gameObject()->name, "Hero");
  EXPECT_EQ(hero->spriteRenderer->sortingOrder, 5);
  EXPECT_EQ(op->spriteRenderer->sortingOrder, 10);
  EXPECT_EQ(hero->transform()->localScale, Vector3(-1, 1, 0));
}

TEST_F(MapDataTest, ChangingTheMainCharacterNeedsAPlayAndACharacter) {
  Stage();
  Character* newcomer = Singer("Newcomer");
  // Without a running play the call leaves the map as it was, even though the object does hold a
  // character.
  map->ChangeMyPlayerInMap(newcomer->gameObject());  // no play running
  EXPECT_EQ(map->myPlayer.get(), hero);

  FakeStagePlay play;
  IStagePlay::current = &play;
  engine::LogCapture log;
  map->ChangeMyPlayerInMap(Create("Empty"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Doi nhan vat khong thanh cong - kiem tra lai - null"));
  EXPECT_EQ(map->myPlayer.get(), hero);

  map->ChangeMyPlayerInMap(newcomer->gameObject());
  EXPECT_EQ(map->myPlayer.get(), newcomer);
  EXPECT_EQ(map->CurrentMyPlayer(), newcomer);
  // Only the newcomer is listed, so the failed attempt above did not register its empty object for
  // beats.
  EXPECT_THAT(play.listeners, ElementsAre(newcomer->gameObject()));
  EXPECT_EQ(play.healthBarRedraws, 1);

  // Sides swapped by the level: the opponent change lands on the player side.
  auto* level = Create("Level")->AddComponent<LevelController>();
  LevelController::ins = level;
  // With the sides swapped, the level's opponent is kept in myPlayer, so an opponent change has to
  // go there and opPlayer stays as it was.
  level->isSwapCharacter = true;
  Character* other = Singer("Other");
  map->ChangeOpPlayerInMap(other->gameObject());
  EXPECT_EQ(map->myPlayer.get(), other);
  EXPECT_EQ(map->opPlayer.get(), op);

  map->ChangePartnerInMap(other->gameObject());
  EXPECT_EQ(map->partnerPlayer.get(), other);
  // One redraw for each of the two main characters changed.
  EXPECT_EQ(play.healthBarRedraws, 2);  // the partner does not redraw it
}

TEST_F(MapDataTest, ReplacementWithAnotherFormatTakesTheCharactersPlace) {
  Stage();
  hero->tag = "lead";
  hero->transform()->set_position(Vector3(-2, 0, 0));
  hero->spriteRenderer->sortingOrder = 8;
  Character* guest = MakeCharacter("Guest");
  // Starts inactive to show that the replacement switches it on when it takes the place.
  guest->gameObject()->SetActive(false);
  // The reference compares equal to null once its object is destroyed. The raw hero pointer does
  // not, and must not be used after the replacement.
  engine::Ref<Character> oldHero(hero);

  // MakeCharacter puts the renderer on the character's own object, so the two cannot be reskinned
  // in place. The guest's object itself moves in and the old one goes.
  Character* result = map->ChangeCharacterInfo(hero, guest, CharacterType::Hero);
  EXPECT_EQ(result, guest);
  EXPECT_EQ(oldHero, nullptr);  // destroyed
  EXPECT_EQ(map->myPlayer.get(), guest);
  // The list entry is exchanged together with the main pointer; a leftover entry would refer to
  // the destroyed hero.
  EXPECT_THAT(map->myPlayers, ElementsAre(guest));
  EXPECT_EQ(guest->gameObject()->name, "Hero");
  EXPECT_TRUE(guest->gameObject()->activeSelf());
  EXPECT_EQ(guest->transform()->parent(), mapObject->transform());
  EXPECT_EQ(guest->transform()->position(), Vector3(-2, 0, 0));
  EXPECT_EQ(guest->spriteRenderer->sortingOrder, 8);
  EXPECT_EQ(guest->tag, "lead");
  EXPECT_TRUE(guest->isSwapCharacter);  // an opponent-facing template on the player's side
}

TEST_F(MapDataTest, ReplacementWithTheSameFormatReskinsTheCurrentObject) {
  // Valid format: the renderer sits on a child of the character.
  auto make = [&](const std::string& name, std::vector<std::string> triggers) {
    engine::GameObject* go = Create(name, mapObject->transform());
    go->SetActive(false);
    Create(name + "Sprite", go->transform())->AddComponent<engine::SpriteRenderer>();
    auto* anim = go->AddComponent<engine::Animator>();
    AnimSetup setup;
    setup.triggers = std::move(triggers);
    anim->set_runtimeAnimatorController(MakeController(setup));
    auto* c = go->AddComponent<Character>();
    c->animator = anim;
    go->SetActive(true);
    return c;
  };
  Character* current = make("Hero", {"Sing0"});
  current->tag = "lead";
  Character* replacement = make("Guest", {"Sing0", "Sing1"});
  replacement->offsetShowCam = 3;
  replacement->tag = "guest";
  // Fetched before the call, because the replacement object no longer exists afterwards.
  auto controller = replacement->animator->runtimeAnimatorController();
  engine::Ref<engine::GameObject> replacementObject(replacement->gameObject());
  map->myPlayer = current;
  map->myPlayers = {current};

  Character* result = map->ChangeCharacterInfo(current, replacement, CharacterType::Opponent);
  // The current object survives and only its look changes, so references to it held elsewhere stay
  // valid.
  EXPECT_EQ(result, current);
  EXPECT_EQ(replacementObject, nullptr);
  EXPECT_EQ(current->animator->runtimeAnimatorController(), controller);
  // The animator component is still the character's own; only the controller it plays was taken
  // over.
  EXPECT_EQ(current->animator.get(), current->GetComponent<engine::Animator>());
  EXPECT_EQ(current->offsetShowCam, 3);
  // Settings such as offsetShowCam come from the replacement, but the tag stays, because notes
  // find the character by it.
  EXPECT_EQ(current->tag, "lead");
  EXPECT_EQ(current->spriteRenderer->gameObject()->name, "GuestSprite");
  // The replacement's sprite child was moved under the current character before its old parent was
  // destroyed, otherwise it would have gone with it.
  EXPECT_EQ(current->spriteRenderer->gameObject()->ParentObject(), current->gameObject());
  EXPECT_EQ(map->myPlayer.get(), current);
}

TEST_F(MapDataTest, BeatTickerDrivesCharactersAndTheirShadowCopies) {
  auto* ticker = Create("Music")->AddComponent<BPMTick>();
  int redraws = 0;
  // Connects the play to the ticker: listeners are added to its list, the beat number and length
  // are read from it, and a health bar redraw runs the callback.
  BeatTickerStagePlay play(ticker, [&] { ++redraws; });
  IStagePlay::current = &play;
  Stage();
  // Singer gives no Idle trigger, so the hero needs this controller before its beats can be
  // counted.
  hero->animator->set_runtimeAnimatorController(MakeController([] {
    AnimSetup s;
    s.triggers = DirectionTriggers({"Sing"});
    s.triggers.push_back("Idle");
    return s;
  }()));
  ticker->Add(hero->gameObject());
  auto* sub = map->GetPlayers(Note(true, "", false))[0];
  ASSERT_EQ(ticker->listTick.size(), 2u);  // the copy was registered with the ticker
  EXPECT_EQ(ticker->listTick[1].get(), sub->gameObject());

  hero->animator->ClearCalls();
  for (int beat = 1; beat <= 2; ++beat) {
    // The index is set before TickAll, since the characters read it during the tick to decide
    // whether to idle. Of beats 1 and 2, only 2 is even.
    ticker->beatIndex = beat;
    ticker->TickAll(120);
  }
  EXPECT_EQ(CountCalls(hero, "SetTrigger", "Idle"), 1);  // even beats only
  ticker->timePerBeat = 0.5f;                            // 120 BPM
  EXPECT_NEAR(hero->SingTime(), 0.165f, 1e-6f);
  map->ChangePartnerInMap(Singer("Pal")->gameObject());
  map->ChangeMyPlayerInMap(hero->gameObject());
  // The partner change leaves the health bar alone, so the one redraw comes from changing the main
  // character.
  EXPECT_EQ(redraws, 1);
}

// Stands in for stage components of other kinds, known to the map by kind name.
class NamedPart : public engine::Behaviour {
 public:
  explicit NamedPart(std::string kind) : kind_(std::move(kind)) {}
  std::string TypeName() const override { return kind_; }

 private:
  std::string kind_;
};

TEST_F(MapDataTest, StartCollectsHandlersAndTheVideoPositionAndTextAnimationsCanBeHidden) {
  auto mapping = std::make_shared<NoteMappingData>();
  // Two entries left over from an earlier run, so that clearing the list at the start can be seen.
  mapping->listRuntime.resize(2);
  map->noteMappingData = mapping.get();
  auto* video = Create("Video", mapObject->transform())->AddComponent<engine::VideoPlayer>();
  video->transform()->set_position(Vector3(1, 2, 3));
  map->videoPlayer = video;
  auto* hidden = Create("Hidden", mapObject->transform());
  hidden->AddComponent<NamedPart>("GameAccuracyHandler");
  hidden->SetActive(false);
  Create("Health", mapObject->transform())->AddComponent<NamedPart>("GameHealthChangeEventHandler");
  auto* text = Create("Text", mapObject->transform());
  text->AddComponent<NamedPart>("TextAnimation");

  // Start runs with the first frame, so everything the map should find, including the video
  // position, has to be in place before this line.
  RunFrame();
  EXPECT_TRUE(mapping->listRuntime.empty());
  EXPECT_EQ(map->listGameAccuracyChangeHandlers.size(), 1u);  // inactive ones too
  EXPECT_EQ(map->listGameHealthChangeHandlers.size(), 1u);
  EXPECT_EQ(map->videoDefaultPosition, Vector3(1, 2, 3));

  video->transform()->set_position(Vector3(9, 9, 9));
  // Goes back to the position recorded at Start, not to the origin or to the last position set.
  map->ResetVideoPlayerPositionToDefault();
  EXPECT_EQ(video->transform()->position(), Vector3(1, 2, 3));
  map->DisableAllInGameTextAnimation();
  // The object that carries the text animation is switched off, while the map above it stays
  // active.
  EXPECT_FALSE(text->activeSelf());
  EXPECT_TRUE(mapObject->activeSelf());
}

}  // namespace
}  // namespace game::testing
