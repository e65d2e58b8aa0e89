// The web games: the page's local path,
// the page's calls, and the packaged game through its real scene: copied
// once, shown, started, tapped for interstitials, closed to the hub.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/config/GameConfig.h"
#include "base/localisation/LanguageChoice.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/image/ImageResources.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "modes/webgame/Html5Game.h"
#include "modes/webgame/WebGameScenes.h"
#include "online/ads/banners/Html5GamePages.h"
#include "online/ads/banners/WebGameTexts.h"
#include "tests/ui/sceneflow/SceneAdsDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"

namespace game {
namespace {
using namespace engine;

TEST(WebGameQueryTest, PartsWithExactlyOneEqualsSignAreKeptDecoded) {
  struct Case {
    const char* query;
    std::map<std::string, std::string> want;
  };
  const Case cases[] = {
      {"?a=1&b=x%20y&c", {{"a", "1"}, {"b", "x y"}}},
      {"??level=3", {{"level", "3"}}},
      {"a=b=c&d=", {{"d", ""}}},
      {"", {}},
      {"?", {}},
      {"%26=%3D", {{"&", "="}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Html5Game::ParseQuery(c.query), c.want) << c.query;
}

// The player's language is the run's own stored one, never another run's.
class WebGameTextsTest : public EngineTest {};

// 0.427 gives 42 and 0.999 gives 99, so nothing rounds up to 100 early; values outside 0 to 1 are
// clamped. The language is looked up again after the change to French, so the texts must not be
// cached.
TEST_F(WebGameTextsTest, ProgressShowsWholePercentsRoundedDownInThePlayersLanguage) {
  EXPECT_EQ(WebGameTexts::DownloadText(0.427f), "Downloading map...42%");
  EXPECT_EQ(WebGameTexts::LoadingText(0.999f), "Loading webview 99%");
  EXPECT_EQ(WebGameTexts::DownloadText(1.5f), "Downloading map...100%");
  EXPECT_EQ(WebGameTexts::DownloadText(-1), "Downloading map...0%");
  LanguageChoice::Store(LanguageChoice::IndexOf("fr"));
  EXPECT_EQ(WebGameTexts::DownloadText(0.427f), "Téléchargement de la carte...42%");
  EXPECT_EQ(WebGameTexts::LoadingText(0.999f), "Chargement de la page 99%");
}

class WebGameSceneTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  class CountedAds : public game::test::SceneAdsDouble {
   public:
    int shown = 0;
    // Counts the interstitial and answers at once, so the caller goes on without waiting for an
    // advert.
    void ShowAdsAndLoading(bool, std::function<void(bool)> cb, std::function<void()>) override {
      ++shown;
      if (cb) cb(false);
    }
  };
  std::shared_ptr<CountedAds> ads = std::make_shared<CountedAds>();
  int hubLoads = 0;

  void SetUp() override {
    EngineTest::SetUp();
    // The packaged pages are read from disk: RB_ASSETS names their folder, with the relative path
    // assets as the fallback.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
    RegisterImageLoaders();
    SceneFlowServices::ads = ads;
    WebGameScenes::Register();
    SceneManager::Register(SceneController::SCENE_MODE_SELECT, [this] { ++hubLoads; });
  }
  void TearDown() override {
    SceneFlowServices::ads = nullptr;
    EngineTest::TearDown();
  }
  // The data must be in place before the load, since the scene takes its page from the
  // LevelController. The result can be null, so callers check it before use.
  Html5Game* Open(const Html5GameData& data) {
    LevelController::Ensure().html5GameData = std::make_shared<const Html5GameData>(data);
    EXPECT_TRUE(SceneManager::LoadSceneNow(SceneController::SCENE_GAME_HTML5));
    RunFrames(10);
    return Html5Game::current.get();
  }
  static Html5GameData Packaged() {
    Html5GameData d;
    d.isStreamming = true;
    d.fileUrl = "webgames/pocket-hop/index.html";
    d.bannerText = "Pockethop";
    return d;
  }
};

TEST_F(WebGameSceneTest, APageLeavingTheCacheIsRefusedWhateverItsSpelling) {
  Html5GameData d;
  // %2e%2e decodes to two dots, so the path climbs out of games and then out of the host's folder.
  d.fileUrl = "https://list.example/games/%2e%2e/%2e%2e/settings.db";
  EXPECT_FALSE(Html5GamePages::GetPathForUrl(d));
  d.fileUrl = "https://list.example/games/one/index.html";
  EXPECT_EQ(Html5GamePages::GetPathForUrl(d), Html5GamePages::CacheRoot() + "/list.example/games/one/index.html");
  d.isStreamming = true;
  // A packaged page is named by a relative path and is refused in the same way when it climbs.
  d.fileUrl = "../settings.db";
  EXPECT_FALSE(Html5GamePages::GetPathForUrl(d));
  d.fileUrl = "https://list.example/games/%2e%2e/%2e%2e/settings.db";
  d.isStreamming = false;
  Html5Game* game = Open(d);
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->failure().empty());
  EXPECT_TRUE(game->failurePanel->activeSelf());
  EXPECT_FALSE(game->webView->isShown()) << "nothing is loaded";
}

TEST_F(WebGameSceneTest, ThePackagedPageIsCopiedOnceShownStartedAndTapped) {
  Html5Game* game = Open(Packaged());
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(game->failure().empty()) << game->failure();
  const auto path = Html5GamePages::GetPathForUrl(Packaged());
  ASSERT_TRUE(path && File::Exists(*path));
  EXPECT_TRUE(game->webView->isShown());
  EXPECT_TRUE(game->webView->javaScriptEnabled);
  EXPECT_FALSE(game->webView->allowFileAccessFromFileURLs);
  EXPECT_TRUE(game->webView->evaluatedScripts.empty()) << "the start script waits a second";
  // With the 10 frames of Open this makes 80, about 1.3 s at 60 frames a second, past the
  // one-second wait.
  RunFrames(70);
  EXPECT_EQ(game->webView->evaluatedScripts, std::vector<std::string>{game->jsStartGame});

  // Taps: the fifth brings an interstitial, then none again for 30 s.
  ASSERT_EQ(GameConfig::NUM_LOOP_CHARACTER_SHOW_ADS, 5);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Html5Game::NavigateCurrent("vexa://tap?n=" + std::to_string(i)));
  EXPECT_EQ(ads->shown, 0);
  Html5Game::NavigateCurrent("vexa://tap");
  EXPECT_EQ(ads->shown, 1);
  EXPECT_EQ(game->tapCount, 0);
  // The count goes on during the pause and reaches 7 without a new interstitial.
  for (int i = 0; i < 7; ++i) Html5Game::NavigateCurrent("vexa://tap");
  EXPECT_EQ(ads->shown, 1) << "within half a minute of the last";
  Html5Game::NavigateCurrent("vexa://share?x=1");
  EXPECT_EQ(game->tapCount, 7) << "another action counts nothing";
  RunFrames(60 * 31);
  // This eighth tap brings one although 8 is no multiple of five: the count has to reach the
  // limit, not equal it.
  Html5Game::NavigateCurrent("vexa://tap");
  EXPECT_EQ(ads->shown, 2);
  Html5Game::NavigateCurrent("https://elsewhere.example/");
  EXPECT_EQ(ads->shown, 2);

  // A page written over the copy stays: the copy is made only once.
  ASSERT_TRUE(File::WriteAllText(*path, "kept"));
  game->Close();
  EXPECT_EQ(game->webView->evaluatedScripts.back(), Html5Game::kStopScript);
  RunFrames(180);
  EXPECT_EQ(hubLoads, 1);
  Open(Packaged());
  // A second copy would have replaced this text.
  EXPECT_EQ(File::ReadAllText(*path).value_or(""), "kept");
}

TEST_F(WebGameSceneTest, ClosingBeforeThePageShowsStillGoesToTheHub) {
  Html5GameData d = Packaged();
  // No page is expected at this path, so opening fails, and leaving must work without one.
  d.fileUrl = "webgames/none-here/index.html";
  Html5Game* game = Open(d);
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->failure().empty());
  game->OnGoToHome();
  RunFrames(180);
  EXPECT_EQ(hubLoads, 1);
}

}  // namespace
}  // namespace game
