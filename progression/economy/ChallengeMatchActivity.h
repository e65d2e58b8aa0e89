#pragma once
// A challenge play's record that the playing challenge accepted, pushed by
// the challenge event handler for the challenge's own conditions.
#include <memory>

#include "progression/economy/ChallengeMatchEvent.h"
#include "progression/economy/GameActivity.h"

namespace game {

class ChallengeMatchActivity : public GameActivity {
 public:
  ChallengeMatchActivity(std::shared_ptr<BaseChallenge> challenge, std::shared_ptr<::game::MatchRecorder> record)
      : challenge_(std::move(challenge)), record_(std::move(record)) {}

  const std::shared_ptr<BaseChallenge>& Challenge() const { return challenge_; }
  const std::shared_ptr<::game::MatchRecorder>& MatchRecord() const { return record_; }
  std::shared_ptr<IAchievementEvent> ToAchievementEvent() const override {
    return std::make_shared<ChallengeMatchEvent>(record_, challenge_);
  }

 private:
  std::shared_ptr<BaseChallenge> challenge_;
  std::shared_ptr<::game::MatchRecorder> record_;
};

}  // namespace game
