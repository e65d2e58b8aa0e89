#pragma once
// The versus character panel: which of the song's two characters player 1
// (the lower half) plays; the other one is player 2's. A random pick flips
// between the two a random number of times.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"

namespace game {

class TwoDrummelSongUI;

class TwoDrummelSongUIDetail : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "TwoDrummelSongUIDetail"; }

  static constexpr const char* kObjectName = "TwoDrummelPanel";
  static inline engine::Ref<TwoDrummelSongUIDetail> ins;

  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Image> character1, character2;
  engine::Ref<engine::GameObject> selectCharacter1, selectCharacter2;
  engine::Ref<TwoDrummelSongUI> currentSongUI;
  bool isShuffling = false;

  void Awake() override;
  void OnDestroy() override;

  void Show(TwoDrummelSongUI* entry);
  void SelectCharacter1();
  void SelectCharacter2();
  void SelectRandomCharacter();
  void PlaySong();
  void Hide();

  // The shuffle's picks: 15 to 30 from the shared generator; an odd count ends on the song's own character.
  static int ShuffleCount();

 private:
  void Apply(bool player1PlaysOwnCharacter);
  engine::Routine Shuffle(int picks);
};

}  // namespace game
