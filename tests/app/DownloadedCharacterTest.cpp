// A character that comes as an asset archive from a server, played in the
// shipped game: chosen as the hero, downloaded through the game's own file
// downloader into its cache, on stage in a real play, and on stage again
// from the cache once the server is gone. The opponent chosen beside it is
// a built-in character, found through the loader chain.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/HeadlessPlay.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/text/ColorUtil.h"
#include "online/clients/FileDownloaderClient.h"
#include "tests/content/net/DownloadTestServer.h"
#include "tests/content/resources/CharacterArchive.h"

namespace app {
namespace {

struct StageLook {
  std::string heroCombo;
  std::string heroColor;
  int heroSheetWidth = 0;
  bool heroShown = false;
  bool heroIsTheSelection = false;
  std::string opponentColor;
  bool reachedResult = false;
};

class DownloadedCharacterTest : public engine::EngineTest {
 protected:
  // The shipped song played with "rival-cloud" (at `url`) as the hero and the built-in pal as the opponent.
  StageLook PlayWithCloudRival(const std::string& url) {
    auto cloudRival = std::make_shared<game::CharacterResource>();
    cloudRival->id = "rival-cloud";
    cloudRival->Name = "Cloud Rival";
    cloudRival->cloudAssetUrl = url;
    auto heroes = std::make_shared<game::CharacterResourceCollection>();
    heroes->name = "heroes";
    heroes->characterResources = {cloudRival};
    game::SelectedCharacterResource::Instance().heroes = heroes;
    game::SelectionStore::Get().SetValue("InUseCharacter", std::string("rival-cloud"));
    game::SelectionStore::Get().SetValue("OP-InUseCharacter", std::string("pal"));

    HeadlessPlay play(RunOptions{});
    std::string error;
    EXPECT_TRUE(play.Start(error)) << error;
    StageLook look;
    for (int i = 0; i < 5000 && !play.firstPlayingFrame(); ++i) {
      play.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));  // the download's worker thread
    }
    game::GameController* gc = game::RunningPlay::Controller();
    game::MapData* map = gc ? gc->StageMap() : nullptr;
    EXPECT_TRUE(play.firstPlayingFrame());
    if (map && map->myPlayer && map->opPlayer) {
      game::Character* hero = map->myPlayer.get();
      look.heroCombo = hero->animComboName;
      look.heroColor = engine::ColorUtil::ToHtmlRGB(hero->healthBarColor);
      look.heroShown = hero->gameObject()->activeInHierarchy();
      if (hero->spriteRenderer && hero->spriteRenderer->sprite && hero->spriteRenderer->sprite->texture())
        look.heroSheetWidth = hero->spriteRenderer->sprite->texture()->width();
      look.heroIsTheSelection = hero->characterResource == game::SelectedCharacterResource::Instance().Hero();
      look.opponentColor = engine::ColorUtil::ToHtmlRGB(map->opPlayer->healthBarColor);
    }
    look.reachedResult = play.RunToResult();
    return look;
  }
};

TEST_F(DownloadedCharacterTest, ADownloadedHeroPlaysAndPlaysAgainFromTheCache) {
  std::string url;
  std::string cached;
  {
    download_test::DownloadTestServer server;
    server.Serve("chars/rival-cloud", character_archive::Bytes("rival-cloud", "#123456"));
    url = server.Url("/files/chars/rival-cloud");
    const StageLook first = PlayWithCloudRival(url);
    EXPECT_EQ(first.heroCombo, "rival-cloud");
    EXPECT_EQ(first.heroColor, "123456");
    EXPECT_EQ(first.heroSheetWidth, 64) << "the look is drawn from the archive's own sheet";
    EXPECT_TRUE(first.heroShown);
    EXPECT_TRUE(first.heroIsTheSelection);
    EXPECT_EQ(first.opponentColor, "FFC830") << "pal's own colour, from the built-in files";
    EXPECT_TRUE(first.reachedResult);
    EXPECT_EQ(server.Hits("/files/chars/rival-cloud"), 1);
    cached = game::FileDownloaderClient::LocalPathFor(url);
    EXPECT_TRUE(engine::File::Exists(cached));
  }
  // The server is gone: the copy on the device serves the next play.
  const StageLook again = PlayWithCloudRival(url);
  EXPECT_EQ(again.heroCombo, "rival-cloud");
  EXPECT_EQ(again.heroColor, "123456");
  EXPECT_EQ(again.heroSheetWidth, 64);
  EXPECT_TRUE(again.heroShown);
  EXPECT_TRUE(again.reachedResult);
}

TEST_F(DownloadedCharacterTest, AHeroThatCannotBeDownloadedLeavesTheStagesOwn) {
  download_test::DownloadTestServer server;  // serves nothing under that name
  const StageLook look = PlayWithCloudRival(server.Url("/files/chars/rival-cloud"));
  EXPECT_EQ(look.heroColor, "31B0FF") << "the stage's own hero";
  EXPECT_TRUE(look.heroShown);
  EXPECT_TRUE(look.reachedResult);
}

}  // namespace
}  // namespace app
