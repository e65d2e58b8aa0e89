#pragma once
// The two panels of the challenge result: the finished or lost play
// (whose panel makes the final call whether the goal was met) and the
// play stopped because the goal broke. Both replay the same challenge and,
// while no task of the challenge is passed and more challenges follow it,
// offer to pass the task by a rewarded advertisement.
#include <memory>
#include <string>

#include "core/results/KezGameResult.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/ui/Text.h"
#include "online/play/MatchRecorder.h"
#include "progression/challenges/BaseChallenge.h"

namespace game {

class FinishedSongActivity;

// Whether a challenge still offers its pass by advertisement: none of its
// tasks passed, and it leads somewhere.
bool ChallengeOffersPassByAd(const BaseChallenge& challenge);
// Passes the kept task by a rewarded advertisement; on success `then` runs.
void PassChallengeByAd(const ChallengePtr& challenge, const ChallengeAchievementPtr& goal, std::function<void()> then);
// The replay of both panels: once per visit of the scene.
void ReplayChallenge();

class ChallengeGameResult : public KezGameResult {
 public:
  std::string TypeName() const override { return "ChallengeGameResult"; }

  Ref<Text> txtGameResult;
  ChallengePtr challenge;
  ChallengeAchievementPtr challengeAchievement;
  // Where the map is: the way back after a pass by advertisement.
  std::function<void()> showChallengeScreen;

  void Start() override {}
  void SetupButtons() override {}
  void OnClickBtnUnlockAndNext() override;
  void OnClickBtnNext() override {}
  Routine RevealResult() override;
  void OnClickBtnReplay() override;

  void Show(ChallengePtr shown, ChallengeAchievementPtr goal, const std::shared_ptr<FinishedSongActivity>& finished);

  void RemapRefs(const engine::RefRemap& remap) override { remap(txtGameResult); }
};

class ChallengeBrokenGameResult : public engine::CopyableComponent<ChallengeBrokenGameResult, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ChallengeBrokenGameResult"; }

  Ref<Text> txtContent;
  Ref<GameObject> btnUnlockWithAds;
  ChallengePtr challenge;
  ChallengeAchievementPtr challengeAchievement;
  std::function<void()> showChallengeScreen;

  void Show(ChallengePtr shown, ChallengeAchievementPtr goal, const std::shared_ptr<BrokeChallengeContext>& context);
  void OnClickBtnReplay() { ReplayChallenge(); }
  void OnUnlockByAdsButtonClicked();

  void RemapRefs(const engine::RefRemap& remap) override {
    remap(txtContent);
    remap(btnUnlockWithAds);
  }
};

}  // namespace game
