#include "core/stage/MapData.h"

#include "core/play/config/GameConfig.h"

namespace game {

float MapData::VoiceBpmBefore() const {
  return voiceBpmDeltaBefore > 0 ? voiceBpmDeltaBefore : GameConfig::VOICE_BPM_BEFORE;
}
float MapData::VoiceBpmAfter() const {
  return voiceBpmDeltaAfter > 0 ? voiceBpmDeltaAfter : GameConfig::VOICE_BPM_AFTER;
}

}  // namespace game
