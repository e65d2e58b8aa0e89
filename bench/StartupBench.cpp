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

std::string DataRoot() {
  return (std::filesystem::temp_directory_path() / ("rb-bench-startup-" + std::to_string(::getpid()))).string();
}

// The child: one start, then "<frames>\n" (or "error: ...\n") on the pipe
// the moment the play is on; it leaves without tearing anything down.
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
      if (play->firstPlayingFrame()) line = std::to_string(*play->firstPlayingFrame()) + "\n";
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
  frames = std::atoi(reply.c_str());
  return true;
}

std::string SongData(const Song& song) { return DataRoot() + "/" + song.id; }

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
