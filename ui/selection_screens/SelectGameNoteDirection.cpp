/*
 * Lets the player choose which way the notes run for one song, and keeps the choice in
 * noteDirection. Init ties the selector to a song and its row, and hides it when the song has no
 * note-up mode. Choosing down takes effect at once, while choosing up needs an unlock for the
 * row's game mode, which a rewarded advert can grant.
 */
#include "ui/selection_screens/SelectGameNoteDirection.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "base/store/PlayerDataStore.h"
#include "content/songs/Song.h"
#include "platform/PlatformServices.h"
#include "ui/selection_screens/SongUI.h"

namespace game {

GameMode SelectGameNoteDirection::EntryMode() const {
  const SongUI* entry = songEntry.get();
  return entry ? entry->gameMode : GameMode::FreePlay;
}

void SelectGameNoteDirection::ShowTabs(bool up) {
  if (TabHeader* down = tabNoteDown.get()) down->setActive(!up);
  if (TabHeader* rising = tabNoteUp.get()) rising->setActive(up);
}

void SelectGameNoteDirection::ShowLock(bool shown) {
  if (GameObject* lock = iconNoteUpLock.get()) lock->SetActive(shown);
  const float room = shown ? lockRoom : 0;
  for (const Ref<TabHeader>& tab : {tabNoteDown, tabNoteUp}) {
    TabHeader* header = tab.get();
    auto* label = header ? dynamic_cast<RectTransform*>(header->transform()) : nullptr;
    if (!label) continue;
    // Stretched across the selector, its right end pulled in by the room.
    label->sizeDelta = Vector2(-room, label->sizeDelta.y);
    // With a lockRoom of 40 the width shrinks by 40 and the centre moves left by 20, so with a
    // centred pivot the left edge stays put. A room of 0 resets both values, so repeated calls do
    // not add up.
    label->anchoredPosition = Vector2(-room / 2, label->anchoredPosition.y);
  }
}

void SelectGameNoteDirection::Init(std::shared_ptr<Song> shownSong, SongUI* entry) {
  song = std::move(shownSong);
  songEntry = Ref<SongUI>(entry);
  // The check reads the member because shownSong was moved from and is now empty.
  if (!song || !song->hasNoteUpMode) {
    gameObject()->SetActive(false);
    return;
  }
  ShowTabs(noteDirection == NoteDirection::DOWN_TO_UP);
  ShowLock(!song->IsNoteUpUnlocked(EntryMode()));
  gameObject()->SetActive(true);
}

void SelectGameNoteDirection::SelectGameNoteDown() {
  ShowTabs(false);
  noteDirection = NoteDirection::UP_TO_DOWN;
}

void SelectGameNoteDirection::SelectGameNoteUp() {
  if (!song) return;
  if (song->IsNoteUpUnlocked(EntryMode())) {
    ShowTabs(true);
    noteDirection = NoteDirection::DOWN_TO_UP;
    return;
  }
  // The advert may end after this selector is gone, so the callback holds a Ref and tests it
  // instead of using this. The other two callbacks only show a toast, leaving the direction as it
  // was.
  Ref<SelectGameNoteDirection> self(this);
  SceneFlowServices::Ads().ShowRewardedAd(
      [self] {
        if (SelectGameNoteDirection* s = self.get()) s->OnNoteUpAdRewarded();
      },
      [] {
        SceneFlowServices::ShowToast(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
      },
      [] { SceneFlowServices::ShowToast(SceneFlowServices::Translate("text_3002", "This ad is skipped")); }, true);
}

// Swapping to up can start an advert, so the direction may still be down on return.
void SelectGameNoteDirection::SwapGameNote() {
  if (noteDirection == NoteDirection::DOWN_TO_UP) SelectGameNoteDown();
  else SelectGameNoteUp();
}

void SelectGameNoteDirection::OnNoteUpAdRewarded() {
  // Saved before the tab shows it open: a kill after the advert keeps it.
  if (song) PlayerDataStore::GrantAndSave([this] { song->UnlockNoteUp(EntryMode()); }, "note-up " + song->id);
  // Set directly rather than through SelectGameNoteUp, which could ask for another advert.
  ShowTabs(true);
  ShowLock(false);
  noteDirection = NoteDirection::DOWN_TO_UP;
  if (song) platform::PlatformServices::analytics().NewDesignEvent("SelectGameNoteDirection:Unlock:" + song->id);
}

}  // namespace game
