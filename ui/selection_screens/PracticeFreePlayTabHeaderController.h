#pragma once
// The tab bar above a practice song list: ALL, NEW (when the catalogue
// names new songs), Favorite and one tab per mod of the weeks unlocked in
// story mode, built once when it starts; a click loads its songs directly.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "ui/selection_screens/FreePlayTabHeader.h"
#include "ui/selection_screens/FreePlayTabLinks.h"

namespace game {

class PracticeFreePlayTabHeaderController
    : public CopyableComponent<PracticeFreePlayTabHeaderController, TabController> {
 public:
  std::string TypeName() const override { return "PracticeFreePlayTabHeaderController"; }

  Ref<FreePlayTabHeader> tabAllPrefab, tabNewPrefab, tabFavoritePrefab, tabHeaderPrefab;
  Ref<GameObject> gSearchBox;
  LinkTo<IFreePlaySongList> listSongController;

  void Start() override { BuildTabs(); }

  void BuildTabs();
  static std::vector<WeekInfo> GetListModInfo();
  void OnClickTabAll(TabHeader* tab);
  void OnClickTabNew(TabHeader* tab);
  void OnClickTabFavorite(TabHeader* tab);
  void OnClickTabWeek(TabHeader* tab);

 private:
  FreePlayTabHeader* MakeTab(FreePlayTabHeader* templ, const std::string& label, std::shared_ptr<Sprite> picture,
                             void (PracticeFreePlayTabHeaderController::*click)(TabHeader*));
};

}  // namespace game
