#include "core/music/MusicPlayHost.h"

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"

namespace game {

float MusicPlayHost::startTimeCustom() const {
  return LevelController::ins ? static_cast<float>(LevelController::ins->startTimeCustom) : 0.0f;
}

float MusicPlayHost::endTimeCustom() const {
  return LevelController::ins ? static_cast<float>(LevelController::ins->endTimeCustom) : 0.0f;
}

std::string MusicPlayHost::gameDifficultyText() const {
  return LevelController::ins ? LevelController::ins->gameDifficultyText() : std::string();
}

bool MusicPlayHost::isSwapCharacter() const { return LevelController::ins && LevelController::ins->isSwapCharacter; }

AudioClip* MusicPlayHost::customAudioClip() const {
  if (!LevelController::ins) return nullptr;
  return dynamic_cast<AudioClip*>(LevelController::ins->customAudioClip.get());
}

ChartReadResult MusicPlayHost::LoadChart(LevelData& chart, const Song& song, const std::string& mapName) {
  return chart.Init(song.id, mapName, mapData());
}

ChartReadResult MusicPlayHost::LoadVoiceChart(LevelData& voice, LevelData& chart) {
  MapData* map = mapData();
  if (map == nullptr || !map->voiceData) return {ChartReadStatus::NotFound, "The map has no voice chart"};
  ChartReadResult r = voice.Init(map->voiceData.get());
  if (r) voice.PrepareVoiceData(chart, map);
  return r;
}

}  // namespace game
