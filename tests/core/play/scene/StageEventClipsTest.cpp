// The animation tool through the demo play: the shipped stage's event clip
// calls its actions at their times, and clip events reach each action by
// name and argument kind on the loaded play.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/play/controller/MusicControllerLink.h"
#include "core/play/ui/PreGameOverController.h"
#include "core/scoring/HealthBar.h"
#include "core/stage/MapData.h"
#include "engine/objects/Messages.h"
#include "engine/render/Animator.h"
#include "engine/settings/Settings.h"
#include "tests/core/play/scene/DemoPlayFixture.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {
namespace {

// Loads the demo play and checks stage actions in two ways. The first test lets the stage's own
// clip run and reads the play's values just before and just after the music times of its events.
// The second calls the actions by name on the director's AnimationTool, setting the play's shared
// state before each health or score case and reading it right after. Both wait until the map, the
// level, the health bar and the director exist and the play is running.
class StageEventClipsTest : public DemoPlayFixture {
 protected:
  void TearDown() override {
    // The switch is static and would carry over into later tests, so it is put back here even when
    // a test stops halfway.
    GameController::SetDebugNotDie(false);
    DemoPlayFixture::TearDown();
  }
  // Reads 0 while there is no music controller, so a wait for a later time simply goes on.
  float MusicTime() const { return gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0.0f; }
  bool RunToMusicTime(float t) {
    // The time counts only while the game is playing. The result is false when the limit runs out
    // first, which is why callers assert it.
    return RunUntil([&] { return gc->isPlaying() && MusicTime() >= t; }, 60 * 40);
  }
  GameObject* Director() {
    // Null until the map is there and has a child of this name, so the tests can also use it as a
    // condition to wait on.
    Transform* t = gc->StageMap() ? gc->StageMap()->transform()->Find("stageDirector") : nullptr;
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(StageEventClipsTest, TheDemoStagesClipActsAtItsTimes) {
  LoadGameScene();
  ASSERT_TRUE(
      RunUntil([&] { return gc->StageMap() && gc->LevelLoaded() && gc->Health().healthBar && Director(); }, 60 * 10));
  ASSERT_NE(Director()->GetComponent<AnimationTool>(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  // The values set below must be in place before the clip's first events act, so the test has to
  // get here at the very start of the music.
  ASSERT_LT(MusicTime(), 0.03f) << "the clip waits for the music";

  // Values the clip's first events must change.
  const float missDamage = gc->healthTuning.damageReceivedWhenMissNote;
  // An odd value on purpose: if the reset did nothing, 99 would still stand here in place of the
  // amount saved above.
  gc->healthTuning.damageReceivedWhenMissNote = 99;
  gc->tally.score = 1234;
  const float health = gc->Health().healthBar->currentHealth();
  // There must be room for the 5 points, or the bar's maximum could cut the gain and the sum below
  // would not hold.
  ASSERT_LE(health + 5, gc->Health().healthBar->maxHealth());

  ASSERT_TRUE(RunToMusicTime(0.2f));
  EXPECT_EQ(gc->tally.score, 2468) << "AddGameScore(2.0) doubles";
  EXPECT_FLOAT_EQ(gc->Health().healthBar->currentHealth(), health + 5) << "ChangeHeroHealth(5)";
  EXPECT_FLOAT_EQ(gc->healthTuning.damageReceivedWhenMissNote, missDamage) << "ResetHPReduceWhenMissNote";

  // Misses of the unplayed notes must not end the play before the zoom.
  GameController::SetDebugNotDie(true);
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  // Six whole bars of two seconds each have passed by then, 6 * 2 = 12.
  const float bar6 = 12.0f;  // 120 BPM: two seconds a bar
  // Stops just short of the bar to show that the camera is still at its base size, and to take the
  // scroll speed before the clip changes it.
  ASSERT_TRUE(RunToMusicTime(bar6 - 0.2f));
  EXPECT_FLOAT_EQ(camera.mapCameraSize, camera.mapCameraBaseSize);
  const float startSpeed = gc->GetStartSpeed();
  ASSERT_TRUE(RunToMusicTime(bar6 + 0.05f));
  // A larger zoom means a smaller camera size, hence the division. The zoom is already complete
  // here, while the scroll speed is still on its way.
  EXPECT_NEAR(camera.mapCameraSize, camera.mapCameraBaseSize / 1.08f, 1e-4) << "SetCameraZoom 1.08";
  EXPECT_EQ(camera.focusedCharacter.get(), gc->StageMap()->opPlayer.get()) << "FocusCharacter(2): the opponent";
  EXPECT_TRUE(gc->speed.Changing());
  const AnimatorStateInfo clip = Director()->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(clip.IsName("song-actions"));
  // The normalized time is a share of the clip, so times its length it gives seconds, which may
  // differ from the music by two frames at 60 a second.
  EXPECT_NEAR(clip.normalizedTime * clip.length, MusicTime(), 2.0f / 60) << "the clip keeps to the music";
  // The speed change takes 0.5 s from the bar, so at 0.7 s it has come to its end.
  ASSERT_TRUE(RunToMusicTime(bar6 + 0.7f));
  EXPECT_NEAR(gc->speed.boxSpeed, startSpeed * 1.1f, startSpeed * 1e-3) << "ChangeScrollSpeed 1.1 over 0.5 s";
  ASSERT_TRUE(RunToMusicTime(bar6 + 2.05f));
  EXPECT_NEAR(camera.mapCameraSize, camera.mapCameraBaseSize, 1e-4) << "back to zoom 1 a bar later";
}

// One action by name and argument kind, as a clip event calls it, on the
// loaded demo play.
struct ActionCase {
  const char* name;
  const char* action;
  // The kind counts as well as the value: a float 2 doubles the score, 1234 to 2468, while a whole
  // 2 adds to it, 1234 to 1236.
  MessageArg argument;
  bool swapped = false;
  // Weighs losses, not gains: at 2, a change of +10 takes 50 to 60 but -10 takes it to 30. Swapped
  // sides turn the sign first, so +10 then costs 20.
  float ratio = 1;
  GameMode mode = GameMode::FreePlay;
  float health = 50;  // before the action
  int score = 1234;
  float expectHealth = 50;
  int expectScore = 1234;
};

TEST_F(StageEventClipsTest, ActionsByNameOnTheLoadedPlay) {
  LoadGameScene();
  ASSERT_TRUE(
      RunUntil([&] { return gc->StageMap() && gc->LevelLoaded() && gc->Health().healthBar && Director(); }, 60 * 10));
  ASSERT_TRUE(RunUntil([&] { return gc->isPlaying(); }, 60 * 20));
  AnimationTool* tool = Director()->GetComponent<AnimationTool>();
  HealthBar* bar = gc->Health().healthBarWidget.get();
  ASSERT_NE(bar, nullptr);
  bar->SetMaxHealth(100);
  // The floor for the HasMinHp action: a loss of 100 from 30 stops at 10, but health already at 5
  // stays at 5 and is not lifted.
  gc->StageMap()->minHPRemainWhenEnemyDamage = 10;
  // The percent is of the current health, not of the maximum: 0.1 of 50 gives 55, and 45 when
  // swapped, with the ratio of 2 left out. A whole damage of -3 at ratio 0.5 is -1.5, cut to -1,
  // so 49 remains; as a float it leaves 48.5.
  const ActionCase cases[] = {
      {"hero heals", "ChangeHeroHealth", 10.0f, false, 2, GameMode::FreePlay, 50, 1234, 60, 1234},
      {"hero hurt, weighed", "ChangeHeroHealth", -10.0f, false, 2, GameMode::FreePlay, 50, 1234, 30, 1234},
      {"swapped heal hurts", "ChangeHeroHealth", 10.0f, true, 2, GameMode::FreePlay, 50, 1234, 30, 1234},
      {"swapped hurt heals", "ChangeHeroHealth", -10.0f, true, 2, GameMode::FreePlay, 50, 1234, 60, 1234},
      {"floor holds", "ChangeHeroHealthHasMinHp", -100.0f, false, 1, GameMode::FreePlay, 30, 1234, 10, 1234},
      {"below the floor stays", "ChangeHeroHealthHasMinHp", -100.0f, false, 1, GameMode::FreePlay, 5, 1234, 5, 1234},
      {"percent heals", "ChangeHeroHealthPercent", 0.1f, false, 2, GameMode::FreePlay, 50, 1234, 55, 1234},
      {"percent swapped hurts", "ChangeHeroHealthPercent", 0.1f, true, 2, GameMode::FreePlay, 50, 1234, 45, 1234},
      {"whole damage cut", "ChangeMainPlayerHealth", -3, false, 0.5f, GameMode::FreePlay, 50, 1234, 49, 1234},
      {"decimal damage", "ChangeMainPlayerHealth", -3.0f, false, 0.5f, GameMode::FreePlay, 50, 1234, 48.5f, 1234},
      {"food ignores the tool", "ChangeHeroHealth", -10.0f, false, 1, GameMode::Food, 50, 1234, 50, 1234},
      {"food keeps SetPlayerHealth", "SetPlayerHealth", 20.0f, false, 1, GameMode::Food, 50, 1234, 20, 1234},
      {"halved", "ChangeMainPlayerHealthPercent", 0.5f, false, 1, GameMode::FreePlay, 50, 1234, 25, 1234},
      {"score doubles", "AddGameScore", 2.0f, false, 1, GameMode::FreePlay, 50, 1234, 50, 2468},
      {"score adds", "AddGameScore", 2, false, 1, GameMode::FreePlay, 50, 1234, 50, 1236},
  };
  for (const ActionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one play, so each sets every value it depends on and none leans on the case
    // before it.
    level->isSwapCharacter = c.swapped;
    level->gameMode = c.mode;
    gc->healthTuning.heroDamageReceivedRatio = c.ratio;
    bar->SetPlayerHealth(c.health);
    gc->tally.score = c.score;
    // A reason is planted first, so that its clearing by ChangeHeroHealth can be seen below. The
    // controller may be absent, and then this part is passed over.
    if (PreGameOverController* p = PreGameOverController::Instance.get()) p->gameOverReason = GameOverReason::MISS_NOTE;
    // True says that the action was found and called, not that it changed anything: the Food case
    // expects true with its health untouched.
    EXPECT_TRUE(Messages::Invoke(tool, c.action, c.argument));
    EXPECT_FLOAT_EQ(bar->currentHealth, c.expectHealth);
    EXPECT_EQ(gc->tally.score, c.expectScore);
    if (std::string(c.action) == "ChangeHeroHealth" && c.mode != GameMode::Food && PreGameOverController::Instance) {
      EXPECT_EQ(PreGameOverController::Instance->gameOverReason, GameOverReason::NONE);
    }
  }
  // Back to plain values, since the focus checks further down depend on which side is swapped.
  level->isSwapCharacter = false;
  level->gameMode = GameMode::FreePlay;
  gc->healthTuning.heroDamageReceivedRatio = 1;

  // Text arguments: lenient camera parts, strict map and speed parts.
  PlayCamera& camera = gc->Effects().GetPlayCamera();
  EXPECT_TRUE(Messages::Invoke(tool, "SetCameraZoom", std::string("2:x:OutQuad")));
  EXPECT_FLOAT_EQ(camera.mapCameraSize, camera.mapCameraBaseSize / 2) << "a bad duration takes 0";
  EXPECT_TRUE(Messages::Invoke(tool, "SetCameraZoom", std::string("")));
  EXPECT_FLOAT_EQ(camera.mapCameraSize, camera.mapCameraBaseSize) << "empty: zoom 1";
  const float mapZoom = camera.mapZoom;
  EXPECT_TRUE(Messages::Invoke(tool, "SetMapZoom", std::string("1.5")));
  EXPECT_FLOAT_EQ(camera.mapZoom, mapZoom) << "no duration: nothing";
  EXPECT_TRUE(Messages::Invoke(tool, "SetMapZoom", std::string("1,5:2")));
  // Read with no frame run in between: the field takes its new value at once, whatever the
  // duration of 2.
  EXPECT_FLOAT_EQ(camera.mapZoom, 16) << "',' groups digits: zoom 15 on top of 1";
  Transform* director = Director()->transform();
  const Vector3 before = director->position();
  EXPECT_TRUE(Messages::Invoke(tool, "RandomPosition", std::string("0,0,0:1,2")));
  EXPECT_EQ(director->position(), before) << "two numbers are not a corner";
  // With both corners the same, the random place can only be that point, so it can be compared
  // exactly.
  EXPECT_TRUE(Messages::Invoke(tool, "RandomPosition", std::string("1,1,1:1,1,1")));
  EXPECT_EQ(director->position(), Vector3(1, 1, 1));

  // Focus by role: with the sides swapped the player's role is the map's opponent.
  level->isSwapCharacter = true;
  // Unlocked first, because a focus that is still locked would ignore the calls that follow.
  EXPECT_TRUE(Messages::Invoke(tool, "UnlockFocusCharacter"));
  EXPECT_TRUE(Messages::Invoke(tool, "FocusCharacter", 1));
  EXPECT_EQ(camera.focusedCharacter.get(), gc->StageMap()->opPlayer.get());
  EXPECT_TRUE(Messages::Invoke(tool, "FocusCharacter", -1));
  EXPECT_EQ(camera.focusedCharacter.get(), gc->StageMap()->myPlayer.get());
  EXPECT_TRUE(Messages::Invoke(tool, "LockFocusCharacter"));
  EXPECT_TRUE(Messages::Invoke(tool, "FocusCharacter", 0));
  EXPECT_EQ(camera.focusedCharacter.get(), gc->StageMap()->myPlayer.get()) << "a locked focus stays";
  level->isSwapCharacter = false;

  // Damage and health rules.
  struct Rule {
    const char* action;
    MessageArg argument;
    // Called after the action, so it reads the value as it is then and not as it was when the
    // table was built.
    std::function<float()> read;
    float expect;
  };
  // The order matters: each Reset comes after the Change of the same value, so there is a changed
  // value for it to put back.
  const Rule rules[] = {
      {"ChangeHPReduceWhenMissNote", 7.5f, [&] { return gc->healthTuning.damageReceivedWhenMissNote; }, 7.5f},
      {"ChangeHPReduceWhenPressWrongNote", 3.0f, [&] { return gc->healthTuning.damageReceivedWhenPressWrongNote; }, 3},
      {"ChangeHpBonusByLongNoteRatio", 0.25f, [&] { return gc->healthTuning.hpBonusByLongNoteRatio; }, 0.25f},
      {"ResetHpBonusByLongNoteRatio",
       {},
       [&] { return gc->healthTuning.hpBonusByLongNoteRatio; },
       GameConfig::HP_BONUS_BY_LONG_NOTE_RATIO},
      {"ChangeHealthIncreaseRatio", 4.0f, [&] { return bar->healthIncreaseRatio; }, 4},
      {"ResetHealthIncreaseRatio",
       {},
       [&] { return bar->healthIncreaseRatio; },
       static_cast<float>(GameConfig::HEALTH_INCREASE_AMOUNT)},
      {"ChangeEnemyDamage", 2.5f, [&] { return gc->StageMap()->enemyDamage; }, 2.5f},
      {"ChangeMinHPRemainWhenEnemyDamage", 12,
       [&] { return static_cast<float>(gc->StageMap()->minHPRemainWhenEnemyDamage); }, 12},
      {"SetPlayerMaxHealth", 80.0f, [&] { return bar->MAX_HEALTH; }, 80},
  };
  for (const Rule& r : rules) {
    SCOPED_TRACE(r.action);
    EXPECT_TRUE(Messages::Invoke(tool, r.action, r.argument));
    EXPECT_FLOAT_EQ(r.read(), r.expect);
  }

  // A custom map's play keeps its score and progress: the actions only warn.
  gc->StandOnCustomMap(true);
  // Set anew, since the cases above left other scores behind.
  gc->tally.score = 1234;
  EXPECT_TRUE(Messages::Invoke(tool, "AddGameScore", 2.0f));
  EXPECT_EQ(gc->tally.score, 1234);
  // Cleared first, so that a 0 read afterwards means this call stored nothing, and a value left
  // from before cannot mislead the check.
  Settings::DeleteKey("WeekUnlock-week4-StoryMode");
  EXPECT_TRUE(Messages::Invoke(tool, "UnlockWeekStoryMode", std::string("week4")));
  EXPECT_EQ(Settings::GetInt("WeekUnlock-week4-StoryMode", 0), 0);
  // Must be off again before the next unlock, which would otherwise be held back like the one for
  // week4.
  gc->StandOnCustomMap(false);

  // Week unlocks are stored by week id, play or not.
  Settings::DeleteKey("WeekUnlock-week3-StoryMode");
  EXPECT_TRUE(Messages::Invoke(tool, "UnlockWeekStoryMode", std::string("week3")));
  EXPECT_EQ(Settings::GetInt("WeekUnlock-week3-StoryMode", 0), 1);
}

}  // namespace
}  // namespace game
