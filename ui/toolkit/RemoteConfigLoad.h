#pragma once
// Raised on the main thread each time a remote configuration has arrived,
// for screen parts that evaluate themselves again then. The listeners
// belong to one run (GameRun): a new run starts with none.
#include "engine/objects/Event.h"
#include "engine/objects/GameRun.h"

namespace game {

struct RemoteConfigLoad {
  engine::Event<> event;
  static engine::Event<>& OnRemoteConfigLoad() { return engine::GameRun::Part<RemoteConfigLoad>().event; }
};

}  // namespace game
