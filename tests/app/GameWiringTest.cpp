// The slots the game's start-up fills with its own named services: the
// song archives' client, the custom-music screen's advert, the level's timed
// events, the backup popups' client and reload, and the grants' steps. A
// slot the start-up forgot is named in an error where it is used.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/Game.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/delivery/DownloadServices.h"
#include "content/songs/RhythmDataConverter.h"
#include "core/play/level/LevelController.h"
#include "core/play/level/LevelServices.h"
#include "engine/log/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "misc/events/EventService.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"
#include "progression/rewards/RewardSystem.h"
#include "ui/backup/BackupGameDataPopup.h"

namespace app {
namespace {

using game::AssetDeliveryDownload;
using game::BackupPopupServices;
using game::LevelServices;
using game::RewardSystem;
using game::RhythmDataConverter;

// Checks the wiring from both sides: one test runs the start-up and looks at what each slot holds,
// the other leaves the slots empty and looks at how their users fail. The slots are static, so
// they outlive a test; the fixture therefore empties them before each one. Both tests capture the
// log, because a missing service shows up there as an "is not installed" error.
class GameWiringTest : public engine::EngineTest {
 protected:
  // Built with the fixture object, before SetUp runs, so it is given the slots before they are
  // emptied. A slot added to SetUp belongs in this list too.
  engine::SlotRestore keep{AssetDeliveryDownload::assetClient, RhythmDataConverter::showRewardedAd,
                           LevelServices::makeEventService,    RewardSystem::onGrantStep,
                           BackupPopupServices::client,        BackupPopupServices::reloadScene};
  void SetUp() override {
    EngineTest::SetUp();
    // From here a filled slot can only have been filled by the test's own calls, not left over
    // from an earlier test.
    AssetDeliveryDownload::assetClient = nullptr;
    RhythmDataConverter::showRewardedAd = nullptr;
    LevelServices::makeEventService = nullptr;
    RewardSystem::onGrantStep = nullptr;
    BackupPopupServices::client = nullptr;
    BackupPopupServices::reloadScene = nullptr;
  }
  // Compares the function pointer stored in the slot. target gives null unless the stored type is
  // exactly F*, so an empty slot and a lambda that merely calls the same function both return
  // false.
  template <class F>
  static bool Holds(const std::function<F>& slot, F* named) {
    F* const* held = slot.template target<F*>();
    return held && *held == named;
  }
};

TEST_F(GameWiringTest, TheStartUpFillsEachSlotWithTheGamesOwnService) {
  platform::PlatformServices::Start({});
  RegisterGame();
  engine::LogCapture log;

  EXPECT_TRUE(Holds(AssetDeliveryDownload::assetClient, &game::GatewayAssetClient));
  // Comparing addresses proves both calls give the same object, not just two of one type.
  EXPECT_EQ(&game::GatewayAssetClient(), &game::ApplicationClient::Instance()->AssetClient());
  ASSERT_TRUE(BackupPopupServices::client);
  EXPECT_EQ(&BackupPopupServices::Client(), &game::ApplicationClient::Instance()->BackupClient());
  EXPECT_TRUE(Holds(BackupPopupServices::reloadScene, &BackupPopupServices::ReloadActiveScene));
  EXPECT_TRUE(Holds(RhythmDataConverter::showRewardedAd, &RhythmDataConverter::PlatformRewardedAd));
  EXPECT_TRUE(Holds(RewardSystem::onGrantStep, &RewardSystem::TraceGrantStep));
  RewardSystem::Step(RewardSystem::GrantStep::Saved);

  auto* level = Create("Level")->AddComponent<game::LevelController>();
  // The cast gives null for an empty pointer as well as for another type, so this one check covers
  // both.
  EXPECT_NE(std::dynamic_pointer_cast<game::EventService>(level->eventService), nullptr);
  // Stays last so that it covers every slot used since the capture began, the grant step and the
  // level included.
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "is not installed"));
}

TEST_F(GameWiringTest, ASlotLeftEmptyIsNamedWhereItIsUsedAndTheCallFails) {
  engine::LogCapture log;
  // A count rather than a flag, so a failure reported twice is caught as well.
  int backupFailed = 0;
  std::optional<game::RestoreFailure> restoreFailed;
  BackupPopupServices::Client().Backup("id-1", nullptr, [&] { ++backupFailed; });
  BackupPopupServices::Client().Restore("id-1", nullptr, [&](game::RestoreFailure why) { restoreFailed = why; });
  EXPECT_EQ(backupFailed, 1);
  // An empty optional never equals a value, so this also proves the callback ran before Restore
  // returned.
  EXPECT_EQ(restoreFailed, game::RestoreFailure::NoNetwork);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BackupPopupServices::client is not installed"));
  BackupPopupServices::Reload();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "BackupPopupServices::reloadScene is not installed"));

  RewardSystem::Step(RewardSystem::GrantStep::Marked);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RewardSystem::onGrantStep is not installed"));

  auto* level = Create("Level")->AddComponent<game::LevelController>();
  // The level is still created without the service; only its pointer stays null.
  EXPECT_EQ(level->eventService, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LevelServices::makeEventService is not installed"));
}

}  // namespace
}  // namespace app
