/*
 * Makes the run's holder object on first use, keeps it across scenes, and finds its parts by type.
 */
#include "engine/objects/GameRun.h"

namespace engine {

Ref<GameRun> GameRun::current_;

GameRun::GameRun() = default;
GameRun::~GameRun() = default;

std::string GameRun::TypeName() const { return "GameRun"; }

void GameRun::OnDestroy() {
  // The parts are destroyed with this local when the function returns, after parts_ has been
  // emptied.
  auto parts = std::move(parts_);
  parts_.clear();
}

std::shared_ptr<void>& GameRun::Slot(std::type_index type) { return Current().parts_[type]; }

GameRun& GameRun::Current() {
  if (GameRun* run = current_.get()) return *run;
  GameObject* holder = GameObject::Create("GameRun");
  Object::DontDestroyOnLoad(holder);
  GameRun* run = holder->AddComponent<GameRun>();
  current_ = run;
  return *run;
}

}  // namespace engine
