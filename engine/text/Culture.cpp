/*
 * Keeps the process-wide current culture in a function-local static, which starts as a copy of
 * Invariant.
 */
#include "engine/text/Culture.h"

namespace engine {

namespace {
Culture& CurrentSlot() {
  static Culture current = Culture::Invariant;
  return current;
}
}  // namespace

const Culture& Culture::Current() { return CurrentSlot(); }
void Culture::SetCurrent(const Culture& culture) { CurrentSlot() = culture; }

}  // namespace engine
