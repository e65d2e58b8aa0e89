// A side mode's lock: which story week it waits for, when it opens, how the
// warning names the week, and what a locked button does when tapped.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "progression/challenges/ModeLocker.h"
#include "tests/progression/conditions/ConditionFixture.h"
#include "ui/popups/SomethingWentWrong.h"

namespace game {
namespace {

// Adds a catalogue of four weeks to the base fixture and puts the five unlock weeks back after
// each test, since they are static and would otherwise carry over into the next one.
class ModeLockerTest : public ConditionTest {
 protected:
  void SetUp() override {
    // The base must run first, because it creates the level controller that level() hands out
    // below.
    ConditionTest::SetUp();
    // Only the stored flags open weeks (no week of a large mod opens by itself).
    GameConfig::MIN_WEEK_IN_MOD_TO_UNLOCK_FIRST_WEEK = 0;
    // The catalogue lists weeks 1 to 4, while the base fixture's songs cover weeks 1, 3 and 4.
    // Week 2 is therefore known but empty, which the label cases rely on.
    for (int w : {1, 2, 3, 4}) {
      WeekInfo info;
      info.week = w;
      info.weekId = "w" + std::to_string(w);
      level().weeksInfo.push_back(info);
    }
    // The order here must match the indexes used in TearDown.
    saved_ = {GameConfig::CHALLENGE_UNLOCK_WEEK, GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK,
              GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK, GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK,
              GameConfig::NODE_UP_MODE_UNLOCK_WEEk};
  }
  void TearDown() override {
    GameConfig::CHALLENGE_UNLOCK_WEEK = saved_[0];
    GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK = saved_[1];
    GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK = saved_[2];
    GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK = saved_[3];
    GameConfig::NODE_UP_MODE_UNLOCK_WEEk = saved_[4];
    ConditionTest::TearDown();
  }
  // Writes a flag for each week, so a call also closes weeks that an earlier call opened. With
  // last = 2, weeks 1 and 2 get 1 and weeks 3 and 4 get 0; with last = 0 all are closed.
  void OpenWeeksTo(int last) {
    for (const auto& w : level().weeksInfo)
      level().SetWeekUnlockStatus(GameMode::StoryMode, w.week, w.week <= last ? 1 : 0);
  }

