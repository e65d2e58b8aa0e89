#include "modes/versus/TwoDrummelSongUI.h"

#include "modes/versus/TwoDrummelSongUIDetail.h"

namespace game {

void TwoDrummelSongUI::SetInfo(const std::string& indexText, std::shared_ptr<Song> shown, int highScoreStars,
                               int adsRemaining, bool isLiked, bool unlocked, int totalAdsToUnlock) {
  SongUI::SetInfo(indexText, std::move(shown), highScoreStars, adsRemaining, isLiked, unlocked, totalAdsToUnlock);
  // A versus play keeps no best and picks no difficulty on the row.
  if (GameObject* group = unlockGroup.get())
    for (const char* part : {"Highscore", "Difficulty"})
      if (Transform* child = group->transform()->Find(part)) child->gameObject()->SetActive(false);
}

void TwoDrummelSongUI::StartGameWithSong() {
  // The panel of this row's own screen: other lists built from the same screen carry one too.
  TwoDrummelSongUIDetail* panel = nullptr;
  for (Transform* t = transform()->parent(); t && !panel; t = t->parent())
    if (Transform* found = t->Find(TwoDrummelSongUIDetail::kObjectName))
      panel = found->GetComponent<TwoDrummelSongUIDetail>();
  if (!panel) panel = TwoDrummelSongUIDetail::ins.get();
  if (panel) panel->Show(this);
}

void TwoDrummelSongUI::StartPlaySong() {
  // The difficulty stays the level's: the row's selector is not read.
  Ref<SelectMode> selector = selectMode;
  selectMode = Ref<SelectMode>();
  StartPlay("TwoDrummelFreePlay:PlaySong:");
  selectMode = selector;
}

}  // namespace game
