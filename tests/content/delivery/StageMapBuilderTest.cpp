/*
 * Checks how a map's JSON file becomes a stage template, first on the shipped stages and then on
 * small scratch files with missing or broken parts. Each test picks an asset root, loads a
 * template through StageMapBuilder::LoadTemplate by a path without ".json", and inspects the
 * components on the root and its children. What changes in play, such as counts, bound listeners
 * and poses, is tried on a copy made with Instantiate, and several tests then look back at the
 * template to see it unchanged. A bad part is judged by two things together: what the stage lacks,
 * and the log line that names it.
 */
#include "content/delivery/StageMapBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "base/localisation/LanguageChoice.h"
#include "base/localisation/TextTranslatorUI.h"
#include "core/play/countin/IntroData.h"
#include "core/scoring/GameCounter.h"
#include "core/scoring/GameHealthChangeEventHandler.h"
#include "core/stage/MapData.h"
#include "core/stage/ParallaxBackground.h"
#include "core/stage_animation/AtlasFrameDriver.h"
#include "core/stage_animation/MainAnimation.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Messages.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "progression/events/DataEventHandler.h"
#include "tests/content/delivery/DeliveryFixture.h"
#include "ui/toolkit/TextAnimation.h"

namespace game {
namespace {

using namespace engine;

class StageMapBuilderTest : public DeliveryFixture {};

// Stands in for the play object a stage's chart events call.
class FocusRecorder : public Behaviour {
 public:
  // Calls are kept in order, so comparing the whole list also catches a call that arrives twice.
  std::vector<std::string> focused;
  // Takes the single string that a map's listener entry gives as its "argument". The test
  // registers it with Messages under this same name, which is the only link between the file and
  // the method.
  void FocusCharacter(std::string who) { focused.push_back(std::move(who)); }
};

// Holds what differs between the shipped stages; everything else in the test is expected to be the
// same for both. The flags state absence as well as presence, so a voice chart on the wrong stage
// fails too.
struct DemoMap {
  const char* id;
  int bpm;
  bool voiceChart;
  bool voiceTrack;
  // Also sets how many listener bindings are expected: two with partner sections, one without.
  bool partnerSections;
  size_t noteEvents;
  // Compared with entry 0 of the event list, so the order of events in the map file matters.
  const char* firstEventTag;
};

// The fixture already derives from a googletest fixture, so the parameter comes in through
// WithParamInterface, which gives TEST_P its GetParam.
class DemoMapTest : public StageMapBuilderTest, public ::testing::WithParamInterface<DemoMap> {};

TEST_P(DemoMapTest, BuildsTheShippedStage) {
  const DemoMap& m = GetParam();
  UseShippedAssets();
  const std::string path = std::string("maps/") + m.id;
  GameObject* root = StageMapBuilder::LoadTemplate(path);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name, m.id);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(root->isLive());
  EXPECT_EQ(Resources::Load<GameObject>(path).get(), root) << "the resources find the same template";

  auto* map = root->GetComponent<MapData>();
  ASSERT_NE(map, nullptr);
  // These three stop the test on null, because the lines below dereference all of them.
  ASSERT_NE(map->myPlayer, nullptr);
  ASSERT_NE(map->opPlayer, nullptr);
  ASSERT_NE(map->partnerPlayer, nullptr);
  EXPECT_EQ(map->myPlayer->gameObject()->name, "hero");
  EXPECT_EQ(map->opPlayer->gameObject()->name, "rival");
  EXPECT_EQ(map->partnerPlayer->gameObject()->name, "pal");
  for (Character* c : {map->myPlayer.get(), map->opPlayer.get(), map->partnerPlayer.get()})
    EXPECT_EQ(c->transform()->parent(), root->transform()) << c->gameObject()->name;
  EXPECT_EQ(map->myPlayer->transform()->localPosition, Vector3(1.0f, -0.9f, 0));
  EXPECT_EQ(map->partnerPlayer->transform()->localPosition, Vector3(0, -0.7f, 0));
  // A higher order is drawn later, so the player at 3 covers the partner at 1 where they overlap.
  EXPECT_EQ(map->myPlayer->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 3);
  EXPECT_EQ(map->partnerPlayer->GetComponentInChildren<SpriteRenderer>(true)->sortingOrder, 1);
  // A role is held both as a single reference and as a list. The one entry of each list has to be
  // the very same object, not a second character built from the same file.
  ASSERT_EQ(map->myPlayers.size(), 1u);
  ASSERT_EQ(map->opPlayers.size(), 1u);
  ASSERT_EQ(map->partnerPlayers.size(), 1u);
  EXPECT_EQ(map->myPlayers[0], map->myPlayer);
  EXPECT_EQ(map->opPlayers[0], map->opPlayer);
  EXPECT_EQ(map->partnerPlayers[0], map->partnerPlayer);

