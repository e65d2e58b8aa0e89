// The HTML5 game banner list through its real scene, against the real
// backend service in process: the backend's list as banners in order with
// their pictures (each caption beside its picture, or in the banner's middle
// without one), a tap that shows an ad, brings the page, hands the game to
// the level and opens the game scene on it; the list placed in the screen
// over any address; the kept copy when the backend is gone; and the wait
// for an ad that never closes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/SongArchiveCheck.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectGeometry.h"
#include "modes/webgame/Html5Game.h"
#include "modes/webgame/WebGameScenes.h"
#include "online/ads/banners/Html5GamePages.h"
#include "online/ads/banners/LoopBannerListScreen.h"
#include "online/clients/BackendSettings.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "server/BackendServer.h"
#include "server/Html5GameRoutes.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "ui/sceneflow/LoadingTemplates.h"

namespace game {
namespace {
using namespace engine;

// Plays an ad that is over at once: the callback runs inside the call, so whatever waits for the
// ad can go on without another frame.
class LoopBannerAds : public game::test::SceneAdsDouble {
 public:
  int shown = 0;
  // Has to be set before the screen opens if its first ad should stay up too.
  bool neverCloses = false;
  void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
    ++shown;
    // An ad that stays up calls nothing back until it is closed.
    if (cb && !neverCloses) cb(false);
  }
};

class LoopBannerListScreenTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    EngineTest::SetUp();
    // Without RB_ASSETS the path is relative, so the tests then have to run from a directory that
    // contains assets.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    RegisterImageLoaders();
    RegisterLoadingTemplates();
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::ads = ads;
    WebGameScenes::Register();
    // An empty builder is enough here: the scene is known by name, and loading it builds nothing.
    SceneManager::Register(SceneController::SCENE_MODE_SELECT, [] {});
    std::filesystem::create_directories(dataDir() + "/backend");
    // The service keeps its files below the test's own data directory, so what it stores does not
    // mix with other data.
    server = std::make_unique<backend::BackendServer>(backend::BackendConfig{}, dataDir() + "/backend");
    // Port 0 lets the system pick a free port, so parallel runs do not collide. Start returns the
    // port it got, which the settings below need.
    port = server->Start(0);
    ASSERT_GT(port, 0);
    UseBackend(port);
  }
  void TearDown() override {
    SceneFlowServices::ads = nullptr;
    // The service goes before the base tears down, as it works on files in the directory that the
    // base provides.
    server.reset();
    EngineTest::TearDown();
  }
  // Points the current settings at a port of this machine. A failed ASSERT in here ends this
  // helper and not the test that called it.
  static void UseBackend(int at) {
    std::string error;
    ASSERT_TRUE(BackendSettings::FromText(R"({"backend":"http://127.0.0.1:)" + std::to_string(at) + R"("})",
                                          BackendSettings::Current(), error))
        << error;
  }
  // Opens the list scene and runs its first frame. The placed text has to be set between the two,
  // so that it is there when the screen starts; with nullopt the screen asks for the list itself.
  // Returns null if the scene has no such screen.
  LoopBannerListScreen* OpenList(const std::optional<std::string>& placed = std::nullopt) {
    EXPECT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_WEB_GAME_LIST));
    auto* screen = FindObjectOfType<LoopBannerListScreen>();
    if (screen) screen->html5GameJson = placed;
    RunFrame();
    return screen;
  }
  // Frames until `done`, for up to 20 s of real time: the backend answers on its own thread.
  static bool RunUntilAnswered(const std::function<bool()>& done) {
    // Measured on the steady clock and not in frames: frames here can pass much faster than the
    // service answers. A condition that already holds returns true without running a frame.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      RunFrame();
      // A short pause gives the service's thread time to work and keeps this loop from spinning.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // The banners on the list, by object name, once the load has ended.
  static std::vector<std::string> Banners(LoopBannerListScreen* screen) {
    // The load counts as ended when the status leaves its loading text, so this also works for a
    // load that ends without any game. A timeout is noted, and the names found so far are still
    // returned.
    EXPECT_TRUE(RunUntilAnswered([screen] { return screen->statusText->text != "Loading games..."; }));
    RunFrame();  // destroyed rows go at the end of a frame
    std::vector<std::string> names;
    Transform* rows = screen->loopGameBannerParent.get();
    // Child order is the order on the screen, so callers can compare it with the order of the
    // list.
    for (int i = 0; i < rows->childCount(); ++i) names.push_back(rows->GetChild(i)->gameObject()->name);
    return names;
  }
  // Null when no banner has that name; the caller has to check before pressing.
  static Button* BannerButton(LoopBannerListScreen* screen, const std::string& name) {
    Transform* rows = screen->loopGameBannerParent.get();
    for (int i = 0; i < rows->childCount(); ++i)
      if (rows->GetChild(i)->gameObject()->name == name) return rows->GetChild(i)->gameObject()->GetComponent<Button>();
    return nullptr;
  }

  // Shared with SceneFlowServices, so a test can change its behaviour or read its count while the
  // screen uses it.
  std::shared_ptr<LoopBannerAds> ads = std::make_shared<LoopBannerAds>();
  platform::FakeAnalyticsService* analytics = nullptr;
  std::unique_ptr<backend::BackendServer> server;
  int port = 0;
};

