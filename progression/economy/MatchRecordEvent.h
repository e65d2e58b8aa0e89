#pragma once
// The event of a finished or lost play: the play's record, shared with the
// activity that made it.
#include <memory>
#include <stdexcept>

#include "progression/economy/IAchievementEvent.h"

namespace game {

class MatchRecorder;

class MatchRecordEvent : public IAchievementEvent {
 public:
  explicit MatchRecordEvent(std::shared_ptr<::game::MatchRecorder> record) : record_(std::move(record)) {
    if (!record_) throw std::invalid_argument("A match record event needs a record");
  }

  const std::shared_ptr<::game::MatchRecorder>& MatchRecord() const { return record_; }

 private:
  std::shared_ptr<::game::MatchRecorder> record_;
};

}  // namespace game
