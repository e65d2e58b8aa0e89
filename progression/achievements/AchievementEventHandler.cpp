#include "progression/achievements/AchievementEventHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/config/GameConfig.h"
#include "base/config/LevelModes.h"
#include "core/play/session/RunningPlay.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/settings/Settings.h"
#include "engine/text/Guid.h"
#include "online/play/MatchRecorder.h"
#include "progression/achievements/AchievementServices.h"
#include "progression/activities/FinishedSongActivity.h"
#include "progression/activities/LostGameActivity.h"
#include "progression/challenges/GameActivityCenter.h"
#include "progression/rewards/RewardSystem.h"

namespace game {

namespace {

// The record of the play an activity stands for: its own for a finished or
// lost play; for an action event, the running play's, when one runs.
std::shared_ptr<MatchRecorder> RecordOf(const GameActivity& activity) {
  if (const auto* f = dynamic_cast<const FinishedSongActivity*>(&activity)) return f->Record();
  if (const auto* l = dynamic_cast<const LostGameActivity*>(&activity)) return l->Record();
  return RunningPlay::Record();
}

std::vector<AchievementEventHandler::PendingHandOver> StoredPending() {
  return AchievementEventHandler::ReadPending(engine::Settings::GetString(AchievementEventHandler::kPendingKey));
}

void WritePendingList(const std::vector<AchievementEventHandler::PendingHandOver>& list) {
  if (list.empty()) engine::Settings::DeleteKey(AchievementEventHandler::kPendingKey);
  else engine::Settings::SetString(AchievementEventHandler::kPendingKey, AchievementEventHandler::WritePending(list));
}

// A play's frames never wait for the disk: counts go with the play's result.
bool InPlay() { return RunningPlay::IsPlaying() || RunningPlay::IsPreparing(); }

void SaveIfChanged() {
  if (!InPlay() && engine::Settings::HasUnsavedChanges()) engine::Settings::Save();
}

// What was collected goes to the disk in the frame it is collected (flags
// and waits in one write, so a stop keeps both or neither); mid-song the
// write runs off the frame, so a stop loses at most that frame's collection.
void SaveCollected() {
  if (!engine::Settings::HasUnsavedChanges()) return;
  if (InPlay()) engine::Settings::SaveInBackground();
  else engine::Settings::Save();
}

// Counts alone show nothing earned: they may reach the disk a moment later,
// off the frame.
void SaveCountsIfChanged() {
  if (!InPlay() && engine::Settings::HasUnsavedChanges()) engine::Settings::SaveInBackground();
}

void StorePending(const std::vector<AchievementEventHandler::PendingHandOver>& list) {
  using Step = RewardSystem::GrantStep;
  RewardSystem::Step(Step::Marked);
  WritePendingList(list);
  RewardSystem::Step(Step::BeforeSave);
  // Written through at once: a stop of the game must not lose the flags or the wait.
  SaveCollected();
  RewardSystem::Step(Step::PendingSaved);
}

}  // namespace

AchievementEventHandler::AchievementEventHandler() : id_(engine::Guid::NewGuid().ToString()) {}

AchievementEventHandler::AchievementEventHandler(const AchievementEventHandler& other)
    : engine::Behaviour(other),
      GameActivityHandler(other),
      achievementNotificationController(other.achievementNotificationController),
      achievementCollection(other.achievementCollection),
      id_(engine::Guid::NewGuid().ToString()) {}

std::unique_ptr<engine::Component> AchievementEventHandler::Clone() const {
  return engine::detail::TrackedCopy<AchievementEventHandler>(*this);
}

const HandlesActivitiesAttribute& AchievementEventHandler::HandledActivities() const {
  static const HandlesActivitiesAttribute kinds{{"FinishedSongActivity", "LostGameActivity", "ActionEventActivity"}};
  return kinds;
}

bool AchievementEventHandler::IsOwnPlay(const MatchRecorder& record) {
  return record.CanPostScore() && record.GameMode() != GameMode::PracticeFreePlay && record.startTimeCustom <= 0 &&
         record.endTimeCustom <= 0;
}

void AchievementEventHandler::Start() {
  if (GameActivityCenter* center = GameActivityCenter::Instance()) center->Register(this);
  HandOverLeftFromLastRun();
}

void AchievementEventHandler::OnDestroy() { Dispose(); }

void AchievementEventHandler::Dispose() {
  if (GameActivityCenter* center = GameActivityCenter::Existing()) center->Unregister(this);
}

void AchievementEventHandler::Handle(const std::shared_ptr<GameActivity>& activity) {
  if (!activity) return;
  if (const auto record = RecordOf(*activity); record && !IsOwnPlay(*record)) return;
  const AchievementList matched = achievementCollection->IsMatched(activity.get());
  for (const auto& a : matched) AchievementServices::CollectedThisRun().push_back(a->Id());
  achievementNotificationController->Show(matched);
  // Nothing collected: only counts may have moved, and nothing waits.
  if (matched.empty() || GameConfig::IS_REWARD_ACHIEVEMENT_ENABLED < 1) {
    if (matched.empty()) SaveCountsIfChanged();
    else SaveCollected();
    return;
  }
  RewardList rewards;
  PendingHandOver pending{activity->GetId(), {}};
  for (const auto& a : matched) {
    pending.achievements.push_back(a->Id());
    rewards.insert(rewards.end(), a->Rewards().begin(), a->Rewards().end());
  }
  auto list = StoredPending();
  list.push_back(pending);
  StorePending(list);
  engine::Ref<AchievementEventHandler> self(this);
  StartCoroutine(HandOverAfterDelay(pending.activity, rewards));
}

engine::Routine AchievementEventHandler::HandOverAfterDelay(std::string activityId, RewardList rewards) {
  co_await engine::Seconds(kRewardDelay);
  // Collected mid-song: handed over once the play is over.
  auto afterPlay = engine::Until([] { return !InPlay(); });
  co_await afterPlay;
  HandOver(activityId, rewards);
}

void AchievementEventHandler::HandOver(const std::string& activityId, const RewardList& rewards) {
  auto list = StoredPending();
  // Handed over already (the next start's catch-up ran first): nothing more.
  if (std::erase_if(list, [&](const PendingHandOver& p) { return p.activity == activityId; }) == 0) return;
  std::vector<std::shared_ptr<IReward>> handed(rewards.begin(), rewards.end());
  for (const auto& r : rewards) AchievementServices::RewardsHandedOver().push_back(r->Id());
  // The wait's end goes into the grant's one save: a stop keeps both or neither.
  WritePendingList(list);
  AchievementServices::Rewards().HandleReceivedRewards(handed);
  SaveIfChanged();  // nothing left to write after a real grant
}

void AchievementEventHandler::HandOverLeftFromLastRun() {
  const auto list = StoredPending();
  if (list.empty() || !achievementCollection) return;
  const AchievementList all = achievementCollection->AllAchievements();
  for (const PendingHandOver& p : list) {
    RewardList rewards;
    for (const std::string& id : p.achievements) {
      auto it = std::find_if(all.begin(), all.end(), [&](const AchievementPtr& a) { return a->Id() == id; });
      if (it == all.end()) {
        engine::Debug::LogWarning("The rewards of achievement " + id + " wait, but the achievement is gone");
        continue;
      }
      rewards.insert(rewards.end(), (*it)->Rewards().begin(), (*it)->Rewards().end());
    }
    HandOver(p.activity, rewards);
  }
}

std::vector<AchievementEventHandler::PendingHandOver> AchievementEventHandler::ReadPending(const std::string& text) {
  std::vector<PendingHandOver> out;
  if (text.empty()) return out;
  auto doc = engine::Json::Parse(text);
  if (!doc || !doc->IsArray()) {
    engine::Debug::LogWarning("The waiting achievement rewards do not read; they are dropped");
    return out;
  }
  for (const engine::JsonNode& entry : *doc) {
    if (!entry.IsObject() || !entry["activity"].IsString()) continue;
    PendingHandOver p{entry["activity"].Value(), {}};
    for (const engine::JsonNode& id : entry["achievements"])
      if (id.IsString()) p.achievements.push_back(id.Value());
    out.push_back(std::move(p));
  }
  return out;
}

std::string AchievementEventHandler::WritePending(const std::vector<PendingHandOver>& list) {
  nlohmann::json out = nlohmann::json::array();
  for (const PendingHandOver& p : list) out.push_back({{"activity", p.activity}, {"achievements", p.achievements}});
  return out.dump();
}

}  // namespace game
