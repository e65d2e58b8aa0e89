#pragma once
// The older free-play tab bar: one tab object per tab (ALL, NEW, Favorite,
// one per mod) made under the bar, the search box after them; a tab is
// marked by the name it was given, "Tab_" + tab value + id.
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "ui/selection_screens/FreePlayTabHeader.h"
#include "ui/selection_screens/FreePlayTabLinks.h"

namespace game {

class FreePlayTabHeaderController : public CopyableComponent<FreePlayTabHeaderController, TabController> {
 public:
  std::string TypeName() const override { return "FreePlayTabHeaderController"; }

  Ref<FreePlayTabHeader> tabAllPrefab, tabNewPrefab, tabFavoritePrefab, tabHeaderPrefab;
  Ref<GameObject> gSearchBox;
  LinkTo<IFreePlayTabScreen> freePlayController;

  // The tabs come from LoadListTabHeader, not from the children.
  void Start() override {}

  void LoadListTabHeader(int tab, const std::string& id);
  void SetTabEnable(int tab, const std::string& id);
  void OnClickTabAll(FreePlayTabHeader* tab);
  void OnClickTabNew(FreePlayTabHeader* tab);
  void OnClickTabFavorite(FreePlayTabHeader* tab);
  void OnClickTabWeek(FreePlayTabHeader* tab);
  static std::vector<WeekInfo> GetListModInfo();

  // The name a tab of that value and id gets.
  static std::string TabName(int tab, const std::string& id) { return "Tab_" + std::to_string(tab) + id; }

 private:
  FreePlayTabHeader* MakeTab(FreePlayTabHeader* templ, const std::string& label, std::shared_ptr<Sprite> picture,
                             void (FreePlayTabHeaderController::*click)(FreePlayTabHeader*), const std::string& name);
  void Select(FreePlayTabHeader* tab, int value, const std::string& id);
};

}  // namespace game
