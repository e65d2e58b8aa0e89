#pragma once
// What the song clock needs from the play around it: the play controller's
// start-up calls, its map, the level's custom range and custom clip, and the
// chart loading. The play controller implements it.
#include <string>

#include "core/music/MusicChart.h"
#include "core/music/MusicMapData.h"
#include "core/music/MusicSong.h"

namespace game {

class MusicPlayHost {
 public:
  virtual ~MusicPlayHost() = default;
  virtual void SkipTime(float time) = 0;
  virtual void startGame(int mode) = 0;
  // The play's map; none while there is no map.
  virtual MusicMapData* musicMapData() = 0;
  // The level's custom play range in whole seconds (below 1: none).
  virtual float startTimeCustom() const { return 0; }
  virtual float endTimeCustom() const { return 0; }
  virtual std::string gameDifficultyText() const { return ""; }
  // A clip supplied for a custom song; none otherwise.
  virtual AudioClip* customAudioClip() const { return nullptr; }
  // Loads the chart named mapName for the song; it stays the host's.
  virtual IMusicChart* LoadChart(const MusicSong& song, const std::string& mapName) = 0;
  // The map's vocal chart prepared against the chart, and the singers set up
  // with it; none when the map has none.
  virtual IMusicChart* LoadVoiceChart(IMusicChart& chart) { (void)chart; return nullptr; }
};

}  // namespace game
