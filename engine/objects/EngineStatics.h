#pragma once
// Registry of resets for static state (single instances, caches). Modules
// register once; the test fixture calls ResetAll() between tests.
#include <functional>

namespace engine {

class EngineStatics {
 public:
  // Returns an id for Remove. Resets run in registration order.
  static int OnReset(std::function<void()> reset);
  static void Remove(int id);
  static void ResetAll();
};

}  // namespace engine
