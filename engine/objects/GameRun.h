#pragma once
// What one run of the game keeps across its scenes and no longer. A kept
// object holds it, so a fresh engine (the next run, each test) starts it
// empty and no reset of statics is needed. Each module keeps its own part,
// made on first use (a class with a private constructor befriends GameRun):
//   struct TripsOfRun { std::vector<std::string> scenes; };
//   engine::GameRun::Part<TripsOfRun>().scenes.push_back(from);
// Look a part up at each use where a routine or callback may outlive the run.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameRun : public Behaviour {
 public:
  GameRun();
  GameRun(const GameRun&) = delete;  // one run, never copied into a scene
  GameRun& operator=(const GameRun&) = delete;
  ~GameRun() override;
  std::string TypeName() const override;

  // The run's part of type T. Made with the run's object when there is none,
  // also while the game quits: the teardown's readers get a fresh part.
  template <class T>
  static T& Part() {
    std::shared_ptr<void>& part = Slot(std::type_index(typeid(T)));
    if (!part) part = std::shared_ptr<T>(new T());
    return *static_cast<T*>(part.get());
  }

  // The parts go first; one that reads another part while it goes finds
  // the map in place.
  void OnDestroy() override;

 private:
  // The current run's holder of the part of that type, the run made first
  // when there is none. Out of line, as the whole run is: the parts are
  // reached from most of the game.
  static std::shared_ptr<void>& Slot(std::type_index type);
  static GameRun& Current();

  std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
  static Ref<GameRun> current_;
};

}  // namespace engine
