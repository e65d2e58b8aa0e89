#pragma once
// The by-ear latency panel of the settings: a test note falls every two
// seconds and a short sound starts a fixed lead before it reaches the line;
// the player taps when the sound is heard, moves the latency line in steps
// until it sits where the taps land, and stores it as the note delay of the
// selected output device.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

enum class AdjustLatencyState : int { PREPARING = 0, PLAYING = 1 };

class SettingAdjustLatencyAudioController : public CopyableComponent<SettingAdjustLatencyAudioController, Behaviour> {
 public:
  std::string TypeName() const override { return "SettingAdjustLatencyAudioController"; }

  // Length units of the note area per second of music.
  static constexpr float kUnitsPerSecond = 350;
  static constexpr float kCycleSeconds = 2;

  std::shared_ptr<AudioClip> clip;
  Ref<AudioSource> audioSource;
  Ref<Transform> lineTransform;
  Ref<Transform> lineTouchTransform;
  Ref<Transform> noteTransform;
  Ref<Transform> defaultNoteTransform;
  Ref<Text> offsetTimeTouchText;
  Ref<Text> offsetTimeText;
  Ref<Text> deviceLatencyText;
  Ref<GameObject> startButton;
  float latencyTime = 0;  // ms
  AdjustLatencyState state = AdjustLatencyState::PREPARING;
  bool isSoundPlayed = false;
  float cycleTime = 0;
  float noteArriveTime = 0;
  bool wasBgmPlaying = false;
  float soundLeadTime = 0;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void OnClickButtonStart();
  void OnClickButtonTouchNote();
  void DecreaseOffsetTime();
  void InCreaseOffsetTime();
  void OnClickButtonResetOffsetTime();
  void OnClickButtonDone();
  void ResetAdjustLatency();

 private:
  void ShowLatency();
};

}  // namespace game
