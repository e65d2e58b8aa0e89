#pragma once
// Runs started routines with the frame loop. Each routine is resumed by the
// pass matching its wait (see EngineLoop for where the passes sit in a frame).
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Behaviour;
}

namespace engine::detail {

struct RoutineEntry {
  Routine routine;
  Behaviour* host = nullptr;
  Ref<Object> hostRef;
  bool running = false;
  bool finished = false;
  int frame = 0;       // frame it last suspended in
  long long pass = 0;  // scheduler pass it last suspended in
  long long fixedStep = 0;
  std::function<void()> onFinished;
};

enum class RoutinePass { Frame, Fixed, EndOfFrame };

class RoutineScheduler {
 public:
  static RoutineScheduler& Get();

  // Runs the first step at once; the entry is finished already when the
  // routine ended in that step.
  std::shared_ptr<RoutineEntry> Start(Behaviour* host, Routine routine, std::function<void()> onFinished = {});
  void Stop(const std::shared_ptr<RoutineEntry>& entry);
  void StopAll(Behaviour* host);
  void RunPass(RoutinePass pass);
  void BeginFixedStep() { ++fixedStep_; }
  void Reset();
  size_t Count() const { return entries_.size(); }

 private:
  void Step(const std::shared_ptr<RoutineEntry>& e);
  void Finish(const std::shared_ptr<RoutineEntry>& e);
  bool Ready(RoutineEntry& e, RoutinePass pass);
  void Compact();

  std::vector<std::shared_ptr<RoutineEntry>> entries_;
  long long pass_ = 0;
  long long fixedStep_ = 0;
  size_t finishedCount_ = 0;
};

}  // namespace engine::detail
