/*
 * Feeds single chart events to ChartEventEffects and checks what comes out on the cameras, the
 * map, the characters, the scroll speed and the lyric texts. Event builds an item from raw text
 * parameters, HandleEvent runs it, and the result is read from the recording host, the shared
 * camera rig, the animators or the captured log. Tweened results need Advance before they are
 * read, while stored sizes, host calls and log lines are there at once. Tests that involve
 * characters call Cast first, since the fixture starts with an empty stage.
 */
#include <gtest/gtest.h>

#include "base/store/PlayerDataStore.h"
#include "core/play/camera/ChartEventEffects.h"
#include "engine/log/Debug.h"
#include "tests/core/play/camera/PlayCameraFixture.h"

namespace game::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Tweens::IsTweening;

// Parameters left out stay empty strings, which is how a test asks the handler for its defaults.
NoteEventItem Event(EventTriggerType type, std::string p1 = "", std::string p2 = "", std::string p3 = "",
                    std::string tag = "") {
  NoteEventItem item;
  item.triggerType = type;
  item.mappingEventData1 = std::move(p1);
  item.mappingEventData2 = std::move(p2);
  item.mappingEventData3 = std::move(p3);
  item.noteTag = std::move(tag);
  return item;
}

// Adds a stage play and the effects under test to the camera rig. The effects member can bind to
// host and camera in its initializer because base class members are constructed before those of
// the derived class.
class ChartEventEffectsTest : public PlayCameraTest {
 protected:
  void SetUp() override {
    PlayCameraTest::SetUp();
    IStagePlay::current = &stagePlay;
    // This setting is reached through a static call and outlives the fixture, so TearDown switches
    // it off again for the tests that follow.
    PlayerDataStore::ThisRun().debugMode = true;
  }
  void TearDown() override {
    PlayerDataStore::ThisRun().debugMode = false;
    PlayCameraTest::TearDown();
  }
  // Each actor knows the "Hey" state that the animation tests ask for, and hangs below the map
  // like a character the map ships with.
  Character* Actor(const std::string& name, float x = 0) {
    AnimSetup setup;
    setup.states = {{"Idle", 1.0f}, {"Hey", 0.5f}};
    Character* c = MakeCharacter(
        name, setup, [](Character&) {}, mapObject->transform());
    c->transform()->set_position(engine::Vector3(x, 0, 0));
    return c;
  }
  // Fills both the single pointers, which name the character now shown on each side, and the lists
  // that a character change searches. Tests may then replace one of the two to reach an edge case.
  void Cast() {
    hero = Actor("hero", -3);
    op = Actor("rival", 3);
    partner = Actor("pal", 0);
    map->myPlayer = hero;
    map->myPlayers = {hero};
    map->opPlayer = op;
    map->opPlayers = {op};
    map->partnerPlayer = partner;
    map->partnerPlayers = {partner};
  }

  FakeStagePlay stagePlay;
  ChartEventEffects effects{host, camera};
  Character* hero = nullptr;
  Character* op = nullptr;
  Character* partner = nullptr;
};

