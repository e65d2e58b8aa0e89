// The force-update banner slot under the banner controller: which banners
// it shows (a newer build of this app only), the backup id beside it and
// its copy, and a tap that backs up under that id, with the backup's toast
// and reload on the answer, reports the click and opens the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/sceneflow/SceneFlowServices.h"
#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/app/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SlotRestore.h"
#include "misc/ads/AdsBannerStore.h"
#include "online/gateway/ApplicationClient.h"
#include "platform/PlatformServices.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/backup/BackupGameDataPopup.h"
#include "ui/home/CloudAdsBannerController.h"
#include "ui/notices/ForceUpdateCloudBannerItemController.h"

namespace game {
namespace {

// Keeps the ids of clicked banners. A fetch fails at once, so no banner reaches the slot except
// those a test delivers.
class ForceUpdateClicks : public IAdsBannerClient {
 public:
  void GetAdsBanners(std::function<void(const CloudAdsBannerCollection&)>, std::function<void()> onFailed) override {
    onFailed();
  }
  void OnAdsBannerClicked(const OnAdsBannerClickedRequest& request) override { clicked.push_back(request.bannerId); }
  void OnAdsBannerViewed(const OnAdsBannerViewedRequest&) override {}
  void SubmitAdsBannerEvents(const AdsBannerEventRequest&, std::function<void()>, std::function<void()>) override {}
  std::vector<std::string> clicked;
};

class ForceUpdateBackups : public IBackupClient {
 public:
  // Answers before it returns, so the toast and reload that depend on the answer can be checked
  // right after the tap, with no frame in between.
  void Backup(const std::string& id, std::function<void(const GeneralResponse&)> onSuccess,
              std::function<void()> onFailed) override {
    // Recorded before the outcome is chosen, so a refused upload counts as an attempt too.
    backups.push_back(id);
    if (succeed) onSuccess(GeneralResponse{});
    else onFailed();
  }
  void Restore(const std::string&, std::function<void()>, std::function<void(RestoreFailure)> onFailed) override {
    onFailed(RestoreFailure::NothingKept);
  }
  std::vector<std::string> backups;
  bool succeed = true;
};

// Makes a banner that passes the package check by default, as its list names the running app. The
// text is built from the id, so the slot's content tells which banner it received.
RawCloudAdsBanner ForceUpdate(const std::string& id, const std::string& version,
                              std::vector<std::string> packages = {engine::Application::identifier}) {
  RawCloudAdsBanner b;
  b.id = id;
  // This value sends a banner to the force-update slot; the first test changes it to show that
  // another kind stays out.
  b.adsId = "force-update";
  b.text = "update " + id;
  b.url = "https://store.moonvault.example/apps/details?id=" + engine::Application::identifier;
  b.gamePackageIds = std::move(packages);
  b.gameVersion = version;
  return b;
}

class ForceUpdateBannerTest : public engine::EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  // Built before SetUp puts the doubles into these places and destroyed after TearDown, so what it
  // holds is what was there before the test.
  engine::SlotRestore keep{ApplicationClient::adsBannerStandIn, BackupPopupServices::client,
                           BackupPopupServices::reloadScene};
  void SetUp() override {
    EngineTest::SetUp();
    AdsBannerStore::Register();
    ApplicationClient::adsBannerStandIn = clicks;
    // Hands out a reference to the fixture's own double, so a test can change its answer between
    // two taps.
    BackupPopupServices::client = [this]() -> IBackupClient& { return *backups; };
    BackupPopupServices::reloadScene = [this] { ++reloads; };
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    platform::PlatformServices::nativeKit();  // started first: it would put its own address opener in
    engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
    engine::GameObject* slot = engine::GameObject::CreateUI("ForceUpdateBanner");
    item = slot->AddComponent<ForceUpdateCloudBannerItemController>();
    item->content = engine::GameObject::CreateUI("Content", slot->transform())->AddComponent<engine::Text>();
    item->backupDataId = engine::GameObject::CreateUI("BackupId", slot->transform())->AddComponent<engine::Text>();
    // Hidden at the start, so a slot found active later was shown by a delivery.
    slot->SetActive(false);
    controller = engine::GameObject::Create("Controller")->AddComponent<CloudAdsBannerController>();
    controller->isChecked = true;  // no fetch: the tests hand the delivery over
    controller->forceUpdateBanner = item;
  }
  // Goes through the controller and not straight to the slot, so the choice of banner by kind,
  // package and version is part of each test.
  void Deliver(std::vector<RawCloudAdsBanner> banners) {
    CloudAdsBannerCollection delivery;
    delivery.banners = std::move(banners);
    controller->ShowBanners(delivery);
  }
  // Read from the stored player data at each call, so checks compare with the id in force at that
  // moment.
  static std::string Id() { return ApplicationStorageRegistry::Instance().PlayerData().GetBackupDataId(); }

