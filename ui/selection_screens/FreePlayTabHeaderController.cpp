/*
 * Makes one object per tab under the bar and marks the one whose object name matches a key.
 * LoadListTabHeader builds the tabs, puts the search box behind them and hands over to
 * SetTabEnable for the first mark. A press runs a click handler, which passes its tab value to
 * Select, and Select asks the screen for the songs. Creation and marking must both take the name
 * from TabName, or a tab can't be found again.
 */
#include "ui/selection_screens/FreePlayTabHeaderController.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/objects/WhileAlive.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

namespace game {

std::vector<WeekInfo> FreePlayTabHeaderController::GetListModInfo() {
  return FreePlayTabHeaderControllerNew::GetListModInfo();
}

FreePlayTabHeader* FreePlayTabHeaderController::MakeTab(FreePlayTabHeader* templ, const std::string& label,
                                                        std::shared_ptr<Sprite> picture,
                                                        void (FreePlayTabHeaderController::*click)(FreePlayTabHeader*),
                                                        const std::string& name) {
  return FreePlayTabHeader::Copy(templ, transform(), name, label, std::move(picture), engine::WhileAlive(this, click));
}

void FreePlayTabHeaderController::LoadListTabHeader(int tab, const std::string& id) {
  std::vector<Ref<TabHeader>> made;
  // Keeps a null tab out of the list, yet returns the pointer so the mod loop can fill in the new
  // tab's fields.
  auto add = [&made](FreePlayTabHeader* t) {
    if (t) made.emplace_back(t);
    return t;
  };
  add(MakeTab(tabAllPrefab.get(), "ALL", nullptr, &FreePlayTabHeaderController::OnClickTabAll,
              TabName(IFreePlaySongList::ALL_SONGS, "")));
  add(MakeTab(tabNewPrefab.get(), "NEW", nullptr, &FreePlayTabHeaderController::OnClickTabNew,
              TabName(IFreePlaySongList::NEWS_SONGS, "")));
  add(MakeTab(tabFavoritePrefab.get(), "Favorite", nullptr, &FreePlayTabHeaderController::OnClickTabFavorite,
              TabName(IFreePlaySongList::FAVOURITE_SONGS, "")));
  for (const WeekInfo& m : GetListModInfo()) {
    if (FreePlayTabHeaderControllerNew::SkipsWeek0(m)) continue;
    if (FreePlayTabHeader* t =
            add(MakeTab(tabHeaderPrefab.get(), m.weekName, m.iconOP, &FreePlayTabHeaderController::OnClickTabWeek,
                        TabName(IFreePlaySongList::MOD_SONGS, m.modId)))) {
      // OnClickTabWeek reads the mod id from the tab itself, not from its name, so it has to be
      // stored here.
      t->week = m.week;
      t->modId = m.modId;
    }
  }
  if (GameObject* box = gSearchBox.get()) {
    box->transform()->SetParent(transform(), true);
    // Done after all tabs are made, otherwise later copies would stand behind the box.
    box->transform()->SetAsLastSibling();
    box->transform()->localScale = Vector3::one();
  }
  tabHeaders = std::move(made);
  // Walks tabHeaders, so the new list must be in place first.
  SetTabEnable(tab, id);
}

void FreePlayTabHeaderController::SetTabEnable(int tab, const std::string& id) {
  // MOD_SONGS is 7, so id "abc" looks for "Tab_7abc"; ALL_SONGS with an empty id looks for
  // "Tab_1".
  const std::string key = TabName(tab, id);
  for (const Ref<TabHeader>& h : tabHeaders)
    if (TabHeader* header = h.get()) header->setActive(header->gameObject()->name == key);
}

void FreePlayTabHeaderController::Select(FreePlayTabHeader* tab, int value, const std::string& id) {
  // Touches the pressed tab only; the others change when SetTabEnable runs.
  if (tab) tab->setActive(true);
  if (IFreePlayTabScreen* screen = freePlayController.get()) screen->SelectListSong(value, false, id, 0);
}

void FreePlayTabHeaderController::OnClickTabAll(FreePlayTabHeader* tab) {
  Select(tab, IFreePlaySongList::ALL_SONGS, "");
}
void FreePlayTabHeaderController::OnClickTabNew(FreePlayTabHeader* tab) {
  Select(tab, IFreePlaySongList::NEWS_SONGS, "");
}
void FreePlayTabHeaderController::OnClickTabFavorite(FreePlayTabHeader* tab) {
  Select(tab, IFreePlaySongList::FAVOURITE_SONGS, "");
}
void FreePlayTabHeaderController::OnClickTabWeek(FreePlayTabHeader* tab) {
  Select(tab, IFreePlaySongList::MOD_SONGS, tab ? tab->modId : std::string());
}

}  // namespace game
