#pragma once
// A challenge play's counts changed (a score update, a missed note): the
// running record, for the handlers that watch a challenge break.
#include <memory>

#include "progression/economy/GameActivity.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class ChallengeLiveUpdateActivity : public GameActivity {
 public:
  explicit ChallengeLiveUpdateActivity(std::shared_ptr<MatchRecorder> record) : record_(std::move(record)) {}

  const std::shared_ptr<MatchRecorder>& Record() const { return record_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    return std::make_shared<MatchRecordEvent>(record_);
  }
  // Stale once the play moved on: a pass that nobody takes it in drops it.
  bool DiscardWhenUnhandled() const override { return true; }

 private:
  std::shared_ptr<MatchRecorder> record_;
};

}  // namespace game
