/*
 * Drives the result scene's controller through real scene changes: a test prepares a play with
 * SetPlay, opens the result with OpenResult, calls the controller and then reads the active scene,
 * the panels and the recorded service calls. The load of the next scene sits in pendingSceneLoad
 * and stays held while an advert is up, a boost offer waits for its answer or a landscape turn has
 * its second. Time moves just through RunFrame, RunFrames and RunSeconds, so a change of scene
 * shows only after one of them. ResultServices, BoostState, GameConfig and the selected heroes are
 * shared static state that the tests write to directly.
 */
#include <gtest/gtest.h>

#include "base/config/GameConfig.h"
#include "base/store/PlayerDataStore.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/SelectedCharacterResource.h"
#include "engine/log/Debug.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/core/results/ResultFixture.h"

namespace game::testing {
namespace {

// Used for failure messages. A type other than Health or GhostTap reads as "lucky star", so the
// name is right just for the three boosts that have an offer.
const char* BoostItemName(BoostType type) {
  return type == BoostType::Health ? "health" : type == BoostType::GhostTap ? "ghost tap" : "lucky star";
}

class GameResultSceneControllerTest : public ResultTest {};

TEST_F(GameResultSceneControllerTest, StartShowsTheResultPanelAndQueuesOneActivityPerPlay) {
  for (bool won : {true, false}) {
    // Emptied on each pass, so that the size of 1 below counts this play's activity and not the
    // one queued by the pass before.
    services->activities.clear();
    SetPlay(won);
    OpenResult();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(Active(controller->gGameResult));
    ASSERT_EQ(services->activities.size(), 1u);
    EXPECT_EQ(services->activities[0].won, won);
    // Both sides point to a recorder, so this asks for the play's own recorder in the activity.
    EXPECT_EQ(services->activities[0].record, data->matchRecorder);
    EXPECT_FALSE(services->activities[0].id.empty());
  }
}

// A wiring that left the ads, the activity queue or the boards out is named
// in the log, and the result still takes the player home.
TEST_F(GameResultSceneControllerTest, EmptySlotsAreLoggedByNameAndHomeStillLoads) {
  // The slots are emptied before the result opens, so both the opening and the home press have to
  // cope without them.
  ResultServices::ads = nullptr;
  ResultServices::activities = nullptr;
  ResultServices::leaderboards = nullptr;
  // Capturing starts before OpenResult, because a slot can be reported missing while the result
  // opens as well as at the home press.
  engine::LogCapture log;
  SetPlay(true);
  OpenResult();
  ASSERT_NE(controller, nullptr);
  controller->OnBtnHomeClick();
  RunSeconds(1.0);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
  for (const char* slot : {"ads", "activities", "leaderboards"})
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("ResultServices::") + slot + " is not installed"))
        << slot;
}

TEST_F(GameResultSceneControllerTest, HomeLoadsTheModesHomeSceneAndClearsTheEventIdOnlyInSomeModes) {
  struct Case {
    GameMode mode;
    std::string scene;
    bool clearsEvent;
  };
  // Event mode goes back to its own scene and the other modes to the mode select. The event id
  // survives in event and story mode; the remaining three modes empty it.
  const std::vector<Case> cases = {
      {GameMode::EventMode, SceneController::SCENE_EVENT_REGULAR, false},
      {GameMode::StoryMode, SceneController::SCENE_MODE_SELECT, false},
      {GameMode::Food, SceneController::SCENE_MODE_SELECT, true},
      {GameMode::BouncewayFreePlay, SceneController::SCENE_MODE_SELECT, true},
      {GameMode::CharacterTestV2, SceneController::SCENE_MODE_SELECT, true},
  };
  for (const auto& c : cases) {
    SetPlay(true);
    OpenResult();
    // Mode and event id are set after the result has opened, so the home press must read them from
    // the level at the time of the press.
    level->gameMode = c.mode;
    level->eventId = "ev-1";
    // Marks an advert as being on screen. It has to be set before the press, since that is what
    // makes the finished load wait for CloseAd.
    services->adShown = true;
    controller->OnBtnHomeClick();
    RunSeconds(1.0);
    // The advertisement is up: nothing loads until it closes.
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME_RESULT) << GameModeName(c.mode);
    services->CloseAd();
    // One frame is enough here: the load already had a second to get ready and was waiting for the
    // advert alone.
    RunFrame();
    EXPECT_EQ(ActiveScene(), c.scene) << GameModeName(c.mode);
    // The "?" tells an unset id from an emptied one: a mode that clears the event must leave an
    // empty string, and an id with no value would fail.
    EXPECT_EQ(level->eventId.value_or("?"), c.clearsEvent ? "" : "ev-1") << GameModeName(c.mode);
  }
}

