// The demo songs' mapped event items, as the maps ship them, reach the
// camera and the stage through the play's event effects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/play/camera/ChartEventEffects.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "tests/core/play/camera/PlayCameraFixture.h"

namespace game::testing {
namespace {

using engine::Tweens::IsTweening;

// Reads below RB_ASSETS when that is set and not empty, otherwise below "assets" in the working
// directory. A file that cannot be read or parsed comes back as a discarded value, so the caller's
// is_object check fails the test with a plain message instead of an exception.
nlohmann::json ReadAsset(const std::string& relative) {
  const char* env = std::getenv("RB_ASSETS");
  auto text = engine::File::ReadAllText(std::string(env && *env ? env : "assets") + "/" + relative);
  auto doc = engine::Json::ParseDocument(text.value_or(""));
  return doc ? std::move(*doc) : nlohmann::json(nlohmann::json::value_t::discarded);
}

// The parameter is a song name, which ReadAsset turns into a path below maps.
class DemoEventsTest : public PlayCameraTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DemoEventsTest, EachShippedEventHasItsEffect) {
  const auto mapJson = ReadAsset(std::string("maps/") + GetParam() + ".json");
  ASSERT_TRUE(mapJson.is_object());
  const auto& list = mapJson["dataEventHandler"]["listNoteEvents"];
  ASSERT_FALSE(list.empty());

  AnimSetup setup;
  setup.states = {{"Idle", 1.0f}, {"Hey", 0.5f}};
  Character* hero = MakeCharacter(
      "hero", setup, [](Character&) {}, mapObject->transform());
  Character* op = MakeCharacter(
      "rival", setup, [](Character&) {}, mapObject->transform());
  map->myPlayer = hero;
  map->opPlayer = op;
  ChartEventEffects effects(host, camera);

  for (const auto& j : list) {
    NoteEventItem item;
    // Every field has a default, so an item that leaves a key out is still handled, with empty
    // text or kind 0.
    item.noteTag = j.value("noteTag", "");
    item.triggerType = static_cast<NoteTriggerType>(j.value("triggerType", 0));
    item.mappingEventData1 = j.value("mappingEventData1", "");
    item.mappingEventData2 = j.value("mappingEventData2", "");
    item.mappingEventData3 = j.value("mappingEventData3", "");
    SCOPED_TRACE(item.noteTag);
    // Each event starts without tweens, with no recorded animation and at size 5, so the outcome
    // cannot depend on which events came before it in the chart.
    engine::Tweens::Reset();
    hero->animator->ClearCalls();
    op->animator->ClearCalls();
    camera.mapCameraSize = 5;
    mapCam->orthographicSize = 5;

    effects.HandleEvent(item);
    // One frame is a tenth of a second: enough for a zoom to leave its start, but not a check of
    // where it ends.
    RunFrame();
    switch (item.triggerType) {
      case NoteTriggerType::Add_Camera_Zoom:
        EXPECT_LT(mapCam->orthographicSize, 5.0f);
        // A pulse moves only the camera. The stored size is where it returns to and must stay 5.
        EXPECT_FLOAT_EQ(camera.mapCameraSize, 5.0f);
        break;
      case NoteTriggerType::Set_Cam_Zoom:
        // The size is stored when the event is handled, so it can be compared exactly while the
        // camera is still on its way.
        EXPECT_NEAR(camera.mapCameraSize, 5 / ChartEventEffects::ParseNumber(item.mappingEventData1, 1), 1e-5);
        break;
      case NoteTriggerType::Screen_Shake:
        EXPECT_TRUE(IsTweening("ScreenShake0position"));
        EXPECT_TRUE(IsTweening("ScreenShake1position"));
        break;
      case NoteTriggerType::Play_Animation: {
        // The song's own text decides which of the two singers must have played the animation, and
        // exactly once.
        Character* who = Character::GetCharacterType(item.mappingEventData2) == CharacterType::Hero ? hero : op;
        EXPECT_EQ(CountCalls(who, "Play", item.mappingEventData1), 1);
        break;
      }
      default:
        // Focus changes have no kind of their own: the item's listeners do them.
        EXPECT_FALSE(IsTweening(engine::TweenId(mapCam)));
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Songs, DemoEventsTest, ::testing::Values("echo-bloom", "neon-stride"));

}  // namespace
}  // namespace game::testing
