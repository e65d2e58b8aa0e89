#pragma once
// The free-play screen: the song list of every mode played from a list. It
// sets the list up for the current game mode, reopens the tab and row the
// player last used in that mode (for the rest of the run), and follows the
// "search_" and week links other screens leave behind.
#include <string>
#include <vector>

#include "core/play/level/LevelModes.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "ui/helpers/FreePlayListState.h"
#include "ui/selection_screens/TabHeader.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class ListSongController;
class SongUI;

using FreePlayTabState = FreePlayListState;

// The row templates of one game mode; a template not set keeps the list's.
struct FreePlaySetting {
  GameMode gameMode = GameMode::FreePlay;
  Ref<SongUI> songPrefab, songPrefabNew, songPrefabLock, textNoticeSongPrefab, songAdsPrefab,
      songWithButtonPlayFullPrefab;
};

class FreePlayController : public SceneController {
 public:
  std::string TypeName() const override { return "FreePlayController"; }

  // A tab button of the screen's own tab row: the list tab it shows.
  struct TabButton {
    int tab = 1;
    Ref<TabHeader> header;
  };

  Ref<ListSongController> listSongController;
  std::vector<FreePlaySetting> freePlaySettings;
  GameMode gameMode = GameMode::FreePlay;
  bool scrollToBottomNext = false;
  std::vector<TabButton> tabButtons;
  // Kept for the whole run, one record per mode.
  static inline std::vector<FreePlayTabState> tabStates;

  void SelectListSong(int tab, bool force, const std::string& id, int scrollIndex);
  Routine SearchSong(std::string searchKey);
  Routine SelectListSongNextFrame(int tab, bool force, std::string id, int scrollIndex);
  void OnBackButtonClick();
  void OpenSubScreen(const std::string& name) override;
  FreePlayTabState& GetCurrentTabState();
  // Marks the shown tab on the tab row.
  void SetTabEnable(int tab);

  void RemapRefs(const RefRemap& remap) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool enabledOnce_ = false;
};

}  // namespace game
