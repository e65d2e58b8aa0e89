/*
 * Serves due notes through a forward-only cursor, which relies on the boxes being sorted by start
 * time.
 */
#include "core/music/MusicChart.h"

namespace game {

std::vector<ChartNote*> MusicChartData::GetNextNote(float time) {
  std::vector<ChartNote*> due;
  while (nextVoice_ < boxes.size() && boxes[nextVoice_].start_time <= time) {
    if (!boxes[nextVoice_].isGenerate) due.push_back(&boxes[nextVoice_]);
    ++nextVoice_;
  }
  return due;
}

}  // namespace game
