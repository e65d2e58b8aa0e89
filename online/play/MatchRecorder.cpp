/*
 * Keeps a play's pressed lanes free of repeats and renders the play as one log line, taking the
 * mode from the virtual GameMode(), so a subclass that pins its mode prints that one.
 */
#include "online/play/MatchRecorder.h"

#include <algorithm>

#include "engine/reflect/EnumTable.h"
#include "engine/text/Format.h"

namespace game {

void MatchRecorder::AddPressedLane(int lane) {
  if (std::find(pressedLanes.begin(), pressedLanes.end(), lane) == pressedLanes.end()) pressedLanes.push_back(lane);
}

int MatchRecorder::PressedLaneCount() const {
  // pressedLanes is public and can be filled without AddPressedLane, so a copy is sorted and
  // stripped of repeats: 3, 1, 3 counts as 2.
  std::vector<int> lanes = pressedLanes;
  std::sort(lanes.begin(), lanes.end());
  return static_cast<int>(std::unique(lanes.begin(), lanes.end()) - lanes.begin());
}

std::string MatchRecorder::ToString() const {
  return engine::Format(
      "accuracy: {0}, miss {1}, rating {2}, date {3}, difficulty {4}, week {5}, game mode {6}, clear week {7}, "
      "song id {8}, pressed lane {9}, try week {10}",
      Accuracy, MissCount, TopPercent, Date.ToString(), engine::EnumTable<::game::Difficulty>::ToString(Difficulty),
      Week, GameModeName(GameMode()), IsClearWeek, SongId, PressedLaneCount(), IsTryWeek);
}

}  // namespace game
