// The shipped game scene playing a generated five-minute, 4,000-note song
// (rb_make_content --long-song) by auto play, headless: stage, characters,
// animators, the in-play display, chart events and hit pop-ups all run.
// Reports the CPU time and the heap allocations per frame in the first and
// in the fifth minute (also of a 64,000-note song), how far the notes stand
// from where the music clock puts them, on the headless clock and on a
// sound card's clock with uneven frames, the worst frame of a whole play,
// and the CPU of the whole headless auto play in the shipped executable.
// Each figure with a goal has it beside it (goal_*), and one past it is
// named on stderr; a play that does not run fails the run, and so does a
// player's touch timeline that misses a note it aims at.
//
// RB_SLOW_FRAME_DUMPS under callgrind writes the slow frames' costs out
// (bench/SlowFrameDumps.h).
// RB_SLOW_FRAMES=N prints the N frames of most CPU in the measured minutes
// of the frame benchmark (where in the song each began).
// RB_ALLOC_SITES=N prints the N commonest call stacks of the allocations
// made in the fifth minute, the steady state (the binary exports its
// symbols for this).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/HeadlessPlay.h"
#include "app/PlayReport.h"
#include "app/tools/TouchTimeline.h"
#include "base/config/GameConfig.h"
#include "bench/SlowFrameDumps.h"
#include "core/notes/box/BoxBase.h"
#include "core/play/controller/GameController.h"
#include "core/play/controller/SceneFeedback.h"
#include "core/play/session/RunningPlay.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSettings.h"
#include "engine/files/File.h"
#include "engine/json/Json.h"
#include "engine/objects/Dependencies.h"
#include "engine/objects/Transform.h"
#include "engine/objects/World.h"
#include "engine/settings/Settings.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/time/EngineLoop.h"

extern char** environ;

namespace {

using engine::testutil::AllocationCounter;

bool gFailed = false;
void Fail(benchmark::State& state, const std::string& why) {
  gFailed = true;
  state.SkipWithError(why.c_str());
}
// A figure beside its goal, named when past it.
void Goal(benchmark::State& state, const std::string& name, double value, double goal) {
  state.counters[name] = value;
  state.counters["goal_" + name] = goal;
  if (value > goal) std::fprintf(stderr, "bench_play: %s is %.3f, past its goal %.3f\n", name.c_str(), value, goal);
}

// Call stacks of counted allocations, kept in a fixed table so that keeping
// them allocates nothing.
struct AllocSites {
  static constexpr int kDepth = 8;
  // This (with the observer call) and operator new.
  static constexpr int kSkip = 2;
  static constexpr int kSlots = 8192;
  struct Site {
    unsigned long long hash = 0;
    long long count = 0;
    int depth = 0;
    void* frames[kDepth];
  };
  Site sites[kSlots];

  void Record() {
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    void* frames[kDepth + kSkip];
    const int n = backtrace(frames, kDepth + kSkip);
    unsigned long long h = 1469598103934665603ull;
    for (int i = kSkip; i < n; ++i) h = (h ^ reinterpret_cast<unsigned long long>(frames[i])) * 1099511628211ull;
    for (int probe = 0; probe < kSlots; ++probe) {
      Site& s = sites[(h + static_cast<unsigned long long>(probe)) % kSlots];
      if (s.count == 0) {
        s.hash = h;
        s.depth = std::max(0, n - kSkip);
        std::memcpy(s.frames, frames + kSkip, sizeof(void*) * static_cast<size_t>(s.depth));
      }
      if (s.hash == h) {
        ++s.count;
        break;
      }
    }
    inside = false;
  }

