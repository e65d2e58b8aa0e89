/*
 * Judges activities against the challenge being played and passes the verdict on. Start registers
 * the handler with the activity centre and Dispose withdraws it; in between, Handle looks up the
 * playing challenge afresh for each activity and branches on the activity's type. Verdicts leave
 * as new activities pushed to the centre, as stored progress or as analytics reports.
 */
#include "progression/events/ChallengeEventHandler.h"

#include "content/storage/ApplicationStorageRegistry.h"
#include "engine/text/Guid.h"
#include "misc/analytics/AnalyticsHub.h"
#include "progression/activities/ChallengeBrokenActivity.h"
#include "progression/activities/ChallengeLiveUpdateActivity.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/challenges/JudgedChallenge.h"
#include "progression/conditions/BaseAchievementFilter.h"
#include "progression/economy/ChallengeMatchActivity.h"

namespace game {

ChallengeEventHandler::ChallengeEventHandler() : handlerId_(engine::Guid::NewGuid().ToString()) {}

// The id is deliberately not copied: a fresh one keeps the copy distinct from its source wherever
// handlers are told apart by id.
ChallengeEventHandler::ChallengeEventHandler(const ChallengeEventHandler& other)
    : engine::Behaviour(other), GameActivityHandler(other), handlerId_(engine::Guid::NewGuid().ToString()) {}

std::unique_ptr<engine::Component> ChallengeEventHandler::Clone() const {
  return engine::detail::TrackedCopy<ChallengeEventHandler>(*this);
}

const HandlesActivitiesAttribute& ChallengeEventHandler::HandledActivities() const {
  // These must equal the activities' simple class names, so renaming a class means changing its
  // string here. A kind added to the list also needs its own branch in Handle, which otherwise
  // ignores it.
  static const HandlesActivitiesAttribute kinds{{"ChallengeLiveUpdateActivity", "FinishedSongActivity"}};
  return kinds;
}

void ChallengeEventHandler::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(this);
}

void ChallengeEventHandler::Dispose() {
  // Start handed the centre a bare pointer to this object, so it has to be withdrawn before the
  // object goes.
  if (GameActivityCenter* center = GameActivityCenter::Existing()) center->Unregister(this);
}

void ChallengeEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
  if (!activity) return;
  // Nothing is judged outside a challenge play.
  const std::shared_ptr<JudgedChallenge> challenge = JudgedChallenge::Playing();
  if (!challenge) return;
  IChallengeEvent& report = *AnalyticsHub::Instance().ChallengeEvent;
  if (const auto* update = dynamic_cast<const ChallengeLiveUpdateActivity*>(activity.get())) {
    const std::shared_ptr<MatchRecorder> record = update->GetData()->MatchRecord();
    // A live update can only break a challenge, never complete it, so an unbroken record ends here
    // without a report.
    if (!record || !challenge->IsBroken(*record)) return;
    if (GameActivityCenter* center = GameActivityCenter::Instance())
      center->PushActivity(
          std::make_shared<ChallengeBrokenActivity>(challenge, record, challenge->BreakingFilter(*record)));
    // Reported even when there is no centre to push to.
    report.OnBrokeChallengeWhilePlaying(challenge->Id(), challenge->AchievementId());
    return;
  }
  if (const auto* finished = dynamic_cast<const FinishedSongActivity*>(activity.get())) {
    if (challenge->IsMet(*activity)) {
      // Progress is stored before the match activity is pushed, and it is stored even without a
      // centre.
      ApplicationStorageRegistry::Instance().ChallengeProgress().SetGotOver(challenge->Id(),
                                                                            challenge->AchievementId());
      // The accepted record goes on to the challenge's own conditions.
      if (GameActivityCenter* center = GameActivityCenter::Instance())
        center->PushActivity(std::make_shared<ChallengeMatchActivity>(challenge->Challenge(), finished->Record()));
      // Leaving here keeps a met challenge from reaching the broken report below.
      return;
    }
    report.OnBrokeChallengeAtEnd(challenge->Id(), challenge->AchievementId());
  }
}

}  // namespace game