TEST_F(LoopBannerListScreenTest, TheBackendsListBecomesBannersAndATapOpensThatGame) {
  LoopBannerListScreen* screen = OpenList();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ads->shown, 1) << "the screen asks for an ad as it starts";
  EXPECT_EQ(Banners(screen), (std::vector<std::string>{"Game:Skyhop", "Game:Pockethop"}));
  EXPECT_EQ(screen->statusText->text, "");
  Button* skyhop = BannerButton(screen, "Game:Skyhop");
  ASSERT_NE(skyhop, nullptr);
  auto* banner = skyhop->GetComponent<LoopGameBanner>();
  EXPECT_EQ(banner->text->text, "Skyhop");
  // Waits for both: the picture object being active does not prove that its sprite has arrived.
  EXPECT_TRUE(RunUntilAnswered([banner] {
    return banner->imageLoader->gameObject()->activeSelf() && banner->imageLoader->image->sprite;
  })) << "the banner's picture, from the backend";

  // The ad calls back inside Press, so the second ad, the handover to the level and the analytics
  // event are all checked without a frame in between.
  ASSERT_TRUE(skyhop->Press());
  EXPECT_EQ(ads->shown, 2);
  ASSERT_NE(LevelController::ins, nullptr);
  ASSERT_NE(LevelController::ins->html5GameData, nullptr) << "handed over at the tap";
  EXPECT_EQ(LevelController::ins->html5GameData->bannerText, "Skyhop");
  const std::vector<std::string> events = analytics->DesignEventIds();
  EXPECT_NE(std::find(events.begin(), events.end(), "Quillop_Start:Skyhop"), events.end());
  // Opening the scene takes a page from the service, so this waits in real time until the web view
  // shows.
  ASSERT_TRUE(RunUntilAnswered([] { return Html5Game::current.get() && Html5Game::current->webView->isShown(); }));
  Html5Game* game = Html5Game::current.get();
  EXPECT_TRUE(game->failure().empty()) << game->failure();
  EXPECT_EQ(game->html5GameData.bannerText, "Skyhop") << "the scene reads the level's record";
  // Reads the stored file back and hashes its bytes again, so the check rests on the file itself
  // and not on the absence of a failure.
  const auto page = File::ReadAllBytes(*Html5GamePages::GetPathForUrl(game->html5GameData));
  ASSERT_TRUE(page);
  EXPECT_EQ(SongArchiveCheck::Sha256Of(*page), game->html5GameData.sha256) << "the page downloaded before the switch";
}

