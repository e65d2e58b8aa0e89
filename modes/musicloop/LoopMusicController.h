#pragma once
// The music-loop toy's clock: a beat clock with a fixed loop length. Every
// slot has its own loop player; at each loop boundary all of them restart
// together, so the stacked loops stay in time.
#include <string>
#include <vector>

#include "core/timing/BPMTick.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Event.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class LoopCharacterSlot;

class LoopMusicController : public CopyableComponent<LoopMusicController, BPMTick> {
 public:
  std::string TypeName() const override { return "LoopMusicController"; }

  static constexpr float kNormalLoop = 4.8f;
  static constexpr float kHorrorLoop = 6.8f;

  float TIME_LOOP = kNormalLoop;
  std::vector<Ref<LoopCharacterSlot>> loopSlots;
  std::vector<Ref<AudioSource>> slotSources;
  Event<> onLoop;
  Ref<Image> timeBar;
  float loopTime = 0;
  int lastBarBeat = 0;

  // Makes one loop player per slot of the game controller and starts on normal timing.
  void Start() override;
  void Update() override;

  void Restart();
  void AddMusic(LoopCharacterSlot* slot);
  void RemoveMusic(LoopCharacterSlot* slot);
  void SetDefaultMusic(bool isHorror);
  int loopIndex() const { return loopIndex_; }

  // bpm for a loop length: eight beats a loop, in single precision (99 for 4.8 s).
  static int32_t BpmForLoop(float loopSeconds);

 private:
  int loopIndex_ = 0;
};

}  // namespace game
