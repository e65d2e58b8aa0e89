#pragma once
// The running play can no longer meet the challenge being played: the
// challenge's play controllers pause and show the broken outcome.
#include <memory>
#include <string>

#include "progression/economy/GameActivity.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

class ChallengeBrokenActivity : public GameActivity {
 public:
  ChallengeBrokenActivity(std::string challengeId, std::shared_ptr<MatchRecorder> record)
      : challengeId_(std::move(challengeId)), record_(std::move(record)) {}

  const std::string& ChallengeId() const { return challengeId_; }
  const std::shared_ptr<MatchRecorder>& Record() const { return record_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    return std::make_shared<MatchRecordEvent>(record_);
  }

 private:
  std::string challengeId_;
  std::shared_ptr<MatchRecorder> record_;
};

}  // namespace game
