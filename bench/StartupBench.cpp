// Time from a fresh process to the first playable frame, headless: the
// process starts (this binary again, in its child role), boots, loads the
// level and runs the count-in up to the frame the play controller enters
// PLAYING (virtual frames run as fast as they compute). Nothing drawn or
// read by an earlier start is left in memory: each start is a new process
// (the data folder stays, as a returning player's does). The demo song from
// the shipped assets, and songs the content tool made into the build tree:
// a one-minute and a five-minute one with the same 800 notes should cost
// about the same, as the music decodes while the count-in runs; a
// five-minute one of 4,000 notes shows what the larger chart adds, and one
// of 64,000 notes should cost at most twice that. The ratios are medians
// over every repetition. The goals stand beside the figures (goal_*; one
// missed is named on stderr).
// The same start of the one-minute song with a catalogue of 100 songs and
// of 10,000 songs in 3,300 weeks (made here, bench/StartupCatalogue.h) shows
// what a large catalogue adds, in CPU and in peak memory; the mode hub and
// the free-play list open on both catalogues (CPU of the scene's load and
// its first frames, after a start on the home screen).
// Exits non-zero when a song does not load or its play never starts.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/HeadlessPlay.h"
#include "app/UiRoute.h"
#include "app/WindowScene.h"
#include "bench/StartupCatalogue.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/EngineLoop.h"

extern char** environ;

namespace {

bool gFailed = false;
// Every run's seconds and CPU seconds, per song, over all repetitions.
std::map<std::string, std::vector<double>> gRunSeconds, gRunCpu;
// The five-minute song's start over the one-minute song's, one a repetition.
std::vector<double> gLengthRatios;

// The median (a loaded machine's outliers aside); 0 for none.
double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

struct Song {
  const char* id;
  const char* assets;
};
const Song kSongs[] = {
    {"neon-stride", RB_ASSETS_DIR},       {"long-60s", RB_BENCH_CONTENT_DIR},      {"long-300s", RB_BENCH_CONTENT_DIR},
    {"dense-300s", RB_BENCH_CONTENT_DIR}, {"dense64k-300s", RB_BENCH_CONTENT_DIR},
};
constexpr const char* kChildRole = "--start-child";
// The demo song's start, the five-minute song's over the one-minute one's,
// and the 64,000-note song's CPU over the 4,000-note one's.
constexpr double kGoalDemoMs = 50, kGoalLengthRatio = 1.2, kGoalDenseRatio = 2;
constexpr const char* kScreenChildRole = "--screen-child";
long gLastMaxRssKb = 0;  // the last start's peak resident memory

// This process's own peak resident memory in kB (VmHWM). The parent's
// ru_maxrss of a child is no measure: a child spawned by vfork carries
// the parent's peak from before its exec.
long OwnPeakRssKb() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  long kb = 0;
  char line[256];
  while (std::fgets(line, sizeof line, status))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atol(line + 6);
  std::fclose(status);
  return kb;
}

// The catalogues around the one-minute song.
struct Catalogue {
  const char* name;
  int songs, weeks;
};
const Catalogue kCatalogues[] = {{"catalogue-100", 100, 33}, {"catalogue-10k", 10000, 3300}};
// A large catalogue's goals: its start, its peak memory, and its screens'
// opening over the small catalogue's.
constexpr double kGoalCatalogueCpuMs = 50, kGoalCatalogueMb = 60, kGoalScreenRatio = 2;
std::map<std::string, double> gScreenCpu;  // "<screen> <catalogue>": median CPU seconds of its opening

std::string DataRoot() {
  return (std::filesystem::temp_directory_path() / ("rb-bench-startup-" + std::to_string(::getpid()))).string();
}

// The child: one start, then "<frames> <peak kB>\n" (or "error: ...\n") on
// the pipe the moment the play is on; it leaves without tearing anything down.
int RunChild(const std::string& song, const std::string& assets, const std::string& data, int out) {
  app::RunOptions options;
  options.song = song;
  options.assets = assets;
  options.dataDir = data;
  std::string line;
  {
    auto* play = new app::HeadlessPlay(options);  // left to the exit, like the rest
    std::string error;
    if (play->Start(error)) {
      while (!play->firstPlayingFrame() && play->frames() < app::HeadlessPlay::kDefaultFrameLimit) play->Step();
      if (play->firstPlayingFrame())
        line = std::to_string(*play->firstPlayingFrame()) + " " + std::to_string(OwnPeakRssKb()) + "\n";
      else line = "error: " + song + ": the play never started\n";
    } else {
      line = "error: " + error + "\n";
    }
  }
  const bool written = ::write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  std::fflush(nullptr);
  ::_exit(written && line.rfind("error", 0) != 0 ? 0 : 1);
}