TEST_F(GameResultSceneControllerTest, ReplayHoldsTheGameSceneUntilTheAdvertisementCloses) {
  SetPlay(true);
  OpenResult();
  services->adShown = true;
  controller->StartLoadNextLevel();
  // Keeps the first load so that the second call can be shown to reuse it, and so that its
  // activation flag can be read below.
  auto load = controller->pendingSceneLoad;
  controller->StartLoadNextLevel();
  EXPECT_EQ(controller->pendingSceneLoad, load);  // one load only
  controller->ReplayLevel();
  RunSeconds(1.0);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME_RESULT);
  // The flag is what keeps the loaded scene from taking over; a second has passed, so it is the
  // open advert and not slow loading that holds it.
  EXPECT_FALSE(load->allowSceneActivation);
  services->CloseAd();
  RunFrames(3);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME);
  EXPECT_EQ(services->Count("StartLoading"), 1);
}

// The play is gone when the result shows: its replay plays the level's song
// again, with the boosts armed so far cleared as the pause screen's replay does.
TEST_F(GameResultSceneControllerTest, ReplayPressPlaysTheSongAgainWithTheArmedBoostsCleared) {
  SetPlay(true);
  OpenResult();
  // Two flags and a changed speed value are armed, because clearing has to do both: drop the flags
  // and bring the speed from 1.5 back to the neutral 1.0.
  BoostState::Flag(BoostType::GhostTap) = true;
  BoostState::Flag(BoostType::Speed) = true;
  BoostState::SpeedValue() = 1.5f;
  engine::LogCapture log;
  controller->OnBtnReplayClick();
  EXPECT_FALSE(BoostState::Flag(BoostType::GhostTap));
  EXPECT_FALSE(BoostState::Flag(BoostType::Speed));
  EXPECT_EQ(BoostState::SpeedValue(), 1.0f);
  RunSeconds(2.0);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME);
  EXPECT_EQ(services->Count("StartLoadingIcon"), 1);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Replay pressed"));
}

TEST_F(GameResultSceneControllerTest, LostReplayOffersABoostAndKeepsTheSceneHeld) {
  SetPlay(false);
  OpenResult();
  // Set directly instead of through the replay button, so that the load and the replay step can be
  // called one by one. The offer needs both this flag and a lost play.
  controller->isReplayPress = true;
  // Has to come before ReplayLevel, which needs a pending load to hold or release.
  controller->StartLoadNextLevel();
  controller->ReplayLevel();
  RunSeconds(1.0);
  // The ghost-tap and lucky-star offers depend on the mode and remote switches;
  // the health boost is always a candidate while inactive.
  const bool anyPopup = Active(controller->itemBoostUseAutoPopup) ||
                        Active(controller->itemGhostTappingBoostUseAutoPopup) ||
                        Active(controller->itemLuckyStarBoostUseAutoPopup);
  EXPECT_TRUE(anyPopup);
  // The load stays held although a second has passed and no advert is up: it is now the offer that
  // waits for the player. The loading icon is gone by then, so it does not run on behind the
  // popup.
  EXPECT_FALSE(controller->pendingSceneLoad->allowSceneActivation);
  EXPECT_EQ(services->Count("EndLoadingIcon"), 1);
  // The popup's close button lets the game scene in.
  controller->AllowActiveScene();
  RunFrames(3);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME);
}

// Covers the two ways to have no offer: a lost replay with nothing left to offer, and a won replay
// with all three boosts free.
TEST_F(GameResultSceneControllerTest, LostReplayWithEveryBoostActiveOrWonReplayActivatesDirectly) {
  for (bool won : {false, true}) {
    SetPlay(won);
    OpenResult();
    // The flags are the opposite of won: true after the loss, which leaves no candidate, and false
    // after the win, where the win itself must prevent the offer.
    BoostState::Flag(BoostType::Health) = BoostState::Flag(BoostType::GhostTap) =
        BoostState::Flag(BoostType::LuckyStar) = !won;
    controller->isReplayPress = true;
    controller->StartLoadNextLevel();
    // Debug mode is on around this single call, whose log line is checked below, and goes off
    // again before anything else runs.
    PlayerDataStore::ThisRun().debugMode = true;
    engine::LogCapture capture;
    controller->NextLevelCorFinish();
    PlayerDataStore::ThisRun().debugMode = false;
    EXPECT_TRUE(capture.Contains(std::string("NextLevelCorFinish :: isWin = ") + (won ? "True" : "False") +
                                 " -- isReplayPress = True"));
    // Read with no frame run since NextLevelCorFinish, so the release has to happen inside that
    // call.
    EXPECT_TRUE(controller->pendingSceneLoad->allowSceneActivation) << won;
    EXPECT_FALSE(Active(controller->itemBoostUseAutoPopup));
    EXPECT_FALSE(Active(controller->itemGhostTappingBoostUseAutoPopup));
    EXPECT_FALSE(Active(controller->itemLuckyStarBoostUseAutoPopup));
  }
}

