/*
 * Checks that a character's JSON file becomes an inactive template object with a Character, an
 * animator and a sprite renderer below it, and that unreadable files and bad parts are named in
 * the log. The shipped characters are loaded by bare name through LoadTemplate, while scratch
 * files are written first and mostly go through Build with a full asset path that leaves out
 * ".json". The asset root has to be chosen before anything is loaded. To see a character move, a
 * test copies the template with Instantiate, activates the copy and then runs frames.
 */
#include "content/delivery/StageCharacterReader.h"

#include <gtest/gtest.h>

#include "core/stage/Character.h"
#include "core/stage/MapData.h"
#include "engine/objects/Instantiate.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/content/delivery/DeliveryFixture.h"

namespace game {
namespace {

using namespace engine;

class StageCharacterReaderTest : public DeliveryFixture {};

TEST_F(StageCharacterReaderTest, HeroTemplateCarriesTheFileData) {
  UseShippedAssets();
  GameObject* hero = StageCharacterReader::LoadTemplate("hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name, "hero");
  // The template is neither active nor live; the pose test below has to activate a copy before it
  // runs frames.
  EXPECT_FALSE(hero->activeSelf());
  EXPECT_FALSE(hero->isLive());
  EXPECT_EQ(StageCharacterReader::LoadTemplate("hero"), hero) << "built once";

  auto* c = hero->GetComponent<Character>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isHeroPrefab);
  EXPECT_EQ(c->tags, std::vector<std::string>{"hey"});
  EXPECT_EQ(c->tag, "");
  EXPECT_EQ(c->animComboName, "Hey");
  EXPECT_EQ(c->danceEveryNumBeats, 2);
  EXPECT_FLOAT_EQ(c->characterSelectionScale, 1);
  EXPECT_TRUE(c->hasShadow);
  EXPECT_TRUE(c->isCustomHealthBarColor);
  // The file's colour comes back as channels from 0 to 1: 0x31 is 49 / 255, about 0.192, and 0xB0
  // is 176 / 255, about 0.690.
  EXPECT_NEAR(c->healthBarColor.r, 0x31 / 255.0f, 1e-4);
  EXPECT_NEAR(c->healthBarColor.g, 0xB0 / 255.0f, 1e-4);
  EXPECT_NEAR(c->healthBarColor.b, 1.0f, 1e-4);
  ASSERT_NE(c->icon, nullptr);
  ASSERT_NE(c->iconDie, nullptr);
  ASSERT_NE(c->iconFull, nullptr);
  EXPECT_NE(c->icon, c->iconDie);

  // The layout the stage's character swaps accept: renderer on a direct child.
  EXPECT_TRUE(Create("probe")->AddComponent<MapData>()->IsValidCharacterFormat(c));
  // The search is given true because the template is inactive; once a copy is activated, the tests
  // search without it.
  auto* renderer = hero->GetComponentInChildren<SpriteRenderer>(true);
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->sprite, nullptr);
  EXPECT_EQ(renderer->sprite->name, "idle_0");
  // The sheet is drawn four times finer at as many more pixels a unit: the
  // figure stands 0.64 x 0.96 units on the stage all the same.
  EXPECT_EQ(renderer->sprite->rect().y, 3456);
  EXPECT_EQ(renderer->sprite->rect().width, 256);
  EXPECT_EQ(renderer->sprite->rect().height, 384);
  // The pivot lies 128 of 256 pixels across and at height 0, the middle of the bottom edge, so the
  // figure stands on its object's position. Its size in units is pixels over pixels per unit: 256
  // / 400 = 0.64 and 384 / 400 = 0.96.
  EXPECT_EQ(renderer->sprite->pivot(), Vector2(128, 0));
  EXPECT_FLOAT_EQ(renderer->sprite->pixelsPerUnit(), 400);
  EXPECT_FLOAT_EQ(renderer->sprite->bounds().size().x, 0.64f);
  EXPECT_FLOAT_EQ(renderer->sprite->bounds().size().y, 0.96f);

  ASSERT_NE(c->animator, nullptr);
  auto controller = c->animator->runtimeAnimatorController();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->layers[0].states.size(), 10u);
  EXPECT_NE(controller->layers[0].FindState("Hey"), nullptr) << "the combo cheer has a state";
  EXPECT_EQ(controller->layers[0].defaultState, "idle");
  EXPECT_EQ(controller->parameters.size(), 23u);
  EXPECT_TRUE(c->HasParameter("Hey"));
  // The idle state takes its speed from a parameter, so that parameter has to start at 1, as
  // checked below, for the clip to play at its own rate.
  EXPECT_EQ(controller->layers[0].FindState("idle")->speedParameter, "IdleSpeed");
  EXPECT_TRUE(c->HasParameter("SingLongStart3"));
  EXPECT_TRUE(c->HasParameter("IdleSpeed"));
  EXPECT_FLOAT_EQ(c->animator->GetFloat("IdleSpeed"), 1);
  ASSERT_NE(c->idleClip, nullptr);
  EXPECT_FLOAT_EQ(c->idleClip->length, 0.5f);
  ASSERT_EQ(c->singLongClip.size(), 4u);
  for (int d = 0; d < 4; ++d) {
    ASSERT_NE(c->singLongClip[d], nullptr);
    EXPECT_EQ(c->singLongClip[d]->name, "Sing" + std::to_string(d));
  }
}

