#pragma once
// A song row's choice of note direction: falling from the top (the usual
// play) or rising from the bottom. The rising direction of a song may be
// locked; a watched rewarded advertisement unlocks it for the song and the
// row's game mode, kept on the device.
#include <memory>
#include <string>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {

class Song;
class SongUI;

class SelectGameNoteDirection : public CopyableComponent<SelectGameNoteDirection, Behaviour> {
 public:
  std::string TypeName() const override { return "SelectGameNoteDirection"; }

  NoteDirection noteDirection = NoteDirection::UP_TO_DOWN;  // kept when the row is filled again
  Ref<TabHeader> tabNoteUp, tabNoteDown;
  Ref<GameObject> iconNoteUpLock;
  // While the lock shows, the tabs' labels end this far short of the
  // selector's right end, where the lock stands.
  float lockRoom = 0;
  std::shared_ptr<Song> song;
  Ref<SongUI> songEntry;

  // Shows the tabs for the song; a song without a rising play hides the selector.
  void Init(std::shared_ptr<Song> shownSong, SongUI* entry);
  void SelectGameNoteDown();
  // Rising when unlocked; else a rewarded advertisement first.
  void SelectGameNoteUp();
  void SwapGameNote();
  void OnNoteUpAdRewarded();

 private:
  GameMode EntryMode() const;
  void ShowTabs(bool up);
  void ShowLock(bool shown);
};

}  // namespace game
