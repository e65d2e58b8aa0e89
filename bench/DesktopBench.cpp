// Drawing the play scene of the demo song in a 450 x 800 window's worth of
// pixels with the software renderer, in memory: the presenter's CPU time per
// frame beside the game's own frame time, over ten seconds of the song.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <filesystem>
#include <string>

#include "app/HeadlessPlay.h"
#include "core/play/controller/GameController.h"
#include "engine/input/Screen.h"
#include "engine/settings/Settings.h"
#include "platform/desktop/DesktopPresenter.h"

namespace {

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_PlaySceneFrame(benchmark::State& state) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("rb-bench-desktop-" + std::to_string(::getpid()))).string();
  {
    engine::Screen::SetResolution(450, 800);
    app::RunOptions options;  // auto play
    options.dataDir = data;
    app::HeadlessPlay play(options);
    std::string error;
    if (!play.Start(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    // Into the song, where the notes come thick.
    while (play.frames() < app::HeadlessPlay::kDefaultFrameLimit &&
           !(play.firstPlayingFrame() && play.frames() > *play.firstPlayingFrame() + 20 * 60))
      play.Step();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 450, 800, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
      platform::DesktopText text(renderer);
      platform::DesktopPresenter presenter(renderer, &text);
      presenter.Draw();  // textures and texts uploaded once, outside the measure
      double game = 0, present = 0;
      int sprites = 0;
      for (auto _ : state) {
        const double t0 = ThreadSeconds();
        play.Step();
        const double t1 = ThreadSeconds();
        presenter.Draw();
        const double t2 = ThreadSeconds();
        game += t1 - t0;
        present += t2 - t1;
        sprites += presenter.lastFrame().sprites;
      }
      const double n = static_cast<double>(state.iterations());
      state.counters["game_ms"] = game * 1000 / n;
      state.counters["present_ms"] = present * 1000 / n;
      state.counters["sprites"] = sprites / n;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  engine::Settings::UseInMemory();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
// Ten seconds of frames at 60 per second: each iteration is one frame of the song.
BENCHMARK(BM_PlaySceneFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
