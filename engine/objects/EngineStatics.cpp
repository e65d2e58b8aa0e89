/*
 * Keeps resets in a list made at first use, so registration can happen during static
 * initialization.
 */
#include "engine/objects/EngineStatics.h"

#include <utility>
#include <vector>

#include "engine/objects/World.h"

namespace engine {

namespace {
struct Entry {
  int id;
  std::function<void()> fn;
};
std::vector<Entry>& Resets() {
  static std::vector<Entry> v;
  return v;
}
int g_next = 0;
}  // namespace

int EngineStatics::OnReset(std::function<void()> reset) {
  Resets().push_back(Entry{++g_next, std::move(reset)});
  return g_next;
}

void EngineStatics::Remove(int id) {
  std::erase_if(Resets(), [id](const Entry& e) { return e.id == id; });
}

void EngineStatics::ResetAll() {
  // Runs over a copy, so a reset may add or remove entries without upsetting this loop.
  auto copy = Resets();
  for (auto& e : copy)
    if (e.fn) GuardedCall(nullptr, e.fn);
}

}  // namespace engine
