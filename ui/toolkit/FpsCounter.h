#pragma once
// The small overlay with the game's version and the frame rate of the last
// frame, rebuilt once per refresh interval; in debug mode also the device's
// available and total memory. The player switches it in the settings.
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class FpsCounter : public Behaviour {
 public:
  std::string TypeName() const override { return "FpsCounter"; }

  // The overlay created last; absent once its object is gone.
  static inline Ref<FpsCounter> ins;

  Ref<Text> _fpsText;
  float _hudRefreshRate = 1;  // seconds between two refreshes
  bool isShowing = true;
  bool isLowMemory = false;
  int64_t availableMemMB = 0;
  int64_t totalMemMB = 0;
  float nextRefreshTime = 0;  // unscaled seconds
  // The play is a landscape (PC) play: the rate goes on a line of its own. Set by the scene.
  bool pcMode = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowFPS(bool show);

  // "v<version> FPS: <rate>" (a line break before "FPS" in the landscape
  // modes); the rate is 1 / frameSeconds in single precision, cut toward zero.
  static std::string FpsText(float frameSeconds, bool twoLines);

 private:
  // The device's memory; only the phone's platform layer reports it, so
  // elsewhere the figures keep their last values.
  void UpdateMemoryInfo();
};

}  // namespace game