  // The index is the difficulty and the chart name is the map's id plus a suffix, with none for
  // the second slot: for neon-stride, slot 0 is "neon-stride-easy" and slot 1 is "neon-stride".
  const char* suffixes[] = {"-easy", "", "-hard", "-hell"};
  ASSERT_EQ(map->noteDatas.size(), 4u);
  for (int d = 0; d < 4; ++d) {
    ASSERT_TRUE(map->noteDatas[d].IsSet()) << d;
    EXPECT_EQ(map->noteDatas[d].Name(), std::string(m.id) + suffixes[d]);
    // A slot can be set without its file being there, so the chart is really read here to show
    // that the shipped file exists and holds text.
    const auto chart = map->noteDatas[d].Read();
    ASSERT_TRUE(chart) << d;
    EXPECT_FALSE(chart->text.empty());
  }
  EXPECT_TRUE(map->HasHellDifficulty());
  EXPECT_EQ(map->voiceData != nullptr, m.voiceChart);
  ASSERT_NE(map->musicInst, nullptr);
  EXPECT_GT(map->musicInst->length(), 10.0f);
  EXPECT_EQ(map->musicVoice != nullptr, m.voiceTrack);
  EXPECT_EQ(map->bpm, m.bpm);
  EXPECT_EQ(map->isUsePartnerSection, m.partnerSections);
  EXPECT_TRUE(map->hasCharacterShadow);
  EXPECT_TRUE(map->isAllowChangeCharacter);
  EXPECT_TRUE(map->isShowOpNote);
  EXPECT_FLOAT_EQ(map->enemyDamage, 0);
  EXPECT_EQ(map->maxHealth, 0);
  EXPECT_EQ(map->hpReduceWhenPressWrong, 1);
  EXPECT_FLOAT_EQ(map->CameraWidth(), 3.2f) << "-1 picks the configured width";

  ASSERT_NE(map->introAsset, nullptr);
  auto* intro = map->introAsset->GetComponent<IntroData>();
  ASSERT_NE(intro, nullptr);
  EXPECT_FALSE(map->introAsset->activeSelf());
  EXPECT_NE(intro->goSprite, nullptr);
  EXPECT_NE(intro->introGoClip, nullptr);
  EXPECT_EQ(intro->originScale, Vector3(1, 1, 1));

  auto* bg = root->transform()->Find("background");
  ASSERT_NE(bg, nullptr);
  const auto& picture = bg->GetComponent<SpriteRenderer>()->sprite;
  ASSERT_NE(picture, nullptr);
  // Drawn four times finer, read at as many more pixels a unit: as wide and
  // high on the stage as the picture of 1120 x 180 at 100 a unit.
  EXPECT_EQ(picture->rect().width, 4480);
  // 4480 / 400 gives 11.2 units, the same as 1120 / 100. Read at 100 a unit, this picture would be
  // 44.8 units wide.
  EXPECT_FLOAT_EQ(picture->pixelsPerUnit(), 400);
  EXPECT_NEAR(picture->bounds().size().x, 11.2f, 1e-4f);
  EXPECT_NEAR(picture->bounds().size().y, 1.8f, 1e-4f);
  EXPECT_NEAR(picture->bounds().center.y, 0, 1e-4f) << "about its middle";
  auto* parallax = bg->GetComponent<ParallaxBackground>();
  ASSERT_NE(parallax, nullptr) << "the stage picture lies deeper than the characters";
  EXPECT_FLOAT_EQ(parallax->GetValue(), 0.8f);

  auto* events = root->GetComponent<DataEventHandler>();
  ASSERT_NE(events, nullptr);
  ASSERT_NE(events->eventJsonV2, nullptr);
  EXPECT_NE(events->eventJsonV2->text.find("\"events\""), std::string::npos);
  EXPECT_TRUE(events->isShakePostion);
  EXPECT_FALSE(events->isShakeRotation);
  EXPECT_FALSE(events->isShakeScale);
  ASSERT_EQ(events->listNoteEvents.size(), m.noteEvents);
  const NoteEventItem& first = *events->listNoteEvents[0];
  EXPECT_EQ(first.noteTag, m.firstEventTag);
  EXPECT_EQ(first.eventType, Kez::EventType::DATA_MUSIC_TRIGGER);
  EXPECT_EQ(first.noteID, -2);
  EXPECT_EQ(first.triggerType, NoteTriggerType::Add_Camera_Zoom);
  EXPECT_TRUE(first.mustHitSection);
  EXPECT_TRUE(first.startTimes.empty());
  // Both stages bind a listener for the camera focus, and the one with partner sections binds a
  // second: 2 for neon-stride, 1 for echo-bloom. In the template the bindings are names only;
  // BindListeners later turns them into calls.
  ASSERT_EQ(events->listenerBindings.size(), 1u + (m.partnerSections ? 1u : 0u));
  const auto& focus = events->listenerBindings[0];
  // A binding points to its event by index into listNoteEvents, so reordering that list without
  // the bindings would hang the listener on another event.
  EXPECT_EQ(events->listNoteEvents[focus.item]->noteTag.rfind("Focus Character-", 0), 0u);
  EXPECT_EQ(focus.target, "GameController");
  EXPECT_EQ(focus.method, "FocusCharacter");

