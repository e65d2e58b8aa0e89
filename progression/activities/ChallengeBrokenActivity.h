#pragma once
// The running play can no longer meet the challenge being played: the
// challenge's play controllers pause and show the broken outcome.
#include <memory>
#include <string>

#include "progression/activities/MatchRecordActivity.h"

namespace game {

class ChallengeBrokenActivity : public MatchRecordActivity {
 public:
  ChallengeBrokenActivity(std::string challengeId, std::shared_ptr<MatchRecorder> record)
      : MatchRecordActivity(std::move(record)), challengeId_(std::move(challengeId)) {}

  const std::string& ChallengeId() const { return challengeId_; }

 private:
  std::string challengeId_;
};

}  // namespace game