// The fallback 7 is expected for empty text, letters and a number with two points. Outer blanks, a
// thousands comma, an exponent and a leading plus are all accepted, so "1,000.5" gives 1000.5 and
// not 1.
TEST(ChartEventNumber, AnyStyleInvariantOrDefault) {
  struct Case {
    const char* text;
    float expected;
  } cases[] = {{"", 7},        {"abc", 7}, {"0.5", 0.5f}, {" -1.5 ", -1.5f}, {"1,000.5", 1000.5f},
               {"2e-1", 0.2f}, {"+3", 3},  {"1.2.3", 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FLOAT_EQ(ChartEventEffects::ParseNumber(c.text, 7), c.expected);
  }
}

// The tag may hold the word among others, as "big flash" does, yet "FLASH" still raises the
// listeners, so the match does not simply ignore case. With splashes on, the tag has no influence.
TEST_F(ChartEventEffectsTest, FlashTagSilencesListenersOnlyWithSplashesOff) {
  struct Case {
    const char* tag;
    bool splash;
    bool raised;
  } cases[] = {{"Flash", false, false},
               {"big flash", false, false},
               {"FLASH", false, true},
               {"Flash", true, true},
               {"", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    // Without this reset the shake of the previous case could still be running and would satisfy
    // the IsTweening check for an effect that never started.
    engine::Tweens::Reset();
    host.noteSplash = c.splash;
    auto item = Event(EventTriggerType::Screen_Shake, "0.5,0.2", "", "", c.tag);
    int raised = 0;
    item.onTrigger.AddListener([&raised] { ++raised; });
    effects.HandleEvent(item);
    EXPECT_EQ(raised, c.raised ? 1 : 0);
    EXPECT_TRUE(IsTweening("ScreenShake0position"));  // the effect runs either way
  }
}

TEST_F(ChartEventEffectsTest, KindsOutsideTheListDoNothingButRaiseListeners) {
  // The numbers are cast straight to the enum, as a chart could deliver them. The parameters would
  // suit a zoom or a scroll change, so a kind sent to the wrong effect would show up as a tween or
  // a recorded change.
  for (int kind : {0, 9, -1}) {
    auto item = Event(static_cast<EventTriggerType>(kind), "2", "0.1");
    int raised = 0;
    item.onTrigger.AddListener([&raised] { ++raised; });
    effects.HandleEvent(item);
    EXPECT_EQ(raised, 1);
  }
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  EXPECT_TRUE(host.scrollSpeedChanges.empty());
}

TEST_F(ChartEventEffectsTest, ScrollSpeedParameters) {
  // Without parameters the event asks for multiplier 1 over 0 seconds, which is normal speed at
  // once.
  auto a = Event(EventTriggerType::Change_Scroll_Speed);
  auto b = Event(EventTriggerType::Change_Scroll_Speed, "2", "0.5");
  effects.HandleEvent(a);
  effects.HandleEvent(b);
  ASSERT_EQ(host.scrollSpeedChanges.size(), 2u);
  EXPECT_EQ(host.scrollSpeedChanges[0], std::make_pair(1.0f, 0.0f));
  EXPECT_EQ(host.scrollSpeedChanges[1], std::make_pair(2.0f, 0.5f));
}

TEST_F(ChartEventEffectsTest, CameraZoomEventsUseBeatAndEasingDefaults) {
  // Set_Cam_Zoom 1.2 over one beat (0.5 s) easing in and out.
  auto set = Event(EventTriggerType::Set_Cam_Zoom, "1.2", "", "inoutquad");
  // The target size 5 / 1.2, about 4.17, is stored right away, and only the camera itself takes
  // the beat to get there.
  effects.HandleEvent(set);
  EXPECT_NEAR(camera.mapCameraSize, 5 / 1.2f, 1e-5);
  Advance(0.2f);  // 40 % of the time: InOutQuad gives 32 % of the way
  EXPECT_NEAR(mapCam->orthographicSize, 5 + (5 / 1.2f - 5) * 0.32f, 1e-3);
  // Together with the first 0.2 seconds this makes 0.6, past the end of the 0.5 second tween.
  Advance(0.4f);
  EXPECT_NEAR(mapCam->orthographicSize, 5 / 1.2f, 1e-4);

  // A zoom of 0 would divide by zero, so the stored size has to survive it unchanged.
  auto zero = Event(EventTriggerType::Set_Cam_Zoom, "0");
  effects.HandleEvent(zero);
  EXPECT_NEAR(camera.mapCameraSize, 5 / 1.2f, 1e-5);

  // Add_Camera_Zoom with defaults: 1.5 % in over a beat, back at once.
  camera.mapCameraSize = 5;
  auto pulse = Event(EventTriggerType::Add_Camera_Zoom);
  // Running tweens are dropped before the size is written by hand, as one of them would overwrite
  // it in the next frame.
  engine::Tweens::Reset();
  mapCam->orthographicSize = 5;
  effects.HandleEvent(pulse);
  Advance(0.5f);
  EXPECT_NEAR(mapCam->orthographicSize, 5 * 0.985f, 1e-4);
  Advance(0.2f);
  EXPECT_NEAR(mapCam->orthographicSize, 5, 1e-4);

  // Add_Map_Zoom with defaults: about 98.6 % of the base scale.
  auto mapZoom = Event(EventTriggerType::Add_Map_Zoom);
  effects.HandleEvent(mapZoom);
  Advance(0.6f);
  // The two defaults work against each other: 1 + 0.015 - 0.0291 leaves about 0.9859.
  EXPECT_NEAR(mapObject->transform()->localScale.x, 1 + 0.015f - 0.03f / 1.03f, 1e-4);

  // With camera effects off chart zooms change nothing.
  host.cameraEffects = false;
  auto off = Event(EventTriggerType::Set_Cam_Zoom, "2", "0.1");
  effects.HandleEvent(off);
  Advance(0.2f);
  EXPECT_NEAR(mapCam->orthographicSize, 5, 1e-4);
}

// The side is read without regard to case or outer blanks, so "PARTNER " finds the partner. Text
// that stands for the opponent, "7" included, goes to the rival, and swapped characters turn the
// sides round: "player" then reaches the rival and "1" the hero.
TEST_F(ChartEventEffectsTest, PlayAnimationPicksTheSideFromItsText) {
  Cast();
  struct Case {
    const char* side;
    bool swap;
    Character** expected;
  } cases[] = {{"PARTNER ", false, &partner}, {"7", false, &op},     {"opponent", false, &op},
               {"player", false, &hero},      {"player", true, &op}, {"1", true, &hero}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.side);
    // All three animators start each case empty, so a call left over from the case before cannot
    // be counted, and a call on a wrong character is noticed too.
    for (Character* ch : {hero, op, partner}) ch->animator->ClearCalls();
    host.swap = c.swap;
    auto item = Event(EventTriggerType::Play_Animation, "Hey", c.side);
    effects.HandleEvent(item);
    for (Character* ch : {hero, op, partner})
      EXPECT_EQ(CountCalls(ch, "Play", "Hey"), ch == *c.expected ? 1 : 0) << ch->gameObject()->name;
  }

  LogCapture log;
  // "pt" also means the partner, so with that pointer cleared there is nobody to animate, and the
  // event has to warn instead of falling back to another side.
  map->partnerPlayer = nullptr;
  auto none = Event(EventTriggerType::Play_Animation, "Hey", "pt");
  effects.HandleEvent(none);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not find character to play animation"));
  EXPECT_TRUE(log.Contains("Anim to play: Hey character pt"));
}

TEST_F(ChartEventEffectsTest, ChangeCharacterSwapsTheShownCharacter) {
  Cast();
  Character* alt = Actor("hero-alt", -3);
  alt->gameObject()->SetActive(false);
  map->myPlayers = {alt};  // the shown one is appended when missing
  // The fade belongs to the place on stage, not to the character, so the replacement must appear
  // with the same 0.4.
  hero->SetAlpha(0.4f);

  LogCapture log;
  // Blanks and case are ignored on this side, so " HERO " is the character already shown and the
  // rule ends early.
  auto same = Event(EventTriggerType::Change_Character, "0", " HERO ");
  effects.HandleEvent(same);
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  EXPECT_EQ(map->myPlayers.size(), 1u);  // stopped before touching the list

  auto unknown = Event(EventTriggerType::Change_Character, "0", "nobody");
  effects.HandleEvent(unknown);
  EXPECT_TRUE(log.Contains("Can not find character name nobody"));
  EXPECT_TRUE(hero->gameObject()->activeSelf());
  // The hero was appended to the list before the search for "nobody" failed, so the list grows
  // from one to two although nobody was swapped.
  EXPECT_EQ(map->myPlayers.size(), 2u);

  auto swap = Event(EventTriggerType::Change_Character, "", "Hero-Alt");
  effects.HandleEvent(swap);
  EXPECT_TRUE(log.Contains("Auto Change_Character:  to hero-alt Char type Hero"));
  EXPECT_TRUE(alt->gameObject()->activeSelf());
  EXPECT_FALSE(hero->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(alt->GetAlpha(), 0.4f);
  EXPECT_EQ(map->CurrentMyPlayer(), alt);
}

// Unlike the player's side, the opponent's side checks for "already shown" with the name exactly
// as written. Both spellings must end with the rival still visible, by different routes.
TEST_F(ChartEventEffectsTest, ChangeCharacterOpponentComparesTheUnchangedName) {
  Cast();
  // "Rival" differs from the object name "rival" unchanged, so the rule goes on,
  // finds the shown character itself and must leave it visible.
  auto item = Event(EventTriggerType::Change_Character, "opponent", "Rival");
  effects.HandleEvent(item);
  EXPECT_TRUE(op->gameObject()->activeSelf());

  LogCapture log;
  // Here the name matches exactly. The side is a number without a name of its own, and the log
  // shows it as that number.
  auto other = Event(EventTriggerType::Change_Character, "5", "rival");
  effects.HandleEvent(other);
  EXPECT_TRUE(log.Contains("Char type 5"));
  EXPECT_TRUE(op->gameObject()->activeSelf());
}

TEST_F(ChartEventEffectsTest, LyricTextLanguageColourAndTarget) {
  RecordingLyric named, first;
  // The host keeps plain pointers to these two locals, so they have to outlive each lookup made
  // through it.
  host.lyrics["Lyrics/Line"] = &named;
  host.lyrics[""] = &first;

  // The quotes around the colour are stripped and a # is put in front, so the text arrives wrapped
  // in a colour tag.
  auto colour = Event(EventTriggerType::Lyric, "Lyrics/Line", "la la", "\"ff0000\"");
  effects.HandleEvent(colour);
  ASSERT_EQ(named.played.size(), 1u);
  EXPECT_EQ(named.played[0], "<color=#ff0000>la la</color>");

  auto translated = Event(EventTriggerType::Lyric, "missing", "hello");
  translated.mappingEventData2List = {"en", "vi", "fr"};
  // The language is an index into the list, so 1 picks "vi".
  host.language = 1;
  effects.HandleEvent(translated);
  host.language = 3;  // past the list: the plain text
  effects.HandleEvent(translated);
  host.language = 2;
  // Index 2 would pick "fr", but with translation switched off the plain text is played.
  host.languageEnable = 0;
  effects.HandleEvent(translated);
  EXPECT_EQ(first.played, (std::vector<std::string>{"vi", "hello", "hello"}));
  EXPECT_EQ(host.lyricLookups.back(), "");  // fell back to the first text below the map

  // Now both the named lookup and the fallback find nothing, so the event can only warn.
  host.lyrics.clear();
  LogCapture log;
  effects.HandleEvent(translated);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Can not find TextAnimation component InGameShowText"));
}

}  // namespace
}  // namespace game::testing
