#pragma once
// Something that happened in the game, queued in the activity centre and
// handed to the handlers that list its kind. Handlers match kinds by the
// activity's simple class name (engine::SimpleTypeName of its type).
#include <memory>
#include <string>

#include "engine/text/Guid.h"
#include "progression/economy/IAchievementEvent.h"

namespace game {

class IGameActivity {
 public:
  virtual ~IGameActivity() = default;
  virtual std::string GetId() const = 0;
  // A new event on every call.
  virtual std::shared_ptr<IAchievementEvent> ToAchievementEvent() const = 0;
  // Whether the centre drops the activity after one pass even when no
  // handler took it.
  virtual bool DiscardWhenUnhandled() const = 0;
};

class GameActivity : public IGameActivity {
 public:
  GameActivity() : id_(engine::Guid::NewGuid().ToString()) {}

  std::string GetId() const override { return id_; }
  bool DiscardWhenUnhandled() const override { return false; }

 private:
  std::string id_;
};

}  // namespace game
