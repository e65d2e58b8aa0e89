#pragma once
// What the song clock needs from the play around it: the play controller's
// start-up calls, its map, the play's custom range and custom clip (from its
// session), and the chart loading. The play controller implements it.
#include <string>

#include "core/music/MusicMapData.h"
#include "core/play/chart/LevelData.h"
#include "core/play/session/PlaySession.h"
#include "core/stage/MapData.h"

namespace game {

class MapData;
class Song;

class MusicPlayHost {
 public:
  virtual ~MusicPlayHost() = default;
  virtual void SkipTime(float time) = 0;
  virtual void startGame(int mode) = 0;
  // The play's map record (charts, voice chart); none without a map.
  virtual MapData* mapData() { return nullptr; }
  // The play's map as the music reads it (clips, video, singers); none
  // without a map.
  virtual MusicMapData* musicMapData() = 0;
  // The play's session the answers below come from; none: a play without a level.
  virtual const PlaySession* playSession() const { return nullptr; }
  // The level's custom play range in whole seconds (below 1: none).
  virtual float startTimeCustom() const;
  virtual float endTimeCustom() const;
  virtual std::string gameDifficultyText() const;
  // The player plays the opponent's side.
  virtual bool isSwapCharacter() const;
  // A clip supplied for a custom song; none otherwise.
  virtual AudioClip* customAudioClip() const;
  // Reads the chart named mapName into chart (by default through the map).
  virtual ChartReadResult LoadChart(LevelData& chart, const Song& song, const std::string& mapName);
  // Reads the map's vocal chart into voice and prepares it against chart.
  virtual ChartReadResult LoadVoiceChart(LevelData& voice, LevelData& chart);
};

}  // namespace game
