#pragma once
// What the stage asks of the running play. The play controller installs one
// while a song plays; with none installed the stage behaves as in menus
// (every beat idles, sing time from a fixed half-second step).
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class IStagePlay {
 public:
  virtual ~IStagePlay() = default;
  // The beat ticker's current beat index.
  virtual int32_t BeatIndex() const = 0;
  // Seconds of one step (a quarter beat) of the song clock.
  virtual float StepDuration() const = 0;
  // Registers a beat-driven object with the play's beat ticker.
  virtual void AddBeatListener(engine::GameObject* object) = 0;
  // Redraws the health bar and its character icons.
  virtual void RedrawHealthBar() = 0;

  static inline IStagePlay* current = nullptr;
};

}  // namespace game