// One start in a new process: its seconds from the spawn to its first
// playable frame, the CPU seconds the process used in all (a loaded
// machine stretches the first, not the second), and the frames it took;
// false with a message otherwise.
bool StartProcess(const Song& song, const std::string& data, double& seconds, double& cpu, int& frames,
                  std::string& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's end keeps its number past exec; stdout and stderr stay quiet.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::string exe = "/proc/self/exe";
  std::vector<std::string> args = {"bench_startup", kChildRole, song.id, song.assets, data, "3"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto begin = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    error = std::string("cannot start a process: ") + std::strerror(spawned);
    return false;
  }
  std::string reply;
  char buffer[512];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
    if (reply.find('\n') != std::string::npos) break;
  }
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  auto secondsOf = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  cpu = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  if (reply.empty() || reply.rfind("error", 0) == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error =
        reply.empty() ? std::string(song.id) + ": the start ended without a word" : reply.substr(0, reply.find('\n'));
    return false;
  }
  char* rest = nullptr;
  frames = static_cast<int>(std::strtol(reply.c_str(), &rest, 10));
  gLastMaxRssKb = std::strtol(rest, nullptr, 10);
  return true;
}

std::string SongData(const Song& song) { return DataRoot() + "/" + song.id; }

std::string CatalogueAssets(const Catalogue& c) { return DataRoot() + "/assets-" + c.name; }
std::string CatalogueData(const Catalogue& c) { return DataRoot() + "/" + c.name; }

void BM_StartWithCatalogue(benchmark::State& state) {
  const Catalogue& c = kCatalogues[state.range(0)];
  const std::string assets = CatalogueAssets(c);
  const Song song{"long-60s", assets.c_str()};
  state.SetLabel(c.name);
  std::vector<double> cpus, rss;
  for (auto _ : state) {
    double seconds = 0, cpu = 0;
    int frames = 0;
    std::string error;
    if (!StartProcess(song, CatalogueData(c), seconds, cpu, frames, error)) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(seconds);
    cpus.push_back(cpu);
    rss.push_back(static_cast<double>(gLastMaxRssKb));
  }
  if (cpus.empty()) return;
  const double cpuMs = Median(cpus) * 1000.0, mb = Median(rss) / 1024.0;
  state.counters["songs"] = c.songs;
  state.counters["median_cpu_ms"] = cpuMs;
  state.counters["median_max_rss_mb"] = mb;
  if (c.songs >= 10000) {
    state.counters["goal_cpu_ms"] = kGoalCatalogueCpuMs;
    state.counters["goal_max_rss_mb"] = kGoalCatalogueMb;
    if (cpuMs > kGoalCatalogueCpuMs || mb > kGoalCatalogueMb)
      std::fprintf(stderr, "bench_startup: with %d songs the start takes %.1f ms CPU and %.1f MB (goals %.0f, %.0f)\n",
                   c.songs, cpuMs, mb, kGoalCatalogueCpuMs, kGoalCatalogueMb);
  }
}
BENCHMARK(BM_StartWithCatalogue)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The child that opens a screen: a start on the home screen, then the
// CPU seconds of loading the screen's scene and its first frames, on the pipe.
int RunScreenChild(const std::string& screen, const std::string& assets, const std::string& data, int out) {
  app::RunOptions options;
  options.assets = assets;
  options.dataDir = data;
  options.screen = "home";
  std::string line;
  {
    auto* route = new app::UiRoute(options, app::UiScript());  // left to the exit
    std::string error;
    if (route->Start(error)) {
      engine::EngineLoop::RunFrames(30);
      auto cpuNow = [] {
        rusage u{};
        ::getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
               static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
      };
      const double before = cpuNow();
      engine::SceneManager::LoadSceneNow(app::WindowScene::SceneFor(screen));
      engine::EngineLoop::RunFrames(10);
      line = std::to_string(cpuNow() - before) + "\n";
    } else {
      line = "error: " + error + "\n";
    }
  }
  const bool written = ::write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  std::fflush(nullptr);
  ::_exit(written && line.rfind("error", 0) != 0 ? 0 : 1);
}

bool OpenScreen(const std::string& screen, const Catalogue& c, double& cpu, std::string& error) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "no pipe";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = {"bench_startup", kScreenChildRole, screen, CatalogueAssets(c), CatalogueData(c)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    error = std::string("cannot start a process: ") + std::strerror(spawned);
    return false;
  }
  std::string reply;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) reply.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (reply.empty() || reply.rfind("error", 0) == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = screen + ": " + (reply.empty() ? "the start ended without a word" : reply.substr(0, reply.find('\n')));
    return false;
  }
  cpu = std::atof(reply.c_str());
  return true;
}

const char* const kScreens[] = {"mode-hub", "free-play"};

