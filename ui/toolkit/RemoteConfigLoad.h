#pragma once
// Raised on the main thread each time a remote configuration has arrived,
// for screen parts that evaluate themselves again then. The listeners
// belong to one run (GameRun): a new run starts with none.
#include "engine/objects/Event.h"
#include "ui/toolkit/GameRun.h"

namespace game {

struct RemoteConfigLoad {
  engine::Event<> event;
  static engine::Event<>& OnRemoteConfigLoad() { return GameRun::Part<RemoteConfigLoad>().event; }
};

}  // namespace game
