#pragma once
// One stage slot of the mixer: it always stands a character, its
// placeholder or the character of the tray icon placed last, plays that
// character's loop on its own audio player and can be muted or soloed.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/music_loop/LoopCharacter.h"

namespace game {

class LoopCharacterIcon;

class LoopCharacterSlot : public engine::CopyableComponent<LoopCharacterSlot, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "LoopCharacterSlot"; }

  engine::Ref<LoopCharacter> defaultCharacter;  // the placeholder template
  engine::Ref<LoopCharacter> character;         // the live copy on the slot
  engine::Ref<LoopCharacterIcon> icon;          // the icon placed here last
  engine::Ref<engine::GameObject> gSelected;
  engine::Ref<engine::AudioSource> audioSource;
  bool isMute = false;
  bool isSolo = false;

  void Start() override;
  void SetCharacter(LoopCharacter* templ);
  void RemoveCharacter();
  void SetDefaultCharacter(LoopCharacter* templ);
  void PlayMusic(int loopIndex);
  void Select();
  void UnSelect();
  void OnClick();
  void SetMute(bool mute);
  void ToggleMute();
  // The player's volume: 0 muted, else the game's volume.
  float Volume() const;
  void SetSolo(bool solo) { isSolo = solo; }
  void ToggleSolo() { isSolo = !isSolo; }
  bool IsDefaultCharacter() const;
  bool IsSelected() const { return gSelected && gSelected->activeSelf(); }

  // Tells the mode about a placement. A character that switches the
  // variant does so only when no switch is running: the placements a
  // switch makes are ordinary ones.
  static void ReportPlacement(LoopCharacter* placed, LoopCharacterSlot* slot);
  static bool IsSwitchingVariant() { return switchDepth_ > 0; }

 private:
  static inline int switchDepth_ = 0;
};

}  // namespace game
