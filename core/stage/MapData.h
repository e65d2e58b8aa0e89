#pragma once
// The stage of one song. Partial: only what chart reading and voice
// assignment read (charts per difficulty, the voice chart and its window,
// the note mapping asset); the characters, clips and the rest come with the
// full map record.
#include <vector>

#include "core/notes/NoteMappingData.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/resources/TextAsset.h"

namespace game {

class MapData : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::TextAsset>> noteDatas;  // 0 easy, 1 normal, 2 hard, 3 hell
  engine::Ref<engine::TextAsset> voiceData;
  float voiceBpmDeltaBefore = -1;  // beats; 0 or below picks the configured default
  float voiceBpmDeltaAfter = -1;
  float voiceBpmMaxTime = 2;
  engine::Ref<NoteMappingData> noteMappingData;

  std::string TypeName() const override { return "MapData"; }

  float VoiceBpmBefore() const;
  float VoiceBpmAfter() const;
  float DataOffsetTime() const { return noteMappingData ? noteMappingData->dataOffsetTime : 0.0f; }
  bool HasHellDifficulty() const { return noteDatas.size() > 3; }
};

}  // namespace game
