/*
 * Builds a bar of tabs by copying templates and turns a click on one into a load request to the
 * linked song list. BuildTabs makes the copies, stores them in the inherited tabHeaders and
 * selects the ALL tab; from then on the click handlers mark the clicked tab and ask the list for
 * songs from row 0. Null checks skip a tab that was not made and an unset list link.
 */
#include "ui/selection_screens/PracticeFreePlayTabHeaderController.h"

#include <memory>
#include <string>
#include <utility>

#include "content/songs/SongData.h"
#include "core/play/level/LevelController.h"
#include "engine/objects/WhileAlive.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

namespace game {

// Without a level the result is empty, so no mod tabs are made. The unlock test uses the
// story-mode state, whatever mode is being played.
std::vector<WeekInfo> PracticeFreePlayTabHeaderController::GetListModInfo() {
  LevelController* level = LevelController::ins;
  if (!level) return {};
  return FreePlayTabHeaderControllerNew::ModHeads(
      level->weeksInfo, [level](const WeekInfo& w) { return level->IsWeekUnlocked(GameMode::StoryMode, w.week); });
}

FreePlayTabHeader* PracticeFreePlayTabHeaderController::MakeTab(
    FreePlayTabHeader* templ, const std::string& label, std::shared_ptr<Sprite> picture,
    void (PracticeFreePlayTabHeaderController::*click)(TabHeader*)) {
  return FreePlayTabHeader::Copy(templ, transform(), "", label, std::move(picture), engine::WhileAlive(this, click));
}

// With no new song ids and two mods, the order is ALL, Favorite, then the two mods, provided each
// copy is made.
void PracticeFreePlayTabHeaderController::BuildTabs() {
  std::vector<Ref<TabHeader>> made;
  FreePlayTabHeader* all =
      MakeTab(tabAllPrefab.get(), "ALL", nullptr, &PracticeFreePlayTabHeaderController::OnClickTabAll);
  if (all) made.emplace_back(all);
  LevelController* level = LevelController::ins;
  if (level && level->songData && !level->songData->listNewSongsID.empty())
    if (FreePlayTabHeader* t =
            MakeTab(tabNewPrefab.get(), "NEW", nullptr, &PracticeFreePlayTabHeaderController::OnClickTabNew))
      made.emplace_back(t);
  if (FreePlayTabHeader* t = MakeTab(tabFavoritePrefab.get(), "Favorite", nullptr,
                                     &PracticeFreePlayTabHeaderController::OnClickTabFavorite))
    made.emplace_back(t);
  for (const WeekInfo& m : GetListModInfo())
    if (FreePlayTabHeader* t = MakeTab(tabHeaderPrefab.get(), m.weekName, m.iconOP,
                                       &PracticeFreePlayTabHeaderController::OnClickTabWeek)) {
      // MakeTab has no parameter for these, so they are set on the finished copy; OnClickTabWeek
      // reads modId back from it.
      t->week = m.week;
      t->modId = m.modId;
      made.emplace_back(t);
    }
  // Done after the tabs are made, so that being last sibling puts the box behind them. The scale
  // is written after the move, replacing whatever the new parent did to it.
  if (GameObject* box = gSearchBox.get()) {
    box->transform()->SetParent(transform(), true);
    box->transform()->SetAsLastSibling();
    box->transform()->localScale = Vector3::one();
  }
  tabHeaders = std::move(made);
  // The new tabs have not started, so they do not know this bar yet: clear
  // the group here, then select ALL.
  DisableAllTab();
  if (all) all->setActive(true);
}

void PracticeFreePlayTabHeaderController::OnClickTabAll(TabHeader* tab) {
  if (tab) tab->setActive(true);
  if (IFreePlaySongList* list = listSongController.get()) list->loadListSong(IFreePlaySongList::ALL_SONGS, "", 0);
}
void PracticeFreePlayTabHeaderController::OnClickTabNew(TabHeader* tab) {
  if (tab) tab->setActive(true);
  if (IFreePlaySongList* list = listSongController.get()) list->loadListSong(IFreePlaySongList::NEWS_SONGS, "", 0);
}
void PracticeFreePlayTabHeaderController::OnClickTabFavorite(TabHeader* tab) {
  if (tab) tab->setActive(true);
  if (IFreePlaySongList* list = listSongController.get()) list->loadListSong(IFreePlaySongList::FAVOURITE_SONGS, "", 0);
}
// A null tab or one of another type fails the cast, and the list is then asked for an empty mod
// id.
void PracticeFreePlayTabHeaderController::OnClickTabWeek(TabHeader* tab) {
  if (tab) tab->setActive(true);
  auto* week = dynamic_cast<FreePlayTabHeader*>(tab);
  if (IFreePlaySongList* list = listSongController.get()) list->LoadListSongMod(week ? week->modId : std::string());
}

}  // namespace game
