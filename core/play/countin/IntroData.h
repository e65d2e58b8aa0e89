#pragma once
// The three-two-one-go object that opens a play: its four images and four
// sounds, the scale it was made with, and a fixed-pace preview run.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace game {
using namespace engine;

class IntroData : public Behaviour {
 public:
  Ref<GameObject> firstSprite;  // optional
  Ref<GameObject> readySprite;
  Ref<GameObject> setSprite;
  Ref<GameObject> goSprite;
  std::shared_ptr<AudioClip> intro3Clip;
  std::shared_ptr<AudioClip> intro2Clip;
  std::shared_ptr<AudioClip> intro1Clip;
  std::shared_ptr<AudioClip> introGoClip;
  Vector3 originScale;

  static constexpr float PREVIEW_STEP_TIME = 0.5f;
  // Plays a clip once as a sound effect: the play screens' sounds
  // (InstallPlayScreenSounds); left empty, an error naming it.
  static inline std::function<void(AudioClip*, const std::string&)> playSfx;

  IntroData() = default;
  IntroData(const IntroData&) = default;

  void Awake() override;
  void Preview();
  Routine PlayCountdown();

  // A countdown object from its description ("Countdown/IntroData.json":
  // image and clip paths under the assets, "originScale" as [x, y, z]).
  // Missing images or clips stay unset; none when the text is not an object.
  static GameObject* CreateFromJson(const std::string& jsonText, const std::string& name = "Countdown");
  static GameObject* Load(const std::string& path = "Countdown/IntroData");
};

}  // namespace game
