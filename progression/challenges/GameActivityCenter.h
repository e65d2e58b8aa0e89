#pragma once
// The game's message board for what happens in and after a play. Producers
// push activities; once per frame, while something is queued and a handler
// is registered, each queued activity goes to the registered handlers whose
// class takes its kind (registration order), and leaves the queue when one
// took it or when it is discarded unhandled. Kept across scene changes.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/singletons/Singleton.h"
#include "progression/challenges/GameActivityHandler.h"
#include "progression/economy/GameActivity.h"

namespace game {

class GameActivityCenter : public Singleton<GameActivityCenter> {
 public:
  std::string TypeName() const override { return "GameActivityCenter"; }

  // The instance when there is one; never creates it (handlers leaving
  // while the game shuts down).
  static GameActivityCenter* Existing();

  // A queue nobody drains (no handler takes a kind) stays bounded: past
  // this many the oldest activity goes, logged.
  static constexpr size_t kMaxQueued = 256;

  // Ignored when an activity with the same id is queued.
  void PushActivity(std::shared_ptr<GameActivity> activity);
  // Ignored when a handler with the same id is registered. The handler
  // unregisters itself before it goes.
  void Register(GameActivityHandler* handler);
  void Unregister(const GameActivityHandler* handler);

  const std::vector<std::shared_ptr<GameActivity>>& Activities() const { return activities; }
  // The simple name of the activity's class: what handler lists name.
  static std::string KindOf(const GameActivity& activity);
  size_t HandlerCount() const { return handlers.size(); }

  // One dispatch pass; the frame's Update runs it.
  void Dispatch();

  void Awake() override;
  void Update() override { Dispatch(); }
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<GameActivity>> activities;
  std::vector<GameActivityHandler*> handlers;
  std::unordered_set<std::string> queuedIds_;  // the ids in `activities`
  static inline GameActivityCenter* existing = nullptr;
};

}  // namespace game
