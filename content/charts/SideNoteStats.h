#pragma once
// How many notes, and how much note weight, fall to each side of a level,
// and the score ratios the versus mode derives from them.
#include <functional>
#include <optional>

namespace game {

class LevelData;

class SideNoteStats {
 public:
  int totalWeight = 0;
  int totalNotes = 0;
  int playerWeight = 0;
  int playerNotes = 0;
  int opponentWeight = 0;
  int opponentNotes = 0;
  float playerScoreRatio = 0;
  float opponentScoreRatio = 0;
  const LevelData* level = nullptr;

  explicit SideNoteStats(const LevelData& level);

  // The running play's note speed; none when no play runs (the configured
  // default speed is used then). The play controller installs it.
  static inline std::function<std::optional<float>()> currentBoxSpeed;
};

}  // namespace game
