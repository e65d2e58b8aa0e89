#pragma once
// The play's analytics events, sent through the platform's analytics service.
#include <string>

namespace game {

struct PlayAnalytics {
  // Progression events of a song play that ended lost or went on to the next song.
  static void LevelFail(const std::string& name, int score);
  static void LevelComplete(const std::string& name, int score);
};

}  // namespace game
