// Looks and a map picked on the selection hub's lists, stored on the
// device's settings file, are still the ones in use when the file is opened
// again, and the next play is dressed in them: the theme's notes, the combo
// text's pop-up and the chosen song's map.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/HeadlessPlay.h"
#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "content/resources/CustomObjectCacheManager.h"
#include "content/resources/NoteThemeData.h"
#include "content/resources/SelectionStore.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "core/stage/MapData.h"
#include "engine/app/Application.h"
#include "engine/objects/Instantiate.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "tests/app/TouchPlay.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/selection/HubButtons.h"
#include "ui/selection/CharacterSelectCell.h"
#include "ui/selection/SelectionHubScene.h"

namespace app {
namespace {
using namespace engine;

// Picks a note, a combo text and a map by pressing the hub's own buttons, reopens the settings
// file and then starts a play from what was stored. Each pick is a tab press, a tap on a row and a
// press of its advert unlock, with frames run in between. The play is then checked by comparing
// its live objects with those held in the object cache.
class PickedLooksPlayTest : public EngineTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  static void Press(const std::string& path) {
    game::PressButton(path);
    RunFrames(8);
  }
  // Only a row that is active in the hierarchy counts, so a row of the same id in a hidden list is
  // passed over. FAIL returns from this helper alone: the test body goes on after a missing row.
  static void Tap(const std::string& id) {
    for (auto* cell : Object::FindObjectsOfType<game::CharacterSelectCell>())
      if (cell->characterModel == id && cell->gameObject()->activeInHierarchy()) {
        cell->OnClick();
        RunFrames(8);
        return;
      }
    FAIL() << "no row " << id;
  }
  // Climbs from the child through its parents, so the child itself counts as under the root. A
  // null child gives false.
  static bool IsUnder(GameObject* child, GameObject* root) {
    for (Transform* t = child ? child->transform() : nullptr; t; t = t->parent())
      if (t->gameObject() == root) return true;
    return false;
  }
};

TEST_F(PickedLooksPlayTest, PicksKeptOnTheSettingsFileDressTheNextPlay) {
  const std::string file = dataDir() + "/settings.db";
  ASSERT_TRUE(Settings::Open(file));
  Application::set_streamingAssetsPath(std::getenv("RB_ASSETS") ? std::getenv("RB_ASSETS") : "assets");
  // The flag is kept to be put back once the hub part is done, so the play further down runs with
  // the value it had before.
  const int calls = game::GameConfig::IS_CALL_API_REQUEST;
  game::GameConfig::IS_CALL_API_REQUEST = 0;
  RegisterGame();
  // The unlock buttons pressed below go through this service, so it has to be in place before the
  // first of them.
  game::SceneFlowServices::ads = std::make_shared<game::WatchedAds>();
  ASSERT_TRUE(SceneManager::LoadSceneNow(game::SelectionHubScene::kSceneName));
  RunFrames(3);
  Press("TabNotes");
  Tap("ember-note");
  Press("ListNote/Details/UnlockAds");
  Press("TabComboTexts");
  Tap("ember-combo");
  Press("ListIconComboText/Details/UnlockAds");
  Press("TabMaps");
  Tap("echo-bloom");
  Press("ListMap/UnlockAds");
  game::SceneFlowServices::ads = nullptr;
  game::GameConfig::IS_CALL_API_REQUEST = calls;

  // The device starts again on the same file.
  ASSERT_TRUE(Settings::Save());
  // Closing and opening again makes the checks below read what reached the file, not values still
  // held in memory.
  Settings::Close();
  ASSERT_TRUE(Settings::Open(file));
  game::IProfileStorage& store = game::SelectionStore::Get();
  EXPECT_EQ(store.GetInUseNote(), "ember-note");
  EXPECT_EQ(store.GetInUseComboText(), "ember-combo");
  EXPECT_EQ(store.GetInUseMap(), "echo-bloom");
  // The key is the prefix with the id joined straight on: "NOTE-UnlockCharacter" and "ember-note".
  EXPECT_EQ(Settings::GetInt("NOTE-UnlockCharacterember-note"), 1);

  HeadlessPlay play(RunOptions{});  // the demo song, on its own map unless another is chosen
  ASSERT_TRUE(StartTouchPlay(play));
  game::GameController* gc = game::RunningPlay::Controller();
  ASSERT_NE(gc, nullptr);
  game::CustomObjectCacheManager& cache = game::CustomObjectCacheManager::Instance();
  ASSERT_TRUE(cache.noteTheme && cache.comboText);
  auto* skin = cache.noteTheme->GetComponent<game::NoteThemeData>();
  ASSERT_NE(skin, nullptr);
  // The same object is expected, not just an equal one: the play takes its short notes from the
  // cached theme.
  EXPECT_EQ(gc->ShortNoteTemplate(), skin->shortNote.get());
  ASSERT_TRUE(gc->StageMap());
  EXPECT_TRUE(IsUnder(gc->StageMap()->textScoreBonusEffect.get(), cache.comboText.get()));
  EXPECT_TRUE(gc->UsesCustomMap()) << "the play stands on the chosen song's map";
  // Starting the play changes the stored map from "echo-bloom" to "default-map", which is why the
  // pick itself is checked before the play starts.
  EXPECT_EQ(store.GetInUseMap(), "default-map") << "a chosen map serves one play";
}

}  // namespace
}  // namespace app
