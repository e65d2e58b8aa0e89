// The parts both character forms read from a description: parameter kinds
// and defaults, transitions (trigger, exit time, a missing target refused and
// logged), the pose clips by name, and settings that leave absent fields be.
#include "content/characters/CharacterDescription.h"

#include <gtest/gtest.h>

#include "core/stage/Character.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

using namespace engine;

// A text that fails to parse marks the test as failed and carries on with an empty node, because a
// fatal assertion cannot be used in a function that returns a value. The parser's own error goes
// into the failure message.
JsonNode Doc(const char* text) {
  auto doc = Json::Parse(text);
  EXPECT_TRUE(doc) << doc.error;
  return doc ? *doc : JsonNode();
}

class CharacterDescriptionTest : public EngineTest {};

TEST_F(CharacterDescriptionTest, ParametersTakeTheirKindAndDefault) {
  AnimatorController controller;
  CharacterDescription::ReadParameters(Doc(R"({"parameters": [
      {"name": "IdleSpeed", "type": "Float", "default": 1.5},
      {"name": "Combo", "type": "Int", "default": 3},
      {"name": "Mirrored", "type": "Bool", "default": true},
      {"name": "Hey", "type": "Trigger"},
      {"name": "Odd", "type": "Colour"}]})"),
                                       controller);
  // The size check is fatal because the lines below index up to 4. Five entries also show that the
  // entry with the unknown type is kept and not dropped.
  ASSERT_EQ(controller.parameters.size(), 5u);
  const auto& p = controller.parameters;
  EXPECT_EQ(p[0].type, AnimatorControllerParameterType::Float);
  EXPECT_FLOAT_EQ(p[0].defaultFloat, 1.5f);
  EXPECT_EQ(p[1].type, AnimatorControllerParameterType::Int);
  EXPECT_EQ(p[1].defaultInt, 3);
  EXPECT_EQ(p[2].type, AnimatorControllerParameterType::Bool);
  EXPECT_TRUE(p[2].defaultBool);
  EXPECT_EQ(p[3].type, AnimatorControllerParameterType::Trigger);
  EXPECT_EQ(p[4].type, AnimatorControllerParameterType::Trigger) << "an unknown kind is a trigger";
  EXPECT_EQ(p[4].name, "Odd");
}

// A transition is read against the layer it belongs to, so the layer's states must be named before
// the call. The destination is stored as the state's name, and the result is empty when no state
// has that name.
TEST_F(CharacterDescriptionTest, TransitionsReachOnlyStatesOfTheLayer) {
  AnimatorControllerLayer layer;
  layer.states.resize(2);
  layer.states[0].name = "idle";
  layer.states[1].name = "Hey";

  // A "trigger" key becomes one condition of mode If on the parameter of that name. Without an
  // "exitTime" key the transition does not wait on the clip.
  auto cheer = CharacterDescription::ReadTransition(Doc(R"({"to": "Hey", "trigger": "Hey"})"), "c.json", layer);
  ASSERT_TRUE(cheer);
  EXPECT_EQ(cheer->destination, "Hey");
  ASSERT_EQ(cheer->conditions.size(), 1u);
  EXPECT_EQ(cheer->conditions[0].mode, AnimatorConditionMode::If);
  EXPECT_EQ(cheer->conditions[0].parameter, "Hey");
  EXPECT_FALSE(cheer->hasExitTime);

  // The opposite case: "exitTime" alone switches hasExitTime on and adds no condition, so time by
  // itself lets the state go.
  auto back = CharacterDescription::ReadTransition(Doc(R"({"to": "idle", "exitTime": 0.75})"), "c.json", layer);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->conditions.empty());
  EXPECT_TRUE(back->hasExitTime);
  EXPECT_FLOAT_EQ(back->exitTime, 0.75f);

  LogCapture log;
  // The second argument only names the source: it comes back as the prefix of the warning, so a
  // bad description can be traced to its file.
  EXPECT_FALSE(CharacterDescription::ReadTransition(Doc(R"({"to": "nowhere", "trigger": "Go"})"), "c.json", layer));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "c.json: transition to a missing state \"nowhere\""));
}