void BM_OpenScreenWithCatalogue(benchmark::State& state) {
  const std::string screen = kScreens[state.range(0)];
  const Catalogue& c = kCatalogues[state.range(1)];
  state.SetLabel(screen + " " + c.name);
  std::vector<double> cpus;
  for (auto _ : state) {
    double cpu = 0;
    std::string error;
    if (!OpenScreen(screen, c, cpu, error)) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(cpu);
    cpus.push_back(cpu);
  }
  if (cpus.empty()) return;
  const double median = Median(cpus);
  state.counters["median_cpu_ms"] = median * 1000.0;
  gScreenCpu[screen + " " + c.name] = median;
  const auto small = gScreenCpu.find(screen + " " + kCatalogues[0].name);
  if (state.range(1) == 1 && small != gScreenCpu.end() && small->second > 0) {
    state.counters["over_100_songs"] = median / small->second;
    state.counters["goal_over_100_songs"] = kGoalScreenRatio;
    if (median / small->second > kGoalScreenRatio)
      std::fprintf(stderr, "bench_startup: %s opens %.2f times slower with %d songs than with %d (goal %.0f)\n",
                   screen.c_str(), median / small->second, c.songs, kCatalogues[0].songs, kGoalScreenRatio);
  }
}
BENCHMARK(BM_OpenScreenWithCatalogue)->ArgsProduct({{0, 1}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartToFirstPlayableFrame(benchmark::State& state) {
  const Song& song = kSongs[state.range(0)];
  state.SetLabel(song.id);
  int frames = 0;
  std::vector<double> runs, cpus;
  for (auto _ : state) {
    double seconds = 0, cpu = 0;
    std::string error;
    if (!StartProcess(song, SongData(song), seconds, cpu, frames, error)) {
      gFailed = true;
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(seconds);
    runs.push_back(seconds);
    cpus.push_back(cpu);
  }
  state.counters["frames"] = frames;
  if (!runs.empty()) {
    const double median = Median(runs);
    state.counters["median_ms"] = median * 1000.0;
    state.counters["median_cpu_ms"] = Median(cpus) * 1000.0;
    std::vector<double>& all = gRunSeconds[song.id];
    all.insert(all.end(), runs.begin(), runs.end());
    std::vector<double>& allCpu = gRunCpu[song.id];
    allCpu.insert(allCpu.end(), cpus.begin(), cpus.end());
    if (state.range(0) == 0) {
      state.counters["goal_median_ms"] = kGoalDemoMs;
      if (median * 1000.0 > kGoalDemoMs)
        std::fprintf(stderr, "bench_startup: the demo song starts in %.1f ms, past its goal %.0f ms\n", median * 1000.0,
                     kGoalDemoMs);
    }
    // The five-minute song against every run of the one-minute song (measured before it).
    if (std::strcmp(song.id, "long-300s") == 0) {
      if (const double shortSong = Median(gRunSeconds["long-60s"]); shortSong > 0) {
        gLengthRatios.push_back(median / shortSong);
        state.counters["over_1min"] = median / shortSong;
        state.counters["goal_over_1min"] = kGoalLengthRatio;
      }
    }
    // The 64,000-note song's CPU against the 4,000-note one's, the same five minutes.
    if (std::strcmp(song.id, "dense64k-300s") == 0) {
      if (const double fewer = Median(gRunCpu["dense-300s"]); fewer > 0) {
        const double ratio = Median(cpus) / fewer;
        state.counters["cpu_over_4k"] = ratio;
        state.counters["goal_cpu_over_4k"] = kGoalDenseRatio;
        if (ratio > kGoalDenseRatio)
          std::fprintf(stderr, "bench_startup: the 64k-note song's start costs %.2fx the 4k-note one's, past %.1fx\n",
                       ratio, kGoalDenseRatio);
      }
    }
  }
}
BENCHMARK(BM_StartToFirstPlayableFrame)->DenseRange(0, 4)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 6 && std::strcmp(argv[1], kChildRole) == 0)
    return RunChild(argv[2], argv[3], argv[4], std::atoi(argv[5]));
  if (argc == 5 && std::strcmp(argv[1], kScreenChildRole) == 0) return RunScreenChild(argv[2], argv[3], argv[4], 3);

  for (const Catalogue& c : kCatalogues) {
    std::string error;
    if (!bench_catalogue::Make(RB_BENCH_CONTENT_DIR, CatalogueAssets(c), c.songs, c.weeks, error)) {
      std::fprintf(stderr, "bench_startup: %s\n", error.c_str());
      return 1;
    }
    // The first start on a catalogue makes its data folder, as a first launch would.
    const std::string assets = CatalogueAssets(c);
    double seconds = 0, cpu = 0;
    int frames = 0;
    if (!StartProcess(Song{"long-60s", assets.c_str()}, CatalogueData(c), seconds, cpu, frames, error)) {
      std::fprintf(stderr, "bench_startup: %s: %s\n", c.name, error.c_str());
      gFailed = true;
    }
  }

  // Every song must load and start before anything is measured (this also
  // makes each song's data folder, as a first launch would).
  for (const Song& song : kSongs) {
    double seconds = 0, cpu = 0;
    int frames = 0;
    std::string error;
    if (!StartProcess(song, SongData(song), seconds, cpu, frames, error)) {
      std::fprintf(stderr, "bench_startup: %s (assets: %s)\n", error.c_str(), song.assets);
      gFailed = true;
    }
  }
  if (!gFailed) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  std::error_code ec;
  std::filesystem::remove_all(DataRoot(), ec);
  if (gFailed) return 1;
  if (!gLengthRatios.empty())
    std::printf(
        "first playable frame, 5-minute song / 1-minute song (800 notes each), median of %zu: %.2f (goal %.2f)\n",
        gLengthRatios.size(), Median(gLengthRatios), kGoalLengthRatio);
  return 0;
}