  void Print(int top, long long frames) {
    std::vector<const Site*> used;
    for (const Site& s : sites)
      if (s.count > 0) used.push_back(&s);
    std::sort(used.begin(), used.end(), [](const Site* a, const Site* b) { return a->count > b->count; });
    for (int i = 0; i < top && i < static_cast<int>(used.size()); ++i) {
      std::fprintf(stderr, "--- %.3f allocations a frame\n",
                   static_cast<double>(used[i]->count) / static_cast<double>(frames));
      backtrace_symbols_fd(used[i]->frames, used[i]->depth, STDERR_FILENO);
    }
  }
};
AllocSites gSites;

// Every allocation of the process passes here while the sites are sampled.
void RecordSite() { gSites.Record(); }

using Clock = std::chrono::steady_clock;
using game::GameController;

constexpr const char* kSong = "dense-300s";
// The same five minutes with 64,000 notes (a faster tempo carries them).
constexpr const char* kDenseSong = "dense64k-300s";
// A frame of the play scene, in microseconds: its mean and its 99th percentile.
constexpr double kGoalMeanUs = 10, kGoalP99Us = 83;
// A whole five-minute headless auto play, in CPU seconds.
constexpr double kGoalAutoPlayCpuSeconds = 0.25;
constexpr double kSampleRate48k = 48000.0;
// No frame of a play, from its first playable frame to its end, above this CPU.
constexpr double kGoalWorstFrameMs = 4;

// A sound card's clock: it moves by whole buffers as they finish playing,
// not by the frame time.
class BufferedOutputDevice : public engine::AudioDevice {
 public:
  std::string name() const override { return "buffered"; }
  int outputSampleRate() const override { return 48000; }
  double dspTime() const override { return static_cast<double>(played_) / 48000.0; }
  void Advance(double unscaledDelta) override {
    if (!(unscaledDelta > 0)) return;
    wall_ += unscaledDelta;
    while (static_cast<double>(played_ + kBuffer) <= wall_ * 48000.0) played_ += kBuffer;
  }

 private:
  static constexpr long long kBuffer = 480;  // 10 ms
  double wall_ = 0;
  long long played_ = 0;
};

// One headless play of the long song, from boot to its first playing frame:
// by auto play, or by touches on the notes' times; in the mode given.
class LongPlay;
std::vector<content::TimelineNote> NotesThePlayMakes(game::GameMode mode, const char* song, std::string& error);

class LongPlay {
 public:
  explicit LongPlay(bool soundCard, bool touches = false, game::GameMode mode = game::GameMode::FreePlay,
                    const char* song = kSong) {
    options_.assets = RB_BENCH_CONTENT_DIR;
    options_.song = song;
    options_.mode = mode;
    options_.dataDir =
        (std::filesystem::temp_directory_path() / ("rb-bench-play-" + std::to_string(::getpid()))).string();
    if (touches) {
      // A player touches the notes the play shows: a play of normal
      // difficulty leaves out some notes of a crowded row.
      const std::vector<content::TimelineNote> notes = NotesThePlayMakes(mode, song, error);
      if (!error.empty()) return;
      content::TouchTimelineOptions timeline;
      timeline.playerNotes = &aimed;
      const std::string text = content::TouchTimelineFor(notes, timeline);
      std::filesystem::create_directories(options_.dataDir);
      options_.inputFile = options_.dataDir + "/touches.txt";
      std::ofstream(options_.inputFile) << text;
    }
    play_ = std::make_unique<app::HeadlessPlay>(options_);
    if (!play_->Start(error)) return;
    if (soundCard) engine::AudioSettings::SetDevice(std::make_unique<BufferedOutputDevice>());
    while (!play_->firstPlayingFrame() && play_->frames() < app::HeadlessPlay::kDefaultFrameLimit) play_->Step();
    if (!play_->firstPlayingFrame()) error = "the play never started";
  }
  ~LongPlay() {
    play_.reset();
    engine::EngineLoop::set_frameStep(1.0 / 60.0);
    engine::Settings::UseInMemory();  // let go of the stored settings before their folder goes
    std::error_code ec;
    std::filesystem::remove_all(options_.dataDir, ec);
  }

