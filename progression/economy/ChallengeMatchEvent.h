#pragma once
// The event of a challenge play's record, with the challenge it was played for.
#include <memory>

#include "online/play/MatchRecorder.h"
#include "progression/economy/IAchievementEvent.h"

namespace game {

class BaseChallenge;

class ChallengeMatchEvent : public IAchievementEvent {
 public:
  ChallengeMatchEvent(std::shared_ptr<::game::MatchRecorder> record, std::shared_ptr<BaseChallenge> challenge)
      : record_(std::move(record)), challenge_(std::move(challenge)) {}

  const std::shared_ptr<::game::MatchRecorder>& MatchRecord() const { return record_; }
  const std::shared_ptr<BaseChallenge>& Challenge() const { return challenge_; }

 private:
  std::shared_ptr<::game::MatchRecorder> record_;
  std::shared_ptr<BaseChallenge> challenge_;
};

}  // namespace game
