#pragma once
// What the song clock reads and writes of a chart: the notes in start order,
// the chart tempo and its tempo-change spans. The chart holder (level data)
// implements IMusicChart; its note record derives from ChartNote.
#include <cstdint>
#include <string>
#include <vector>

#include "core/timing/BPMInfo.h"

namespace game {

class ChartNote {
 public:
  float start_time = 0;
  float length = 0;
  bool mustHitSection = false;  // the player's side
  std::string note_tag;
  bool isGenerate = false;  // released to the play
  bool isHeroVoice = false;
  bool isOpVoice = false;
  int note_id = 0;  // lane (any lane folds onto 0..3)
  int midi = 0;     // key of a sung note

  virtual ~ChartNote() = default;
  virtual bool IsLongNote() const { return length > 0; }
};

class IMusicChart {
 public:
  virtual ~IMusicChart() = default;
  virtual int32_t bpm() const = 0;
  virtual int32_t numNote() const = 0;
  virtual size_t NoteCount() const = 0;
  virtual ChartNote& NoteAt(size_t index) = 0;
  virtual const std::vector<BPMInfo>& listBPMChanged() const = 0;
  // Vocal charts: the notes due at a time that have not been sung yet.
  virtual std::vector<ChartNote*> GetNextNote(float time) = 0;
};

// A chart held in memory: notes sorted by start time. Serves tests, tools and
// the simulator.
class MusicChartData : public IMusicChart {
 public:
  int32_t chartBpm = 120;
  std::vector<ChartNote> boxes;
  std::vector<BPMInfo> spans;

  int32_t bpm() const override { return chartBpm; }
  int32_t numNote() const override { return static_cast<int32_t>(boxes.size()); }
  size_t NoteCount() const override { return boxes.size(); }
  ChartNote& NoteAt(size_t index) override { return boxes.at(index); }
  const std::vector<BPMInfo>& listBPMChanged() const override { return spans; }
  std::vector<ChartNote*> GetNextNote(float time) override;

 private:
  size_t nextVoice_ = 0;
};

}  // namespace game
