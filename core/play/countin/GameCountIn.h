#pragma once
// The count-in before a play and after every resume from pause: the count
// images and sounds of an IntroData, one beat apart in game time, so a
// paused play (time scale 0) holds the count where it is.
#include <functional>
#include <vector>

#include "core/play/countin/IntroData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

// The map's own count-in, when it has one, and the map node it belongs under.
struct MapCountIn {
  IntroData* introAsset = nullptr;  // a template (no parent) or an object placed in the scene
  Transform* mapNode = nullptr;
};

class GameCountIn : public Behaviour {
 public:
  // Screen count-in used when the map has none, and its images: go, set, ready.
  Ref<GameObject> gStartGameCountDown;
  std::vector<Ref<GameObject>> listCountDown;
  Ref<IntroData> introData;  // the count-in in use
  Coroutine countInRoutine;

  // The song's tempo; unset: the scene's music controller.
  static inline std::function<int()> songBpm;
  // The map's count-in; unset: none (the screen count-in is used).
  static inline std::function<MapCountIn()> mapCountIn;

  GameCountIn() = default;
  GameCountIn(const GameCountIn& other)
      : Behaviour(other), gStartGameCountDown(other.gStartGameCountDown), listCountDown(other.listCountDown),
        introData(other.introData) {}

  // Stops a running count-in and starts a new one from its first step.
  void StartGameCount();
  Routine RunCountIn();

  // 60 (as the float just above it) over the tempo.
  static float BeatLength(int bpm);
};

}  // namespace game
