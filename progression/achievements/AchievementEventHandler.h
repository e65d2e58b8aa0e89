#pragma once
// Turns finished plays, lost plays and fired action events into collected
// achievements: asks the collection which uncollected ones the activity
// completes, announces them on the panel and hands their rewards to the
// reward system 4 s later. Plays the player did not play alone (bot, auto,
// practice, custom start or end time) collect nothing; their activities
// are consumed all the same. A hand-over still waiting when the game
// stops is kept in the stored settings and runs at the next start.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/RefRemap.h"
#include "engine/routines/Routine.h"
#include "progression/achievements/AchievementCollection.h"
#include "progression/achievements/AchievementNotificationController.h"
#include "progression/challenges/GameActivityHandler.h"

namespace game {

class MatchRecorder;

class AchievementEventHandler : public engine::Behaviour, public GameActivityHandler {
 public:
  std::string TypeName() const override { return "AchievementEventHandler"; }

  static constexpr float kRewardDelay = 4;
  // Where waiting hand-overs are kept: one entry per handled activity.
  static constexpr const char* kPendingKey = "AchievementPendingRewards";

  engine::Ref<AchievementNotificationController> achievementNotificationController;
  std::shared_ptr<AchievementCollection> achievementCollection;

  AchievementEventHandler();
  // A copy is a handler of its own.
  AchievementEventHandler(const AchievementEventHandler& other);
  std::unique_ptr<engine::Component> Clone() const override;

  const std::string& Id() const override { return id_; }
  void Handle(const std::shared_ptr<GameActivity>& activity) override;
  const HandlesActivitiesAttribute& HandledActivities() const override;
  void Dispose();

  // The record's play counts for achievements (the player's own, whole play).
  static bool IsOwnPlay(const MatchRecorder& record);

  // One waiting hand-over: the activity and the achievements whose rewards wait.
  struct PendingHandOver {
    std::string activity;
    std::vector<std::string> achievements;
  };
  // The stored list; a text that does not read as one gives none.
  static std::vector<PendingHandOver> ReadPending(const std::string& text);
  static std::string WritePending(const std::vector<PendingHandOver>& list);

  void Start() override;
  void OnDestroy() override;
  void RemapRefs(const engine::RefRemap& remap) override { remap(achievementNotificationController); }

 private:
  engine::Routine HandOverAfterDelay(std::string activityId, RewardList rewards);
  void HandOver(const std::string& activityId, const RewardList& rewards);
  void HandOverLeftFromLastRun();
  std::string id_;
};

}  // namespace game
