/*
 * Checks the avatar popup at widget level: how a flat list of entries is cut into rows, how one
 * row view is refilled, which tile counts as chosen and how the search compares its key. Each test
 * gets a newly built popup under its own canvas and fills the popup's row template directly. The
 * chosen avatar comes from the profile storage, so a test writes the id there before it calls
 * SetData and reads the tiles straight after, with no frame run in between.
 */
#include "ui/profile/SelectPlayerAvatarPopup.h"

#include <gtest/gtest.h>

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/render/Canvas.h"
#include "engine/testing/EngineTest.h"
#include "ui/profile/PlayerAvatarItem.h"

namespace game {
namespace {

class AvatarPopupTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    popup = SelectPlayerAvatarPopup::Build(canvas->transform());
  }
  // Ids run from icon0 to icon(n-1), so Entries(3) ends with icon2, the id the marking test stores
  // as chosen.
  static std::vector<PlayerAvatarInfo> Entries(int n) {
    std::vector<PlayerAvatarInfo> out;
    for (int i = 0; i < n; ++i) out.push_back({"icon" + std::to_string(i), nullptr, false, PlayerAvatarType::Normal});
    return out;
  }
  SelectPlayerAvatarPopup* popup = nullptr;
};

TEST_F(AvatarPopupTest, EntriesGoFourARowAndARowViewHidesTheTilesItDoesNotFill) {
  const struct {
    int entries;
    std::vector<size_t> rows;
  } cases[] = {{0, {}}, {1, {1}}, {4, {4}}, {9, {4, 4, 1}}};
  for (const auto& c : cases) {
    std::vector<size_t> sizes;
    for (const auto& row : SelectPlayerAvatarPopup::RowsOfFour(Entries(c.entries))) sizes.push_back(row.avatars.size());
    EXPECT_EQ(sizes, c.rows) << c.entries;
  }
  PlayerAvatarRowItem* row = popup->playerAvatarRowTemplate.get();
  ASSERT_EQ(row->playerAvatarItems.size(), 4u);
  row->SetData(SelectPlayerAvatarPopup::RowsOfFour(Entries(1)).front());
  EXPECT_TRUE(row->playerAvatarItems[0]->gameObject()->activeSelf());
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(row->playerAvatarItems[i]->gameObject()->activeSelf());
  // The same view goes from one entry to four: tiles hidden by the earlier fill have to be
  // switched on again, which a SetData that only hides would miss.
  row->SetData(SelectPlayerAvatarPopup::RowsOfFour(Entries(4)).front());
  for (const auto& tile : row->playerAvatarItems) EXPECT_TRUE(tile->gameObject()->activeSelf());
}

TEST_F(AvatarPopupTest, OnlyTheStoredAvatarsTileIsMarkedWhateverTheEntrySays) {
  PlayerAvatarRowItem* row = popup->playerAvatarRowTemplate.get();
  std::vector<PlayerAvatarInfo> entries = Entries(3);
  entries[0].isSelected = true;  // made before the choice changed: not read
  IProfileStorage& profile = ApplicationStorageRegistry::Instance().PlayerData();
  for (const std::string stored : {"", "icon2"}) {
    profile.SetPlayerAvatarId(stored);
    row->SetData(SelectPlayerAvatarPopup::RowsOfFour(entries).front());
    for (size_t i = 0; i < 3; ++i) {
      // With icon2 stored, the third tile alone takes the chosen border and loses its select
      // button, while icon0 stays plain in spite of its flag.
      PlayerAvatarItem* tile = row->playerAvatarItems[i].get();
      const bool chosen = tile->id == stored;
      EXPECT_EQ(tile->borderImg->color, chosen ? PlayerAvatarItem::kChosenBorder : PlayerAvatarItem::kPlainBorder);
      EXPECT_EQ(tile->selectButton->activeSelf(), !chosen);
    }
  }
  // The upload tile is tinted green and chooses nothing.
  PlayerAvatarItem* tile = row->playerAvatarItems[0].get();
  tile->SetInfo({"up", nullptr, false, PlayerAvatarType::SelectCustom});
  EXPECT_EQ(tile->avatarImg->color, PlayerAvatarItem::kUploadTint);
  // Another id is stored first so that a write by the click would show: the tile's own id is "up".
  profile.SetPlayerAvatarId("icon2");
  tile->OnClickSelectAvatar();
  EXPECT_EQ(profile.GetPlayerAvatarId(), "icon2");
}

TEST_F(AvatarPopupTest, TheSearchMatchesAnyOfTheIconsTextsInAnyCase) {
  const struct {
    const char* key;
    bool found;
  } cases[] = {{"hero", true},  {"neon", true}, {"stride", true}, {"cara", true},
               {"week1", true}, {"mod", true},  {"zzz", false}};
  // The keys are lower case and may sit inside a text: "hero" is found in "Hero-Icon" and "mod" at
  // the end of "base-mod".
  for (const auto& c : cases)
    EXPECT_EQ(SelectPlayerAvatarPopup::MatchesSearchKey(c.key, "Hero-Icon", "neon-stride", "Neon Stride", "Cara",
                                                        "Week1", "base-mod"),
              c.found)
        << c.key;
  // An absent text never matches, not even the empty key.
  EXPECT_FALSE(SelectPlayerAvatarPopup::MatchesSearchKey("", "", "", "", "", "", ""));
}

}  // namespace
}  // namespace game
