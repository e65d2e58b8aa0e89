/*
 * Walks a level's notes once, adds each note's weight to the side that must hit it, and turns the
 * two sums into score ratios that together make about 2.
 */
#include "content/charts/SideNoteStats.h"

#include <algorithm>
#include <cmath>

#include "base/config/GameConfig.h"
#include "core/play/chart/LevelData.h"

namespace game {

namespace {
float RoundTwo(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v) * 100.0) / 100.0); }
}  // namespace

SideNoteStats::SideNoteStats(const LevelData& level_) : level(&level_) {
  std::optional<float> running = currentBoxSpeed ? currentBoxSpeed() : std::nullopt;
  float speed = running.value_or(GameConfig::DEFAULT_BOX_SPEED);
  float size = GameConfig::DEFAULT_BOX_SIZE;
  for (const auto& note : level_.boxes) {
    int weight = 1;
    // A hold weighs the boxes it spans, rounded up and at least one: length 2.5 at speed 4 and
    // size 3 gives ceil(10 / 3) = 4.
    if (note.IsLongNote() && size > 0) weight = static_cast<int>(std::ceil(std::max(note.length * speed, size) / size));
    if (note.mustHitSection) {
      playerWeight += weight;
      ++playerNotes;
    } else {
      opponentWeight += weight;
      ++opponentNotes;
    }
    totalWeight += weight;
    ++totalNotes;
  }
  // A level without notes gives both sides the even ratio.
  playerScoreRatio = totalWeight > 0 ? RoundTwo(2.0f * opponentWeight / totalWeight) : 1.0f;
  // Weights of 10 for the player and 30 for the opponent give ratios of 1.5 and 0.5.
  opponentScoreRatio = RoundTwo(2.0f - playerScoreRatio);
}

}  // namespace game
