#pragma once
// Turns a challenge play's activities into its outcome: a live update whose
// record breaks the challenge publishes the broken activity (the play pauses
// on it) and reports the break; a finished play that meets it is stored as
// got over, one that does not is reported as broken at the end.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "progression/challenges/GameActivityHandler.h"

namespace game {

class ChallengeEventHandler : public engine::Behaviour, public GameActivityHandler {
 public:
  std::string TypeName() const override { return "ChallengeEventHandler"; }

  ChallengeEventHandler();
  // A copy is a handler of its own.
  ChallengeEventHandler(const ChallengeEventHandler& other);
  std::unique_ptr<engine::Component> Clone() const override;

  const std::string& Id() const override { return handlerId_; }
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  const HandlesActivitiesAttribute& HandledActivities() const override;
  void Dispose();

  void Start() override;
  void OnDestroy() override { Dispose(); }

 private:
  std::string handlerId_;
};

}  // namespace game
