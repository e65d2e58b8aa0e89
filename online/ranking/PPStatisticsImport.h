#pragma once
// Once per install, the player's per-song points move into the stores the
// profile figures are made from (the all-song list, the play counts): from
// the older stored top list, or, when that is empty, from the player's own
// points board on the backend. Only an import that stored what it found is
// done for good; a read that fails is tried again on a later day.
#include <string>

namespace game {

struct PPStatisticsImport {
  // The day of the last backend read ("yyyy-MM-dd").
  static constexpr const char* kLastTryKey = "PPStatisticsImportLastTry";

  static void CheckAndUpdatePlayerStatisticsDataFromSongPPLeadeboard();
};

}  // namespace game
