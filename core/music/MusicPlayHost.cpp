/*
 * Answers the song clock's questions from the play's session and loads its charts, as defaults an
 * implementer may override. The getters ask playSession() afresh on each call and fall back to
 * zero, empty, false or null without one. LoadVoiceChart copies its session from the main chart,
 * so LoadChart has to run first.
 */
#include "core/music/MusicPlayHost.h"

#include "content/songs/Song.h"
#include "core/play/level/LevelController.h"
#include "core/stage/MapData.h"
#include "engine/audio/AudioClip.h"

namespace game {

float MusicPlayHost::startTimeCustom() const {
  const PlaySession* session = playSession();
  return session ? static_cast<float>(session->StartTimeCustom()) : 0.0f;
}

float MusicPlayHost::endTimeCustom() const {
  const PlaySession* session = playSession();
  return session ? static_cast<float>(session->EndTimeCustom()) : 0.0f;
}

std::string MusicPlayHost::gameDifficultyText() const {
  const PlaySession* session = playSession();
  return session ? session->DifficultyText() : std::string();
}

bool MusicPlayHost::isSwapCharacter() const {
  const PlaySession* session = playSession();
  return session && session->IsSwapCharacter();
}

AudioClip* MusicPlayHost::customAudioClip() const {
  const PlaySession* session = playSession();
  return session ? session->CustomAudioClip() : nullptr;
}

// The session is set before Init, so it is in place while the chart is read.
ChartReadResult MusicPlayHost::LoadChart(LevelData& chart, const Song& song, const std::string& mapName) {
  chart.session = playSession();
  return chart.Init(song.id, mapName, mapData());
}

// Preparation against the main chart runs only after a successful read; a failed result goes back
// unchanged.
ChartReadResult MusicPlayHost::LoadVoiceChart(LevelData& voice, LevelData& chart) {
  MapData* map = mapData();
  if (map == nullptr || !map->voiceData) return {ChartReadStatus::NotFound, "The map has no voice chart"};
  voice.session = chart.session;
  ChartReadResult r = voice.Init(map->voiceData.get());
  if (r) voice.PrepareVoiceData(chart, map);
  return r;
}

}  // namespace game