  // A copy on stage wakes with its own singers posing.
  GameObject* copy = Instantiate(root);
  copy->SetActive(true);
  RunFrames(3);
  auto* live = copy->GetComponent<MapData>();
  ASSERT_NE(live->myPlayer, nullptr);
  // References inside the tree have to move to the copy. A pointer still leading to the template's
  // singer would pose an object that is not on stage.
  EXPECT_EQ(live->myPlayer->transform()->parent(), copy->transform());
  EXPECT_EQ(live->myPlayer->spriteRenderer->gameObject()->transform()->parent(), live->myPlayer->transform());
  EXPECT_EQ(live->myPlayer->animator->GetCurrentAnimatorStateInfo(0).name, "idle");
  EXPECT_EQ(live->introAsset->transform()->parent(), copy->transform());
  EXPECT_NE(copy->GetComponent<DataEventHandler>()->listNoteEvents.size(), 0u);
}

// The last argument names each run, and googletest accepts no dash in such a name. Whatever id is
// not "neon-stride" is called EchoBloom, so a third map needs its own branch or two runs would
// share a name.
INSTANTIATE_TEST_SUITE_P(
    Demo, DemoMapTest,
    ::testing::Values(DemoMap{"neon-stride", 120, false, false, true, 11, "Add Camera Zoom-0.03-0.5"},
                      DemoMap{"echo-bloom", 96, true, true, false, 8, "Add Camera Zoom-0.02-0.6"}),
    [](const auto& info) { return std::string(info.param.id) == "neon-stride" ? "NeonStride" : "EchoBloom"; });

// One stage's animation file uses long keys and the other's short ones. The same layers, positions
// and sprites are expected of both, so the two key forms have to read alike.
TEST_F(StageMapBuilderTest, ShippedStagesPlayTheCheeringPalFromTheirAtlasFiles) {
  UseShippedAssets();
  for (const char* id : {"neon-stride", "echo-bloom"}) {
    SCOPED_TRACE(id);
    const bool shortKeys = std::string(id) == "echo-bloom";
    GameObject* root = StageMapBuilder::LoadTemplate(std::string("maps/") + id);
    ASSERT_NE(root, nullptr);
    Transform* pal = root->transform()->Find("pal-cheer");
    ASSERT_NE(pal, nullptr);
    auto* player = pal->gameObject()->GetComponent<MainAnimation>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isInitialised()) << "the template only holds the files";
    EXPECT_EQ(player->animationJson->name, shortKeys ? "pal-cheer-short" : "pal-cheer-long");
    EXPECT_EQ(player->sprites.size(), 7u);
    // The sprites four times finer, at the animation's 400 pixels a unit:
    // the arm as long on the stage as at its first 20 pixels at 100 a unit.
    for (const auto& sprite : player->sprites) EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 400) << sprite->name;
    // The sprite is looked up by name so that the check does not depend on the order the sprites
    // were read in. The assertion below guards the dereference when nothing is found.
    const auto armSprite = std::find_if(player->sprites.begin(), player->sprites.end(),
                                        [](const auto& sprite) { return sprite->name == "arm"; });
    ASSERT_NE(armSprite, player->sprites.end());
    // At 400 pixels a unit, 0.2 units are 80 pixels, four times the 20 pixels that gave 0.2 at 100
    // a unit.
    EXPECT_NEAR((*armSprite)->bounds().size().y, 0.2f, 1e-5f);
    EXPECT_NE(player->spritemap, nullptr);
    // This is the index of the last frame, not a count: frames 0 to 7 make eight, which is why the
    // frame counter is taken modulo 8 below.
    EXPECT_EQ(player->endFrame, 7);

    // The play's copy of the map starts it and runs it at the file's rate.
    GameObject* copy = Instantiate(root);
    // The player starts on the copy once it is active; the template's own player was seen
    // uninitialised above.
    copy->SetActive(true);
    RunFrame();
    auto* live = copy->transform()->Find("pal-cheer")->gameObject()->GetComponent<MainAnimation>();
    auto* driver = live->gameObject()->GetComponent<AtlasFrameDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->player.get(), live) << "the copy drives its own player";
    EXPECT_FLOAT_EQ(driver->pixelsPerUnit, 400);
    ASSERT_TRUE(live->isInitialised()) << live->initError();
    EXPECT_EQ(live->shortKeys, shortKeys);
    RunSeconds(0.5);
    // About six frames are due in half a second. The bounds leave one either way for where the
    // frame steps fall.
    EXPECT_GE(driver->framesShown(), 5);
    EXPECT_LE(driver->framesShown(), 7);
    // currentFrame is already one past the frame on screen and wraps at the end: after 6 frames
    // shown it is 6, after 8 it is 0 again.
    EXPECT_EQ(live->currentFrame, driver->framesShown() % 8);

    // With 5 to 7 frames shown, this gives 4 to 6. It would be -1 just after a wrap, so a longer
    // run above would need the wrap handled here.
    const int shown = live->currentFrame - 1;  // the frame on screen
    // Finds a layer's record by its full name. The result is dereferenced at once, so the name has
    // to be one the animation really builds.
    auto record = [&](const std::string& name) -> LayerStateObj& { return **live->LayerStateObjDICT.Find(name); };
    SpriteRenderer* arm = record("pal_cheerfigure_Armwave1swingarm").spriteRenderer.get();
    EXPECT_EQ(arm->sprite->name, "arm");
    // Flipping on both axes equals a half turn of the sprite.
    EXPECT_TRUE(arm->flipX && arm->flipY);
    EXPECT_TRUE(arm->enabled());
    // The spark covers frames 0 to 3 and the frame on screen is 4 or later by now, so its renderer
    // is expected to be off while its record still exists.
    EXPECT_EQ(record("pal_cheerspark_Sparkpop1burst_spark1spark").spriteRenderer->enabled(), shown < 4)
        << "the spark plays once over the first four frames";
    // The head sits where its instance places it, in world units, y up.
    Transform* head = record("pal_cheerfigure_Headface1").sceneObject->transform();
    EXPECT_NEAR(head->localPosition.x, -0.10f, 1e-5);
    EXPECT_NEAR(head->localPosition.y, 0.52f, 1e-5);
    EXPECT_NEAR(record("pal_cheerfigure_Headface1face_head1head").spriteRenderer->color.a, 0.5f, 1e-6);
    // The animation's root object hangs below the player, so moving or hiding the stage piece
    // takes the whole figure along.
    EXPECT_TRUE(record("pal_cheer").sceneObject->transform()->IsChildOf(live->transform()));
    // Named states hide what the player shows; the stage keeps it hidden.
    live->PlayAnimation("Yay");
    RunSeconds(0.5);
    EXPECT_FALSE(arm->enabled());
  }
}

