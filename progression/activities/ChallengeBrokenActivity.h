#pragma once
// The running play can no longer meet the challenge being played: the
// challenge's play controllers pause and show the broken outcome.
#include <memory>
#include <string>

#include "online/play/MatchRecorder.h"
#include "progression/activities/MatchRecordActivity.h"
#include "progression/challenges/JudgedChallenge.h"

namespace game {

class ChallengeBrokenActivity : public MatchRecordActivity {
 public:
  ChallengeBrokenActivity(std::shared_ptr<JudgedChallenge> challenge, std::shared_ptr<MatchRecorder> record,
                          std::shared_ptr<IAchievementFilter> brokenFilter = nullptr)
      : MatchRecordActivity(std::move(record)),
        challenge_(std::move(challenge)),
        challengeId_(challenge_ ? challenge_->Id() : std::string()),
        brokenFilter_(std::move(brokenFilter)) {}
  ChallengeBrokenActivity(std::string challengeId, std::shared_ptr<MatchRecorder> record)
      : MatchRecordActivity(std::move(record)), challengeId_(std::move(challengeId)) {}

  const std::string& ChallengeId() const { return challengeId_; }
  const std::shared_ptr<JudgedChallenge>& Challenge() const { return challenge_; }
  // What the broken result shows: the record as it broke and the goal it
  // broke. A new one each call.
  std::shared_ptr<BrokeChallengeContext> BrokenContext() const {
    return std::make_shared<BrokeChallengeContext>(Record(), brokenFilter_);
  }

 private:
  std::shared_ptr<JudgedChallenge> challenge_;
  std::string challengeId_;
  std::shared_ptr<IAchievementFilter> brokenFilter_;
};

}  // namespace game
