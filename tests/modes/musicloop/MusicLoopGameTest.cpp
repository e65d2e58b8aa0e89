// The music-loop toy through its real scene and cast: the loop clock's
// timing, when loops start together, the advert count, the theme swap and
// the slot options.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/timing/BeatTriggers.h"
#include "engine/app/Application.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "modes/musicloop/LoopBeatTriggerManager.h"
#include "modes/musicloop/LoopMusicController.h"
#include "modes/musicloop/MusicLoopGameController.h"
#include "modes/musicloop/MusicLoopScene.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/music_loop/LoopCharacterIcon.h"
#include "ui/music_loop/LoopCharacterSlot.h"

namespace game {
namespace {
using namespace engine;

// Takes the place of the advert service and counts the requests. Every request has to come in with
// isMain set.
class CountedAds : public game::test::SceneAdsDouble {
 public:
  int shown = 0;
  void ShowAdsAndLoading(bool isMain, std::function<void(bool)> cb, std::function<void()>) override {
    EXPECT_TRUE(isMain);
    ++shown;
    // The callback runs inside the call, so whatever the game does after an advert has happened by
    // the time a click returns. A request without a callback is still counted.
    if (cb) cb(false);
  }
};

// Loads the real scene for each test and drives it through the slots, icons and buttons. The
// services go in before the scene loads, because the start event is recorded while it comes up and
// the tests check it.
class MusicLoopGameTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  std::shared_ptr<CountedAds> ads = std::make_shared<CountedAds>();
  // Not owned: the platform services hold the object once it is installed.
  platform::FakeAnalyticsService* analytics = nullptr;
  MusicLoopGameController* game = nullptr;
  LoopMusicController* clock = nullptr;

  void SetUp() override {
    EngineTest::SetUp();
    // RB_ASSETS names the asset folder when it is set; otherwise "assets" is used, relative to the
    // working directory.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    RegisterImageLoaders();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    // Taken before the move below, which leaves the unique_ptr empty.
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::ads = ads;
    MusicLoopScene::Register();
    ASSERT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME_MUSIC_LOOP));
    RunFrames(2);
    game = MusicLoopGameController::instance.get();
    // A fatal failure in SetUp skips the test body, so the tests can use game and clock without
    // checking them for null.
    ASSERT_NE(game, nullptr);
    clock = game->loopMusicController.get();
    ASSERT_NE(clock, nullptr);
  }
  void TearDown() override {
    SceneFlowServices::ads = nullptr;
    EngineTest::TearDown();
  }

  // at() throws for a slot number outside the list instead of reading past its end.
  LoopCharacterSlot* Slot(int i) { return game->loopCharacterSlots.at(static_cast<size_t>(i)).get(); }
  LoopCharacterIcon* Icon(const std::string& id) {
    for (auto* icon : Object::FindObjectsOfType<LoopCharacterIcon>(false))
      if (icon->gameObject()->name == "Icon-" + id) return icon;
    ADD_FAILURE() << "no icon " << id;
    return nullptr;
  }
  // As a player does: the slot, then the icon.
  void Place(int slot, const std::string& id) {
    // The order matters: an icon places its character in the selected slot, and without a
    // selection it places nothing.
    Slot(slot)->OnClick();
    Icon(id)->OnClick();
  }
  // An emptied slot still holds a character, the placeholder "empty" or its horror twin, so the
  // tests compare names and do not look for null.
  static std::string On(LoopCharacterSlot* slot) { return slot->character ? slot->character->gameObject()->name : ""; }
  bool Playing(int slot) { return Slot(slot)->audioSource && Slot(slot)->audioSource->isPlaying(); }
};

