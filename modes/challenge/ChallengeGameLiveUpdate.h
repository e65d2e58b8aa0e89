#pragma once
// The challenge play's goal text: each goal's line at the play's progress,
// from the live updates the play pushes after every scoring change. It
// shows the goals at their start before the first note.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"
#include "progression/challenges/GameActivityHandler.h"

namespace game {

class GameController;

class ChallengeGameLiveUpdate : public engine::Behaviour, public GameActivityHandler {
 public:
  std::string TypeName() const override { return "ChallengeGameLiveUpdate"; }

  engine::Ref<engine::Text> txtChallengeGameInformation;
  // Where the text goes when the scene gives none: the play's HUD.
  engine::Ref<GameController> play;

  const std::string& Id() const override { return handlerId_; }
  const HandlesActivitiesAttribute& HandledActivities() const override;
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  void Dispose();

  void Start() override;
  void OnDestroy() override { Dispose(); }

  void RemapRefs(const engine::RefRemap& remap) override;

 private:
  std::string handlerId_;

 public:
  ChallengeGameLiveUpdate();
  ChallengeGameLiveUpdate(const ChallengeGameLiveUpdate& other);
  std::unique_ptr<engine::Component> Clone() const override;
};

}  // namespace game
