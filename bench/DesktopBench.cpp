// Drawing the play scene of the demo song in a 450 x 800 window over ten
// seconds of the song, where its notes come thick: the presenter's CPU time
// per frame (its draw and the renderer's flush of it) beside the game's own
// frame time, and the window's whole frame (the step, the draw and showing
// it, in the CPU of every thread of the process: a GL drawn in software
// draws on threads of its own), with the software renderer (the window's
// framebuffer, the game's own choice) and with a hardware one; and the worst
// frame of a whole play in the window, from its first playable frame on, with
// what that frame did; and the peak memory of the game's own window opened
// on its home screen (under callgrind, RB_SLOW_FRAME_DUMPS writes the slow
// play frames' costs out: bench/SlowFrameDumps.h). The window wants a
// display (`xvfb-run -a`; SDL's offscreen driver stands in without one). Exits non-zero when the
// song does not load, a renderer does not open or a frame fails to draw.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/HeadlessPlay.h"
#include "bench/SlowFrameDumps.h"
#include "core/music/MusicController.h"
#include "core/play/camera/PlayCamera.h"
#include "core/play/controller/GameController.h"
#include "core/play/session/RunningPlay.h"
#include "engine/input/Screen.h"
#include "engine/settings/Settings.h"
#include "platform/desktop/DesktopPresenter.h"

extern char** environ;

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
// frames drawn too, as the window does): the worst beside its goal, and what
// it did: where in the song it fell, its step's and its draw's part, and the
// stage camera's zoom then (1: none).
constexpr double kGoalWorstFrameMs = 4;
void BM_WindowPlayWorstFrame(benchmark::State& state) {
  const std::string data = DataDir();
  for (auto _ : state) {
    std::string error;
    struct Frame {
      double cpu = 0, step = 0, music = 0, zoom = 1;
      int frame = 0;
    } worst;
    double sum = 0;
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
      auto draw = [&] {
        presenter.Draw();
        SDL_RenderFlush(target.renderer);
      };
      while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
        play.Step();
        draw();
        SDL_RenderPresent(target.renderer);
      }
      bench::SlowFrameDumps dumps;
      while (game::RunningPlay::IsPlaying() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
        game::GameController* gc = game::RunningPlay::Controller();
        const double music = gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0;
        dumps.BeforeFrame();
        const double t0 = ThreadSeconds();
        play.Step();
        const double t1 = ThreadSeconds();
        draw();
        const double spent = ThreadSeconds() - t0;
        dumps.AfterFrame(spent, music);
        SDL_RenderPresent(target.renderer);
        sum += spent;
        ++frames;
        if (spent > worst.cpu) {
          worst = {spent, t1 - t0, music, 1, play.frames()};
          const game::PlayCamera* camera = gc ? gc->Effects().ExistingCamera() : nullptr;
          if (camera && camera->mapCamera && camera->mapCamera->orthographicSize > 0)
            worst.zoom = camera->mapCameraBaseSize / camera->mapCamera->orthographicSize;
        }
      }
    }
    state.SetIterationTime(worst.cpu);
    state.counters["frames"] = frames;
    state.counters["mean_cpu_ms"] = frames > 0 ? sum * 1000 / frames : 0;
    state.counters["worst_at_music_s"] = worst.music;
    // The frame's number from the boot, for a picture of it (--screenshot FILE --frames N).
    state.counters["worst_frame"] = worst.frame;
    state.counters["worst_step_ms"] = worst.step * 1000;
    state.counters["worst_draw_ms"] = (worst.cpu - worst.step) * 1000;
    state.counters["worst_camera_zoom"] = worst.zoom;
    state.counters["worst_cpu_ms"] = worst.cpu * 1000;
    state.counters["goal_worst_cpu_ms"] = kGoalWorstFrameMs;
    char label[96];
    std::snprintf(label, sizeof label, "worst at %.2f s: %s, %s", worst.music,
                  worst.zoom != 1 ? "camera zoomed" : "no camera zoom",
                  worst.step > worst.cpu - worst.step ? "the step took most" : "the draw took most");
    state.SetLabel(label);
    if (worst.cpu * 1000 > kGoalWorstFrameMs)
      std::fprintf(stderr, "bench_desktop: the worst play frame took %.2f ms, past its goal %.0f ms\n",
                   worst.cpu * 1000, kGoalWorstFrameMs);
  }
  engine::Settings::UseInMemory();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}
BENCHMARK(BM_WindowPlayWorstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own window as a player opens it (the shipped executable, its
// renderer and window size), on its home screen: the peak resident memory of
// its process a second after the home screen offers ENTER, read from the
// process itself (VmHWM), the median of the runs beside its goal.
constexpr double kGoalHomePeakMb = 100;
constexpr auto kHomeWait = std::chrono::seconds(60);

// The game's peak memory in kB once its home screen is up; 0 with `error` set.
long HomePeakKb(const std::string& data, std::string& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "no pipe";
    return 0;
  }
  std::vector<std::string> args = {RB_GAME, "--window", "--assets", RB_ASSETS_DIR, "--data-dir", data};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, RB_GAME, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    error = std::string("cannot start the game: ") + std::strerror(spawned);
    return 0;
  }
  std::string said;
  const auto until = std::chrono::steady_clock::now() + kHomeWait;
  bool home = false;
  while (!home && std::chrono::steady_clock::now() < until) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 200) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    said.append(buffer, static_cast<size_t>(n));
    home = said.find("home: ENTER") != std::string::npos;
  }
  long kb = 0;
  if (home) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.rfind("VmHWM:", 0) == 0) kb = std::atol(line.c_str() + 6);
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  ::close(fds[0]);
  if (!home) error = "the game's home screen never offered ENTER: " + said.substr(0, said.find('\n'));
  else if (kb == 0) error = "no peak memory for the game's process";
  return kb;
}

void BM_WindowHomePeakRss(benchmark::State& state) {
  const std::string data = DataDir() + "-home";
  std::vector<double> mbs;
  for (auto _ : state) {
    std::string error;
    const long kb = HomePeakKb(data, error);
    if (kb == 0) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      break;
    }
    mbs.push_back(static_cast<double>(kb) / 1024);
    state.SetIterationTime(1);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  if (mbs.empty()) return;
  std::sort(mbs.begin(), mbs.end());
  const double median = mbs[mbs.size() / 2];
  state.counters["peak_rss_mb"] = median;
  state.counters["goal_peak_rss_mb"] = kGoalHomePeakMb;
  if (median > kGoalHomePeakMb)
    std::fprintf(stderr, "bench_desktop: the window at the home screen holds %.1f MB, past its goal %.0f MB\n", median,
                 kGoalHomePeakMb);
}
BENCHMARK(BM_WindowHomePeakRss)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gFailed) std::fprintf(stderr, "bench_desktop: a run failed (see its error above)\n");
  return gFailed ? 1 : 0;
}
