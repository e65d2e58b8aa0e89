#pragma once
// A play that was lost. It leaves the queue after the first pass that
// offers it, whether a handler took it or not.
#include <memory>

#include "progression/economy/GameActivity.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class LostGameActivity : public GameActivity {
 public:
  explicit LostGameActivity(std::shared_ptr<MatchRecorder> record) : record_(std::move(record)) {}

  const std::shared_ptr<MatchRecorder>& Record() const { return record_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    return std::make_shared<MatchRecordEvent>(record_);
  }
  bool DiscardWhenUnhandled() const override { return true; }

 private:
  std::shared_ptr<MatchRecorder> record_;
};

}  // namespace game
