#include "engine/audio/AudioSettings.h"

#include <algorithm>

namespace engine {

namespace {

std::unique_ptr<AudioDevice>& Device() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<HeadlessAudioDevice>();
  return device;
}

// Keeps dspTime continuous across device changes.
double& ClockOffset() {
  static double offset = 0.0;
  return offset;
}

struct TickListeners {
  std::vector<std::pair<int, std::function<void(double)>>> list;
  int next = 1;
};

TickListeners& Ticks() {
  static TickListeners t;
  return t;
}

}  // namespace

AudioConfigurationEvent AudioSettings::OnAudioConfigurationChanged;

int AudioConfigurationEvent::Add(Handler handler) {
  int token = next_++;
  handlers_.emplace_back(token, std::move(handler));
  return token;
}

void AudioConfigurationEvent::Remove(int token) {
  std::erase_if(handlers_, [&](const auto& h) { return h.first == token; });
}

void AudioConfigurationEvent::Invoke(bool deviceWasChanged) {
  auto snapshot = handlers_;  // handlers may remove themselves
  for (auto& [token, fn] : snapshot)
    if (fn) fn(deviceWasChanged);
}

double AudioSettings::dspTime() { return ClockOffset() + Device()->dspTime(); }
int AudioSettings::outputSampleRate() { return Device()->outputSampleRate(); }
AudioDevice& AudioSettings::device() { return *Device(); }

void AudioSettings::SetDevice(std::unique_ptr<AudioDevice> device) {
  double before = dspTime();
  Device() = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
  ClockOffset() = before - Device()->dspTime();
}

void AudioSettings::Tick(double unscaledDelta) {
  Device()->Advance(unscaledDelta);
  double now = dspTime();
  auto snapshot = Ticks().list;
  for (auto& [token, fn] : snapshot) {
    // Skip listeners removed by an earlier one in this pass.
    auto& live = Ticks().list;
    if (std::none_of(live.begin(), live.end(), [&](const auto& l) { return l.first == token; })) continue;
    fn(now);
  }
}

void AudioSettings::RaiseConfigurationChanged(bool deviceWasChanged) {
  OnAudioConfigurationChanged.Invoke(deviceWasChanged);
}

int AudioSettings::AddTickListener(std::function<void(double)> fn) {
  int token = Ticks().next++;
  Ticks().list.emplace_back(token, std::move(fn));
  return token;
}

void AudioSettings::RemoveTickListener(int token) {
  std::erase_if(Ticks().list, [&](const auto& l) { return l.first == token; });
}

void AudioSettings::ResetForTests() {
  Device() = std::make_unique<HeadlessAudioDevice>();
  ClockOffset() = 0.0;
  OnAudioConfigurationChanged.Clear();
}

}  // namespace engine
