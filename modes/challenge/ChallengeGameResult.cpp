/*
 * Decides how a challenge ended and fills the panel that tells it. The finished panel weighs the
 * play's result against the goal and writes the verdict back to the shared DataTransaction; the
 * broken panel only describes how far the play got. The buttons of both go through the same free
 * functions here, one for the replay and one for the pass by advertisement.
 */
#include "modes/challenge/ChallengeGameResult.h"

#include "base/config/GameConfig.h"
#include "base/sceneflow/SceneFlowServices.h"
#include "core/results/ResultServices.h"
#include "core/stage/BoostState.h"
#include "engine/objects/WhileAlive.h"
#include "engine/routines/Routines.h"
#include "misc/analytics/AnalyticsHub.h"
#include "modes/challenge/ChallengeGameResultController.h"
#include "online/backup/DataTransaction.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/economy/MatchRecordEvent.h"

namespace game {

bool ChallengeOffersPassByAd(const BaseChallenge& challenge) {
  // A single passed goal withdraws the offer: of three goals with only the second passed, the loop
  // returns false there. Null goals are skipped.
  for (const auto& goal : challenge.ChallengeAchievements())
    if (goal && goal->HasGotOver(challenge.id)) return false;
  return challenge.HasNextChallenge();
}

void PassChallengeByAd(const ChallengePtr& challenge, const ChallengeAchievementPtr& goal, std::function<void()> then) {
  if (!challenge || !goal) return;
  SceneFlowServices::Ads().ShowRewardedAd(
      [challenge, goal, then = std::move(then)] {
        // The pass is marked before the callback runs, so the screen it opens already finds the
        // goal passed.
        goal->MarkGotOverByAds(challenge->id);
        if (then) then();
        AnalyticsHub::Instance().ChallengeEvent->OnWatchAdsToGetOver(challenge->id, goal->id);
      },
      [] {
        engine::Debug::Log("No ads avaiable now");
        SceneFlowServices::ShowToast(
            SceneFlowServices::Translate("text_3001", "No ads or network is not available, please try again later"));
      },
      nullptr, true);
}

void ReplayChallenge() {
  GameResultSceneController* scene = GameResultSceneController::ins.get();
  // The flag is set on the first press, so a second one during the wait returns here instead of
  // queuing another replay.
  if (!scene || scene->isReplayPress) return;
  scene->isReplayPress = true;
  scene->StartLoadNextLevel();
  // The next scene starts loading at once, while the switch to it waits for ANIM_TIME.
  engine::Routines::RunAfter(GameConfig::ANIM_TIME, engine::WhileAlive(scene, &GameResultSceneController::ReplayLevel));
}

// ---- the result panel ----

Routine ChallengeGameResult::RevealResult() { co_await engine::NextFrame(); }

void ChallengeGameResult::OnClickBtnReplay() { ReplayChallenge(); }

void ChallengeGameResult::OnClickBtnUnlockAndNext() {
  PassChallengeByAd(challenge, challengeAchievement, showChallengeScreen);
}

void ChallengeGameResult::Show(ChallengePtr shown, ChallengeAchievementPtr goal,
                               const std::shared_ptr<FinishedSongActivity>& finished) {
  challenge = std::move(shown);
  challengeAchievement = std::move(goal);
  DataTransaction* dt = DataTransaction::Instance();
  // Winning the song is not enough: without a goal, without a finished activity, or with a goal
  // the activity does not match, the play counts as lost.
  const bool success = dt && dt->gameResult == GameResult::WIN && challengeAchievement && finished &&
                       challengeAchievement->IsMatched(finished.get());
  // The verdict replaces the play's own result, so whoever reads the transaction later sees a won
  // song with a missed goal as LOSE. The reverse cannot happen, since success requires WIN.
  if (dt) dt->gameResult = success ? GameResult::WIN : GameResult::LOSE;
  const std::string title = SceneFlowServices::TranslateContent(success ? "VICTORY" : "LOSE");
  if (Text* t = txtGameResult.get()) {
    t->text = std::string(success ? "<color=#FBEF73>" : "<color=#FF1300>") + title + "</color>";
    // The title in the language's own letters.
    if (SceneFlowServices::fontForLanguage) t->font = SceneFlowServices::fontForLanguage(t->font);
  }
  if (Text* t = txtResult.get()) {
    // Without a finished activity an empty record stands in, so the goal can still be described.
    const auto record = finished ? finished->Record() : std::make_shared<MatchRecorder>();
    t->text = challengeAchievement ? challengeAchievement->DescribeResultCondition(MatchRecordEvent(record)) : "";
  }
  auto shownIf = [](const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
  };
  shownIf(btnHome, true);
  shownIf(btnNext, success);
  shownIf(btnReplay, !success);
  shownIf(btnUnlockAndNext, challenge && ChallengeOffersPassByAd(*challenge));
  // The coin panel with the items the win earned; the coins fly as it shows.
  if (GameObject* coins = coinRewardInfo.get()) {
    // No transaction counts as a bonus of 0, and anything below 1 hides the coin panel.
    const int bonus = dt ? dt->coinBonus : 0;
    if (bonus >= 1) ResultServices::Platform().ShowCoinReward(coins, bonus, 1);
    coins->SetActive(bonus >= 1);
  }
  gameObject()->SetActive(true);
  isResultShown = true;
}

// ---- the broken panel ----

void ChallengeBrokenGameResult::Show(ChallengePtr shown, ChallengeAchievementPtr goal,
                                     const std::shared_ptr<BrokeChallengeContext>& context) {
  challenge = std::move(shown);
  challengeAchievement = std::move(goal);
  // A missing context, or one without a recorder, is described from an empty record, as in the
  // finished panel.
  const auto record =
      context && context->MatchRecorder() ? context->MatchRecorder() : std::make_shared<MatchRecorder>();
  if (Text* t = txtContent.get()) t->text = challengeAchievement ? challengeAchievement->DescribeResult(*record) : "";
  if (GameObject* b = btnUnlockWithAds.get()) b->SetActive(challenge && ChallengeOffersPassByAd(*challenge));
  gameObject()->SetActive(true);
  // Boosts are cleared as the broken panel opens; the finished panel's Show makes no such call.
  BoostState::ResetBoosts();
}

void ChallengeBrokenGameResult::OnUnlockByAdsButtonClicked() {
  PassChallengeByAd(challenge, challengeAchievement, showChallengeScreen);
}

}  // namespace game