  std::shared_ptr<ForceUpdateClicks> clicks = std::make_shared<ForceUpdateClicks>();
  std::shared_ptr<ForceUpdateBackups> backups = std::make_shared<ForceUpdateBackups>();
  ForceUpdateCloudBannerItemController* item = nullptr;
  CloudAdsBannerController* controller = nullptr;
  std::vector<std::string> toasts, opened;
  int reloads = 0;
};

TEST_F(ForceUpdateBannerTest, OnlyAnotherBuildOfThisAppShowsWithTheBackupId) {
  // Every case below is judged against this version, so a different one would make the table
  // meaningless.
  ASSERT_EQ(engine::Application::version, "1.0.0");
  struct Case {
    RawCloudAdsBanner banner;
    bool shows;
  };
  // A banner shows when its version text differs from the app's, with no ordering of numbers:
  // "1.0" shows beside "1.0.0", and so do "0.9.9" and "latest". The package list must also name
  // this app, and an empty list matches none.
  const std::vector<Case> cases = {
      {ForceUpdate("newer", "1.0.1"), true},
      {ForceUpdate("major", "2"), true},
      {ForceUpdate("same", "1.0.0"), false},
      {ForceUpdate("same-short", "1.0"), true},
      {ForceUpdate("older", "0.9.9"), true},
      {ForceUpdate("words", "latest"), true},
      {ForceUpdate("other-app", "9.0", {"com.moonvault.starhop"}), false},
      {ForceUpdate("no-package", "9.0", {}), false},
  };
  for (const Case& c : cases) {
    // Both are reset for each case; otherwise a banner that should stay hidden could appear to be
    // shown because of the case before it.
    item->gameObject()->SetActive(false);
    item->content->text = "";
    // Among banners of other kinds, which the slot never gets.
    RawCloudAdsBanner home = ForceUpdate("home", "9.0");
    // Its version and package would pass, so only the kind can keep it away from the slot. It is
    // delivered first, so simply taking the first banner would fail.
    home.adsId = "home-banner";
    Deliver({home, c.banner});
    EXPECT_EQ(item->gameObject()->activeSelf(), c.shows) << c.banner.id;
    EXPECT_EQ(item->content->text, c.shows ? "update " + c.banner.id : "") << c.banner.id;
  }
  EXPECT_EQ(item->backupDataId->text, Id());
  // Makes the comparison above meaningful: two empty texts would be equal as well.
  EXPECT_FALSE(Id().empty());
}

TEST_F(ForceUpdateBannerTest, TheCopyButtonCopiesTheShownIdAndSaysSo) {
  Deliver({ForceUpdate("newer", "1.1")});
  item->OnCopyBackupDataButtonClicked();
  // Compared with the text on screen, so the player pastes exactly the id that was shown.
  EXPECT_EQ(platform::PlatformServices::nativeKit().GetClipboardText(), item->backupDataId->text);
  EXPECT_EQ(toasts, std::vector<std::string>{"Copied to clipboard!"});
}

TEST_F(ForceUpdateBannerTest, ATapBacksUpUnderTheIdReportsTheClickAndOpensTheStore) {
  Deliver({ForceUpdate("newer", "1.1")});
  // One tap does three things: it uploads under the stored id, reports the banner's id, and opens
  // the banner's address.
  item->OnClick();
  EXPECT_EQ(backups->backups, std::vector<std::string>{Id()});
  EXPECT_EQ(clicks->clicked, std::vector<std::string>{"newer"});
  EXPECT_EQ(opened, std::vector<std::string>{ForceUpdate("newer", "1.1").url});
  EXPECT_EQ(toasts, std::vector<std::string>{"Successfully"});
  EXPECT_EQ(reloads, 1) << "the backup popup's reload follows the confirmed upload";
  EXPECT_FALSE(AdsBannerStore::Get().IsBannerClicked("newer")) << "its own action in place of the click mark";

  // A refused upload: the failure toast, no reload, and the store still opens.
  backups->succeed = false;
  // Emptied so the next check sees the second tap's toast alone. The other records keep counting
  // across both taps.
  toasts.clear();
  item->OnClick();
  EXPECT_EQ(toasts, std::vector<std::string>{"Failed"});
  // Still the one reload from the first tap: a failed upload must not restart the scene.
  EXPECT_EQ(reloads, 1);
  // Opening the store and reporting the click do not wait for a successful backup, so a player can
  // update even when the upload fails.
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(clicks->clicked.size(), 2u);
  EXPECT_EQ(backups->backups.size(), 2u);
}

}  // namespace
}  // namespace game
