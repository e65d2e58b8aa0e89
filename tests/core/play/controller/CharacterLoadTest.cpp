#include <algorithm>

#include "content/characters/CharacterGif.h"
#include "content/delivery/StageSpriteFrames.h"
#include "core/play/countin/IntroData.h"
#include "core/scoring/TextScoreBonusEffect.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "tests/core/play/controller/LevelLoadFixture.h"
#include "tests/core/play/controller/PlayWiringStandIn.h"

namespace game {
namespace {

class CharacterLoadTest : public LevelLoadFixture {
 protected:
  // Counts the entries for one id in characterLoads, so 0 shows the character was never requested
  // and 1 also rules out a repeated load.
  int Loads(const std::string& id) const {
    return static_cast<int>(std::count(characterLoads.begin(), characterLoads.end(), id));
  }
};

TEST_F(CharacterLoadTest, ChosenHeroIsLoadedAndTakesOverTheHerosLook) {
  MakeMap("song-a");
  MakeCharacterTemplate("rival");
  Select("InUseCharacter", "rival");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  Character* hero = gc->StageMap()->myPlayer.get();
  EXPECT_EQ(hero->animComboName, "rival");
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  // The slot must carry the chosen record as well as the look, so the record is compared by
  // identity with the one the singleton now gives for the hero.
  EXPECT_EQ(hero->characterResource, SelectedCharacterResource::Instance().Hero());
  EXPECT_EQ(Loads("rival"), 1);
  // The other slots keep the map's own characters.
  EXPECT_EQ(gc->StageMap()->opPlayer->animComboName, "song-a-op");
}

TEST_F(CharacterLoadTest, CachedCharacterIsUsedWithoutALoad) {
  MakeMap("song-a");
  GameObject* cached = MakeCharacter("cached-op");
  cached->SetActive(false);
  // The cache holds one character while the stored choice names another. Ending up with
  // "cached-op" therefore shows that a filled cache slot wins over the stored id.
  CustomObjectCacheManager::Instance().opponent = cached;
  Select("OP-InUseCharacter", "rival");
  RunLoad();
  EXPECT_EQ(gc->StageMap()->opPlayer->animComboName, "cached-op");
  EXPECT_TRUE(characterLoads.empty());
  // The load leaves the cache entry in place, still pointing at the same object, so using a cached
  // character does not use it up.
  EXPECT_EQ(CustomObjectCacheManager::Instance().opponent.get(), cached);
}

TEST_F(CharacterLoadTest, CharacterThatCannotBeFoundLeavesTheMapsOwnInPlace) {
  MakeMap("song-a");
  Select("InUseCharacter", "nobody");
  RunLoad();
  Character* hero = gc->StageMap()->myPlayer.get();
  EXPECT_EQ(hero->animComboName, "song-a-hero");
  // A failed replacement must not leave the slot hidden: the map's own hero has to be active as
  // well as present.
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(Loads("nobody"), 0) << "an id no collection lists stands for a placeholder, never looked up";
}

TEST_F(CharacterLoadTest, UnsafeStoredIdIsNeverLookedUp) {
  MakeMap("song-a");
  Select("InUseCharacter", "../../etc/passwd");
  RunLoad();
  // The whole list is checked, not just this one id, so a load under a shortened or rewritten form
  // of the path would fail the test too.
  EXPECT_TRUE(characterLoads.empty());
  EXPECT_EQ(gc->StageMap()->myPlayer->animComboName, "song-a-hero");
}

TEST_F(CharacterLoadTest, MapThatForbidsChangesKeepsItsCharacters) {
  // The flag is set on the map before RunLoad, because the stage receives its own clone of that
  // map. The rival's template exists, so only the flag can explain why both slots stay unchanged.
  MakeMap("song-a")->GetComponent<MapData>()->isAllowChangeCharacter = false;
  MakeCharacterTemplate("rival");
  Select("InUseCharacter", "rival");
  Select("OP-InUseCharacter", "rival");
  RunLoad();
  EXPECT_EQ(gc->StageMap()->myPlayer->animComboName, "song-a-hero");
  EXPECT_EQ(gc->StageMap()->opPlayer->animComboName, "song-a-op");
  EXPECT_TRUE(characterLoads.empty());
}

TEST_F(CharacterLoadTest, MapWithoutPartnerSkipsThePartnerEvenWhenOneIsChosen) {
  MakeMap("song-a", /*withPartner=*/false);
  // The template for "pal" is available, so a count of 0 at the end means the missing partner slot
  // stopped the load, not a failed lookup.
  MakeCharacterTemplate("pal");
  Select("PT-InUseCharacter", "pal");
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded());
  EXPECT_FALSE(gc->StageMap()->partnerPlayer);
  EXPECT_EQ(Loads("pal"), 0);
}

TEST_F(CharacterLoadTest, CustomMapChosenCharacterStillWinsOverTheSongsOwn) {
  MakeMap("song-a");
  MakeMap("song-b");
  MakeCharacterTemplate("pal");
  // The level's song is still song-a; only the stage comes from song-b. The finished map then
  // mixes three sources: song-b's stage, song-a's hero and opponent, and the chosen partner.
  Select("MAP-InUseCharacter", "song-b");
  Select("PT-InUseCharacter", "pal");
  RunLoad();
  MapData* map = gc->StageMap();
  EXPECT_EQ(map->partnerPlayer->animComboName, "pal");
  EXPECT_EQ(map->myPlayer->animComboName, "song-a-hero");
  EXPECT_EQ(map->opPlayer->animComboName, "song-a-op");
  // The song's own map is gone once its characters are taken.
  RunFrames(1);
  // The search runs one frame after the load, so a map whose removal is finished only at the end
  // of a frame is not counted as left over.
  for (MapData* m : Object::FindObjectsOfType<MapData>(true)) EXPECT_NE(m->gameObject()->name, "map-song-a(Clone)");
}

TEST_F(CharacterLoadTest, AnimatedPictureCharacterIsCopiedHiddenAndLoaded) {
  MakeMap("song-a");
  GameObject* gif = Create("gif-hero");
  gif->AddComponent<CharacterGif>()->animComboName = "gif-hero";
  gif->SetActive(false);
  // Template and record are entered by hand because this character needs a CharacterGif component.
  // The record matters as much as the template: an id that no collection lists is never looked up.
  characterTemplates["gif-hero"] = gif;
  AddRecord(*SelectedCharacterResource::Instance().heroes, "gif-hero");
  Select("InUseCharacter", "gif-hero");
  RunLoad();
  // No sprite of its own: it takes the slot instead of lending its look.
  Character* hero = gc->StageMap()->myPlayer.get();
  EXPECT_EQ(hero->animComboName, "gif-hero");
  // The slot must hold a copy. The template stays inactive for later loads, while the copy in the
  // slot has to be switched on.
  EXPECT_NE(hero->gameObject(), gif);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
}

TEST_F(CharacterLoadTest, CustomCountDownIsAppliedOnceForTheControllersLife) {
  MapData* own = MakeMap("song-a")->GetComponent<MapData>();
  GameObject* ownIntro = Create("own-intro");
  own->introAsset = ownIntro;
  // Counts how often the template is built, which is how the end of the test can tell one
  // application of the count-down from two.
  int built = 0;
  Templates::Register("test-countdowns/neon", [&built](GameObject& root) {
    ++built;
    root.AddComponent<IntroData>();
  });
  auto neon = std::make_shared<CountDownStartGameResource>();
  neon->id = "neon";
  // Folder and id together form the template name, here "test-countdowns" and "neon" giving
  // "test-countdowns/neon", which must match the name registered above.
  neon->prefabFolder = "test-countdowns";
  auto collection = std::make_shared<CountDownStartGameCollection>();
  collection->collection.push_back(neon);
  SelectedCountDownStartGameResource::Instance().countDownStartGameCollection = collection;
  Select("countdown-InUseCharacter", "NEON");  // letter case aside
  RunLoad();
  ASSERT_NE(gc->StageMap()->introAsset.get(), nullptr);
  EXPECT_EQ(gc->StageMap()->introAsset->name, "test-countdowns/neon");
  EXPECT_TRUE(gc->CustomCountDownLoaded());

  // A second load on the same controller keeps what was applied.
  MapData* fresh = Object::Instantiate(own);
  // The load is a coroutine, stepped by hand here until MoveNext returns false. The fresh map is
  // cloned from the source map, whose introAsset is still ownIntro, so an unchanged value shows
  // the second load did nothing.
  auto again = gc->LoadCustomCountDown(fresh);
  while (again.MoveNext()) {
  }
  EXPECT_EQ(built, 1);
  EXPECT_EQ(fresh->introAsset.get(), ownIntro);
}

TEST_F(CharacterLoadTest, CountDownNeitherListedNorBuiltInLeavesTheStagesOwn) {
  MapData* own = MakeMap("song-a")->GetComponent<MapData>();
  GameObject* ownIntro = Create("own-intro");
  own->introAsset = ownIntro;
  // Only the choice is stored; this test adds no collection entry for it. The lookup finds nothing
  // to apply, and the stage must keep the intro it came with.
  Select("countdown-InUseCharacter", "neon");
  RunLoad();
  EXPECT_EQ(gc->StageMap()->introAsset->name, ownIntro->name);
}

TEST_F(CharacterLoadTest, CustomHitTextIsTakenFromTheLoadedObject) {
  MakeMap("song-a");
  GameObject* cached = Create("combo");
  // The effect component sits on a child, so the load has to search below the root of the cached
  // object and hand over that child, not the root.
  GameObject* text = Create("combo-text", cached->transform());
  text->AddComponent<TextScoreBonusEffect>();
  CustomObjectCacheManager::Instance().comboText = cached;
  Select("combotext-InUseCharacter", "sparkle");
  RunLoad();
  EXPECT_EQ(gc->StageMap()->textScoreBonusEffect.get(), text);
}

TEST_F(CharacterLoadTest, BuiltInStageTakesABuiltInCharacterForTheHero) {
  auto song = std::find_if(catalogue.begin(), catalogue.end(), [](auto& s) { return s->id == "neon-stride"; });
  ASSERT_NE(song, catalogue.end());
  level->listSong = {*song};
  PlayWiringStandIn::Services(*gc).mapDelivery = nullptr;            // the assets folder's stages
  SelectedCharacterResource::Instance().builtInCharacter = nullptr;  // the character files
  SelectedCharacterResource::Instance().heroes = nullptr;            // and the built-in collections
  engine::RegisterImageLoaders();                                    // and their sheets
  Select("InUseCharacter", "rival");
  RunLoad();
  // The first recorded failure is added to the message, with a check for an empty list, so a load
  // that stops early says why.
  ASSERT_TRUE(gc->LevelLoaded()) << (host.failures.empty() ? "" : host.failures[0]);
  Character* hero = gc->StageMap()->myPlayer.get();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(hero->characterResource, SelectedCharacterResource::Instance().Hero());
  // The hero wears the rival's look (the rival's health bar colour, not the hero's blue).
  EXPECT_EQ(hero->healthBarColor, gc->StageMap()->opPlayer->healthBarColor);
  EXPECT_FALSE(hero->isHeroPrefab);
  // Its clips show frames of the rival's own sheet.
  auto* frames = hero->GetComponent<StageSpriteFrames>();
  ASSERT_NE(frames, nullptr);
  ASSERT_FALSE(frames->frames.empty());
  EXPECT_EQ(frames->frames.front()->texture()->name, "rival_sheet");
}

// The shipped stage with its character files: the hero the player chose, and
// what the partner's place shows then. Pal chosen as hero stands once, in the
// hero's place; the partner's place takes the stage's own hero.
struct ChosenHeroCase {
  const char* chosen;
  const char* partnerLook;
};
// Joins the loading fixture with a parameter, so each case gets a new controller and its own load.
class ChosenHeroOnStageTest : public CharacterLoadTest, public ::testing::WithParamInterface<ChosenHeroCase> {};

TEST_P(ChosenHeroOnStageTest, TheChosenHeroStandsOnceAndThePartnersPlaceIsFilled) {
  const ChosenHeroCase& c = GetParam();
  auto song = std::find_if(catalogue.begin(), catalogue.end(), [](auto& s) { return s->id == "neon-stride"; });
  ASSERT_NE(song, catalogue.end());
  level->listSong = {*song};
  PlayWiringStandIn::Services(*gc).mapDelivery = nullptr;
  SelectedCharacterResource::Instance().builtInCharacter = nullptr;
  SelectedCharacterResource::Instance().heroes = nullptr;
  engine::RegisterImageLoaders();
  Select("InUseCharacter", c.chosen);
  RunLoad();
  ASSERT_TRUE(gc->LevelLoaded()) << (host.failures.empty() ? "" : host.failures[0]);
  MapData* map = gc->StageMap();
  Character* hero = map->myPlayer.get();
  Character* partner = map->partnerPlayer.get();
  ASSERT_TRUE(hero && partner);
  // Gives the texture name of the first frame, or "none" if the character has no frames. A missing
  // sheet then shows up as a readable mismatch, not a null dereference.
  auto sheetOf = [](Character* ch) {
    auto* frames = ch->GetComponent<StageSpriteFrames>();
    return frames && !frames->frames.empty() ? frames->frames.front()->texture()->name : std::string("none");
  };
  EXPECT_EQ(hero->characterId, c.chosen);
  EXPECT_EQ(sheetOf(hero), std::string(c.chosen) + "_sheet");
  // For the case {"pal", "hero"} the hero slot shows pal with "pal_sheet" and the partner slot
  // shows hero with "hero_sheet". For {"rival", "pal"} the partner simply stays pal.
  EXPECT_EQ(partner->characterId, c.partnerLook);
  EXPECT_EQ(sheetOf(partner), std::string(c.partnerLook) + "_sheet");
  EXPECT_TRUE(partner->gameObject()->activeSelf());
  EXPECT_NE(partner->characterId, hero->characterId) << "the partner's place never shows the hero twice";
  // Three means hero, opponent and partner. Inactive children are counted too, so a replaced
  // character that was only hidden would make it four.
  EXPECT_EQ(map->GetComponentsInChildren<Character>(true).size(), 3u) << "no hidden copy is left behind";
}

// The chosen id becomes the test's name suffix, so each case needs a different id made of
// characters that are valid in a test name.
INSTANTIATE_TEST_SUITE_P(Heroes, ChosenHeroOnStageTest,
                         ::testing::Values(ChosenHeroCase{"pal", "hero"}, ChosenHeroCase{"rival", "pal"},
                                           ChosenHeroCase{"hero", "pal"}),
                         [](const ::testing::TestParamInfo<ChosenHeroCase>& info) { return info.param.chosen; });

TEST_F(CharacterLoadTest, CustomTouchEffectGoesToTheStageAndBothNoteTemplates) {
  MakeMap("song-a");
  GameObject* shortBox = Create("box");
  shortBox->AddComponent<BoxBase>();
  GameObject* longBox = Create("long-box");
  longBox->AddComponent<BoxBase>();
  // The templates have to be known to the controller before the load, since the load writes the
  // chosen effect into the touchEffPrefab of each.
  gc->SetNoteTemplates(shortBox, longBox);
  // A touch effect shipped with the game, not listed in the collection.
  Templates::Register(SelectedTouchEffectResource::kBuiltInItems + "sparks", [](GameObject&) {});
  Select("toucheffect-InUseCharacter", "sparks");
  RunLoad();
  GameObject* effect = gc->StageMap()->tapEffect.get();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->name, SelectedTouchEffectResource::kBuiltInItems + "sparks");
  // Stage and templates must share one effect object, so pointers are compared, not names.
  EXPECT_EQ(shortBox->GetComponent<BoxBase>()->touchEffPrefab.get(), effect);
  EXPECT_EQ(longBox->GetComponent<BoxBase>()->touchEffPrefab.get(), effect);
}

