#pragma once
// What the music layer reads of a map (the stage delivered with a song): its
// clips, its video player and its singing characters. The map data component
// fills one of these for the play.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/objects/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace game {
using namespace engine;

class BoxBaseData;
class LevelData;

// A stage character that can sing vocal notes.
class IVoiceSinger {
 public:
  virtual ~IVoiceSinger() = default;
  virtual bool IsVoiceEnabled() const = 0;
  virtual void Sing(BoxBaseData& note) = 0;
  // Sets up the sound-font voice for the vocal chart.
  virtual void InitSoundFont(LevelData& voice, int variant) {
    (void)voice;
    (void)variant;
  }
};

struct MusicMapData {
  Ref<AudioClip> musicInst;
  Ref<AudioClip> musicVoice;
  Ref<VideoPlayer> videoPlayer;
  bool isStreamVideoOnly = false;
  // Singing characters (may be none).
  IVoiceSinger* myPlayer = nullptr;
  IVoiceSinger* opPlayer = nullptr;
  bool hasVoicePlayer = false;
  bool hasBothVoicePlayer = false;
  float voiceBpmMaxTime = 0;

  bool HasVoicePlayer() const { return hasVoicePlayer; }
  bool HasBothVoicePlayer() const { return hasBothVoicePlayer; }
};

}  // namespace game