TEST_F(MusicLoopGameTest, TheClockStartsOnNormalTimingAndEachThemeSetsItsOwn) {
  EXPECT_EQ(clock->bpm, 99) << "60 / 0.6 is just below 100 in single precision";
  EXPECT_FLOAT_EQ(clock->TIME_LOOP, 4.8f);
  EXPECT_EQ(clock->slotSources.size(), static_cast<size_t>(MusicLoopScene::kSlots));
  EXPECT_EQ(analytics->DesignEventIds(), std::vector<std::string>{"Wobblet_Start:MusicLoopGame"});
  struct Case {
    const char* step;
    float loop;
    int bpm;
    bool horror;
  };
  // The rows run in order on one game, each from the state the last one left. Swap toggles the
  // theme, so two in a row return to normal, while the horror and normal calls name the theme they
  // want.
  const Case cases[] = {
      {"swap", 6.8f, 70, true}, {"swap", 4.8f, 99, false}, {"horror", 6.8f, 70, true}, {"normal", 4.8f, 99, false}};
  for (const Case& c : cases) {
    const std::string step = c.step;
    if (step == "swap") game->SwapCharacter();
    else if (step == "horror") game->OnHorror();
    else game->OnNormal();
    EXPECT_FLOAT_EQ(clock->TIME_LOOP, c.loop);
    EXPECT_EQ(clock->bpm, c.bpm);
    EXPECT_EQ(game->isHorror, c.horror);
    EXPECT_EQ(clock->loopIndex(), 0) << "a theme change restarts";
  }
  // The numbers fit eight beats to a loop with the fraction cut off: 4.8 / 8 is 0.6 s a beat, just
  // under 100 a minute, and 6.8 / 8 is 0.85 s, or 70.6, which becomes 70.
  EXPECT_EQ(LoopMusicController::BpmForLoop(4.8f), 99);
  EXPECT_EQ(LoopMusicController::BpmForLoop(6.8f), 70);
}

TEST_F(MusicLoopGameTest, AnEmptyStageWaitsAndALoopStartsAtZeroPastTheBoundary) {
  const float before = clock->loopTime;
  RunFrames(300);
  EXPECT_GT(clock->loopTime, before + 4.9f) << "the empty stage's time keeps growing";
  EXPECT_EQ(clock->loopIndex(), 0);
  Place(0, "thump");
  RunFrame();
  EXPECT_EQ(clock->loopIndex(), 1) << "placed after a whole loop length: it starts on the next frame";
  EXPECT_TRUE(Playing(0));
  // 4.75 plus a 0.1 s frame passes the 4.8 s boundary by 0.05. The next loop starts from 0, so the
  // second frame only reaches 0.1 and the index stays at 2.
  clock->loopTime = 4.75f;
  EngineLoop::RunFrame(0.1);
  EXPECT_EQ(clock->loopIndex(), 2);
  EXPECT_FLOAT_EQ(clock->loopTime, 0) << "the time past 4.8 s is dropped, not carried";
  EngineLoop::RunFrame(0.1);
  EXPECT_EQ(clock->loopIndex(), 2);
}

TEST_F(MusicLoopGameTest, TheSecondLoopRestartsTheMixAndTheThirdWaitsForTheBoundary) {
  RunFrames(300);  // a loop's length of empty stage
  Place(0, "thump");
  RunFrame();
  ASSERT_TRUE(Playing(0));
  RunFrames(30);
  // One loop alone is cut off so that both can start from their beginning. The index falls back to
  // 0, and the next frame opens loop 1 with the pair.
  Place(1, "grumble");
  EXPECT_FALSE(Playing(0)) << "exactly one playing: the mix restarts";
  EXPECT_EQ(clock->loopIndex(), 0);
  RunFrame();
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(clock->loopIndex(), 1);
  EXPECT_EQ(Slot(1)->audioSource->clip(), Slot(1)->character->ClipFor(1)) << "loop 1 plays a two-clip cast's second";
  // With two already playing nothing is restarted. The newcomer stays silent until the clock
  // reaches the loop's end.
  Place(2, "twinkle");
  EXPECT_TRUE(Playing(0));
  EXPECT_FALSE(Playing(2)) << "joins at the next boundary";
  // Puts the clock right at the boundary, so a single frame opens the next loop and no full loop
  // has to be run.
  clock->loopTime = clock->TIME_LOOP;
  RunFrame();
  EXPECT_TRUE(Playing(2));
  EXPECT_EQ(clock->loopIndex(), 2);
}

