#include "ui/selection_screens/FreePlayTabHeaderController.h"

#include "base/localisation/TextTranslator.h"
#include "engine/objects/Instantiate.h"
#include "engine/ui/Button.h"
#include "ui/selection_screens/FreePlayTabHeaderControllerNew.h"

namespace game {

std::vector<WeekInfo> FreePlayTabHeaderController::GetListModInfo() {
  return FreePlayTabHeaderControllerNew::GetListModInfo();
}

FreePlayTabHeader* FreePlayTabHeaderController::MakeTab(FreePlayTabHeader* templ, const std::string& label,
                                                        std::shared_ptr<Sprite> picture,
                                                        void (FreePlayTabHeaderController::*click)(FreePlayTabHeader*),
                                                        const std::string& name) {
  if (!templ) return nullptr;
  GameObject* copy = Object::Instantiate(templ->gameObject());
  copy->transform()->SetParent(transform(), true);
  copy->transform()->localScale = Vector3::one();
  copy->name = name;
  copy->SetActive(true);
  auto* tab = copy->GetComponent<FreePlayTabHeader>();
  if (!tab) return nullptr;
  if (Text* t = tab->text.get()) t->text = TextTranslator::InPlayerLanguage(label);
  tab->SetIcon(std::move(picture));
  if (auto* button = copy->GetComponent<Button>()) {
    Ref<FreePlayTabHeaderController> self(this);
    Ref<FreePlayTabHeader> target(tab);
    button->onClick.AddListener([self, target, click] {
      if (self && target) (self.get()->*click)(target.get());
    });
  }
  return tab;
}

void FreePlayTabHeaderController::LoadListTabHeader(int tab, const std::string& id) {
  std::vector<Ref<TabHeader>> made;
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
      t->week = m.week;
      t->modId = m.modId;
    }
  }
  if (GameObject* box = gSearchBox.get()) {
    box->transform()->SetParent(transform(), true);
    box->transform()->SetAsLastSibling();
    box->transform()->localScale = Vector3::one();
  }
  tabHeaders = std::move(made);
  SetTabEnable(tab, id);
}

void FreePlayTabHeaderController::SetTabEnable(int tab, const std::string& id) {
  const std::string key = TabName(tab, id);
  for (const Ref<TabHeader>& h : tabHeaders)
    if (TabHeader* header = h.get()) header->setActive(header->gameObject()->name == key);
}

void FreePlayTabHeaderController::Select(FreePlayTabHeader* tab, int value, const std::string& id) {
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
