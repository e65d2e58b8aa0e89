#pragma once
// Where the sound clips live and the stored-settings keys of the audio levels
// (each stored as a float).
#include <string>

namespace game {

struct AudioPrefsKeys {
  // Three kinds of clip, one folder today; kept apart so one can move alone.
  static inline const std::string BackgroundFolder = "Audio/";
  static inline const std::string SfxFolder = "Audio/";
  static inline const std::string VoiceFolder = "Audio/";
  static inline const std::string MusicVolumeKey = "MUSIC_VOLUME_KEY";
  static inline const std::string SfxVolumeKey = "SFX_VOLUME_KEY";
  static inline const std::string VoicesVolumeKey = "VOICES_VOLUME_KEY";
  static inline const std::string BgmIsLoopKey = "BGM_ISLOOP_KEY";
  static inline const std::string AllSoundKey = "ALL_SOUND_KEY";
};

}  // namespace game
