/*
 * Keeps the tab strip's entries as shared records and feeds them to a recycled list, for which it
 * is the data source. LoadListTabHeader builds the full list, a search or ShowAll decides which
 * records are shown, and Reload makes the view ask again for count, sizes and cells. A click on a
 * cell goes to the screen as a song selection, while SetTabEnable moves the mark and updates the
 * pin button. The view's indices refer to the shown list, so a change to listTabData has to be
 * carried over to it and followed by a reload.
 */
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <unordered_set>

#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "engine/ui/ScrollRect.h"

namespace game {

namespace {
using Entry = FreePlayTabHeaderControllerNew::Entry;

Entry Make(int type, const std::string& text, int week, const std::string& modId, std::shared_ptr<engine::Sprite> icon,
           bool active, bool isPinned) {
  return std::make_shared<FreePlayTabHeaderData>(type, text, week, modId, std::move(icon), active, isPinned);
}

// Tint of the pin button while the marked mod is pinned, with channels scaled from 0-255 to 0-1.
const engine::Color kPinned(71.0f / 255.0f, 1.0f, 237.0f / 255.0f, 1.0f);
}  // namespace

namespace {
// The weeks that head their mods, in order, as the weeks themselves (no copies).
std::vector<const WeekInfo*> ModHeadWeeks(const std::vector<WeekInfo>& weeks,
                                          const std::function<bool(const WeekInfo&)>& counts) {
  // The results point into weeks, and the set below views its strings, so weeks must stay
  // unchanged while either is in use.
  std::vector<const WeekInfo*> heads;
  // Mods seen, by id: a catalogue of thousands of weeks has as many mods.
  std::unordered_set<std::string_view> seen;
  seen.reserve(weeks.size());
  for (const WeekInfo& w : weeks)
    if (counts(w) && seen.insert(w.modId).second) heads.push_back(&w);
  return heads;
}
}  // namespace

std::vector<WeekInfo> FreePlayTabHeaderControllerNew::ModHeads(const std::vector<WeekInfo>& weeks,
                                                               const std::function<bool(const WeekInfo&)>& counts) {
  std::vector<WeekInfo> mods;
  for (const WeekInfo* w : ModHeadWeeks(weeks, counts)) {
    // Fields not set below keep WeekInfo's defaults, so a head carries nothing else of its week.
    WeekInfo copy;
    copy.week = w->week;
    copy.weekId = w->weekId;
    copy.weekName = w->weekName;
    copy.modId = w->modId;
    copy.modName = w->modName;
    copy.iconOP = w->iconOP;
    copy.canExpand = false;
    copy.isExpand = false;
    copy.isMainWeek = true;
    mods.push_back(std::move(copy));
  }
  return mods;
}

std::vector<WeekInfo> FreePlayTabHeaderControllerNew::GetListModInfo() {
  LevelController* level = LevelController::ins;
  if (!level) return {};
  return ModHeads(level->weeksInfo, [](const WeekInfo&) { return true; });
}

std::string FreePlayTabHeaderControllerNew::ModKeyOf(const Song& song) {
  // With no mod id, "abc_song_1" gives "abc", and an id without "_" falls through to the week id.
  if (!song.modId.empty()) return song.modId;
  if (size_t us = song.id.find('_'); us != std::string::npos) return song.id.substr(0, us);
  return song.weekId;
}

bool FreePlayTabHeaderControllerNew::SkipsWeek0(const WeekInfo& week) {
  LevelController* level = LevelController::ins;
  // One song is too few and two are enough. Without a level a "week0" week is skipped as well, and
  // other weeks never reach the song lookup.
  return week.weekId == "week0" && (!level || level->GetWeekSong(week.weekId).size() < 2);
}

// Pins are stored per mode, so building the strip, tinting the button and pinning all ask here and
// agree on the mode.
GameMode FreePlayTabHeaderControllerNew::CurrentMode() const {
  if (IFreePlayTabScreen* screen = freePlayController.get()) return screen->CurrentGameMode();
  return LevelController::ins ? LevelController::ins->gameMode : GameMode::FreePlay;
}

// The order of the pushes matters: OnClickPinModButton takes the last separator as the end of the
// pinned block, so no separator may follow the catalogue's mods.
void FreePlayTabHeaderControllerNew::BuildTabEntries(int tab, const std::string& id) {
  listTabData.clear();
  listTabData.push_back(Make(TAB_PLAYER_INFO, "Player Info", 0, "", nullptr, tab == TAB_PLAYER_INFO, false));
  listTabData.push_back(
      Make(IFreePlaySongList::ALL_SONGS, "ALL", 0, "", nullptr, tab == IFreePlaySongList::ALL_SONGS, false));
  listTabData.push_back(
      Make(IFreePlaySongList::NEWS_SONGS, "NEW", 0, "", nullptr, tab == IFreePlaySongList::NEWS_SONGS, false));
  listTabData.push_back(Make(IFreePlaySongList::FAVOURITE_SONGS, "Favorite", 0, "", nullptr,
                             tab == IFreePlaySongList::FAVOURITE_SONGS, false));
  // The heads are read in place: a catalogue of thousands of mods copies none of them.
  static const std::vector<WeekInfo> kNoWeeks;
  const LevelController* level = LevelController::ins;
  // These pointers are used only inside this method. Each entry made from them takes its own copy
  // of the strings and a share of the icon.
  const std::vector<const WeekInfo*> mods =
      ModHeadWeeks(level ? level->weeksInfo.items() : kNoWeeks, [](const WeekInfo&) { return true; });
  // Four fixed tabs and two separators take six places; pinned entries may go past the reserve,
  // and the vector then simply grows.
  listTabData.reserve(mods.size() + 8);
  listTabData.push_back(Make(TAB_SEPARATE, "Separate", 0, "", nullptr, false, false));
  const GameMode mode = CurrentMode();
  std::vector<std::pair<int, const WeekInfo*>> pinned;
  // Every pin is numbered past the mode's pinned index, which only grows:
  // a mode that never pinned a mod has no pin to look up.
  if (PlayerDataStore::GetModPinnedIndex(mode) > 0)
    for (const WeekInfo* m : mods)
      if (int order = PlayerDataStore::GetModPinStatus(mode, m->modId); order > 0) pinned.emplace_back(order, m);
  // Lower numbers were pinned earlier and come first; equal numbers keep the catalogue's order.
  std::stable_sort(pinned.begin(), pinned.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A pinned mod gets a second entry besides its catalogue one. It is built unmarked, so the first
  // mark goes to the catalogue entry; SetTabEnable marks both.
  for (const auto& [order, m] : pinned)
    listTabData.push_back(Make(IFreePlaySongList::MOD_SONGS, m->weekName, m->week, m->modId, m->iconOP, false, true));
  listTabData.push_back(Make(TAB_SEPARATE, "Separate", 0, "", nullptr, false, false));
  for (const WeekInfo* m : mods) {
    if (SkipsWeek0(*m)) continue;
    listTabData.push_back(Make(IFreePlaySongList::MOD_SONGS, m->weekName, m->week, m->modId, m->iconOP,
                               tab == IFreePlaySongList::MOD_SONGS && m->modId == id, false));
  }
  // Stays null when no entry matches, for example for SEARCH_SONGS, and UpdatePinModButton then
  // hides the button.
  currentTabData = nullptr;
  for (const Entry& e : listTabData)
    if (e->active) {
      currentTabData = e;
      break;
    }
  listTabDataShown = listTabData;
}

void FreePlayTabHeaderControllerNew::LoadListTabHeader(int tab, const std::string& id) {
  // Must run before the pin button is updated, because that reads currentTabData.
  BuildTabEntries(tab, id);
  // The pin belongs to a marked mod tab; a list opened on a search has none.
  UpdatePinModButton(tab, CurrentMode(), id);
  // The view reloads at its next update.
  if (engine::RecycledList* view = scroller.get()) view->set_Delegate(this);
}

void FreePlayTabHeaderControllerNew::SetTabEnable(int tab, const std::string& id) {
  currentTabData = nullptr;
  for (const Entry& e : listTabDataShown) {
    // The fixed tabs hold an empty mod id, so they are marked only when id is empty too. Where a
    // pinned and a catalogue entry both match, the first one shown becomes the current one.
    e->active = e->type == tab && e->modId == id;
    if (e->active && !currentTabData) currentTabData = e;
  }
  // Only marks have changed, not the number or size of cells, so a refresh does without a reload.
  if (engine::RecycledList* view = scroller.get()) view->RefreshActiveCellViews();
  UpdatePinModButton(tab, CurrentMode(), currentTabData ? currentTabData->modId : std::string());
}

void FreePlayTabHeaderControllerNew::UpdatePinModButton(int tab, GameMode gameMode, const std::string& modId) {
  engine::Image* button = pinModButton.get();
  if (!button) return;
  // Nothing marked: no mod to pin, so no button.
  if (tab != IFreePlaySongList::MOD_SONGS || !currentTabData) {
    button->gameObject()->SetActive(false);
    return;
  }
  const engine::Color c = PlayerDataStore::GetModPinStatus(gameMode, modId) > 0 ? kPinned : engine::Color::white();
  button->color = c;
  if (engine::Image* icon = pinModIcon.get()) icon->color = c;
  button->gameObject()->SetActive(true);
}

void FreePlayTabHeaderControllerNew::OnClickPinModButton() {
  if (!currentTabData || currentTabData->type != IFreePlaySongList::MOD_SONGS) return;
  // A handle of its own, since the erase below may take this very record out of the list when the
  // pinned entry is the marked one.
  const Entry current = currentTabData;
  const GameMode mode = CurrentMode();
  const std::string modId = current->modId;
  if (PlayerDataStore::GetModPinStatus(mode, modId) != 0) {
    PlayerDataStore::SetModPinStatus(mode, modId, 0);
    // Removes the pinned entry only; the mod's catalogue entry has the same id but stays.
    std::erase_if(listTabData, [&](const Entry& e) { return e->modId == modId && e->isPinned; });
  } else {
    // With an index of 3 the mod gets 4 and the index becomes 4. Unpinning doesn't lower the
    // index, so numbers aren't reused, and 0 stays free to mean unpinned.
    const int n = PlayerDataStore::GetModPinnedIndex(mode);
    PlayerDataStore::SetModPinnedIndex(mode, n + 1);
    PlayerDataStore::SetModPinStatus(mode, modId, n + 1);
    auto lastSeparator =
        std::find_if(listTabData.rbegin(), listTabData.rend(), [](const Entry& e) { return e->type == TAB_SEPARATE; });
    // base() points one past the separator found, so prev gives the separator itself and the
    // insert lands just before it. If it stands at index 6, the new entry takes 6 and the
    // separator moves to 7. That is the end of the pinned block, where its highest number also
    // sorts it at the next build.
    auto at = lastSeparator == listTabData.rend() ? listTabData.end() : std::prev(lastSeparator.base());
    listTabData.insert(at, Make(IFreePlaySongList::MOD_SONGS, "", current->week, modId, current->icon, true, true));
  }
  listTabDataShown = listTabData;
  UpdatePinModButton(current->type, mode, modId);
  // Keeps the scroll position, so the strip doesn't jump under the player while pinning.
  Reload(true);
}

void FreePlayTabHeaderControllerNew::OnClickTabHeader(FreePlayTabHeaderNew* cell) {
  if (!cell || !cell->data) return;
  const Entry entry = cell->data;  // the cell may be recycled by the reloads below
  if (isSearching) {
    isSearching = false;
    if (engine::InputField* input = searchInputField.get()) input->set_text("");
    // The full strip must be back before the loop below, as the index it finds is used on the
    // reloaded view.
    ShowAll();
    Reload();
    int found = -1;
    for (size_t i = 0; i < listTabDataShown.size(); ++i)
      if (listTabDataShown[i]->week == entry->week) {
        found = static_cast<int>(i);
        break;
      }
    // Leaves two tabs visible before the target: index 9 jumps to 7, while 1 or no match (-1) is
    // clamped to 0.
    if (engine::RecycledList* view = scroller.get()) view->JumpToDataIndex(std::max(found - 2, 0), 0, 0, true);
    CloseSearchContainer();
  }
  if (IFreePlayTabScreen* screen = freePlayController.get())
    screen->SelectListSong(entry->type, false, entry->modId, 0);
}

void FreePlayTabHeaderControllerNew::OnSearchSongValueChanged() {
  const std::string text = searchInputField ? searchInputField->text() : std::string();
  IFreePlayTabScreen* screen = freePlayController.get();
  IFreePlaySongList* list = screen ? screen->SongList() : nullptr;
  // Comes before ListSongs is read, because the mods kept below are taken from the rows this
  // search leaves. Empty text is passed on too, so that the list returns to its earlier tab.
  if (list) list->OnSearchSong(text);
  if (text.empty()) {
    ShowAll();
    isSearching = false;
  } else {
    // Songs of a mod stand together: each run of one mod is looked up once.
    std::set<std::string> found;
    std::string last;
    if (list)
      for (const auto& song : list->ListSongs()) {
        if (!song) continue;
        std::string key = ModKeyOf(*song);
        // Keys a, a, b, a are inserted as a, b, a, and the set absorbs the repeat. The test for an
        // empty set lets a first key of "" through, which would otherwise equal the initial last.
        if (!found.empty() && key == last) continue;
        last = key;
        found.insert(std::move(key));
      }
    // Fixed tabs and separators drop out, while a pinned mod that matches shows both its entries.
    // With no song list nothing is found and the strip is empty.
    listTabDataShown.clear();
    for (const Entry& e : listTabData)
      if (e->type == IFreePlaySongList::MOD_SONGS && found.count(e->modId)) listTabDataShown.push_back(e);
    isSearching = true;
  }
  Reload();
}

void FreePlayTabHeaderControllerNew::OpenSearchContainer() {
  if (engine::InputField* input = searchInputField.get()) input->gameObject()->SetActive(true);
  if (engine::GameObject* b = searchButton.get()) b->SetActive(false);
  if (engine::GameObject* b = closeSearchButton.get()) b->SetActive(true);
  // Comes last, once the field's object is active and can take the input.
  if (engine::InputField* input = searchInputField.get()) input->ActivateInputField();
}

// Switches visibility only; the typed text and the narrowed strip are left to the callers.
void FreePlayTabHeaderControllerNew::CloseSearchContainer() {
  if (engine::InputField* input = searchInputField.get()) input->gameObject()->SetActive(false);
  if (engine::GameObject* b = searchButton.get()) b->SetActive(true);
  if (engine::GameObject* b = closeSearchButton.get()) b->SetActive(false);
}

// Scrolls the strip to its far end, where the normalized position is 1; without a scroll rect the
// full scroll size serves as the position.
void FreePlayTabHeaderControllerNew::OnClickSearchButton() {
  engine::RecycledList* view = scroller.get();
  if (!view) return;
  if (engine::ScrollRect* rect = view->scrollRect.get()) rect->set_horizontalNormalizedPosition(1);
  else view->set_scrollPosition(view->ScrollSize());
}

void FreePlayTabHeaderControllerNew::OnDisable() {
  // Restored before the reload, so the strip is whole when it is next shown.
  ShowAll();
  isSearching = false;
  CloseSearchContainer();
  Reload();
}

// Copies the pointers, not the records, so marks survive the switch.
void FreePlayTabHeaderControllerNew::ShowAll() { listTabDataShown = listTabData; }

void FreePlayTabHeaderControllerNew::Reload(bool keepPosition) {
  engine::RecycledList* view = scroller.get();
  // Until LoadListTabHeader has made this the view's delegate there is nothing of ours to reload.
  if (!view || view->Delegate() != this) return;
  // Read before the reload, which may move the view.
  const float position = view->scrollPosition();
  view->ReloadData(0);
  if (keepPosition) view->set_scrollPosition(position);
}

int FreePlayTabHeaderControllerNew::GetNumberOfCells(engine::RecycledList*) {
  return static_cast<int>(listTabDataShown.size());
}

// Sizes run along the strip. With two mods, one of them pinned, the cells take 280 + 300 + 10 +
// 100 + 10 + 200 = 900, not counting any spacing. An index out of range takes no room.
float FreePlayTabHeaderControllerNew::GetCellViewSize(engine::RecycledList*, int index) {
  if (index < 0 || index >= static_cast<int>(listTabDataShown.size())) return 0;
  switch (listTabDataShown[static_cast<size_t>(index)]->type) {
    case TAB_PLAYER_INFO: return 280;
    case IFreePlaySongList::ALL_SONGS:
    case IFreePlaySongList::NEWS_SONGS:
    case IFreePlaySongList::FAVOURITE_SONGS:
    case IFreePlaySongList::MOD_SONGS: return 100;
    case TAB_SEPARATE: return 10;
    case TAB_SEARCH: return 500;
    default: return 120;
  }
}

FreePlayTabHeaderNew* FreePlayTabHeaderControllerNew::TemplateFor(int type) const {
  switch (type) {
    case TAB_PLAYER_INFO: return tabPlayerInfoPrefab.get();
    case IFreePlaySongList::ALL_SONGS: return tabAllPrefab.get();
    case IFreePlaySongList::NEWS_SONGS: return tabNewPrefab.get();
    case IFreePlaySongList::FAVOURITE_SONGS: return tabFavoritePrefab.get();
    case TAB_SEPARATE: return tabSeparatePrefab.get();
    case TAB_SEARCH: return tabSearchPrefab.get();
    // Mod tabs, pinned or not, come through here, as does a type without a case of its own.
    default: return tabHeaderPrefab.get();
  }
}

engine::RecycledCellView* FreePlayTabHeaderControllerNew::GetCellView(engine::RecycledList* view, int index, int) {
  if (!view || index < 0 || index >= static_cast<int>(listTabDataShown.size())) return nullptr;
  const Entry& entry = listTabDataShown[static_cast<size_t>(index)];
  FreePlayTabHeaderNew* templ = TemplateFor(entry->type);
  if (!templ) return nullptr;
  auto* cell = dynamic_cast<FreePlayTabHeaderNew*>(view->GetCellView(templ));
  // Needed on every request, since a recycled cell still holds the entry it showed before.
  if (cell) cell->SetInfo(this, entry);
  return cell;
}

}  // namespace game
