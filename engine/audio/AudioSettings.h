#pragma once
// Audio-wide state: the device and its clock, and the configuration event.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Listeners for the output configuration change (true: another device was chosen).
class AudioConfigurationEvent {
 public:
  using Handler = std::function<void(bool deviceWasChanged)>;
  // Returns a token for Remove.
  int Add(Handler handler);
  void Remove(int token);
  void Invoke(bool deviceWasChanged);
  void Clear() { handlers_.clear(); }
  size_t Count() const { return handlers_.size(); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};

class AudioSettings {
 public:
  // Audio clock in seconds; unaffected by time scale.
  static double dspTime();
  static int outputSampleRate();
  static AudioDevice& device();
  // Replaces the device (nullptr: a fresh headless one). dspTime carries on
  // from where it was, so playing voices keep their place.
  static void SetDevice(std::unique_ptr<AudioDevice> device);

  // One frame: advance the device, then let voices settle (ends, one-shots).
  static void Tick(double unscaledDelta);

  static AudioConfigurationEvent OnAudioConfigurationChanged;
  // What the desktop device does when outputs change; tests call it directly.
  static void RaiseConfigurationChanged(bool deviceWasChanged);

  // Voices that need settling each tick (audio sources register themselves).
  static int AddTickListener(std::function<void(double now)> fn);
  static void RemoveTickListener(int token);

  // Fresh headless device at clock 0, no listeners: for tests.
  static void ResetForTests();
};

}  // namespace engine