TEST_F(StageMapBuilderTest, ABrokenAtlasAnimationLeavesTheStageWhole) {
  UseScratchAssets();
  // The file is valid JSON, but its only frame places a symbol "Gone" that is defined nowhere.
  // That comes to light when the copy's player starts, not while the template is built.
  Write("atlas/bad/bad.json", R"({"AN": {"SN": "bad", "TL": {"L": [{"LN": "l", "FR": [{"I": 0, "DU": 2,
      "E": [{"SI": {"SN": "Gone", "M3D": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]}}]}]}]}}})");
  Write("atlas/bad/map.json", R"({"ATLAS": {"SPRITES": []}})");
  // The three entries fail in different ways. The first has its sprites folder refused but stays
  // on the stage, the second has no animation file and is dropped, and the third has no name to be
  // built under.
  Write("maps/odd.json", R"({"atlasAnimations": [
      {"name": "bad", "animation": "atlas/bad/bad", "spritemap": "atlas/bad/map", "sprites": "../outside"},
      {"name": "lost", "animation": "atlas/none", "spritemap": "atlas/bad/map"},
      {"animation": "atlas/bad/bad"}]})");
  LogCapture log;
  GameObject* root = StageMapBuilder::LoadTemplate("maps/odd");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "sprites \"../outside\" is not a safe asset name"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "atlas animation \"lost\" left out"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "an atlas animation without a name is left out"));
  EXPECT_EQ(root->transform()->Find("lost"), nullptr);
  // Cleared so that the exact list compared below holds only what waking the copy has logged.
  log.Clear();
  GameObject* copy = Instantiate(root);
  copy->SetActive(true);
  // Several frames are run on purpose: the single entry expected below shows that a failed player
  // reports its error once and not in each frame.
  RunFrames(3);
  auto* player = copy->transform()->Find("bad")->gameObject()->GetComponent<MainAnimation>();
  EXPECT_FALSE(player->isInitialised());
  // The instance name is joined from the animation "bad", its layer "l" and the symbol "Gone" with
  // a number.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            std::vector<std::string>{"Atlas animation bad: instance \"badl_Gone1\" places symbol \"Gone\", which the "
                                     "symbol dictionary lacks"});
  EXPECT_NE(copy->GetComponent<MapData>(), nullptr);
}

// The stage's band handler and its counter, found in a copy of the map.
struct StageBands {
  // Both pointers are borrowed from the searched tree and stay null when nothing is found, so
  // callers assert on them before use.
  GameHealthChangeEventHandler* bands = nullptr;
  GameCounter* counter = nullptr;
};
// Searches inactive objects too, so it works on the template as well as on a copy that has not
// been woken. If several counters had the given name, the last one found would be returned.
StageBands BandsOf(GameObject* root, const std::string& counter) {
  StageBands out;
  out.bands = root->GetComponentInChildren<GameHealthChangeEventHandler>(true);
  for (GameCounter* c : root->GetComponentsInChildren<GameCounter>(true))
    if (c->gameObject()->name == counter) out.counter = c;
  return out;
}

// Moves the health value across the upper edge of the stage's one band, at 0.3, and watches the
// counted sign and the partner's pose. Counting depends on entering the band, not on being inside
// it.
TEST_F(StageMapBuilderTest, TheNeonStrideStageCheersAndCountsEachFallUnderItsHealthBand) {
  UseShippedAssets();
  GameObject* root = StageMapBuilder::LoadTemplate("maps/neon-stride");
  ASSERT_NE(root, nullptr);
  GameObject* copy = Instantiate(root);
  copy->SetActive(true);
  RunFrames(2);
  auto [bands, counter] = BandsOf(copy, "closeCalls");
  ASSERT_NE(bands, nullptr);
  ASSERT_NE(counter, nullptr);
  ASSERT_NE(counter->counterText, nullptr);
  ASSERT_EQ(bands->listEvents.size(), 1u);
  EXPECT_FLOAT_EQ(bands->listEvents[0].max, 0.3f);
  auto* map = copy->GetComponent<MapData>();
  ASSERT_EQ(map->listGameHealthChangeHandlers.size(), 1u) << "the play feeds the stage's handler";
  EXPECT_EQ(map->listGameHealthChangeHandlers[0].get(), bands);
  Animator* pal = map->partnerPlayer->animator.get();

  // 0.5 lies above the band, so nothing fires and the sign has no text yet.
  bands->OnGameValueChange(0.5f);
  EXPECT_EQ(counter->counterText->text, "");
  // 0.29 is just under 0.3: the band fires, the count goes from 0 to 1 and the partner is told to
  // cheer. The frame that follows lets the animator change state.
  bands->OnGameValueChange(0.29f);
  RunFrames(1);
  EXPECT_EQ(counter->counterText->text, "Close calls: 1");
  EXPECT_EQ(pal->GetCurrentAnimatorStateInfo(0).name, "Hey");
  // 0.1 stays inside and adds nothing, 0.6 leaves the band and 0.2 enters it again, so these three
  // calls raise the count from 1 to 2.
  bands->OnGameValueChange(0.1f);  // still in the band
  bands->OnGameValueChange(0.6f);
  bands->OnGameValueChange(0.2f);
  EXPECT_EQ(counter->counterText->text, "Close calls: 2");
  EXPECT_FLOAT_EQ(BandsOf(root, "closeCalls").counter->currentCount, 0) << "the template counts nothing";

  // French chosen during the play (from the pause): the counted sign reads
  // French at once, and its next count too.
  LanguageChoice::Store(LanguageChoice::IndexOf("fr"));
  // The refresh rewrites the sign from the count it already has, so it still says 2 although no
  // new fall has happened.
  TextTranslatorUI::RefreshAll();
  EXPECT_EQ(counter->counterText->text, "Frayeurs\u00A0: 2");
  bands->OnGameValueChange(0.6f);
  bands->OnGameValueChange(0.2f);
  EXPECT_EQ(counter->counterText->text, "Frayeurs\u00A0: 3");
  // The choice is stored through static calls and not in this stage, so it is set back to English
  // for the tests that follow.
  LanguageChoice::Store(LanguageChoice::kEnglish);
}