 private:
  std::array<int, 5> saved_{};
};

TEST_F(ModeLockerTest, AModeOpensOnceAStoryWeekAboveItsWeekIsOpen) {
  struct Case {
    int configured;
    int openTo;  // the highest story week open; 0: none
    // The week after it has been held to the catalogue: a configured 9 becomes 4, while 0 and -1
    // stay as they are.
    int required;
    bool locked;
    const char* label;
  };
  // The rows follow a strict comparison: a mode is open when the highest open week is greater than
  // the required one. With 2 required, week 2 open is not enough (2 > 2 fails) and week 3 is. With
  // 9 configured the required week is 4 and no week 5 exists, so the mode stays locked even with
  // the whole catalogue open.
  const Case cases[] = {
      {0, 1, 0, false, "Week 0"},                               // the default: open once any week is
      {0, 0, 0, true, "Week 0"},                                // nothing open yet; no week 0, no ordinal below 1
      {2, 2, 2, true, "Week 2nd"},                              // week 2 has no songs: named by its ordinal
      {2, 3, 2, false, "Week 2nd"},  {3, 3, 3, true, "rival"},  // the week's first song's singer
      {9, 4, 4, true, "hero"},                                  // held to the catalogue's last week
      {-1, 0, -1, false, "Week -1"},                            // below 0 never locks
  };
  // Each side mode reads its own week; the others stay open so a crossed value shows.
  struct Kind {
    const char* name;
    // Points at the static setting itself, so the loop can change the value that the locker reads.
    int* week;
    // The lambdas capture nothing, so they convert to plain function pointers. Each call makes a
    // new object with its own locker.
    ModeLocker* (*make)();
  };
  const Kind kinds[] = {
      {"challenge", &GameConfig::CHALLENGE_UNLOCK_WEEK,
       []() -> ModeLocker* { return engine::GameObject::Create("Challenge")->AddComponent<ChallengeModeLocker>(); }},
      {"shooting", &GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK,
       []() -> ModeLocker* { return engine::GameObject::Create("Shooting")->AddComponent<ShottingGameModeLocker>(); }},
      {"versus", &GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK,
       []() -> ModeLocker* { return engine::GameObject::Create("Versus")->AddComponent<TwoDrummelModeLocker>(); }},
      {"character test", &GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK,
       []() -> ModeLocker* { return engine::GameObject::Create("Test")->AddComponent<CharacterTestModeLocker>(); }},
      {"note up", &GameConfig::NODE_UP_MODE_UNLOCK_WEEk,
       []() -> ModeLocker* { return engine::GameObject::Create("NoteUp")->AddComponent<NodeUpModeLocker>(); }},
  };
  for (const Kind& k : kinds) {
    // If the versus locker read the challenge week by mistake, for example, it would report -1 as
    // its required week and fail on the first case.
    for (const Kind& other : kinds) *other.week = -1;
    for (const Case& c : cases) {
      *k.week = c.configured;
      OpenWeeksTo(c.openTo);
      ModeLocker* locker = k.make();
      EXPECT_EQ(locker->RequiredWeek(), c.required) << k.name << " " << c.configured;
      EXPECT_EQ(locker->IsLocked(), c.locked) << k.name << " " << c.configured << " open to " << c.openTo;
      EXPECT_EQ(locker->RequiredWeekLabel(), c.label) << k.name << " " << c.configured;
    }
  }
}

TEST_F(ModeLockerTest, ALockedButtonTurnsGreyAndWarnsInsteadOfOpeningItsMode) {
  GameConfig::SHOTTING_GAME_MODE_UNLOCK_WEEK = 3;
  // Week 3 is required and week 3 is the highest open, so the mode is still locked.
  OpenWeeksTo(3);
  int opened = 0;
  engine::GameObject* go = engine::GameObject::CreateUI("btnShooting");
  auto* button = go->AddComponent<engine::Button>();
  // A copy, taken before the locker exists, to compare the untouched colours against later.
  const engine::ColorBlock before = button->colors;
  // The listener is added before the locker, so a locked mode has to keep a click from reaching
  // listeners that were already there.
  button->onClick.AddListener([&] { ++opened; });
  engine::GameObject* lock = engine::GameObject::CreateUI("Lock", go->transform());
  lock->SetActive(false);
  engine::GameObject* panel = engine::GameObject::CreateUI("Warning");
  auto* warning = panel->AddComponent<SomethingWentWrong>();
  warning->txtContent = engine::GameObject::CreateUI("Content", panel->transform())->AddComponent<engine::Text>();
  panel->SetActive(false);
  auto* locker = go->AddComponent<ShottingGameModeLocker>();
  // The icon and the warning are set after AddComponent but before the first frame, and the lock's
  // effects are checked once that frame has run.
  locker->lockIcon = lock;
  locker->modeWarning = warning;
  RunFrame();
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_EQ(button->colors.normalColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(button->colors.pressedColor, before.pressedColor);
  EXPECT_EQ(button->colors.highlightedColor, before.highlightedColor);
  EXPECT_EQ(button->colors.disabledColor, before.disabledColor);
  button->onClick.Invoke();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(panel->activeSelf());
  // The week is named by "rival", the singer of s2, which is the first week 3 song in the
  // fixture's list. The last line is the hint that belongs to this mode.
  EXPECT_EQ(warning->txtContent->text,
            "Clear rival in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun follow the "
            "rhythm (music)</color>");
}

TEST_F(ModeLockerTest, AnOpenButtonKeepsItsLookAndItsClick) {
  // Week 1 is open and 1 > 0, so this mode is not locked.
  GameConfig::TWO_DRUMMEL_MODE_UNLOCK_WEEK = 0;
  OpenWeeksTo(1);
  int opened = 0;
  engine::GameObject* go = engine::GameObject::CreateUI("btnVersus");
  auto* button = go->AddComponent<engine::Button>();
  const engine::Color normal = button->colors.normalColor;
  button->onClick.AddListener([&] { ++opened; });
  // No icon or warning is assigned: an open locker gets through its frame and the click without
  // them.
  go->AddComponent<TwoDrummelModeLocker>();
  RunFrame();
  button->onClick.Invoke();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(button->colors.normalColor, normal);
}

// The character test's default week never locks it; set to a week, its
// warning names that week's first singer; the note-up mode says its own.
TEST_F(ModeLockerTest, TheCharacterTestAndNoteUpLockersWarnInTheirOwnWords) {
  // With no week open, 0 is still greater than -1, so the character test is available from the
  // start.
  OpenWeeksTo(0);
  GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK = -1;
  auto* test = engine::GameObject::Create("Test")->AddComponent<CharacterTestModeLocker>();
  EXPECT_FALSE(test->IsLocked()) << "the default -1 is below every open week";
  // The locker already exists when its week changes, and the later checks use the same object, so
  // it must look up the setting when asked and not keep the value it was created with.
  GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK = 3;
  GameConfig::NODE_UP_MODE_UNLOCK_WEEk = 3;
  OpenWeeksTo(2);
  engine::GameObject* panel = engine::GameObject::CreateUI("Warning");
  auto* warning = panel->AddComponent<SomethingWentWrong>();
  warning->txtContent = engine::GameObject::CreateUI("Content", panel->transform())->AddComponent<engine::Text>();
  EXPECT_TRUE(test->IsLocked());
  test->modeWarning = warning;
  // Called directly, without a button or a frame, so this checks the text alone.
  test->ShowLockedWarning();
  EXPECT_EQ(warning->txtContent->text,
            "Clear rival in STORY MODE to unlock.\n----------------\n<color=#1AA200>Play test your character</color>");
  // Shares the warning popup with the previous locker, so its text must replace the earlier one
  // completely.
  auto* noteUp = engine::GameObject::Create("NoteUp")->AddComponent<NodeUpModeLocker>();
  noteUp->modeWarning = warning;
  noteUp->ShowLockedWarning();
  EXPECT_EQ(warning->txtContent->text,
            "Clear rival in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from bottom "
            "to top like original game.</color>");
  OpenWeeksTo(4);
  EXPECT_FALSE(test->IsLocked()) << "opens once week 3 is passed";
}

}  // namespace
}  // namespace game
