// The lane-hopping song list built from the song assets under "Songs", with
// each cell's stars read from the stored count.
#include "content/songs/SongHolder.h"

#include <gtest/gtest.h>

#include "engine/objects/Templates.h"
#include "engine/settings/Settings.h"
#include "tests/content/delivery/DeliveryFixture.h"

namespace game {
namespace {

using namespace engine;

// Builds the song list from files in a scratch folder and reads the resulting cells back. The
// template cell made in SetUp is what the manager copies for each song, and a cell's stars come
// from the settings entry named after the song, such as "alphaStars". Songs and counts must
// therefore be written before BuildList is called.
class SongHolderTest : public DeliveryFixture {
 protected:
  void SetUp() override {
    DeliveryFixture::SetUp();
    UseScratchAssets();
    cell = Templates::CreateDormant("SongCell", true);
    auto* holder = cell->AddComponent<SongHolder>();
    holder->songName = GameObject::CreateUI("Name", cell->transform())->AddComponent<Text>();
    for (auto& star : holder->stars) star = GameObject::CreateUI("Star", cell->transform())->AddComponent<Image>();
  }
  SongManager* BuildList() {
    GameObject* go = Create("Songs");
    // Kept inactive until the template and the content parent are set, because the manager fills
    // its list on activation and needs both.
    go->SetActive(false);
    auto* manager = go->AddComponent<SongManager>();
    manager->songHolderPrefab = cell;
    manager->contentHolder = Create("Content")->transform();
    go->SetActive(true);
    return manager;
  }
  std::vector<SongHolder*> Cells(SongManager* m) const {
    std::vector<SongHolder*> out;
    for (int i = 0; i < m->contentHolder->childCount(); ++i)
      out.push_back(m->contentHolder->GetChild(i)->gameObject()->GetComponent<SongHolder>());
    return out;
  }
  static int Earned(const SongHolder& h) {
    int n = 0;
    // A star counts as earned by its colour alone; each match adds one.
    for (const auto& s : h.stars) n += s->color == h.activeStars;
    return n;
  }
  GameObject* cell = nullptr;
};

TEST_F(SongHolderTest, OneCellPerSongWithItsStoredStars) {
  // Runs before any song file is written.
  EXPECT_TRUE(Cells(BuildList()).empty()) << "no songs: an empty list";

  Write("Songs/alpha.json", R"({"BPM": 128})");
  Write("Songs/beta.json", R"({"BPM": 140})");
  Write("Songs/gamma.json", R"({"BPM": 100})");
  Settings::SetInt("alphaStars", 2);
  Settings::SetInt("gammaStars", 5);
  SongManager* list = BuildList();
  ASSERT_EQ(list->songs.size(), 3u);
  auto cells = Cells(list);
  ASSERT_EQ(cells.size(), 3u);
  std::vector<std::string> names;
  for (auto* c : cells) names.push_back(c->songName->text);
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(Earned(*cells[0]), 2);
  EXPECT_EQ(cells[0]->stars[2]->color, cells[0]->inactiveStars);
  EXPECT_EQ(Earned(*cells[1]), 0) << "no stored count";
  EXPECT_EQ(Earned(*cells[2]), 3) << "five earned colour the three";
  EXPECT_EQ(cells[0]->song->BPM, 128);

  // Setting the song again reads the stored count again.
  Settings::SetInt("betaStars", 1);
  // A changed count doesn't reach an existing cell by itself; setting even the same song refreshes
  // it.
  cells[1]->SetSong(cells[1]->song);
  EXPECT_EQ(Earned(*cells[1]), 1);
}

}  // namespace
}  // namespace game
