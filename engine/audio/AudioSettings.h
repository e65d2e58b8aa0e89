#pragma once
// Audio-wide state: the device and its clock, and the configuration event.
// Main thread only. Once anything audio is used, the frame loop advances the
// device by each frame's unscaled delta at the start of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/objects/Event.h"

namespace engine {

class AudioSettings {
 public:
  // Audio clock in seconds; unaffected by time scale.
  static double dspTime();
  static int outputSampleRate();
  static AudioDevice& device();
  // Replaces the device (nullptr: a fresh headless one). dspTime carries on
  // from where it was, so playing voices keep their place.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  // The device's isHeard(), readable from any thread.
  static bool isHeard();

  // One frame: advance the device, then let voices settle (ends, one-shots).
  static void Tick(double unscaledDelta);

  // Output configuration changed (true: another device was chosen).
  static Event<bool>& OnAudioConfigurationChanged;
  // What the desktop device does when outputs change; tests call it directly.
  static void RaiseConfigurationChanged(bool deviceWasChanged);

  // Voices that need settling each tick (audio sources register themselves).
  static int AddTickListener(std::function<void(double now)> fn);
  static void RemoveTickListener(int token);

  // Fresh headless device at clock 0, no configuration listeners. The engine
  // reset between tests runs this.
  static void ResetForTests();

 private:
  static void EnsureWired();
};

}  // namespace engine
