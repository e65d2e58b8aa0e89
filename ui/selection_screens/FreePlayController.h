#pragma once
// The free-play screen: the song list of every mode played from a list. It
// sets the list up for the current game mode, reopens the tab and row the
// player last used in that mode (for the rest of the run), and follows the
// "search_" and week links other screens leave behind.
#include <functional>
#include <string>
#include <vector>

#include "base/config/LevelModes.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "ui/helpers/FreePlayListState.h"
#include "ui/selection_screens/FreePlayTabLinks.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class FreePlayTabHeaderControllerNew;
class ListSongController;
class SongUI;

using FreePlayTabState = FreePlayListState;

// The row templates of one game mode; a template not set keeps the list's.
struct FreePlaySetting {
  GameMode gameMode = GameMode::FreePlay;
  Ref<SongUI> songPrefab, songPrefabNew, songPrefabLock, textNoticeSongPrefab, songAdsPrefab,
      songWithButtonPlayFullPrefab;
};

class FreePlayController : public SceneController, public IFreePlayTabScreen {
 public:
  std::string TypeName() const override { return "FreePlayController"; }

  Ref<ListSongController> listSongController;
  std::vector<FreePlaySetting> freePlaySettings;
  GameMode gameMode = GameMode::FreePlay;
  bool scrollToBottomNext = false;
  // Found among the screen's children on the first activation.
  Ref<FreePlayTabHeaderControllerNew> tabHeaderController;
  // The practice list's own tab bar, shown in its place in practice free play.
  Ref<GameObject> practiceTabBar;
  // The list's heading: it names the mode the list plays in.
  Ref<Text> title;
  static std::string Heading(GameMode mode);
  // Kept for the whole run (GameRun), one record per mode.
  static std::vector<FreePlayTabState>& TabStates();

  void SelectListSong(int tab, bool force, const std::string& id, int scrollIndex) override;
  GameMode CurrentGameMode() const override { return gameMode; }
  IFreePlaySongList* SongList() override;
  Routine SearchSong(std::string searchKey);
  Routine SelectListSongNextFrame(int tab, bool force, std::string id, int scrollIndex);
  // Back to the hub's menu when the hub hosts the screen; empty: the screen
  // is a scene of its own and back loads the hub.
  std::function<void()> onBack;
  void OnBackButtonClick();
  void OpenSubScreen(const std::string& name) override;
  FreePlayTabState& GetCurrentTabState();
  // Marks the shown tab on the tab strip.
  void SetTabEnable(int tab, const std::string& id);

  void RemapRefs(const RefRemap& remap) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine CloseAfterTheMoment();
  bool enabledOnce_ = false;
  bool closing_ = false;  // back pressed: the hub's menu shows in a moment
};

}  // namespace game
