#pragma once
// An activity about one play, carrying its record. The record is shared, not
// copied: what the producer writes into it later, the handlers see.
#include <memory>

#include "progression/economy/GameActivity.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class MatchRecordActivity : public GameActivity {
 public:
  explicit MatchRecordActivity(std::shared_ptr<MatchRecorder> record) : record_(std::move(record)) {}

  const std::shared_ptr<MatchRecorder>& Record() const { return record_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    return std::make_shared<MatchRecordEvent>(record_);
  }

 private:
  std::shared_ptr<MatchRecorder> record_;
};

}  // namespace game