  std::string error;
  // The notes the touches aim at.
  int aimed = 0;
  GameController* controller() const { return game::RunningPlay::Controller(); }
  bool playing() const { return controller() && controller()->isPlaying(); }
  double musicTime() const {
    return controller() && controller()->musicController ? controller()->musicController->GetCurrentTimePlay() : 0;
  }
  void Step() { play_->Step(); }
  int frames() const { return play_->frames(); }
  // Plays on until the music reaches `seconds` (or the play stops).
  void RunToMusic(double seconds) {
    while (playing() && musicTime() < seconds) Step();
  }
  // Plays on to the result screen: its figures, none when it never showed.
  std::optional<app::PlayReport> RunToResult() {
    if (!play_->RunToResult()) return std::nullopt;
    return play_->Report();
  }

 private:
  app::RunOptions options_;
  std::unique_ptr<app::HeadlessPlay> play_;
};

// The player's notes a whole auto play of the long song makes, in the order
// it makes them (a play of the same inputs makes the same ones).
std::vector<content::TimelineNote> NotesThePlayMakes(game::GameMode mode, const char* song, std::string& error) {
  std::vector<content::TimelineNote> notes;
  LongPlay survey(false, false, mode, song);
  if (!survey.error.empty()) {
    error = survey.error;
    return notes;
  }
  std::set<std::pair<float, int>> seen;
  auto look = [&] {
    if (GameController* gc = survey.controller())
      gc->ForEachLiveBox([&](game::BoxBase* b) {
        if (!b->isOpponent && seen.emplace(b->noteStartTime, b->lane).second)
          notes.push_back({static_cast<double>(b->noteStartTime) * 1000, b->lane,
                           static_cast<double>(b->boxBaseData.length) * 1000});
      });
  };
  look();
  while (survey.playing() && survey.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
    survey.Step();
    look();
  }
  if (notes.empty()) error = "the auto play made no note of the player's";
  return notes;
}

struct Window {
  double from, to;  // music seconds
};
// Most of the first and of the fifth minute; the song ends at 5:00.
constexpr Window kMinute1{5, 60};
constexpr Window kMinute5{240, 295};

struct FrameStats {
  // Each frame's wall time, its thread's CPU (the time other processes took
  // the core away is not in it) and the music time it began at.
  std::vector<double> us, cpu, at;
  long long allocs = 0;
  uint64_t walks = 0;  // lookups that walked up the tree for what the scene hands down
  double cpuUs = 0;    // the thread's CPU over the whole window
  void Append(const FrameStats& o) {
    us.insert(us.end(), o.us.begin(), o.us.end());
    cpu.insert(cpu.end(), o.cpu.begin(), o.cpu.end());
    at.insert(at.end(), o.at.begin(), o.at.end());
  }
  double Mean() const {
    double sum = 0;
    for (double v : us) sum += v;
    return us.empty() ? 0 : sum / static_cast<double>(us.size());
  }
  static double Percentile(const std::vector<double>& of, double p) {
    if (of.empty()) return 0;
    std::vector<double> sorted = of;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
  }
  double Percentile(double p) const { return Percentile(us, p); }
  double CpuPercentile(double p) const { return Percentile(cpu, p); }
  double WalksPerFrame() const { return us.empty() ? 0 : static_cast<double>(walks) / static_cast<double>(us.size()); }
  double AllocsPerFrame() const {
    return us.empty() ? 0 : static_cast<double>(allocs) / static_cast<double>(us.size());
  }
  // The `top` frames of most CPU, slowest first: where in the song, and how long.
  void PrintSlowest(int top) const {
    std::vector<size_t> order(cpu.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const size_t n = std::min(order.size(), static_cast<size_t>(std::max(top, 0)));
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n), order.end(),
                      [&](size_t a, size_t b) { return cpu[a] > cpu[b]; });
    for (size_t i = 0; i < n; ++i)
      std::fprintf(stderr, "slow frame at %.3f s: %.1f us CPU, %.1f us wall\n", at[order[i]], cpu[order[i]],
                   us[order[i]]);
  }
};

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