TEST_F(StageMapBuilderTest, HealthBandsAndCounterRangesAreReadInOrderAndBadOnesNamed) {
  UseScratchAssets();
  // Good and bad entries are mixed so that a dropped one must not take its neighbours along. One
  // of two counters, one of two ranges and two of three bands remain.
  Write("maps/bands.json", R"({
    "counters": [{"name": "c", "counterID": "falls", "minCount": 0, "maxCount": 4, "prefixCounterText": "n=",
                  "label": {"position": [1, 2, 0]},
                  "ranges": [{"countMin": 2, "countMax": 3, "trigger": {"target": "nobody", "trigger": "Hey"}},
                             {"countMin": 5}]},
                 {"counterID": "unnamed"}],
    "healthBands": [{"min": 0, "max": 0.5, "fire": [{"counter": "c", "count": 2}, {"counter": "none"}]},
                    {"min": "low", "max": 1},
                    {"min": 0.5, "max": 1, "fire": [{"counter": "c"}]}]})");
  LogCapture log;
  GameObject* root = StageMapBuilder::LoadTemplate("maps/bands");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "maps/bands.json: a counter without a name is left out"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a range of counter \"c\" without its bounds is left out"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "trigger of \"c\" names no animated piece \"nobody\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a health band names no counter \"none\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a health band without its bounds is left out"));

  // The copy is never activated: the band handler is called directly and the counter counts
  // without a frame being run.
  GameObject* copy = Instantiate(root);
  auto [bands, counter] = BandsOf(copy, "c");
  ASSERT_NE(bands, nullptr);
  ASSERT_NE(counter, nullptr);
  // The counter is found by its object's name "c"; counterID is a separate field and may differ
  // from it.
  EXPECT_EQ(counter->counterID, "falls");
  EXPECT_FLOAT_EQ(counter->maxCount, 4);
  EXPECT_EQ(counter->transform()->localPosition, Vector3(1, 2, 0));
  ASSERT_EQ(counter->listEvents.size(), 1u);
  EXPECT_FLOAT_EQ(counter->listEvents[0].countMin, 2);
  EXPECT_EQ(counter->listEvents[0].trigger, nullptr) << "its range still holds its counts";
  ASSERT_EQ(bands->listEvents.size(), 2u);
  // Index 1 is the third band of the file, because the one with "low" as a bound was dropped and
  // the rest closed up in order.
  EXPECT_FLOAT_EQ(bands->listEvents[1].min, 0.5f);
  // From 0 (in the first band) up into the second: one counted; back down: two more.
  bands->OnGameValueChange(0.9f);
  bands->OnGameValueChange(0.3f);
  // The second band's entry has no "count" and adds 1, the first band's adds 2, and the entry for
  // the unknown counter adds nothing, which makes 3. That value also falls in the range 2 to 3,
  // whose missing trigger must not disturb the counting.
  EXPECT_FLOAT_EQ(counter->currentCount, 3);
  EXPECT_EQ(counter->counterText->text, "n=3");
  EXPECT_FLOAT_EQ(BandsOf(root, "c").counter->currentCount, 0);
}