TEST_F(MusicLoopGameTest, EveryFifthLoopCharacterBringsAnAdvertAndSwitchersAlwaysDo) {
  // The placements below are counted out for five. A changed setting stops the test here instead
  // of failing in the middle.
  ASSERT_EQ(GameConfig::NUM_LOOP_CHARACTER_SHOW_ADS, 5);
  const char* cast[] = {"thump", "grumble", "twinkle", "snap"};
  for (int i = 0; i < 4; ++i) Place(i, cast[i]);
  EXPECT_EQ(ads->shown, 0);
  EXPECT_EQ(game->addedSinceAd, 4);
  // The fifth placement takes the count from 4 to 5, which shows the advert and starts the count
  // again from 0.
  Place(4, "drone");
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(game->addedSinceAd, 0);
  // Taking one off and putting it back counts again.
  Slot(0)->OnClick();
  game->OnButtonRemoveClick();
  EXPECT_EQ(On(Slot(0)), "empty");
  // Slots 1 to 4 are still filled, so the switch puts four twins on stage and the count goes from
  // 0 to 4. The second advert comes from the switcher itself, not from the count.
  Place(0, "shadow");
  EXPECT_EQ(ads->shown, 2) << "a theme switcher always brings one";
  EXPECT_TRUE(game->isHorror);
  EXPECT_EQ(game->addedSinceAd, 4) << "the switcher does not count; the four twins it put on stage do";
  // Swapping back places twins again. The first one counted takes the 4 to 5 and brings the third
  // advert; those left are too few for a fourth.
  game->SwapCharacter();
  EXPECT_FALSE(game->isHorror) << "the swap control switches back";
  EXPECT_EQ(On(Slot(0)), "shadow") << "the switcher's own twin switches nothing again";
  EXPECT_EQ(ads->shown, 3) << "the fifth counted placement";
}

TEST_F(MusicLoopGameTest, TheHorrorThemeSwapsEveryCharacterForItsTwinAndRestartsTogether) {
  Place(0, "thump");
  Place(1, "grumble");
  RunFrames(2);
  game->SwapCharacter();
  EXPECT_EQ(On(Slot(0)), "thump-horror");
  EXPECT_EQ(On(Slot(1)), "grumble-horror");
  EXPECT_EQ(On(Slot(2)), "empty-horror") << "empty slots take the horror placeholder";
  // The icon's own object keeps its name through the swap, so it is still found as "Icon-snap".
  // Only the character it carries changes.
  EXPECT_EQ(Icon("snap")->character->gameObject()->name, "snap-horror") << "unplaced icons swap too";
  // The swap itself leaves the stage silent. The next frame starts both slots together as loop 1,
  // which keeps them in step.
  EXPECT_FALSE(Playing(0));
  RunFrame();
  EXPECT_TRUE(Playing(0));
  EXPECT_TRUE(Playing(1));
  EXPECT_EQ(clock->loopIndex(), 1);
  game->SwapCharacter();
  EXPECT_EQ(On(Slot(0)), "thump");
  EXPECT_EQ(On(Slot(2)), "empty");
  EXPECT_FLOAT_EQ(clock->TIME_LOOP, 4.8f);
}