TEST_F(CharacterDescriptionTest, PoseClipsAreFoundByNameAndMissingOnesStayEmpty) {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  // The order matters to the checks below: index 0 is "Sing2", 1 and 3 are two separate clips
  // called "idle", and 2 is "Sing0". The pointers compare by address, so the test can tell which
  // "idle" was taken.
  for (const char* name : {"Sing2", "idle", "Sing0", "idle"})
    clips.push_back(std::make_shared<AnimationClip>(name, 1.0f, false));
  auto* character = Create("c")->AddComponent<Character>();
  // Six empty slots are put in first, so the size of 4 below proves that the list is set to one
  // slot per direction and not added to or left at its old length.
  character->singLongClip = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  CharacterDescription::TakePoseClips(clips, *character);
  EXPECT_EQ(character->idleClip, clips[1]) << "the first of a name";
  ASSERT_EQ(character->singLongClip.size(), 4u);
  EXPECT_EQ(character->singLongClip[0], clips[2]);
  // A direction without a clip keeps its slot as null. Were it left out, "Sing2" would slide to
  // index 1 and play for the wrong direction.
  EXPECT_EQ(character->singLongClip[1], nullptr);
  EXPECT_EQ(character->singLongClip[2], clips[0]);
  EXPECT_EQ(character->singLongClip[3], nullptr);
}

TEST_F(CharacterDescriptionTest, SettingsReadWhatIsGivenAndKeepTheRest) {
  auto* given = Create("given")->AddComponent<Character>();
  CharacterDescription::ReadSettings(Doc(R"({"isHeroPrefab": true, "characterSelectionScale": 0.5,
      "danceEveryNumBeats": 4, "animComboName": "Cheer", "isCustomHealthBarColor": true,
      "healthBarColor": "#FF0000"})"),
                                     *given);
  EXPECT_TRUE(given->isHeroPrefab);
  EXPECT_FLOAT_EQ(given->characterSelectionScale, 0.5f);
  EXPECT_EQ(given->danceEveryNumBeats, 4);
  // The description has no key for beatsPerIdle; the 4 comes from danceEveryNumBeats.
  EXPECT_EQ(given->beatsPerIdle, 4) << "idles follow the dance beats";
  EXPECT_EQ(given->animComboName, "Cheer");
  EXPECT_TRUE(given->isCustomHealthBarColor);
  EXPECT_NEAR(given->healthBarColor.r, 1.0f, 1e-4);
  EXPECT_NEAR(given->healthBarColor.g, 0.0f, 1e-4);

  auto* bare = Create("bare")->AddComponent<Character>();
  // These values differ from what the description offers, so a field that was overwritten by
  // mistake would show.
  bare->characterSelectionScale = 2;
  bare->danceEveryNumBeats = 3;
  bare->beatsPerIdle = 7;
  // Fields of the wrong kind count as absent.
  CharacterDescription::ReadSettings(Doc(R"({"isHeroPrefab": "yes", "danceEveryNumBeats": "4",
      "healthBarColor": "00FF00"})"),
                                     *bare);
  EXPECT_FALSE(bare->isHeroPrefab);
  EXPECT_FLOAT_EQ(bare->characterSelectionScale, 2);
  EXPECT_EQ(bare->danceEveryNumBeats, 3);
  // The 7 set above is lost although the description gives no usable beat count: beatsPerIdle is
  // copied from danceEveryNumBeats after reading, and that one kept its 3.
  EXPECT_EQ(bare->beatsPerIdle, 3);
  EXPECT_EQ(bare->animComboName, "Hey");
  // The colour and its switch are read separately: healthBarColor is taken from the text below
  // while the switch stays off, as its key is absent.
  EXPECT_FALSE(bare->isCustomHealthBarColor);
  EXPECT_NEAR(bare->healthBarColor.g, 1.0f, 1e-4) << "the colour reads without its '#'";
  EXPECT_NEAR(bare->healthBarColor.r, 0.0f, 1e-4);
}

}  // namespace
}  // namespace game
