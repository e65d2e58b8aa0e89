#pragma once
// The store the selection screens write the resources in use to.
#include "online/stores/ProfileStorage.h"

namespace game {

struct SelectionStore {
  // None: the player's profile storage.
  static inline IProfileStorage* override = nullptr;
  static IProfileStorage& Get();
};

}  // namespace game
