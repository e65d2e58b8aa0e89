#pragma once
// The costs of a play's slow frames alone, for callgrind: run a benchmark as
//   RB_SLOW_FRAME_DUMPS=3 valgrind --tool=callgrind --collect-atstart=no bench/...
// and each measured frame is counted from zero; one that took more than that
// many times the mean frame so far is written out as its own part, named
// after its music time (callgrind_annotate reads each part alone). Outside
// callgrind, or without the variable, it does nothing.
#include <cstdio>
#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define RB_HAS_CALLGRIND 1
#else
#define RB_HAS_CALLGRIND 0
#endif

namespace bench {

class SlowFrameDumps {
 public:
  SlowFrameDumps() {
#if RB_HAS_CALLGRIND
    if (const char* factor = std::getenv("RB_SLOW_FRAME_DUMPS"); factor && RUNNING_ON_VALGRIND)
      factor_ = std::atof(factor);
#endif
  }
  bool on() const { return factor_ > 0; }

  void BeforeFrame() {
#if RB_HAS_CALLGRIND
    if (!on()) return;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
#endif
  }
  // The frame's CPU (any unit) and where in the song it began.
  void AfterFrame(double cpu, double music) {
#if RB_HAS_CALLGRIND
    if (!on()) return;
    CALLGRIND_TOGGLE_COLLECT;
    if (frames_ > 10 && cpu > factor_ * sum_ / frames_) {
      char name[64];
      std::snprintf(name, sizeof name, "frame at %.3f s", music);
      CALLGRIND_DUMP_STATS_AT(name);
    }
    sum_ += cpu;
    ++frames_;
#else
    (void)cpu;
    (void)music;
#endif
  }

 private:
  double factor_ = 0;
  double sum_ = 0;
  long frames_ = 0;
};

}  // namespace bench
