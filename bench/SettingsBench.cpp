// The settings a play frame reads (display switches, note splash, camera
// effects, flashing lights, the tap-area height) straight from the store, as
// every reader does, against the same decisions from cached bools.
#include <benchmark/benchmark.h>

#include "base/settings/StoredSettings.h"
#include "engine/settings/Settings.h"
#include "engine/time/EngineLoop.h"

namespace {

using game::StoredSettings;

void BM_FrameSettingsFromStore(benchmark::State& state) {
  engine::EngineLoop::ResetEngine();
  // Switched to memory before the writes below, so they do not land in the stored settings.
  engine::Settings::UseInMemory();
  // Just these two settings are written; the other reads in the loop run against a store in which
  // this function has set no value for them.
  engine::Settings::SetInt("is_show_hud", 1);
  engine::Settings::SetInt("tap_area_position", 2);
  for (auto _ : state) {
    bool hud = StoredSettings::IsShowHUD();
    bool fps = StoredSettings::IsShowFPSStatus();
    bool splash = StoredSettings::IsShowNoteSplash();
    bool camera = StoredSettings::IsCameraEffectEnable();
    bool flash = StoredSettings::isFlashLightEnable();
    float line = StoredSettings::TapAreaPosition();
    // Each result is handed to the benchmark library so the compiler cannot drop a read whose
    // value is otherwise unused.
    benchmark::DoNotOptimize(hud);
    benchmark::DoNotOptimize(fps);
    benchmark::DoNotOptimize(splash);
    benchmark::DoNotOptimize(camera);
    benchmark::DoNotOptimize(flash);
    benchmark::DoNotOptimize(line);
  }
  engine::EngineLoop::ResetEngine();
}
BENCHMARK(BM_FrameSettingsFromStore);

void BM_FrameSettingsCached(benchmark::State& state) {
  bool cached[5] = {true, true, true, true, true};
  float cachedLine = -2.0f;
  for (auto _ : state) {
    // Makes the compiler assume the array may have changed, so the bools are loaded again on each
    // pass instead of being folded into constants.
    benchmark::DoNotOptimize(cached);
    bool hud = cached[0];
    // The second switch counts only while the first is on: with cached[1] true and hud false, the
    // result is false.
    bool fps = cached[1] && hud;
    bool splash = cached[2];
    bool camera = cached[3];
    bool flash = cached[4];
    float line = cachedLine;
    benchmark::DoNotOptimize(hud);
    benchmark::DoNotOptimize(fps);
    benchmark::DoNotOptimize(splash);
    benchmark::DoNotOptimize(camera);
    benchmark::DoNotOptimize(flash);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_FrameSettingsCached);

}  // namespace
