// The play panels' and play screens' services as the game's start-up
// installs them: no slot is left empty, and the pause screen's replay clears
// the armed boosts.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "core/play/countin/IntroData.h"
#include "core/play/revive/PlayPanelServices.h"
#include "core/play/ui/PlayScreenLinks.h"
#include "core/stage/BoostState.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "platform/PlatformServices.h"

namespace app {
namespace {

using game::PlayPanelServices;

// Empties the static service slots, runs the game's registration and then calls through each
// service, taking an error logged under the service's name as the sign of an unfilled slot. The
// order matters: slots are emptied before RegisterGame, and the log is captured before the calls.
// The empty behaviour here only gives the song time query a component to ask on behalf of.
class AskingPanel : public engine::Behaviour {};

class PlayPanelWiringTest : public engine::EngineTest {
 protected:
  // The slots are static and shared by all tests in the process. This member is built with the
  // fixture, so it takes hold of them before a test body clears any.
  engine::SlotRestore keep{PlayPanelServices::ads, PlayPanelServices::endLoading, PlayPanelServices::stopBGM,
                           PlayPanelServices::resetBoosts, PlayPanelServices::songTime};
};

TEST_F(PlayPanelWiringTest, TheGameFillsEverySlotAndAReplayClearsTheArmedBoosts) {
  // Without clearing, a slot filled earlier in the process could pass for one that RegisterGame
  // fills.
  PlayPanelServices::ads = nullptr;
  PlayPanelServices::endLoading = nullptr;
  PlayPanelServices::stopBGM = nullptr;
  PlayPanelServices::resetBoosts = nullptr;
  PlayPanelServices::songTime = nullptr;
  platform::PlatformServices::Start({});
  RegisterGame();

  // Each boost is set away from its cleared state so that the reset shows: both flags go from true
  // to false and the speed from 1.5 back to 1.0.
  game::BoostState::Flag(game::BoostType::GhostTap) = true;
  game::BoostState::Flag(game::BoostType::Speed) = true;
  game::BoostState::SpeedValue() = 1.5f;
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<AskingPanel>();
  // Capturing starts after registration, so only messages from the calls below are searched.
  engine::LogCapture log;
  (void)PlayPanelServices::Ads();
  PlayPanelServices::EndLoading(0.5f);
  PlayPanelServices::StopBGM();
  PlayPanelServices::ResetBoosts();
  EXPECT_EQ(PlayPanelServices::SongTime(*panel), 0.0f) << "no play and no music in this scene";
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayPanelServices::"));

  EXPECT_FALSE(game::BoostState::Flag(game::BoostType::GhostTap));
  EXPECT_FALSE(game::BoostState::Flag(game::BoostType::Speed));
  EXPECT_EQ(game::BoostState::SpeedValue(), 1.0f);
}

TEST_F(PlayPanelWiringTest, TheGameFillsEveryPlayScreenSlot) {
  using game::PlayScreenServices;
  // A local guard is enough here, as only this test clears these slots. It must stand before the
  // assignments below, or it would keep nulls.
  engine::SlotRestore screens{PlayScreenServices::ads,
                              PlayScreenServices::playSfxClip,
                              PlayScreenServices::playSfx,
                              PlayScreenServices::playBgmTemp,
                              PlayScreenServices::translateContent,
                              PlayScreenServices::translateKey,
                              PlayScreenServices::showCommonPopup,
                              PlayScreenServices::hideCommonPopup,
                              game::IntroData::playSfx};
  PlayScreenServices::ads = nullptr;
  PlayScreenServices::playSfxClip = nullptr;
  PlayScreenServices::playSfx = nullptr;
  PlayScreenServices::playBgmTemp = nullptr;
  PlayScreenServices::translateContent = nullptr;
  PlayScreenServices::translateKey = nullptr;
  PlayScreenServices::showCommonPopup = nullptr;
  PlayScreenServices::hideCommonPopup = nullptr;
  game::IntroData::playSfx = nullptr;
  platform::PlatformServices::Start({});
  RegisterGame();

  // The clip stays owned by this variable to the end of the test, while the services are handed
  // the bare pointer.
  auto clip = engine::AudioClip::Create("tick", 100, 1, 1000);
  engine::LogCapture log;
  (void)PlayScreenServices::Ads();
  PlayScreenServices::PlaySFX(clip.get());
  PlayScreenServices::PlaySFX("missnote1", 0.5f);
  PlayScreenServices::PlayBGMusicTemp(clip.get());
  // Both translations are expected to give back the text passed in, for the key call its second
  // argument.
  EXPECT_EQ(PlayScreenServices::TranslateKey("text_3014", "OK"), "OK");
  EXPECT_EQ(PlayScreenServices::TranslateContent("AUTO PLAY"), "AUTO PLAY");
  PlayScreenServices::ShowCommonPopup("Error", "No advert", "OK", nullptr);
  // The popup is hidden by the same message it was shown with.
  PlayScreenServices::HideCommonPopup("No advert");
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "PlayScreenServices::"));
  // This slot belongs to another class and is not called here, so the log search above says
  // nothing about it and it is checked directly.
  EXPECT_TRUE(game::IntroData::playSfx);
}

}  // namespace
}  // namespace app
