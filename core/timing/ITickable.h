#pragma once
// A beat listener: the ticker calls Tick once per beat with its tempo.
#include <cstdint>

namespace game {

class ITickable {
 public:
  virtual ~ITickable() = default;
  virtual void Tick(int32_t bpm) = 0;
};

}  // namespace game
