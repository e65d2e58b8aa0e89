/*
 * Reads the run's debug flag first, so the stored offset is only fetched and parsed when it will
 * be applied; both setters write the offset whatever the flag says.
 */
#include "base/store/GameClock.h"

#include <string>

#include "base/store/PlayerDataStore.h"

namespace game {
using namespace engine;

DateTime GameClock::GetNow() {
  const bool shifted = PlayerDataStore::ThisRun().debugMode;
  const DateTime now = DateTime::Now();
  if (!shifted) return now;
  const int64_t offset = PlayerDataStore::GetDebugOffset().ticks;
  // Compares before adding, so a sum past the limit is never formed in 64 bits.
  if (offset > 0 && now.ticks > DateTime::MaxTicks - offset) return DateTime(DateTime::MaxTicks, now.kind);
  if (offset < 0 && now.ticks < -offset) return DateTime(0, now.kind);
  return DateTime(now.ticks + offset, now.kind);
}

void GameClock::SetDebugTime(const DateTime& target) {
  const int64_t offset = target.ticks - DateTime::Now().ticks;
  PlayerDataStore::SetDebugOffset(std::to_string(offset));
}

void GameClock::ResetDebugTime() { PlayerDataStore::SetDebugOffset(""); }

}  // namespace game
