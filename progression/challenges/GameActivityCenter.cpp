#include "progression/challenges/GameActivityCenter.h"

#include <algorithm>
#include <exception>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

#include "engine/log/Debug.h"
#include "engine/reflect/Fields.h"

namespace game {

bool HandlesActivitiesAttribute::Handles(const std::string& kind) const {
  return std::find(types.begin(), types.end(), kind) != types.end();
}

GameActivityCenter* GameActivityCenter::Existing() { return existing; }

std::string GameActivityCenter::KindOf(const GameActivity& activity) {
  // A kind's name is its class's: worked out once per class (main thread only).
  static std::unordered_map<std::type_index, std::string> names;
  const std::type_index type(typeid(activity));
  auto it = names.find(type);
  if (it == names.end()) it = names.emplace(type, engine::SimpleTypeName(typeid(activity))).first;
  return it->second;
}

void GameActivityCenter::Awake() {
  Singleton<GameActivityCenter>::Awake();
  existing = this;
}

void GameActivityCenter::OnDestroy() {
  if (existing == this) existing = nullptr;
}

void GameActivityCenter::PushActivity(std::shared_ptr<GameActivity> activity) {
  if (!activity || !queuedIds_.insert(activity->GetId()).second) return;
  if (activities.size() >= kMaxQueued) {
    const std::string oldest = activities.front()->GetId();
    engine::Debug::LogWarning("Activity queue full: dropped " + KindOf(*activities.front()) + " " + oldest);
    queuedIds_.erase(oldest);
    activities.erase(activities.begin());
  }
  activities.push_back(std::move(activity));
}

void GameActivityCenter::Register(GameActivityHandler* handler) {
  if (!handler) return;
  for (const GameActivityHandler* h : handlers)
    if (h->Id() == handler->Id()) return;
  handlers.push_back(handler);
}

void GameActivityCenter::Unregister(const GameActivityHandler* handler) {
  if (!handler) return;
  // A new list: a delivery under way keeps the handlers it selected.
  std::vector<GameActivityHandler*> kept;
  for (GameActivityHandler* h : handlers)
    if (h->Id() != handler->Id()) kept.push_back(h);
  handlers = std::move(kept);
}

void GameActivityCenter::Dispatch() {
  if (activities.empty() || handlers.empty()) return;
  const std::vector<std::shared_ptr<GameActivity>> snapshot = activities;
  std::unordered_set<std::string> delivered;
  std::vector<GameActivityHandler*> selected;
  for (const auto& activity : snapshot) {
    const std::string kind = KindOf(*activity);
    selected.clear();
    for (GameActivityHandler* h : handlers)
      if (h->HandledActivities().Handles(kind)) selected.push_back(h);
    if (!selected.empty() || activity->DiscardWhenUnhandled()) delivered.insert(activity->GetId());
    // Selected before any handler runs: one unregistered meanwhile still gets this one.
    for (GameActivityHandler* h : selected) {
      // A handler that fails is logged; the others still get the activity
      // and it still leaves the queue, so one bad activity cannot come back
      // every frame and hold up the ones behind it.
      try {
        h->Handle(activity);
      } catch (const std::exception& e) {
        engine::Debug::LogError("Handler " + h->Id() + " failed on " + kind + " " + activity->GetId() + ": " +
                                e.what());
      }
    }
  }
  std::erase_if(activities, [&](const std::shared_ptr<GameActivity>& a) {
    const std::string id = a->GetId();
    if (!delivered.count(id)) return false;
    queuedIds_.erase(id);
    return true;
  });
}

}  // namespace game