TEST_F(LoopBannerListScreenTest, ACaptionStandsBesideItsPictureAndInTheBannersMiddleWithoutOne) {
  // World rectangles, because banner, picture and caption have different parents or anchors and
  // their local positions could not be compared.
  auto box = [](const Component* c) {
    return RectGeometry::WorldRect(dynamic_cast<const RectTransform*>(c->transform()));
  };
  LoopBannerListScreen* screen = OpenList();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(Banners(screen).empty());
  Button* skyhop = BannerButton(screen, "Game:Skyhop");
  ASSERT_NE(skyhop, nullptr);
  auto* pictured = skyhop->GetComponent<LoopGameBanner>();
  ASSERT_TRUE(RunUntilAnswered([pictured] { return pictured->imageLoader->gameObject()->activeSelf(); }));
  // One more frame after the picture appears, so that the caption is measured with the layout that
  // goes with it.
  RunFrame();
  const Rect banner = box(pictured), picture = box(pictured->imageLoader.get()), caption = box(pictured->text.get());
  EXPECT_GE(caption.xMin(), picture.xMax()) << "clear of the picture";
  EXPECT_LE(caption.xMax(), banner.xMax());
  EXPECT_GT(caption.center().x, banner.center().x);

  // Listed without a picture, and with one whose download fails after the banner showed.
  LoopBannerListScreen* placed =
      OpenList(R"([{"isStreamming": true, "fileUrl": "webgames/pocket-hop/index.html", "bannerText": "Bare"},)"
               R"( {"isStreamming": true, "fileUrl": "webgames/pocket-hop/index.html", "bannerText": "Lost",)"
               R"(  "bannerUrl": "http://127.0.0.1:1/none.png"}])");
  ASSERT_EQ(Banners(placed), (std::vector<std::string>{"Game:Bare", "Game:Lost"}));
  for (const char* name : {"Game:Bare", "Game:Lost"}) {
    auto* banner = BannerButton(placed, name)->GetComponent<LoopGameBanner>();
    // "Lost" has a picture address that nothing answers, so its picture may stay up until the
    // download fails. The caption is measured after that.
    EXPECT_TRUE(RunUntilAnswered([banner] { return !banner->imageLoader->gameObject()->activeSelf(); })) << name;
    RunFrame();
    const Rect whole = box(banner), alone = box(banner->text.get());
    // Half a unit allows for rounding. The width check below adds that the caption takes over the
    // room of the picture: on a banner 100 wide it must be wider than 80.
    EXPECT_NEAR(alone.center().x, whole.center().x, 0.5f) << name << " in the middle of its banner";
    EXPECT_GT(alone.width, whole.width * 0.8f) << name;
  }
}

TEST_F(LoopBannerListScreenTest, APageThatDoesNotMatchItsDigestIsNeverCached) {
  LoopBannerListScreen* screen = OpenList();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(Banners(screen).empty());
  Button* skyhop = BannerButton(screen, "Game:Skyhop");
  ASSERT_NE(skyhop, nullptr);
  // A copy, so the record that the banner holds keeps its true digest.
  Html5GameData altered = skyhop->GetComponent<LoopGameBanner>()->html5GameData;
  // Well formed with its 64 digits, so it is the comparison with the page that fails and not a
  // check of the form.
  altered.sha256 = std::string(64, '0');
  const std::string path = *Html5GamePages::GetPathForUrl(altered);
  // Called directly, because pressing the button would hand over the banner's unaltered record.
  screen->OnClickBanner(altered);
  // The switch takes place all the same, and it is the game scene that reports the failure.
  ASSERT_TRUE(RunUntilAnswered([] { return Html5Game::current.get() && !Html5Game::current->failure().empty(); }));
  EXPECT_EQ(Html5Game::current->failure(), "the downloaded page does not match its SHA-256");
  EXPECT_FALSE(File::Exists(path)) << "neither the list's fetch nor the scene's kept it";
}

TEST_F(LoopBannerListScreenTest, AListPlacedInTheScreenIsUsedInPlaceOfAnyAddress) {
  // An address without a list: had the screen used it, the banner expected below could not appear.
  GameConfig::HTML5_GAME_URL = "http://127.0.0.1:1/none.json";
  LoopBannerListScreen* screen =
      OpenList(R"([{"isStreamming": true, "fileUrl": "webgames/pocket-hop/index.html", "bannerText": "Placed"}])");
  EXPECT_EQ(Banners(screen), std::vector<std::string>{"Game:Placed"});
  // A placed list that stops half-way leaves the banners the screen had.
  screen->html5GameJson = R"([{"isStreamming": true, "fileUrl": "webgames/a.html", "bannerText": "A"}, 3])";
  // Loads again on the same screen. The text ends in a 3, which is no entry object, so the read is
  // incomplete and the rows are not rebuilt.
  screen->StartCoroutine(screen->LoadHtml5Games());
  RunFrames(3);
  EXPECT_EQ(Banners(screen), std::vector<std::string>{"Game:Placed"});
  // The rows stay but the screen's own list of games is empty, so after a stopped read the two do
  // not match.
  EXPECT_TRUE(screen->html5Games.empty());
}

TEST_F(LoopBannerListScreenTest, WithoutTheBackendTheKeptListShowsAndWithoutOneNone) {
  // This first opening, with the service up, is what leaves the kept copy that the second one
  // falls back on.
  EXPECT_EQ(Banners(OpenList()).size(), 2u);
  server.reset();
  LoopBannerListScreen* offline = OpenList();
  EXPECT_EQ(Banners(offline), (std::vector<std::string>{"Game:Skyhop", "Game:Pockethop"})) << "the kept copy";

  // A fresh install with the backend gone: nothing to show, and the player is told.
  std::filesystem::remove_all(Application::persistentDataPath() + "/127.0.0.1");
  // The kept list is searched for by file name below the whole data path, so the test does not
  // depend on the folder it is stored in.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Application::persistentDataPath()))
    if (entry.path().filename() == "html5_games.json") std::filesystem::remove(entry.path());
  LoopBannerListScreen* none = OpenList();
  EXPECT_TRUE(Banners(none).empty());
  EXPECT_EQ(none->statusText->text, "No web games right now");
}

TEST_F(LoopBannerListScreenTest, AnAdThatStaysUpHoldsTheSwitchTenSecondsAtMost) {
  // Set before the screen opens, so the ad at its start stays up as well; the banners below show
  // that the list does not wait for it.
  ads->neverCloses = true;
  LoopBannerListScreen* screen = OpenList();
  ASSERT_EQ(Banners(screen).size(), 2u);
  ASSERT_TRUE(BannerButton(screen, "Game:Pockethop")->Press());
  // Nine seconds at sixty frames each, 540 frames, which is short of the ten-second limit. The
  // next wait allows 180 more, so the switch has to come between second nine and second twelve.
  RunFrames(60 * 9);
  EXPECT_EQ(Html5Game::current.get(), nullptr) << "still waiting for the ad";
  ASSERT_TRUE(RunUntil([] { return Html5Game::current.get() != nullptr; }, 60 * 3));
  EXPECT_EQ(Html5Game::current->html5GameData.bannerText, "Pockethop");
}

}  // namespace
}  // namespace game
