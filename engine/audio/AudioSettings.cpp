#include "engine/audio/AudioSettings.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/objects/EngineStatics.h"
#include "engine/time/EngineLoop.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Never destroyed: objects torn down at exit still unregister through these.
std::unique_ptr<AudioDevice>& Device() {
  static auto* device = new std::unique_ptr<AudioDevice>(std::make_unique<HeadlessAudioDevice>());
  return *device;
}

std::atomic<bool>& Heard() {
  static std::atomic<bool> heard{false};
  return heard;
}

// Keeps dspTime continuous across device changes.
double& ClockOffset() {
  static double offset = 0.0;
  return offset;
}

struct TickListeners {
  std::vector<std::pair<int, std::function<void(double)>>> list;
  int next = 1;
  int ticking = 0;     // > 0 while a tick runs through the list
  bool holes = false;  // listeners removed meanwhile (empty functions)
};

TickListeners& Ticks() {
  static auto* t = new TickListeners;
  return *t;
}

}  // namespace

Event<bool>& AudioSettings::OnAudioConfigurationChanged = *new Event<bool>;

namespace {
// Unscaled clock time the device was last advanced to.
double& LastSeen() {
  static double t = 0.0;
  return t;
}
}  // namespace

void AudioSettings::EnsureWired() {
  static bool wired = false;
  if (wired) return;
  wired = true;
  EngineLoop::AddHook(FrameStage::BeginFrame, [] {
    double now = Time::unscaledTimeAsDouble();
    // A reset puts the loop's clock back to 0.
    double dt = now >= LastSeen() ? now - LastSeen() : now;
    LastSeen() = now;
    // The loop's clock is a running sum; a frame of the fixed step is taken
    // as exactly that step so the device can count steps without rounding.
    if (std::abs(dt - EngineLoop::frameStep()) < 1e-9) dt = EngineLoop::frameStep();
    Tick(dt > 0 ? dt : 0.0);
  });
  EngineStatics::OnReset([] { ResetForTests(); });
}

double AudioSettings::dspTime() {
  EnsureWired();
  return ClockOffset() + Device()->dspTime();
}
int AudioSettings::outputSampleRate() { return Device()->outputSampleRate(); }
AudioDevice& AudioSettings::device() { return *Device(); }

void AudioSettings::SetDevice(std::unique_ptr<AudioDevice> device) {
  double before = dspTime();
  Device() = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
  ClockOffset() = before - Device()->dspTime();
  Heard() = Device()->isHeard();
}

bool AudioSettings::isHeard() { return Heard().load(); }

void AudioSettings::Tick(double unscaledDelta) {
  Device()->Advance(unscaledDelta);
  double now = dspTime();
  // Listeners added in this pass wait for the next tick; removed ones are
  // emptied in place and swept once the pass is over.
  auto& t = Ticks();
  const size_t n = t.list.size();
  ++t.ticking;
  for (size_t i = 0; i < n && i < t.list.size(); ++i) {
    if (!t.list[i].second) continue;
    // A copy: the listener may remove itself while it runs.
    std::function<void(double)> fn = t.list[i].second;
    fn(now);
  }
  if (--t.ticking == 0 && t.holes) {
    std::erase_if(t.list, [](const auto& l) { return !l.second; });
    t.holes = false;
  }
}

void AudioSettings::RaiseConfigurationChanged(bool deviceWasChanged) {
  OnAudioConfigurationChanged.Invoke(deviceWasChanged);
}

int AudioSettings::AddTickListener(std::function<void(double)> fn) {
  EnsureWired();
  int token = Ticks().next++;
  Ticks().list.emplace_back(token, std::move(fn));
  return token;
}

void AudioSettings::RemoveTickListener(int token) {
  auto& t = Ticks();
  if (t.ticking == 0) {
    std::erase_if(t.list, [&](const auto& l) { return l.first == token; });
    return;
  }
  for (auto& l : t.list)
    if (l.first == token) {
      l.second = nullptr;
      t.holes = true;
    }
}

void AudioSettings::ResetForTests() {
  Device() = std::make_unique<HeadlessAudioDevice>();
  Heard() = false;
  ClockOffset() = 0.0;
  LastSeen() = 0.0;
  OnAudioConfigurationChanged.Clear();
}

}  // namespace engine
