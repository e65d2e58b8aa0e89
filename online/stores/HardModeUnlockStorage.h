#pragma once
// A hard-mode unlock flag per id; set only when the entry holds exactly 1.
#include <string>

#include "base/store/PrefsStoreBase.h"

namespace game {

class IHardModeUnlockStorage : public virtual IApplicationStorage {
 public:
  virtual void SetHardModeUnlocked(const std::string& id, bool unlocked) = 0;
  virtual bool IsHardModeUnlocked(const std::string& id) = 0;
};

class HardModeUnlockStorage : public PrefsStoreBase, public IHardModeUnlockStorage {
 public:
  HardModeUnlockStorage() = default;
  void SetHardModeUnlocked(const std::string& id, bool unlocked) final {
    SetValue(id + "-hard-mode-unlock", int32_t{unlocked ? 1 : 0});
  }
  bool IsHardModeUnlocked(const std::string& id) final { return GetValue<int32_t>(id + "-hard-mode-unlock", 0) == 1; }
};

}  // namespace game