TEST_F(StageMapBuilderTest, ACopyPointsAtItsOwnCharacters) {
  UseScratchAssets();
  Write("characters/a/a.json", R"({"name": "a"})");
  Write("characters/b/b.json", R"({"name": "b"})");
  // "a" spells out its resource, while "b" leaves it to be formed from the name as characters/b/b.
  // No partner is named, so that role stays null and its list empty.
  Write("maps/duo.json", R"({"characters": [{"name": "a", "resource": "characters/a/a"}, {"name": "b"}],
    "myPlayer": "a", "opPlayer": "b", "myPlayers": ["a"], "opPlayers": ["b"]})");
  GameObject* templ = StageMapBuilder::LoadTemplate("maps/duo");
  ASSERT_NE(templ, nullptr);
  GameObject* copy = Instantiate(templ);
  auto* map = copy->GetComponent<MapData>();
  ASSERT_NE(map->myPlayer, nullptr);
  // The singer has to be a child of the copy; a reference left on the template would have the
  // template's root as its parent.
  EXPECT_EQ(map->myPlayer->transform()->parent(), copy->transform());
  ASSERT_EQ(map->myPlayers.size(), 1u);
  EXPECT_EQ(map->myPlayers[0], map->myPlayer) << "the list follows the copy";
  EXPECT_EQ(map->opPlayers[0], map->opPlayer);
  EXPECT_EQ(map->partnerPlayer, nullptr);
  EXPECT_TRUE(map->partnerPlayers.empty());
  EXPECT_EQ(map->bpm, 100) << "missing fields keep their defaults";
  EXPECT_EQ(map->introAsset, nullptr);
  // A file without a "dataEventHandler" section gets no handler component at all, so code that
  // uses one has to allow for null.
  EXPECT_EQ(copy->GetComponent<DataEventHandler>(), nullptr);
}

TEST_F(StageMapBuilderTest, NamedListenersReachThePlayOnceBound) {
  UseScratchAssets();
  // The second event has two listeners with the same method, of which only "GameController" will
  // be found. The first has none and must stay without calls after binding.
  Write("maps/cues.json", R"({"dataEventHandler": {"isShakeScale": true, "listNoteEvents": [
    {"noteTag": "plain", "triggerType": 5},
    {"noteTag": "focus", "onTrigger": [{"target": "GameController", "method": "FocusCharacter", "argument": "partner"},
                                       {"target": "Elsewhere", "method": "FocusCharacter", "argument": "x"}]}]}})");
  GameObject* root = StageMapBuilder::LoadTemplate("maps/cues");
  ASSERT_NE(root, nullptr);
  auto* events = Instantiate(root)->GetComponent<DataEventHandler>();
  ASSERT_NE(events, nullptr);
  EXPECT_TRUE(events->isShakeScale);
  ASSERT_EQ(events->listNoteEvents.size(), 2u);
  // The file gives the trigger type as a number: 5 is Screen_Shake, and 4 in the lyric test is
  // Lyric. Renumbering the enum would change the meaning of existing maps.
  EXPECT_EQ(events->listNoteEvents[0]->triggerType, NoteTriggerType::Screen_Shake);
  EXPECT_EQ(events->listNoteEvents[1]->eventType, Kez::EventType::NONE) << "no kind given";

  // The map knows the method only as text, so it has to be registered under that name, with its
  // one string argument, before an event can call it.
  Messages::Register<FocusRecorder, std::string>("FocusCharacter", &FocusRecorder::FocusCharacter);
  auto* play = Create("GameController")->AddComponent<FocusRecorder>();
  LogCapture log;
  // The callback turns a target name into an object of the running play. A null answer, as for
  // "Elsewhere", costs that listener alone and is logged; the other one is still bound.
  events->BindListeners([&](const std::string& name) -> Object* { return name == "GameController" ? play : nullptr; });
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Elsewhere.FocusCharacter has no target"));
  // Only "partner" may arrive. An "x" in the list would mean that the listener without a target
  // had been bound to this object after all.
  events->listNoteEvents[1]->onTrigger.Invoke();
  EXPECT_EQ(play->focused, std::vector<std::string>{"partner"});
  EXPECT_EQ(events->listNoteEvents[0]->onTrigger.GetPersistentEventCount(), 0);
  EXPECT_EQ(root->GetComponent<DataEventHandler>()->listNoteEvents[1]->onTrigger.GetPersistentEventCount(), 0)
      << "the template keeps no play's listeners";
}

TEST_F(StageMapBuilderTest, LyricLabelsAndPerLanguageLinesAreRead) {
  UseScratchAssets();
  // The first label sets its fields, one of them out of range; the second lacks a name and must
  // not be built. The event carries a single line and, beside it, a list of lines.
  Write("maps/words.json", R"({"lyricTexts": [
      {"name": "Words", "position": [1, 2, 0], "fontSize": 30, "isPlayAnimation": false, "timeDisplayBeforeHide": -3},
      {"position": [0, 0, 0]}],
    "dataEventHandler": {"listNoteEvents": [
      {"noteTag": "line", "triggerType": 4, "mappingEventData2": "hi", "mappingEventData2List": ["hallo", "hi"]}]}})");
  LogCapture log;
  GameObject* root = StageMapBuilder::LoadTemplate("maps/words");
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "a lyric text without a name is left out"));
  GameObject* copy = Instantiate(root);
  Transform* words = copy->transform()->Find("Words");
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->localPosition, Vector3(1, 2, 0));
  auto* typing = words->gameObject()->GetComponent<TextAnimation>();
  ASSERT_NE(typing, nullptr);
  EXPECT_EQ(typing->textUI.get(), words->gameObject()->GetComponent<Text>()) << "the copy types on its own label";
  EXPECT_EQ(typing->textUI->fontSize, 30);
  EXPECT_FALSE(typing->isPlayAnimation);
  // The file does not mention this field, so true is its default.
  EXPECT_TRUE(typing->autoHideWhenFinish);
  EXPECT_EQ(typing->timeDisplayBeforeHide, 0) << "a negative pause reads as none";
  // One component in the whole copy shows that the nameless label left nothing behind.
  EXPECT_EQ(copy->GetComponentsInChildren<TextAnimation>(true).size(), 1u);
  const auto& item = *copy->GetComponent<DataEventHandler>()->listNoteEvents.at(0);
  EXPECT_EQ(item.triggerType, NoteTriggerType::Lyric);
  EXPECT_EQ(item.mappingEventData2List, (std::vector<std::string>{"hallo", "hi"}));
}

