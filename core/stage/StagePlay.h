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

#include <functional>

#include "core/timing/BPMTick.h"

namespace game {

// The stage's view of a play driven by a beat ticker (the song clock).
class BeatTickerStagePlay : public IStagePlay {
 public:
  BeatTickerStagePlay(BPMTick* ticker, std::function<void()> redrawHealthBar)
      : ticker_(ticker), redraw_(std::move(redrawHealthBar)) {}
  int32_t BeatIndex() const override { return ticker_ ? ticker_->beatIndex : 0; }
  float StepDuration() const override { return ticker_ ? ticker_->stepCrochet() : 0.5f; }
  void AddBeatListener(engine::GameObject* object) override {
    if (ticker_) ticker_->Add(object);
  }
  void RedrawHealthBar() override {
    if (redraw_) redraw_();
  }

 private:
  engine::Ref<BPMTick> ticker_;
  std::function<void()> redraw_;
};

}  // namespace game
