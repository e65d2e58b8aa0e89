#pragma once
// The tap-area layout chooser of the landscape song list: three layouts,
// the chosen one shown and its button tinted green; the choice stays with
// the level controller for the landscape play, and play starts the song.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace game {
using namespace engine;

class SongUI;

class SelectTapAreaControlMode : public CopyableComponent<SelectTapAreaControlMode, Behaviour> {
 public:
  std::string TypeName() const override { return "SelectTapAreaControlMode"; }
  static inline Ref<SelectTapAreaControlMode> ins;
  static inline const Color kChosen{0, 1, 28 / 255.0f, 1};

  Ref<GameObject> container;
  Ref<GameObject> tapAreaControl1, tapAreaControl2, tapAreaControl3;
  Ref<Image> imageButtonControl1, imageButtonControl2, imageButtonControl3;
  Ref<SongUI> songUI;

  void Awake() override { ins = Ref<SelectTapAreaControlMode>(this); }
  void Start() override;
  void Show(SongUI* entry);
  void Hide();
  void OnSelectControlMode1() { Select(1); }
  void OnSelectControlMode2() { Select(2); }
  void OnSelectControlMode3() { Select(3); }
  // Starts the remembered song; an entry that is not a landscape one starts nothing.
  void OnPlaySong();
  void UpdateControlModeView(int mode);

 private:
  void Select(int mode);
};

}  // namespace game