// A file that cannot be used as a map gives null, unlike a readable map with bad parts, which is
// still built without them.
TEST_F(StageMapBuilderTest, BadMapFilesAreLoggedByNameAndGiveNoMap) {
  UseScratchAssets();
  Write("maps/broken.json", "{\"name\": \"broken\",");
  // An empty array is valid JSON, so this fails on the kind of its top level and not on parsing.
  Write("maps/listed.json", "[]");
  struct Case {
    std::string path;
    std::string logged;
  };
  const Case cases[] = {
      {"maps/broken", "maps/broken.json does not read"},
      {"maps/listed", "maps/listed.json is not a JSON object"},
      {"maps/ghost", "maps/ghost.json not found"},
      {"maps/../../etc/passwd", "is not a safe asset name"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.path);
    LogCapture log;
    EXPECT_EQ(StageMapBuilder::LoadTemplate(k.path), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, k.logged));
  }
}

TEST_F(StageMapBuilderTest, BadPartsAreLeftOutAndNamed) {
  UseScratchAssets();
  Write("characters/a/a.json", R"({"name": "a"})");
  Write("Level/s.json", "{}");
  // Nearly every field has a flaw here: a character without a file, another with an unsafe path, a
  // role given to the missing one, and charts that are in turn missing, good and unsafe. Only "a",
  // the second chart and the tempo are sound.
  Write("maps/s.json", R"({"characters": [{"name": "a"}, {"name": "ghost"}, {"name": "x", "resource": "../../x"}],
    "myPlayer": "a", "opPlayer": "ghost", "noteDatas": ["Level/none", "Level/s", "../Level/s"],
    "musicInst": "MusicData/none", "introAsset": "../../Countdown/IntroData", "bpm": 140})");
  LogCapture log;
  GameObject* root = StageMapBuilder::LoadTemplate("maps/s");
  ASSERT_NE(root, nullptr) << "the map stands without its broken parts";
  auto* map = root->GetComponent<MapData>();
  EXPECT_NE(map->myPlayer, nullptr);
  // "ghost" is listed, but its file is missing, so no such character was built for the role to
  // point to. It is logged twice, once for the file and once for the role.
  EXPECT_EQ(map->opPlayer, nullptr);
  // The index is the difficulty, so removing a bad chart from the list would move the later ones
  // to another difficulty.
  ASSERT_EQ(map->noteDatas.size(), 3u) << "each chart keeps its difficulty slot";
  EXPECT_TRUE(map->noteDatas[0].IsSet()) << "a chart is looked for when played";
  // This has to run before the Read below. Building the map does not open the charts, so the
  // warning appears only once the chart is read, and is then expected further down.
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "maps/s.json: noteDatas \"Level/none\" not found"));
  EXPECT_EQ(map->noteDatas[0].Read(), nullptr);
  EXPECT_NE(map->noteDatas[1].Read(), nullptr);
  // An unsafe name is refused while the map is built and leaves the slot unset, whereas a missing
  // file leaves it set and fails on reading.
  EXPECT_FALSE(map->noteDatas[2].IsSet());
  EXPECT_EQ(map->musicInst, nullptr);
  EXPECT_EQ(map->introAsset, nullptr);
  EXPECT_EQ(map->bpm, 140);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "characters/ghost/ghost.json not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"../../x\" is not a safe asset name"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "maps/s.json: noteDatas \"Level/none\" not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "maps/s.json: noteDatas \"../Level/s\" is not a safe asset name"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "maps/s.json: musicInst \"MusicData/none\" not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "opPlayer names no character of the map: \"ghost\""));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "introAsset \"../../Countdown/IntroData\" left out"));
}

TEST_F(StageMapBuilderTest, ABackgroundIsReadAtItsMapsPixelsPerUnitAndABadOneKeeps100) {
  UseScratchAssets();
  engine::Texture2D picture(40, 20);
  const std::vector<uint8_t> png = picture.EncodeToPNG();
  // Copied by iterators so that zero bytes inside the PNG data do not cut the string short.
  Write("stages/s/background.png", std::string(png.begin(), png.end()));
  // The refused values each fall back to 100: zero and negative numbers give no usable size, 1e60
  // is beyond the range of a float, and a quoted number or null is no number.
  struct Case {
    // Pasted into the file as raw JSON, which is why the quoted case carries its own quotation
    // marks.
    const char* value;
    float pixelsPerUnit;
  } cases[] = {{"400", 400}, {"100", 100}, {"0", 100}, {"-4", 100}, {"\"400\"", 100}, {"1e60", 100}, {"null", 100}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Each case gets its own map file, since a built template stays findable under its path and a
    // reused name could bring back the previous case's stage.
    const std::string map = "maps/s" + std::to_string(n++);
    Write(map + ".json",
          std::string(R"({"background": "stages/s/background", "backgroundPixelsPerUnit": )") + c.value + "}");
    GameObject* root = StageMapBuilder::LoadTemplate(map);
    ASSERT_NE(root, nullptr);
    Transform* bg = root->transform()->Find("background");
    ASSERT_NE(bg, nullptr);
    const auto& sprite = bg->GetComponent<SpriteRenderer>()->sprite;
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), c.pixelsPerUnit);
    // The picture is 40 pixels wide, so it measures 0.1 units at 400 a unit and 0.4 at the
    // fallback of 100.
    EXPECT_NEAR(sprite->bounds().size().x, 40 / c.pixelsPerUnit, 1e-6f);
    EXPECT_NEAR(sprite->bounds().center.x, 0, 1e-6f) << "about its middle";
  }
}