TEST_F(StageCharacterReaderTest, CopyAnswersItsPosesAndReturnsToIdle) {
  UseShippedAssets();
  GameObject* templ = StageCharacterReader::LoadTemplate("rival");
  ASSERT_NE(templ, nullptr);
  GameObject* copy = Instantiate(templ);
  ASSERT_EQ(copy->GetComponent<Character>()->spriteRenderers.size(), 1u);
  EXPECT_EQ(copy->GetComponent<Character>()->spriteRenderers[0].get(),
            copy->GetComponentInChildren<SpriteRenderer>(true))
      << "a copy's renderers are its own before it wakes";
  copy->SetActive(true);
  auto* c = copy->GetComponent<Character>();
  auto* renderer = copy->GetComponentInChildren<SpriteRenderer>();
  ASSERT_NE(c, nullptr);
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(c->animator.get(), copy->GetComponent<Animator>()) << "the copy drives its own animator";
  // One frame lets the animator enter its default state before the state is read.
  RunFrame();
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo(0).name, "idle");

  // Direction 0 leads to the state "Sing0". Frames are run before the check so that the animator
  // can act on the request.
  c->Sing(0);
  RunFrames(2);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo(0).name, "Sing0");
  EXPECT_EQ(renderer->sprite->name, "Sing0_0");
  RunSeconds(0.1);
  EXPECT_EQ(renderer->sprite->name, "Sing0_1") << "frames follow the clip's frame rate";
  RunSeconds(0.25);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo(0).name, "idle");
  // Only the prefix is compared, because which idle frame is showing depends on the time that has
  // passed; rfind from position 0 matches at the very start alone.
  EXPECT_EQ(renderer->sprite->name.rfind("idle_", 0), 0u) << renderer->sprite->name;

  c->animator->SetTrigger("MissNote2");
  RunFrames(2);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo(0).name, "MissNote2");
  EXPECT_EQ(renderer->sprite->name, "MissNote2_0");
  RunSeconds(0.35);
  EXPECT_EQ(c->animator->GetCurrentAnimatorStateInfo(0).name, "idle");
  EXPECT_TRUE(templ->GetComponentInChildren<SpriteRenderer>(true)->sprite->name == "idle_0")
      << "the template is untouched";
}

TEST_F(StageCharacterReaderTest, BadFilesAreLoggedByNameAndBuildNothing) {
  UseScratchAssets();
  // This text stops after the key, so parsing fails. The next file parses but holds an array at
  // its top level, which has a message of its own.
  Write("characters/broken/broken.json", "{ \"name\": ");
  Write("characters/listed/listed.json", "[1, 2]");
  struct Case {
    std::string path;
    std::string logged;
  };
  // The last two paths are refused for their names, one for climbing with ".." and one for
  // starting at the root, so their message speaks of the name and not of a missing file.
  const Case cases[] = {
      {"characters/broken/broken", "characters/broken/broken.json does not read"},
      {"characters/listed/listed", "characters/listed/listed.json is not a JSON object"},
      {"characters/ghost/ghost", "characters/ghost/ghost.json not found"},
      {"characters/../../secret", "is not a safe asset name"},
      {"/etc/passwd", "is not a safe asset name"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.path);
    // Each case gets a fresh capture, so a message from an earlier case cannot satisfy a later
    // one.
    LogCapture log;
    EXPECT_EQ(StageCharacterReader::Build(k.path, nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, k.logged));
  }
  LogCapture log;
  // LoadTemplate takes a bare name and forms the path itself: "ghost" becomes
  // characters/ghost/ghost.json. A name with ".." is refused with its own wording.
  EXPECT_EQ(StageCharacterReader::LoadTemplate("../hero"), nullptr);
  EXPECT_EQ(StageCharacterReader::LoadTemplate("ghost"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a safe file name"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "characters/ghost/ghost.json not found"));
}

TEST_F(StageCharacterReaderTest, UnsafeOrMissingPartsLeaveTheCharacterWithoutThem) {
  UseScratchAssets();
  // Three parts are bad: the sheet path climbs out of the assets, the icon has no file and the
  // transition leads to an unknown state. The empty "from" stands for any state, hence the check
  // on anyStateTransitions at the end.
  Write("characters/odd/odd.json", R"({"name": "odd", "sheet": "../../outside", "icon": "characters/odd/none",
    "tags": ["a", "b"], "clips": [{"name": "idle", "frames": [[0, 0, 8, 8]], "length": 0.5}],
    "states": [{"name": "idle", "clip": "idle"}], "defaultState": "idle",
    "transitions": [{"from": "", "trigger": "Go", "to": "nowhere"}]})");
  LogCapture log;
  GameObject* odd = StageCharacterReader::Build("characters/odd/odd", nullptr);
  ASSERT_NE(odd, nullptr);
  auto* c = odd->GetComponent<Character>();
  EXPECT_EQ(c->tags, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(c->icon, nullptr);
  // The renderer is still built, but without a sheet there is nothing to cut the frame [0, 0, 8,
  // 8] from.
  EXPECT_EQ(odd->GetComponentInChildren<SpriteRenderer>(true)->sprite, nullptr);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "characters/odd/odd.json: sheet \"../../outside\" is not a safe asset name"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "characters/odd/odd.json: icon \"characters/odd/none\" not found"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "transition to a missing state \"nowhere\""));
  EXPECT_TRUE(c->animator->runtimeAnimatorController()->layers[0].anyStateTransitions.empty());
}

}  // namespace
}  // namespace game
