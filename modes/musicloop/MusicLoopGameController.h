#pragma once
// The music-loop toy: the player picks a stage slot, then a character icon;
// the character's recorded loop joins the mix at the next loop boundary.
// Solo, mute and remove act on the selected slot; theme characters (or the
// swap button) switch between the normal and the horror stage. Full-screen
// advertisements come at theme switches, restarts and every few loops.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneEvent.h"
#include "engine/render/Camera.h"
#include "ui/music_loop/IMusicLoopMode.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class LoopCharacter;
class LoopCharacterIcon;
class LoopCharacterSlot;
class LoopMusicController;

class MusicLoopGameController : public CopyableComponent<MusicLoopGameController, SceneController>,
                                public IMusicLoopMode {
 public:
  std::string TypeName() const override { return "MusicLoopGameController"; }

  bool isHorror = false;
  Ref<Camera> mainCamera;
  static inline Ref<MusicLoopGameController> instance;
  Ref<LoopMusicController> loopMusicController;
  std::vector<Ref<LoopCharacterIcon>> loopCharacterIcons;
  std::vector<Ref<LoopCharacterSlot>> loopCharacterSlots;
  SceneEvent<> onHorror;
  SceneEvent<> onNormal;
  Ref<GameObject> gOptionSlot;
  Ref<LoopCharacterSlot> selectedSlot;
  int addedSinceAd = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Init();
  void FitCamera();
  void OnLoop();
  void OnClickButtonBack();
  void OnClickButtonRestart();
  void OnButtonRemoveClick();
  void OnButtonSoloClick();
  void OnButtonMuteClick();
  void SwapCharacter();
  void OnTapCharacter(LoopCharacter* character);
  void OnTapCharacterIcon(LoopCharacterIcon* icon) { (void)icon; }
  void OnRemoveCharacter(LoopCharacter* character, LoopCharacterSlot* slot);
  void UnSelectAllIcons();
  LoopCharacterSlot* GetEmptySlot();

  // What the slots and icons ask of the mode.
  void OnAddCharacter(LoopCharacter* character, LoopCharacterSlot* slot) override;
  void OnHorror() override;
  void OnNormal() override;
  void OnSelectSlot(LoopCharacterSlot* slot) override;
  void UnSelectAll() override;
  LoopCharacterSlot* GetSelectedSlot() override;
  void SelectNextSlot() override;
  void RemoveMusic(LoopCharacterSlot* slot) override;

  // The camera size fitted to an aspect ratio: kept at 9:16, within 3.5 and 10.
  static float FittedSize(float size, float aspect);

  void RemapRefs(const RefRemap& remap) override;

 private:
  void SetTheme(bool horror);
  void ApplyTheme();
  void ShowAd();
  bool applyingTheme_ = false;
};

}  // namespace game
