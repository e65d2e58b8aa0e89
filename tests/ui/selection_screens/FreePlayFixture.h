#pragma once
// The free-play scene as the game builds it, over a catalogue the test
// writes, with toasts, popups and advertisements recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/config/GameConfig.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "platform/PlatformServices.h"
#include "platform/analytics/FakeAnalyticsService.h"
#include "tests/ui/sceneflow/PopupDouble.h"
#include "tests/ui/sceneflow/SceneFlowServicesRestore.h"
#include "tests/ui/sceneflow/SceneFlowTestSupport.h"
#include "ui/selection_screens/FreePlayController.h"
#include "ui/selection_screens/FreePlayScene.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"
#include "ui/selection_screens/ListSongController.h"
#include "ui/selection_screens/SongUI.h"

namespace game::test {

using namespace engine;
using SongPtr = std::shared_ptr<Song>;

class RecordingPopup : public game::test::PopupDouble {
 public:
  std::string title, message;
  Buttons buttons;
  int shows = 0, hides = 0;
  void ShowWithIcon(const std::string& t, const std::string& m, const Buttons& b, bool) override {
    title = t;
    message = m;
    buttons = b;
    ++shows;
  }
  void Hide() override { ++hides; }
};

class FreePlayFixture : public SceneFlowTest {
 protected:
  game::testing::SceneFlowServicesRestore keepSceneFlow;
  void SetUp() override {
    SceneFlowTest::SetUp();
    // Songs lock until their ads are watched.
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
    auto fake = std::make_unique<platform::FakeAnalyticsService>();
    analytics = fake.get();
    platform::PlatformServices::Install(std::move(fake));
    SceneFlowServices::showToast = [this](const std::string& m) { toasts.push_back(m); };
    SceneFlowServices::ads = ads;
    SceneFlowServices::popup = popup;
    level = GameObject::Create("LevelController")->AddComponent<LevelController>();
    level->songDataAds = nullptr;
    SceneManager::Register(SceneController::SCENE_GAME, [] { GameObject::Create("GameMarker"); });
    FreePlayScene::Register();
  }

  static SongPtr MakeSong(const std::string& id, const std::string& name = "", const std::string& singer = "",
                          const std::string& date = "") {
    auto s = std::make_shared<Song>();
    s->id = id;
    s->name = s->songName = name.empty() ? id : name;
    s->singer = singer;
    s->createdDate = date;
    s->weekId = "week-a";
    return s;
  }
  // The level controller's catalogue for the current mode.
  void SetCatalogue(std::vector<SongPtr> songs) {
    level->allSongs = std::move(songs);
    level->UpdateListSong();
  }
  // Loads the free-play scene and runs until its saved tab is shown.
  void Open() {
    ASSERT_TRUE(SceneManager::LoadSceneNow(FreePlayScene::kSceneName));
    RunFrames(3);
    screen = Object::FindObjectOfType<FreePlayController>();
    ASSERT_NE(screen, nullptr);
    list = screen->listSongController.get();
    ASSERT_NE(list, nullptr);
  }
  // Shows the screen again for that mode, as the mode hub does.
  void ShowFor(GameMode mode) {
    level->gameMode = mode;
    screen->gameObject()->SetActive(true);
    RunFrames(3);
  }
  void Hide() { screen->gameObject()->SetActive(false); }
  RecycledList* scroller() const { return list->scroller.get(); }
  // The shown row of a list position, scrolled into view first.
  SongUI* Row(int dataIndex) {
    scroller()->JumpToDataIndex(dataIndex);
    RunFrame();
    return dynamic_cast<SongUI*>(scroller()->GetCellViewAtDataIndex(dataIndex));
  }
  std::vector<std::string> ShownIds() const {
    std::vector<std::string> ids;
    for (const auto& s : list->listSongs) ids.push_back(s->id);
    return ids;
  }
  // Presses a button of the screen by its object path under the screen.
  void Tap(const std::string& path) {
    Transform* t = screen->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    auto* button = t->gameObject()->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
  }
  FreePlayTabHeaderControllerNew* strip() const { return screen->tabHeaderController.get(); }
  // The strip's index of the first shown entry of that tab (and mod); -1 when none.
  int TabIndex(int tab, const std::string& modId = "") const {
    const auto& shown = strip()->listTabDataShown;
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i]->type == tab && shown[i]->modId == modId) return static_cast<int>(i);
    return -1;
  }
  // Clicks the strip's cell of that tab through its button, scrolled into view first.
  void TapTab(int tab, const std::string& modId = "") {
    ASSERT_NE(strip(), nullptr);
    const int index = TabIndex(tab, modId);
    ASSERT_GE(index, 0) << tab << " " << modId;
    RecycledList* view = strip()->scroller.get();
    view->JumpToDataIndex(index);
    RunFrame();
    RecycledCellView* cell = view->GetCellViewAtDataIndex(index);
    ASSERT_NE(cell, nullptr) << index;
    EventSystem::PointerClick(cell->gameObject());
  }
  // The tab marked on the strip; -1 for none.
  int MarkedTab() const {
    const auto& current = strip()->currentTabData;
    return current ? current->type : -1;
  }
  std::string CoinText() const {
    Transform* t = screen->transform()->Find("Coins/Balance");
    return t ? t->gameObject()->GetComponent<Text>()->text : std::string("(no balance label)");
  }
  static void TapRow(SongUI* row, const std::string& path) {
    ASSERT_NE(row, nullptr);
    Transform* t = row->transform()->Find(path);
    ASSERT_NE(t, nullptr) << path;
    t->gameObject()->GetComponent<Button>()->onClick.Invoke();
  }

  platform::FakeAnalyticsService* analytics = nullptr;
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::shared_ptr<RecordingPopup> popup = std::make_shared<RecordingPopup>();
  std::vector<std::string> toasts;
  LevelController* level = nullptr;
  FreePlayController* screen = nullptr;
  ListSongController* list = nullptr;
};

}  // namespace game::test