TEST_F(GameResultSceneControllerTest, OnlyTheHealthCandidateIsAlwaysShown) {
  SetPlay(false);
  OpenResult();
  level->gameMode = GameMode::BouncewayFreePlay;  // no ghost-tap or lucky-star offers here
  controller->isReplayPress = true;
  controller->StartLoadNextLevel();
  // With the other two offers ruled out by the mode, health is the one candidate left. That is why
  // this test can name the popup, while the lost replay test accepts any of the three.
  controller->NextLevelCorFinish();
  EXPECT_TRUE(Active(controller->itemBoostUseAutoPopup));
  controller->ShowBoostItemAutoUse(BoostType::SpeedUp);  // no popup for this type
  EXPECT_FALSE(Active(controller->itemGhostTappingBoostUseAutoPopup));
  EXPECT_FALSE(Active(controller->itemLuckyStarBoostUseAutoPopup));
}

// Each boost offer is a card the player can answer: WATCH AD arms its boost
// once the advert pays and lets the replay in; No thanks lets it in without.
TEST_F(GameResultSceneControllerTest, ABoostOfferIsAnsweredOnItsCardAndTheReplayGoesOn) {
  struct Case {
    BoostType type;
    bool take;
  };
  for (const Case& c : {Case{BoostType::Health, true}, Case{BoostType::GhostTap, true},
                        Case{BoostType::LuckyStar, true}, Case{BoostType::Health, false}}) {
    // A taken offer leaves its flag armed. Without this reset the last case, which declines
    // health, would still find the flag set by the first.
    BoostState::ResetBoosts();
    // Leaves the list with just this pass's callback, so that rewards[0] belongs to the offer
    // being answered.
    services->rewards.clear();
    SetPlay(false);
    OpenResult();
    controller->isReplayPress = true;
    controller->StartLoadNextLevel();
    // Opens the card by its type and skips the choice among candidates, so each card is reached
    // whatever the mode allows.
    controller->ShowBoostItemAutoUse(c.type);
    engine::GameObject* popup = c.type == BoostType::Health     ? controller->itemBoostUseAutoPopup.get()
                                : c.type == BoostType::GhostTap ? controller->itemGhostTappingBoostUseAutoPopup.get()
                                                                : controller->itemLuckyStarBoostUseAutoPopup.get();
    ASSERT_TRUE(popup && popup->activeSelf()) << BoostItemName(c.type);
    RunFrame();
    // Each card shows what its boost is, not an empty band over its buttons.
    engine::Transform* picture = popup->transform()->Find("Picture");
    auto* image = picture ? picture->GetComponent<engine::Image>() : nullptr;
    EXPECT_TRUE(image && image->sprite) << BoostItemName(c.type);
    // Returns null for a missing button, which the ASSERT below catches before onClick is used.
    auto button = [&](const char* name) {
      engine::Transform* t = popup->transform()->Find(name);
      auto* rect = t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
      // A button the player can see and reach, not an empty spot.
      EXPECT_TRUE(rect && rect->rect().width > 100 && rect->rect().height > 40) << name;
      return t ? t->GetComponent<engine::Button>() : nullptr;
    };
    engine::Button* use = button("btnUseBoost");
    engine::Button* close = button("btnClose");
    ASSERT_TRUE(use && close);
    (c.take ? use : close)->onClick.Invoke();
    // Taking the offer has two steps: the press only asks for an advert, and calling the stored
    // reward plays the part of the advert paying out. Declining has one step, so the load is
    // already free after the press.
    if (c.take) {
      EXPECT_FALSE(controller->pendingSceneLoad->allowSceneActivation) << "held until the advert pays";
      ASSERT_EQ(services->rewards.size(), 1u);
      services->rewards[0]();
    }
    // Checks both answers at once: the flag is set when the offer was taken and still clear after
    // a refusal.
    EXPECT_EQ(BoostState::Flag(c.type), c.take) << BoostItemName(c.type);
    EXPECT_TRUE(controller->pendingSceneLoad->allowSceneActivation) << BoostItemName(c.type);
    RunFrames(3);
    EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME) << BoostItemName(c.type);
  }
  // Boost flags are static, so those armed here would otherwise reach the tests that run later.
  BoostState::ResetBoosts();
}