// Keeps the names of requested scenes and ignores scores, so a debug change can ask for a scene
// without one being loaded.
class SceneSink : public IPlayOutcomeSink {
 public:
  std::vector<std::string> scenes;
  void AddScore(int, bool, bool) override {}
  void LoadScene(const std::string& name) override { scenes.push_back(name); }
};

TEST_F(CharacterLoadTest, DebugChangeCharacterPicksAndThenClearsTheSelections) {
  MakeMap("song-a");
  RunLoad();
  SceneSink sink;
  // Installed after RunLoad, so the two scenes counted at the end come from the two debug calls
  // alone. The sink lives on the stack and is taken out again before the test returns.
  PlayWiringStandIn::Services(*gc).outcomeSink = &sink;
  gc->DebugChangeCharacter();
  EXPECT_TRUE(GameController::DebugCharacterChanged());
  EXPECT_EQ(GameController::DebugCharacterIndex(), 1);
  const std::string hero = Stored("InUseCharacter");
  EXPECT_EQ(hero, "rival") << "the record after the first, for the first use";
  // The same call works as a toggle: the first stores a pick and sets the changed flag, the second
  // clears both, and each asks for a scene.
  gc->DebugChangeCharacter();
  EXPECT_FALSE(GameController::DebugCharacterChanged());
  EXPECT_EQ(Stored("InUseCharacter"), "unset");
  EXPECT_EQ(Stored("PT-InUseCharacter"), "unset");
  EXPECT_EQ(sink.scenes.size(), 2u);
  PlayWiringStandIn::Services(*gc).outcomeSink = nullptr;
}

}  // namespace
}  // namespace game
