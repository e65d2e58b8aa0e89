// Building a demo stage from its files: cold (every picture, chart and
// clip read and decoded again) and warm (assets already loaded, only the
// object tree and the animators rebuilt), so decoding shows apart from the tree.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "content/delivery/StageMapBuilder.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/ImageResources.h"
#include "engine/objects/Templates.h"
#include "engine/resources/Resources.h"

namespace {

void Prepare() {
  static const bool done = [] {
    const char* env = std::getenv("RB_ASSETS");
    engine::Application::set_streamingAssetsPath(env && *env ? env : RB_ASSETS_DIR);
    engine::RegisterImageLoaders();
    engine::AudioClip::RegisterResourceLoader();
    return true;
  }();
  (void)done;
}

void BM_BuildDemoMapCold(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    engine::Templates::ClearBuilt();
    engine::Resources::ClearCache();
    benchmark::DoNotOptimize(game::StageMapBuilder::LoadTemplate("maps/echo-bloom"));
  }
  engine::Templates::ClearBuilt();
}
BENCHMARK(BM_BuildDemoMapCold)->Unit(benchmark::kMillisecond);

void BM_BuildDemoMapWarm(benchmark::State& state) {
  Prepare();
  game::StageMapBuilder::LoadTemplate("maps/echo-bloom");
  for (auto _ : state) {
    engine::Templates::ClearBuilt();
    benchmark::DoNotOptimize(game::StageMapBuilder::LoadTemplate("maps/echo-bloom"));
  }
  engine::Templates::ClearBuilt();
}
BENCHMARK(BM_BuildDemoMapWarm)->Unit(benchmark::kMillisecond);

}  // namespace