TEST_F(GameResultSceneControllerTest, LandscapeActivationTurnsTheScreenAndWaitsOneSecond) {
  SetPlay(true);
  // The mode is set before StartLoadNextLevel, because it decides which game scene is loaded.
  level->gameMode = GameMode::FreePlayLandscape;
  OpenResult();
  controller->StartLoadNextLevel();
  controller->AllowActiveScene();
  EXPECT_EQ(services->Count("Orientation:" + SceneController::SCENE_GAME_LANDSCAPE), 1);
  // The two waits sit on either side of the second: after 0.9 s the load must still be held, and
  // after 1.1 s in all it may go.
  RunSeconds(0.9);
  EXPECT_FALSE(controller->pendingSceneLoad->allowSceneActivation);
  RunSeconds(0.2);
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME_LANDSCAPE);
}

TEST_F(GameResultSceneControllerTest, AllowWithoutAPendingLoadDoesNothing) {
  SetPlay(true);
  OpenResult();
  // StartLoadNextLevel has not run, so there is no load to release and the result scene has to
  // stay.
  controller->AllowActiveScene();
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_GAME_RESULT);
}

TEST_F(GameResultSceneControllerTest, NextPlaysTheNextSongOrGoesHome) {
  SetPlay(true);
  OpenResult();
  // From index 0 the next song is a2, which the check below expects.
  level->currentSongId = 0;
  controller->NextLevel();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].song->id, "a2");
  EXPECT_EQ(services->Count("SFX:confirmMenu"), 1);

  level->gameMode = GameMode::CharacterTest;  // never a next song here
  controller->NextLevel();
  RunSeconds(1.0);
  // The list still holds the first press's song, so a size of 1 shows that the second press
  // started none.
  EXPECT_EQ(played.size(), 1u);
  EXPECT_EQ(ActiveScene(), SceneController::SCENE_MODE_SELECT);
}

TEST_F(GameResultSceneControllerTest, NextInStoryModeUnlocksTheSongForFreePlay) {
  // The unlock depends on this switch, so it is turned on before the press.
  GameConfig::CAN_UNLOCK_SONG_WHEN_PLAY_STORY_MODE = 1;
  level->SetGameMode(GameMode::StoryMode);
  level->currentSongId = 0;
  SetPlay(true);
  OpenResult();
  // Read before NextLevel, so that it names the song to be unlocked even if the press moves the
  // level on.
  auto next = level->GetNextSong();
  ASSERT_TRUE(next);
  controller->NextLevel();
  // The play was in story mode, yet the unlock is stored under free play, as each mode keeps its
  // own.
  EXPECT_TRUE(PlayerDataStore::IsSongUnlocked(GameMode::FreePlay, next->id));
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0].continueGame);
}

TEST_F(GameResultSceneControllerTest, WeekClearPanelIsSeasonalOnlyWithTheEventAndALockedHero) {
  struct Case {
    int xmas;
    const char* hero;  // the selected heroes' one character
    bool byAds;
    bool seasonal;
  };
  auto& selected = SelectedCharacterResource::Instance();
  // Keeps the pointer to the shipped heroes, to be put back at the end; the resource is a single
  // shared instance.
  const auto shipped = selected.heroes;
  // The first row meets all the conditions, and each later row breaks one: the event is off, the
  // hero cannot be unlocked by adverts, or the hero is default-glim and so not a locked one.
  for (const auto& c : std::vector<Case>{{1, "glim", true, true},
                                         {0, "glim", true, false},
                                         {1, "glim", false, false},
                                         {1, "default-glim", true, false}}) {
    SCOPED_TRACE(c.hero);
    GameConfig::EVENT_XMAS = c.xmas;
    auto hero = std::make_shared<CharacterResource>();
    hero->id = c.hero;
    hero->canUnlockByAds = c.byAds;
    // A new collection takes the place of the old one instead of changing its list, so restoring
    // the pointer undoes everything done here.
    selected.heroes = std::make_shared<CharacterResourceCollection>();
    selected.heroes->characterResources = {hero};
    SetPlay(true);
    OpenResult();
    level->currentWeek = 1;
    controller->ShowWeekClearScreen();
    // Exactly one of the two week panels may show, and the normal result panel has to make way for
    // it.
    EXPECT_EQ(Active(controller->gWeekClearXmas), c.seasonal);
    EXPECT_EQ(Active(controller->gWeekClear), !c.seasonal);
    EXPECT_FALSE(Active(controller->gGameResult));
  }
  selected.heroes = shipped;
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(GameResultSceneControllerTest, NoteUpNextSongStillLockedPlaysInFreePlay) {
  level->SetGameMode(GameMode::FreePlayNoteUp);
  level->currentSongId = 0;
  SetPlay(true);
  OpenResult();
  auto next = level->GetNextSong();
  ASSERT_TRUE(next);
  // Makes sure that the next song is locked for Note Up at the start; otherwise the change to
  // plain free play below would prove nothing.
  ASSERT_FALSE(next->IsNoteUpUnlocked(GameMode::FreePlay));
  controller->NextLevel();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].mode, GameMode::FreePlay);
}

}  // namespace
}  // namespace game::testing
