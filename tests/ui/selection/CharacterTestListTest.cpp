// The character test list: the configured default characters, entries that
// cannot be shown, and the song panel of the scene the game registers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "core/play/level/LevelController.h"
#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "ui/sceneflow/LoadingTemplates.h"
#include "ui/selection/CharacterTestList.h"
#include "ui/selection/SelectionHubScene.h"

using namespace engine;
using namespace game;

namespace {

// The fixture saves two static settings before each test and restores them afterwards. The tests
// overwrite both, and statics outlive a test, so without this a value set here would reach
// whatever runs next in the process.
class CharacterTestListTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    saved = GameConfig::UNLOCK_CHARACTER_ID_DEFAULT;
    savedAds = GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
    // RB_ASSETS names the asset folder. Without it the path is the relative "assets", which
    // resolves only when the test runs from the directory that holds that folder.
    Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
  }
  void TearDown() override {
    GameConfig::UNLOCK_CHARACTER_ID_DEFAULT = saved;
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = savedAds;
    EngineTest::TearDown();
  }
  static CharacterData Character(const std::string& id, std::vector<std::string> songs) {
    CharacterData c;
    c.characterID = id;
    c.songIds = std::move(songs);
    return c;
  }
  std::string saved;
  int savedAds = 0;
};

// Each case runs the unlocking directly on a new list over the same three characters, then
// compares every character with the ids the case expects.
TEST_F(CharacterTestListTest, DefaultIdsUnlockExactMatchesWithTheirFirstSongOnly) {
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 2;
  auto config = std::make_shared<CharacterConfig>();
  config->characterData = {Character("hero", {"a", "b"}), Character("rival", {"c"}), Character("pal", {"d"})};
  struct Case {
    const char* ids;
    std::vector<std::string> unlocked;
  };
  // Ids are compared as written between the commas: "hero, pal" yields " pal" with its space,
  // which matches nobody, so only hero opens. In "ghost,,rival" the unknown id and the empty part
  // are passed over and rival is still reached.
  for (const Case& c : {Case{"hero,pal", {"hero", "pal"}}, Case{"hero, pal", {"hero"}}, Case{"", {}},
                        Case{"ghost,,rival", {"rival"}}}) {
    SCOPED_TRACE(c.ids);
    // Unlocks are saved, so each case starts from cleared settings. Otherwise hero, opened by the
    // first case, would still read as unlocked in the case with no ids.
    Settings::DeleteAll();
    GameConfig::UNLOCK_CHARACTER_ID_DEFAULT = c.ids;
    auto* list = GameObject::Create("List")->AddComponent<ListCharacterController>();
    list->characterConfig = config;
    list->UnlockCharacterDefault();
    for (const auto& character : config->characterData) {
      const bool on = std::find(c.unlocked.begin(), c.unlocked.end(), character.characterID) != c.unlocked.end();
      EXPECT_EQ(PlayerDataStore::IsCharacterUnlocked(character.characterID), on) << character.characterID;
      EXPECT_EQ(PlayerDataStore::IsCharacterTestSongUnlocked(character.songIds[0], character.characterID), on);
    }
    // Hero is unlocked in the first two cases, and its second song "b" must stay locked even
    // there.
    EXPECT_FALSE(PlayerDataStore::IsCharacterTestSongUnlocked("b", "hero")) << "only the first song";
  }
}

TEST_F(CharacterTestListTest, TheSceneListsTheCharactersAndTheirSongsSkippingWhatItCannotShow) {
  GameConfig::UNLOCK_CHARACTER_ID_DEFAULT = "hero";
  GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 2;
  RegisterLoadingTemplates();
  SelectionHubScene::Register();
  ASSERT_TRUE(SceneManager::LoadSceneNow(SelectionHubScene::kCharacterTestSceneName));
  auto* list = Object::FindObjectOfType<ListCharacterController>();
  ASSERT_NE(list, nullptr);
  // The shipped configuration, plus one without songs and one naming a song the catalogue lacks.
  list->characterConfig->characterData.push_back(Character("mute", {}));
  list->characterConfig->characterData.push_back(Character("stray", {"no-such-song", "echo-bloom"}));
  PlayerDataStore::SetCharacterUnlocked("stray", 1);
  // Capturing starts before the frames that build the list, because the warning about mute is
  // logged during them.
  LogCapture log;
  RunFrames(3);
  EXPECT_EQ(LevelController::ins->gameMode, GameMode::CharacterTest);
  auto items = Object::FindObjectsOfType<CharacterItemUI>();
  ASSERT_EQ(items.size(), 6u) << "hero, rival, pal, the two test characters and stray; mute has no songs";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "mute has no songs"));
  // The checks by index rely on items following the configuration's order: hero is 0, rival 1, and
  // stray, added last, is 5.
  CharacterItemUI* hero = items[0];
  EXPECT_EQ(hero->data.characterID, "hero");
  EXPECT_TRUE(hero->btnDetail->activeSelf());
  EXPECT_FALSE(items[1]->btnDetail->activeSelf()) << "rival is locked";

  hero->btnDetail->GetComponent<Button>()->onClick.Invoke();
  Transform* rows = CharacterDetailUI::ins->listSongContainer.get();
  ASSERT_EQ(rows->childCount(), 2);
  auto* first = rows->GetChild(0)->GetComponent<SongUI>();
  EXPECT_EQ(first->indexTxt->text, "1");
  EXPECT_EQ(first->songID, "neon-stride");
  EXPECT_TRUE(first->isUnlocked) << "the default character's first song";
  EXPECT_FALSE(rows->GetChild(1)->GetComponent<SongUI>()->isUnlocked);
  EXPECT_EQ(LevelController::ins->currentCharacterIndex, 0);

  EXPECT_EQ(items[3]->gameObject()->name, "CharacterItem:chime");
  // Stray's detail is opened by a direct call rather than through its button.
  items[5]->ShowCharacterDetail();
  RunFrames(1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown song no-such-song"));
  // The row is searched for instead of taken by index, so other children of the container do not
  // matter. Echo-bloom is second in stray's songs but must be numbered 1, since the unknown song
  // before it takes no number.
  int live = 0;
  for (int i = 0; i < rows->childCount(); ++i)
    if (auto* row = rows->GetChild(i)->GetComponent<SongUI>();
        row && row->songID == "echo-bloom" && row->indexTxt->text == "1")
      ++live;
  EXPECT_EQ(live, 1) << "the known song, numbered first";
}

}  // namespace
