#pragma once
// The panel of one challenge task: its title and goals, the song's
// opponent, the difficulty, a mark when replaying it costs a rewarded
// advertisement, and a tab per offered mode. Play sets the level up for
// the task, waits a moment, fetches the song's map when the game does not
// ship it, shows an interstitial when one is due and loads the mode's
// challenge scene.
#include <memory>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/challenges/BaseChallenge.h"
#include "ui/selection_screens/TabHeader.h"

namespace game {

class ChallengeAchievementDetail : public engine::CopyableComponent<ChallengeAchievementDetail, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeAchievementDetail"; }

  engine::Ref<engine::Text> txtDescription;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::GameObject> adsIcon;
  engine::Ref<engine::Image> imgIcon;
  ChallengeAchievementPtr achievement;
  ChallengePtr challenge;
  // The lock of the road map's copy the panel was opened from: a challenge
  // reached by two paths is open on one and locked on the other.
  bool locked = false;
  engine::Ref<TabHeader> noteDownButton;
  engine::Ref<TabHeader> noteUpButton;
  engine::Ref<TabHeader> bouncewayButton;
  engine::Ref<TabHeader> shootingGameButton;
  engine::Ref<engine::GameObject> gameDificultModeEasy;
  engine::Ref<engine::GameObject> gameDificultModeNormal;
  engine::Ref<engine::GameObject> gameDificultModeHard;
  engine::Ref<engine::GameObject> gameDificultModeHell;

  // Locked as the challenge stands after the map's last walk.
  void Show(ChallengePtr shownChallenge, ChallengeAchievementPtr task);
  void Show(ChallengePtr shownChallenge, ChallengeAchievementPtr task, bool shownLocked);
  void SelectNoteDownMode();
  void SelectNoteUpMode();
  void SelectBouncewayMode();
  void SelectShootingGameMode();
  void OnPlayButtonClicked();

  virtual void StartChallenge(const ChallengeAchievementPtr& task);
  // Only a scene of this game loads; any other name ends the start with a toast.
  virtual void LoadChallengeScene();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(txtDescription);
    remap(txtTitle);
    remap(adsIcon);
    remap(imgIcon);
    remap(noteDownButton);
    remap(noteUpButton);
    remap(bouncewayButton);
    remap(shootingGameButton);
    remap(gameDificultModeEasy);
    remap(gameDificultModeNormal);
    remap(gameDificultModeHard);
    remap(gameDificultModeHell);
  }

 private:
  void PlayChallenge();
  engine::Routine PrepareChallengeGame(std::string songId);
  // The start did not come through: the cover goes and nothing is being played.
  static void AbandonStart();
  void MarkTabs();
};

}  // namespace game
