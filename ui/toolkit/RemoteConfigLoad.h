#pragma once
// Raised on the main thread each time a remote configuration has arrived,
// for screen parts that evaluate themselves again then.
#include "engine/objects/Event.h"

namespace game {

struct RemoteConfigLoad {
  static inline engine::Event<> onRemoteConfigLoad;
};

}  // namespace game
