#pragma once
// The free-play screen's tab strip: Player Info, ALL, NEW, Favorite, the
// mods the player pinned in this game mode between two separators, then one
// tab per mod of the catalogue. A click asks the screen for the tab's songs;
// the screen marks the tab back. A pin button pins the marked mod (kept per
// game mode); a search narrows the strip to the mods of the songs found.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecycledList.h"
#include "ui/selection_screens/FreePlayTabHeaderNew.h"
#include "ui/selection_screens/FreePlayTabLinks.h"

namespace game {

class FreePlayTabHeaderControllerNew
    : public engine::CopyableComponent<FreePlayTabHeaderControllerNew, engine::Behaviour>,
      public engine::IRecycledListDataSource {
 public:
  std::string TypeName() const override { return "FreePlayTabHeaderControllerNew"; }

  static constexpr int TAB_PLAYER_INFO = 1000;
  static constexpr int TAB_SEARCH = 1001;
  static constexpr int TAB_SEPARATE = 1002;

  engine::Ref<FreePlayTabHeaderNew> tabPlayerInfoPrefab, tabAllPrefab, tabNewPrefab, tabFavoritePrefab, tabHeaderPrefab,
      tabSearchPrefab, tabSeparatePrefab;
  engine::Ref<engine::RecycledList> scroller;
  engine::Ref<engine::Image> pinModButton;  // optional
  engine::Ref<engine::Image> pinModIcon;
  engine::Ref<engine::InputField> searchInputField;
  engine::Ref<engine::GameObject> searchButton, closeSearchButton;
  // Set by the free-play screen when it first finds the strip.
  LinkTo<IFreePlayTabScreen> freePlayController;

  using Entry = std::shared_ptr<FreePlayTabHeaderData>;
  std::vector<Entry> listTabData;
  // All of listTabData, or during a search its mod entries that match; the
  // same records, so a mark made through one list shows in the other.
  std::vector<Entry> listTabDataShown;
  Entry currentTabData;
  bool isSearching = false;

  void OnDisable() override;

  void LoadListTabHeader(int tab, const std::string& id);
  void SetTabEnable(int tab, const std::string& id);
  void OnClickTabHeader(FreePlayTabHeaderNew* cell);
  void UpdatePinModButton(int tab, GameMode gameMode, const std::string& modId);
  void OnClickPinModButton();
  void OpenSearchContainer();
  void CloseSearchContainer();
  void OnClickSearchButton();
  void OnSearchSongValueChanged();

  int GetNumberOfCells(engine::RecycledList* view) override;
  float GetCellViewSize(engine::RecycledList* view, int index) override;
  engine::RecycledCellView* GetCellView(engine::RecycledList* view, int index, int cellIndex) override;

  // One head record per distinct mod id, from the mod's first week that
  // counts: a main, unexpandable row that keeps the week's opponent icon.
  static std::vector<WeekInfo> ModHeads(const std::vector<WeekInfo>& weeks,
                                        const std::function<bool(const WeekInfo&)>& counts);
  // The mod heads of all the level's weeks.
  static std::vector<WeekInfo> GetListModInfo();
  // The mod a song belongs to: its mod id, else the part of its id before
  // the first "_", else its week id (as the catalogue's weeks name mods).
  static std::string ModKeyOf(const Song& song);
  // The catalogue holds too few songs of a "week0" week for it to get a tab.
  static bool SkipsWeek0(const WeekInfo& week);

 private:
  void BuildTabEntries(int tab, const std::string& id);
  FreePlayTabHeaderNew* TemplateFor(int type) const;
  GameMode CurrentMode() const;
  void ShowAll();
  void Reload(bool keepPosition = false);
};

}  // namespace game