FrameStats MeasureWindow(LongPlay& play, Window w) {
  FrameStats s;
  play.RunToMusic(w.from);
  const auto frames = static_cast<size_t>((w.to - w.from) * 60 + 8);
  s.us.reserve(frames);
  s.cpu.reserve(frames);
  s.at.reserve(frames);
  const bool sample = std::getenv("RB_ALLOC_SITES") != nullptr && w.from >= kMinute5.from;
  if (sample) AllocationCounter::SetObserver(RecordSite);
  const long long before = AllocationCounter::ProcessTotal();
  const uint64_t walksBefore = engine::Dependencies::walks();
  const double cpuBefore = ThreadCpuUs();
  bench::SlowFrameDumps dumps;
  while (play.playing() && play.musicTime() < w.to) {
    s.at.push_back(play.musicTime());
    dumps.BeforeFrame();
    const double c0 = ThreadCpuUs();
    const auto t0 = Clock::now();
    play.Step();
    s.us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    s.cpu.push_back(ThreadCpuUs() - c0);
    dumps.AfterFrame(s.cpu.back(), s.at.back());
  }
  s.cpuUs = ThreadCpuUs() - cpuBefore;
  s.allocs = AllocationCounter::ProcessTotal() - before;
  s.walks = engine::Dependencies::walks() - walksBefore;
  AllocationCounter::SetObserver(nullptr);
  return s;
}

size_t HitTextsInUse(GameController* gc) {
  auto* feedback = gc ? dynamic_cast<game::SceneFeedback*>(gc->Wiring().feedback) : nullptr;
  size_t n = 0;
  if (feedback)
    for (auto& [id, pool] : feedback->textScoreBonusEffectPoolHash) n += pool->usedItems.size();
  return n;
}