TEST_F(MusicLoopGameTest, SoloAndMuteActOnTheSelectedSlot) {
  Place(0, "thump");
  Place(1, "grumble");
  Place(2, "twinkle");
  Slot(1)->OnClick();
  ASSERT_EQ(game->selectedSlot.get(), Slot(1));
  EXPECT_TRUE(game->gOptionSlot->activeSelf());
  // Mute toggles and works through the volume, so a muted loop is silenced without being taken off
  // the stage.
  game->OnButtonMuteClick();
  EXPECT_TRUE(Slot(1)->isMute);
  EXPECT_FLOAT_EQ(Slot(1)->audioSource->volume, 0);
  game->OnButtonMuteClick();
  EXPECT_FALSE(Slot(1)->isMute);
  // Each step: the slot pressed on, then the mute marks of slots 0..2.
  struct Step {
    int slot;
    bool muted[3];
    // -1 equals no slot index, so the loop below then expects isSolo to be false on all three
    // slots.
    int solo;  // -1: none
  };
  Slot(2)->OnClick();
  game->OnButtonMuteClick();  // one muted by hand, before any solo
  // Each step builds on the last. Solo on 0 mutes 1 and 2, and solo on 1 moves it there. A second
  // press on 1 ends it and clears every mute, also the one set on slot 2 by hand. Solo on 2 then
  // unmutes that slot and mutes the others.
  const Step steps[] = {{0, {false, true, true}, 0},
                        {1, {true, false, true}, 1},
                        {1, {false, false, false}, -1},
                        {2, {true, true, false}, 2}};
  for (const Step& s : steps) {
    Slot(s.slot)->OnClick();
    game->OnButtonSoloClick();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Slot(i)->isMute, s.muted[i]) << "solo on " << s.slot << ", slot " << i;
      EXPECT_EQ(Slot(i)->isSolo, i == s.solo) << "solo on " << s.slot << ", slot " << i;
    }
  }
  // Slot 2 is still selected and soloed from the last step, so this button acts on it.
  game->OnButtonRemoveClick();
  EXPECT_EQ(On(Slot(2)), "empty");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i)->isMute) << "removing the soloed one ends the solo";
  EXPECT_FALSE(game->gOptionSlot->activeSelf());
}

TEST_F(MusicLoopGameTest, RestartEmptiesTheStageAndAnIconWithoutASelectionPlacesNothing) {
  Place(0, "thump");
  Place(1, "grumble");
  game->OnClickButtonRestart();
  // Two placements are too few for a counted advert, so this one comes from the restart.
  EXPECT_EQ(ads->shown, 1);
  for (int i = 0; i < MusicLoopScene::kSlots; ++i) EXPECT_EQ(On(Slot(i)), "empty");
  // Without this a slot could still be selected, and the icon would rightly fill it.
  game->UnSelectAll();
  Icon("snap")->OnClick();
  for (int i = 0; i < MusicLoopScene::kSlots; ++i) EXPECT_EQ(On(Slot(i)), "empty");
}

TEST(MusicLoopCameraTest, TheCameraFitKeepsNineBySixteenWithinItsLimits) {
  struct Case {
    float size, aspect, want;
  };
  // The size is scaled by 0.5625 / aspect and then held between 3.5 and 10. Size 6 at 0.45 gives
  // 7.5; 5 at 1.7778 gives about 1.6, raised to 3.5; 8 at 0.4 gives 11.25, lowered to 10.
  for (const Case& c : {Case{5, 0.5625f, 5}, Case{3.5f, 0.5625f, 3.5f}, Case{10, 0.5625f, 10}, Case{5, 1.7778f, 3.5f},
                        Case{8, 0.4f, 10}, Case{6, 0.45f, 7.5f}})
    EXPECT_NEAR(MusicLoopGameController::FittedSize(c.size, c.aspect), c.want, 1e-4) << c.size << " at " << c.aspect;
}

// Kept apart from the scene's fixture, so the only loop clock is the one the test adds itself.
class LoopBeatTriggerTest : public EngineTest {};

class CountingTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "CountingTrigger"; }
  int fired = 0;
  void Trigger() override { ++fired; }
};

TEST_F(LoopBeatTriggerTest, TriggersFollowTheLoopClockAndNothingFiresWithoutOne) {
  GameObject* go = GameObject::Create("Clock");
  auto* manager = go->AddComponent<LoopBeatTriggerManager>();
  auto* trigger = GameObject::Create("Trigger")->AddComponent<BeatTrigger>();
  manager->AddObject(trigger);
  auto* target = GameObject::Create("Target")->AddComponent<CountingTrigger>();
  trigger->OnBeatTrigger.emplace_back(target);
  // The trigger is registered and has a target, so the missing clock is all that keeps the count
  // at 0 here.
  RunFrames(120);
  EXPECT_EQ(target->fired, 0);
  auto* clock = go->AddComponent<LoopMusicController>();
  // The same set-up now gets a clock, and beats must come through without adding the trigger
  // again.
  manager->loopMusicController = clock;
  RunFrames(120);
  EXPECT_GT(target->fired, 0) << "beats of the loop clock";
}

}  // namespace
}  // namespace game
