// Drawing the play scene of the demo song in a 450 x 800 window over ten
// seconds of the song, where its notes come thick: the presenter's CPU time
// per frame (its draw and the renderer's flush of it) beside the game's own
// frame time, and the window's whole frame (the step, the draw and showing
// it, in the CPU of every thread of the process: a GL drawn in software
// draws on threads of its own), with the software renderer (the window's
// framebuffer, the game's own choice) and with a hardware one; and the worst
// frame of a whole play in the window, from its first playable frame on. The
// window wants a display (`xvfb-run
// -a`; SDL's offscreen driver stands in without one). Exits non-zero when the
// song does not load, a renderer does not open or a frame fails to draw.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/HeadlessPlay.h"
#include "core/music/MusicController.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/input/Screen.h"
#include "engine/settings/Settings.h"
#include "platform/desktop/DesktopPresenter.h"

namespace {

constexpr int kWidth = 450, kHeight = 800;
bool gFailed = false;

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

std::string DataDir() {
  return (std::filesystem::temp_directory_path() / ("rb-bench-desktop-" + std::to_string(::getpid()))).string();
}

// A window of its own, drawn by the software or a hardware renderer.
struct Target {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool videoStarted = false;

  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  bool Open(bool hardware, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display (run under xvfb-run -a): ") + SDL_GetError();
      return false;
    }
    videoStarted = true;
    // The software renderer shows its frames as the game's window does:
    // through the window system, not a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, hardware ? "1" : "0");
    window =
        SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, SDL_WINDOW_SHOWN);
    renderer =
        window ? SDL_CreateRenderer(window, -1, hardware ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE) : nullptr;
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        ((info.flags & SDL_RENDERER_SOFTWARE) != 0) == hardware) {
      error = std::string(hardware ? "no hardware renderer: " : "no software renderer: ") + SDL_GetError();
      return false;
    }
    return true;
  }
};

void BM_PlayScenePresenter(benchmark::State& state) {
  const bool hardware = state.range(0) == 1;
  const std::string data = DataDir();
  std::string error;
  {
    engine::Screen::SetResolution(kWidth, kHeight);
    app::RunOptions options;  // auto play
    options.assets = RB_ASSETS_DIR;
    options.dataDir = data;
    app::HeadlessPlay play(options);
    Target target;
    if (!play.Start(error) || !target.Open(hardware, error)) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target.renderer, &info);
    state.SetLabel(std::string(info.name) + " on " + SDL_GetCurrentVideoDriver());
    // Into the song, where the notes come thick.
    while (play.frames() < app::HeadlessPlay::kDefaultFrameLimit &&
           !(play.firstPlayingFrame() && play.frames() > *play.firstPlayingFrame() + 20 * 60))
      play.Step();
    {
      platform::DesktopText text(target.renderer);
      platform::DesktopPresenter presenter(target.renderer, &text);
      // Textures and texts are uploaded once, outside the measure.
      presenter.Draw();
      SDL_RenderPresent(target.renderer);
      const int uploadsBefore = presenter.textures().uploads(), textsBefore = text.piecesDrawn();
      double game = 0, present = 0, frame = 0;
      int sprites = 0, batches = 0;
      for (auto _ : state) {
        const double p0 = ProcessSeconds();
        const double t0 = ThreadSeconds();
        play.Step();
        const double t1 = ThreadSeconds();
        presenter.Draw();
        const bool flushed = SDL_RenderFlush(target.renderer) == 0;
        const double t2 = ThreadSeconds();
        // The window shows the frame (in the whole frame only: the display's part).
        SDL_RenderPresent(target.renderer);
        frame += ProcessSeconds() - p0;
        if (!flushed) {
          gFailed = true;
          state.SkipWithError((std::string("the frame did not draw: ") + SDL_GetError()).c_str());
          break;
        }
        game += t1 - t0;
        present += t2 - t1;
        sprites += presenter.lastFrame().sprites;
        batches += presenter.lastFrame().batches;
      }
      const double n = static_cast<double>(state.iterations());
      state.counters["game_ms"] = game * 1000 / n;
      state.counters["present_ms"] = present * 1000 / n;
      state.counters["window_frame_cpu_ms"] = frame * 1000 / n;
      state.counters["sprites"] = sprites / n;
      state.counters["batches"] = batches / n;
      state.counters["copies_made"] = presenter.copies().made();
      state.counters["uploads"] = presenter.textures().uploads() - uploadsBefore;
      state.counters["texts_drawn"] = text.piecesDrawn() - textsBefore;
    }
  }
  engine::Settings::UseInMemory();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
// Ten seconds of frames at 60 per second: each iteration is one frame of the song.
BENCHMARK(BM_PlayScenePresenter)->ArgName("hardware")->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond);

// The CPU of every frame of the demo play in the window, its game step and
// its draw, from the first playable frame to the play's end (the load's
// frames drawn too, as the window does): the worst beside its goal.
constexpr double kGoalWorstFrameMs = 4;
void BM_WindowPlayWorstFrame(benchmark::State& state) {
  const std::string data = DataDir();
  for (auto _ : state) {
    std::string error;
    double worst = 0, worstAt = 0, sum = 0;
    int frames = 0;
    {
      engine::Screen::SetResolution(kWidth, kHeight);
      app::RunOptions options;  // auto play
      options.assets = RB_ASSETS_DIR;
      options.dataDir = data;
      app::HeadlessPlay play(options);
      Target target;
      if (!play.Start(error) || !target.Open(false, error)) {
        gFailed = true;
        state.SkipWithError(error.c_str());
        return;
      }
      platform::DesktopText text(target.renderer);
      platform::DesktopPresenter presenter(target.renderer, &text);
      auto frame = [&] {
        play.Step();
        presenter.Draw();
        SDL_RenderFlush(target.renderer);
      };
      while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
        frame();
        SDL_RenderPresent(target.renderer);
      }
      while (game::RunningPlay::IsPlaying() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
        const game::GameController* gc = game::RunningPlay::Controller();
        const double music = gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0;
        const double t0 = ThreadSeconds();
        frame();
        const double spent = ThreadSeconds() - t0;
        SDL_RenderPresent(target.renderer);
        sum += spent;
        ++frames;
        if (spent > worst) {
          worst = spent;
          worstAt = music;
        }
      }
    }
    state.SetIterationTime(worst);
    state.counters["frames"] = frames;
    state.counters["mean_cpu_ms"] = frames > 0 ? sum * 1000 / frames : 0;
    state.counters["worst_at_music_s"] = worstAt;
    state.counters["worst_cpu_ms"] = worst * 1000;
    state.counters["goal_worst_cpu_ms"] = kGoalWorstFrameMs;
    if (worst * 1000 > kGoalWorstFrameMs)
      std::fprintf(stderr, "bench_desktop: the worst play frame took %.2f ms, past its goal %.0f ms\n", worst * 1000,
                   kGoalWorstFrameMs);
  }
  engine::Settings::UseInMemory();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_WindowPlayWorstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gFailed) std::fprintf(stderr, "bench_desktop: a run failed (see its error above)\n");
  return gFailed ? 1 : 0;
}