// CPU per frame of the shipped play in its first and its fifth minute, in one
// run; by auto play (0), by a player's touches (1), or by auto play with the
// notes rising in the down-to-up mode (2), against the first; of the
// 4,000-note song (second argument 0) or the 64,000-note one (1).
void BM_ShippedPlayFrame(benchmark::State& state) {
  const bool touches = state.range(0) == 1;
  const bool rising = state.range(0) == 2;
  const char* song = state.range(1) == 1 ? kDenseSong : kSong;
  state.SetLabel(std::string(touches ? "touches" : rising ? "down-to-up auto play" : "auto play") + ", " + song);
  for (auto _ : state) {
    LongPlay play(false, touches, rising ? game::GameMode::FreePlayNoteUp : game::GameMode::FreePlay, song);
    if (!play.error.empty()) {
      Fail(state, play.error);
      return;
    }
    const FrameStats m1 = MeasureWindow(play, kMinute1);
    const size_t behavioursMinute1 = engine::detail::World::Get().liveBehaviourCount();
    const FrameStats m5 = MeasureWindow(play, kMinute5);
    if (m5.us.empty()) {
      Fail(state, "the play did not reach its fifth minute");
      return;
    }
    state.SetIterationTime((m1.Mean() + m5.Mean()) / 2e6);
    state.counters["min1_us"] = m1.Mean();
    state.counters["min5_us"] = m5.Mean();
    state.counters["min5_over_min1"] = m5.Mean() / m1.Mean();
    // Medians pass over frames another process on the machine stretched.
    state.counters["min1_median_us"] = m1.Percentile(0.5);
    state.counters["min5_median_us"] = m5.Percentile(0.5);
    state.counters["median_min5_over_min1"] = m5.Percentile(0.5) / m1.Percentile(0.5);
    state.counters["min1_p99_us"] = m1.CpuPercentile(0.99);
    state.counters["min5_p99_us"] = m5.CpuPercentile(0.99);
    state.counters["min1_allocs_per_frame"] = m1.AllocsPerFrame();
    state.counters["min5_walks_per_frame"] = m5.WalksPerFrame();
    // The goals, over both minutes: the frame mean and its 99th percentile,
    // and nothing allocated once the play is steady.
    // The 99th percentile is held to the frames' CPU: a frame another
    // process stretched is the machine's, not the play's (its wall time
    // stands beside it).
    FrameStats both = m1;
    both.Append(m5);
    Goal(state, "mean_us", both.Mean(), kGoalMeanUs);
    state.counters["cpu_mean_us"] = (m1.cpuUs + m5.cpuUs) / static_cast<double>(both.us.size());
    Goal(state, "p99_us", both.CpuPercentile(0.99), kGoalP99Us);
    state.counters["wall_p99_us"] = both.Percentile(0.99);
    if (const char* top = std::getenv("RB_SLOW_FRAMES")) both.PrintSlowest(std::atoi(top));
    Goal(state, "min5_allocs_per_frame", m5.AllocsPerFrame(), 0);
    state.counters["behaviours_min1"] = static_cast<double>(behavioursMinute1);
    state.counters["behaviours_min5"] = static_cast<double>(engine::detail::World::Get().liveBehaviourCount());
    state.counters["hit_texts_in_use"] = static_cast<double>(HitTextsInUse(play.controller()));
    if (touches) {
      // The touches play the whole song: every note they aim at is hit, and
      // no touch lands where the play has no note.
      const std::optional<app::PlayReport> result = play.RunToResult();
      if (!result) {
        Fail(state, "the touched play did not reach its result");
        return;
      }
      const int hit = result->perfect + result->good + result->cool + result->bad;
      state.counters["aimed"] = play.aimed;
      state.counters["perfect"] = result->perfect;
      state.counters["missed"] = result->miss;
      if (hit != play.aimed || result->miss != 0) {
        Fail(state, "the touches hit " + std::to_string(hit) + " of the " + std::to_string(play.aimed) +
                        " notes they aim at, with " + std::to_string(result->miss) + " misses");
        return;
      }
    } else if (GameController* gc = play.controller()) {
      state.counters["perfect"] = gc->tally.perfectCount;
      state.counters["missed"] = gc->tally.missCount;
    }
    if (const char* top = std::getenv("RB_ALLOC_SITES"))
      gSites.Print(std::atoi(top), static_cast<long long>(m5.us.size()));
  }
}
BENCHMARK(BM_ShippedPlayFrame)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The CPU of every frame of a headless play from its first playable frame
// to its end, the worst of them beside its goal: the demo song (its letter
// game's panel, its pictures) and the long dense one.
void BM_WorstPlayFrame(benchmark::State& state) {
  const bool demo = state.range(0) == 0;
  state.SetLabel(demo ? "neon-stride" : kSong);
  for (auto _ : state) {
    app::RunOptions options;
    options.assets = demo ? RB_ASSETS_DIR : RB_BENCH_CONTENT_DIR;
    options.song = demo ? "neon-stride" : kSong;
    options.dataDir =
        (std::filesystem::temp_directory_path() / ("rb-bench-worst-" + std::to_string(::getpid()))).string();
    double worstUs = 0, worstAt = 0, sumUs = 0;
    int frames = 0;
    std::string error;
    {
      app::HeadlessPlay play(options);
      if (!play.Start(error)) {
        Fail(state, error);
        return;
      }
      while (!play.firstPlayingFrame() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) play.Step();
      if (!play.firstPlayingFrame()) {
        Fail(state, "the play never started");
        return;
      }
      while (game::RunningPlay::IsPlaying() && play.frames() < app::HeadlessPlay::kDefaultFrameLimit) {
        GameController* gc = game::RunningPlay::Controller();
        const double music = gc && gc->musicController ? gc->musicController->GetCurrentTimePlay() : 0;
        const double before = ThreadCpuUs();
        play.Step();
        const double us = ThreadCpuUs() - before;
        sumUs += us;
        ++frames;
        if (us > worstUs) {
          worstUs = us;
          worstAt = music;
        }
      }
    }
    engine::EngineLoop::set_frameStep(1.0 / 60.0);
    engine::Settings::UseInMemory();
    std::error_code ec;
    std::filesystem::remove_all(options.dataDir, ec);
    state.SetIterationTime(worstUs / 1e6);
    state.counters["frames"] = frames;
    state.counters["mean_cpu_us"] = frames > 0 ? sumUs / frames : 0;
    state.counters["worst_at_music_s"] = worstAt;
    Goal(state, "worst_cpu_ms", worstUs / 1000, kGoalWorstFrameMs);
  }
}
BENCHMARK(BM_WorstPlayFrame)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Largest distance, in seconds of travel, between a live note and where the
// music clock of this frame puts it: a falling note meets the tap line when
// the music reaches its start time plus the play's start delays.
double WorstNoteError(GameController* gc, double music) {
  const double delays = game::GameConfig::DELAY_TIME_CUSTOM_DEFAULT + game::GameConfig::DELAY_TIME_PLAY_MUSIC +
                        (gc->timeNoteDelay + gc->DataOffsetTime()) / 1000.0;
  const double line = gc->tTapAreaPosition.y;
  const double speed = gc->speed.boxSpeed;
  double worst = 0;
  gc->ForEachLiveBox([&](game::BoxBase* b) {
    const double expected = line + (static_cast<double>(b->noteStartTime) + delays - music) * speed;
    worst = std::max(worst, std::fabs(b->transform()->position().y - expected) / speed);
  });
  return worst;
}

