// The fixed map list and the map row holder: the default row first, one
// row per song that lends its map (titled, marked, with its picture or
// none), one physics step per song of the list, the screen's last choice
// taken up at the end unless it has one, the rows built once; the holder
// redraws its row's marks through the row's screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/songs/Song.h"
#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/image/Texture2D.h"
#include "engine/settings/Settings.h"
#include "engine/testing/EngineTest.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/selection/CellMarks.h"
#include "ui/selection/CharacterSelect.h"
#include "ui/selection/MapSelectCell.h"
#include "ui/selection/MapSelectListLoad.h"

namespace game {
namespace {
using namespace engine;

class MapListBuildersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    level = Create("LevelController")->AddComponent<LevelController>();
    level->songData = std::make_shared<SongData>();
    picture = Sprite::Create(std::make_shared<Texture2D>(4, 8), Rect(0, 0, 4, 8), Vector2(0.5f, 0.5f));
    AddSong("lantern", "Lantern", "Pal", true, picture);
    AddSong("hidden", "Hidden", "Rival", false, picture);
    AddSong("driftwood", "Driftwood", "Hero", true, nullptr);
    // Shown once its fields are set: the first show unlocks the default.
    GameObject* maps = Create("Maps");
    maps->SetActive(false);
    screen = maps->AddComponent<CharacterSelect>();
    screen->selectId = "MAP-";
    screen->listSpriteDefault = {"default-map"};
    maps->SetActive(true);
    rows = Create("Rows", screen->transform());
    screen->tParentIcon = rows->transform();
    GameObject* row = Create("Row");
    row->SetActive(false);
    Create("Title", row->transform())->AddComponent<Text>();
    auto* cell = row->AddComponent<MapSelectCell>();
    cell->image = Create("Icon", row->transform())->AddComponent<Image>();
    cell->gLock = Create("Lock", row->transform());
    cell->gSelect = Create("Select", row->transform());
    cell->gInUse = Create("InUse", row->transform());
    rowTemplate = cell;
  }
  void AddSong(const std::string& id, const std::string& name, const std::string& singer, bool lends,
               std::shared_ptr<Sprite> icon) {
    auto song = std::make_shared<Song>();
    song->id = id;
    song->songName = name;
    song->singer = singer;
    song->isSelectBackground = lends;
    song->opCharacterIcon = std::move(icon);
    level->songData->listSong.push_back(song);
  }
  MapSelectListLoad* Builder() {
    auto* builder = rows->AddComponent<MapSelectListLoad>();
    builder->BGSelect = screen;
    builder->prefab = rowTemplate;
    return builder;
  }
  std::vector<CharacterSelectCell*> Rows() const {
    std::vector<CharacterSelectCell*> found;
    for (int i = 0; i < rows->transform()->childCount(); ++i)
      if (auto* c = rows->transform()->GetChild(i)->gameObject()->GetComponent<CharacterSelectCell>())
        found.push_back(c);
    return found;
  }
  static std::string Title(const CharacterSelectCell* row) {
    return row->transform()->GetChild(0)->gameObject()->GetComponent<Text>()->text;
  }

  LevelController* level = nullptr;
  CharacterSelect* screen = nullptr;
  GameObject* rows = nullptr;
  CharacterSelectCell* rowTemplate = nullptr;
  std::shared_ptr<Sprite> picture;
};

TEST_F(MapListBuildersTest, TheFixedListHasTheDefaultThenEachLendingSongTitledMarkedAndPictured) {
  Settings::SetString("MAP-InUseCharacter", "lantern");
  Settings::SetInt("MAP-UnlockCharacterlantern", 1);
  Builder();
  RunFrames(10);
  const std::vector<CharacterSelectCell*> built = Rows();
  ASSERT_EQ(built.size(), 3u);
  struct Want {
    std::string id, title, marks;
    bool pictured;
  };
  const Want want[] = {{"default-map", "Default Map\n-----------\n", "---", false},
                       {"lantern", "Pal\n-----------\nLantern", "-SU", true},
                       {"driftwood", "Hero\n-----------\nDriftwood", "L--", false}};
  for (size_t i = 0; i < 3; ++i) {
    CharacterSelectCell* row = built[i];
    EXPECT_EQ(row->characterModel, want[i].id);
    EXPECT_EQ(Title(row), want[i].title) << want[i].id;
    EXPECT_EQ(CellMarks(row), want[i].marks) << want[i].id;
    EXPECT_EQ(row->BGSelect.get(), screen) << want[i].id;
    EXPECT_TRUE(row->gameObject()->activeSelf()) << want[i].id;
    EXPECT_EQ(row->image->gameObject()->activeSelf(), want[i].pictured) << want[i].id;
    if (want[i].pictured) {
      EXPECT_EQ(row->image->sprite, picture);
    }
  }
  // With no row chosen before, the row in use is taken up at the end.
  EXPECT_EQ(screen->lastCellSelected.get(), built[1]);
}

TEST_F(MapListBuildersTest, TheFixedListWaitsAPhysicsStepAfterEverySongAndKeepsAChoiceAlreadyMade) {
  // Rows counted at each physics step, before the waiting build goes on.
  std::vector<size_t> counts;
  const int hook = EngineLoop::AddHook(FrameStage::FixedStep, [&] { counts.push_back(Rows().size()); });
  GameObject* earlier = Create("Earlier");
  screen->lastCellSelected = earlier->AddComponent<CharacterSelectCell>();
  SetTimeScale(0);  // no physics steps: the build stands after the first song
  Builder();
  RunFrames(5);
  EXPECT_EQ(Rows().size(), 2u);
  SetTimeScale(1);
  RunUntil([&] { return counts.size() >= 4; });
  EngineLoop::RemoveHook(hook);
  // The song that lends no map is waited for as well.
  EXPECT_EQ(std::vector<size_t>(counts.begin(), counts.begin() + 4), (std::vector<size_t>{2, 2, 3, 3}));
  EXPECT_EQ(screen->lastCellSelected.get(), earlier->GetComponent<CharacterSelectCell>());
  // Shown again, the list is not built twice.
  rows->SetActive(false);
  rows->SetActive(true);
  RunFrames(10);
  EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(MapListBuildersTest, TheHolderRedrawsItsRowThroughTheRowsScreen) {
  Builder();
  RunFrames(10);
  CharacterSelectCell* lantern = Rows()[1];
  auto* holder = Create("Holder")->AddComponent<MapSelectCellView>();
  holder->mapSelectCell = dynamic_cast<MapSelectCell*>(lantern);
  ASSERT_NE(holder->mapSelectCell.get(), nullptr);
  EXPECT_EQ(CellMarks(lantern), "L--");
  Settings::SetInt("MAP-UnlockCharacterlantern", 1);
  Settings::SetString("MAP-InUseCharacter", "lantern");
  holder->RefreshCellView();
  EXPECT_EQ(CellMarks(lantern), "--U");
}

}  // namespace
}  // namespace game
