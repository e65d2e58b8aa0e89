#pragma once
// The shortcut bar beside the boosts: each button jumps straight into one
// list of the character selection view and closes the free-play screen.
// Its buttons and backdrop hide in the character test modes, and its boosts
// show as the list's mode sells them, each time the bar shows.
#include <functional>
#include <string>

#include "base/config/LevelModes.h"
#include "engine/objects/Behaviour.h"

namespace game {

class SelectCharacterViewUI;

class BoostItemUI : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "BoostItemUI"; }

  // Brings the view on screen where it lives in a closed sub-screen (the
  // hub's "character"); none: the view is shown already.
  std::function<void()> showView;

  // The name of the bar's backdrop, shown and hidden with its buttons.
  static constexpr const char* kBackdrop = "Back";

  void OnEnable() override;
  void OnClickListSongs();
  void OnClickListMaps();
  void OnClickListNotes();
  void OnClickListHealthBars();
  void OnClickListHeroes();
  void OnClickComboTextButton();
  void OnClickCountDownButton();
  void OnClickTouchEffectButton();

  static bool IsShownInMode(GameMode mode);

 private:
  void OpenInView(void (SelectCharacterViewUI::*open)());
  static void HideFreePlay();
};

}  // namespace game