double WorstErrorIn(LongPlay& play, Window w, bool unevenFrames, unsigned& rng) {
  play.RunToMusic(w.from);
  double worst = 0;
  while (play.playing() && play.musicTime() < w.to) {
    if (unevenFrames) {
      rng = rng * 1664525u + 1013904223u;
      engine::EngineLoop::set_frameStep(0.008 + 0.017 * static_cast<double>(rng >> 8) / 16777216.0);  // 8-25 ms
    }
    play.Step();
    if (GameController* gc = play.controller(); gc && gc->isPlaying() && !gc->speed.Changing())
      worst = std::max(worst, WorstNoteError(gc, play.musicTime()));
  }
  return worst;
}

// Note-position error against the music clock after one and after five minutes.
void BM_NoteDrift(benchmark::State& state) {
  const bool soundCard = state.range(0) != 0;
  for (auto _ : state) {
    LongPlay play(soundCard);
    if (!play.error.empty()) {
      Fail(state, play.error);
      return;
    }
    unsigned rng = 12345;
    const double at1 = WorstErrorIn(play, {55, 60}, soundCard, rng);
    const double at5 = WorstErrorIn(play, {290, 295}, soundCard, rng);
    state.counters["min1_error_us"] = at1 * 1e6;
    state.counters["min5_error_us"] = at5 * 1e6;
    state.counters["min1_error_samples48k"] = at1 * kSampleRate48k;
    state.counters["min5_error_samples48k"] = at5 * kSampleRate48k;
  }
  state.SetLabel(soundCard ? "sound card clock, uneven frames" : "headless clock, even frames");
}
BENCHMARK(BM_NoteDrift)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// The shipped executable's whole headless auto play of the long song, boot
// to result screen: the CPU of its process (every thread), the lowest of
// the runs (another process on the machine only adds to it).
void BM_HeadlessAutoPlayProcess(benchmark::State& state) {
  const std::string data =
      (std::filesystem::temp_directory_path() / ("rb-bench-autoplay-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(data);
  std::vector<std::string> args = {RB_GAME,      "--headless", "--assets", RB_BENCH_CONTENT_DIR, "--song", kSong,
                                   "--autoplay", "--data-dir", data};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  double best = 0;
  for (auto _ : state) {
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, RB_GAME, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    rusage usage{};
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      Fail(state, std::string(RB_GAME) + " did not play the long song to its result");
      break;
    }
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    const double cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    state.SetIterationTime(cpu);
    best = best == 0 ? cpu : std::min(best, cpu);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  if (best > 0) Goal(state, "cpu_s", best, kGoalAutoPlayCpuSeconds);
}
BENCHMARK(BM_HeadlessAutoPlayProcess)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return gFailed ? 1 : 0;
}