// A stage holds none of its charts' text: each is read from its file when
// played, as the file stands then, and the asset cache keeps no copy.
TEST_F(StageMapBuilderTest, ChartsAreReadWhenPlayedAndNotKept) {
  UseScratchAssets();
  Write("Level/c-easy.json", "easy 1");
  Write("Level/c.json", "normal 1");
  Write("maps/c.json", R"({"noteDatas": ["Level/c-easy", "Level/c"]})");
  GameObject* root = StageMapBuilder::LoadTemplate("maps/c");
  ASSERT_NE(root, nullptr);
  // Counted after the build, so that a higher number at the end could only come from reading the
  // charts.
  const size_t cachedAfterBuild = Resources::CachedCount();
  auto* map = root->GetComponent<MapData>();
  ASSERT_EQ(map->noteDatas.size(), 2u);
  // The name is the last part of the asset path and is available before the file has been read.
  EXPECT_EQ(map->noteDatas[0].Name(), "c-easy");

  // One chart is rewritten and the other deleted after the map was built. Getting the new text
  // from the first and null from the second is possible only if neither was read ahead.
  Write("Level/c.json", "normal 2");
  std::filesystem::remove(scratch_ + "/Level/c-easy.json");
  const auto normal = map->noteDatas[1].Read();
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->text, "normal 2");
  EXPECT_TRUE(normal->bytes.empty()) << "the text alone is held";
  EXPECT_EQ(map->noteDatas[0].Read(), nullptr) << "the easy chart was never read";
  EXPECT_EQ(Resources::CachedCount(), cachedAfterBuild) << "no chart in the cache";

  // Charts copied to another stage (as a custom map takes a song's) read the same files.
  const std::vector<StageChart> copied = map->noteDatas;
  // The copied list holds where the charts lie and not their text, so a change made after copying
  // still shows.
  Write("Level/c.json", "normal 3");
  const auto again = copied[1].Read();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->text, "normal 3");
}

TEST_F(StageMapBuilderTest, DifficultySettingsAreReadAndBadValuesKeepTheirDefaults) {
  UseScratchAssets();
  // Valid, absent, quoted and null values stand side by side, and the second list holds a bare 7
  // where an object belongs. Each field has to fall back alone, without spoiling the ones around
  // it.
  Write("maps/t.json", R"({"mapDataConfig": {"heroDamageReceivedRatioEasy": 0.5, "minTimeBetweenTwoNoteHard": 0.1,
      "maxHealthHell": 40, "damageReceivedWhenMissNoteNormal": "3", "damageReceivedWhenPressWrongNoteHell": 4},
    "mapDataConfigV2": {"difficultyConfigs": [{"enemyDamage": 1.5, "minHPRemainWhenEnemyDamage": 8}, 7,
      {"minSpeed": 2, "enemyDamage": null}]}})");
  GameObject* root = StageMapBuilder::LoadTemplate("maps/t");
  ASSERT_NE(root, nullptr);
  const auto* map = root->GetComponent<MapData>();
  const MapDataConfig& c = map->mapDataConfig;
  EXPECT_FLOAT_EQ(c.heroDamageReceivedRatioEasy, 0.5f);
  EXPECT_FLOAT_EQ(c.heroDamageReceivedRatioNormal, 1) << "absent: the default";
  // This field is absent and keeps its default of 0.2, while the one for the hard difficulty is
  // taken from the file.
  EXPECT_FLOAT_EQ(c.minTimeBetweenTwoNoteEasy, 0.2f);
  EXPECT_FLOAT_EQ(c.minTimeBetweenTwoNoteHard, 0.1f);
  EXPECT_FLOAT_EQ(c.maxHealthHell, 40);
  EXPECT_FLOAT_EQ(c.damageReceivedWhenMissNoteNormal, -1) << "a text is no number";
  EXPECT_FLOAT_EQ(c.damageReceivedWhenPressWrongNoteHell, 4);
  const auto& configs = map->mapDataConfigV2.difficultyConfigs;
  ASSERT_EQ(configs.size(), 3u) << "an entry that is no object keeps its difficulty slot";
  EXPECT_FLOAT_EQ(configs[0].enemyDamage, 1.5f);
  EXPECT_EQ(configs[0].minHPRemainWhenEnemyDamage, 8);
  // -1 is the default of a field the entry leaves out; the other two fields of the same entry were
  // read.
  EXPECT_FLOAT_EQ(configs[0].minSpeed, -1);
  EXPECT_FLOAT_EQ(configs[1].enemyDamage, -1);
  // A null counts as absent and leaves -1, while minSpeed in the same entry is still read as 2.
  EXPECT_FLOAT_EQ(configs[2].enemyDamage, -1);
  EXPECT_FLOAT_EQ(configs[2].minSpeed, 2);
}

}  // namespace
}  // namespace game
