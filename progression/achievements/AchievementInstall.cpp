/*
 * Fills the static hooks through which results, data transactions, stage animations and the home
 * screens reach achievements and challenges. Won or lost plays and fired action events become
 * activities that go through one helper into GameActivityCenter, while the data transaction hook
 * only builds its activity and pushes nothing. Loaders and templates are registered first and the
 * overlay comes last, because it takes its item template and loads the achievement collection as
 * it is built.
 */
#include "progression/achievements/AchievementInstall.h"

#include <memory>

#include "core/results/ResultServices.h"
#include "engine/objects/WhileAlive.h"
#include "online/backup/DataTransaction.h"
#include "progression/achievements/AchievementCenterController.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/achievements/AchievementReader.h"
#include "progression/achievements/AchievementScreens.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/challenges/ChallengeController.h"
#include "progression/challenges/ChallengeRoadMap.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/conditions/ActionEvent.h"
#include "progression/economy/ActionEventActivity.h"
#include "ui/home/HomeScenes.h"
#include "ui/toolkit/AnimationTool.h"

namespace game {

namespace {

// The centre is looked up on each push, not kept; while there is none, the activity is dropped.
void Push(std::shared_ptr<GameActivity> activity) {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->PushActivity(std::move(activity));
}

// The result screen's won or lost play, into the activity centre.
class CenterQueue : public IGameActivityQueue {
 public:
  void PushPlayActivity(std::shared_ptr<MatchRecorder> record, bool won, const std::string& id) override {
    (void)id;  // each activity makes its own
    // Without a record neither a win nor a loss is reported.
    if (!record) return;
    if (won) Push(std::make_shared<FinishedSongActivity>(std::move(record)));
    else Push(std::make_shared<LostGameActivity>(std::move(record)));
  }
};

}  // namespace

// A second call replaces the hooks rather than adding to them.
void AchievementInstall::Install() {
  AchievementReader::RegisterLoaders();
  ChallengeRoadMap::RegisterLoader();
  AchievementOverlay::RegisterTemplates();
  AchievementScreens::RegisterTemplates();
  ResultServices::activities = std::make_shared<CenterQueue>();
  DataTransaction::makeFinishedSongActivity = [](std::shared_ptr<MatchRecorder> record) {
    return std::make_shared<FinishedSongActivity>(std::move(record));
  };
  AnimationTool::fireActionEvent = [](engine::Object* fired) {
    // The cast gives null for a null object as well as for another type, so both are ignored.
    const auto* event = dynamic_cast<const ActionEvent*>(fired);
    if (!event) return;
    // The activity keeps its own copy: the clip's asset may go with its stage.
    auto copy = std::make_shared<ActionEvent>();
    // Only these two fields are carried over; a condition that reads another field of the event
    // needs it copied here too.
    copy->name = event->name;
    copy->eventId = event->eventId;
    Push(std::make_shared<ActionEventActivity>(std::move(copy)));
  };
  HomeScenes::buildAchievements = [](engine::Transform* area) {
    // The hub gets the screen's object together with the call that shows its list; that call is
    // not made here.
    AchievementCenterController* screen = AchievementScreens::BuildAchievementScreen(area);
    return HomeScenes::HubScreen{screen->gameObject(),
                                 engine::WhileAlive(screen, &AchievementCenterController::ShowAchievementList)};
  };
  HomeScenes::buildChallenge = [](engine::Transform* area, std::function<void()> onBack) -> engine::GameObject* {
    return AchievementScreens::BuildChallengeMapScreen(area, kRoadMapPath, std::move(onBack))->gameObject();
  };
  AchievementOverlay::Ensure();
}

}  // namespace game
