#pragma once
// The two note-delay panels of the settings, each alone in a scene of its
// own (the game opens them so for testers): the panel, its widgets, the
// practice song's player and the catalogue. Space presses the touch button.
namespace game {

class DelayScreenScenes {
 public:
  static constexpr const char* kMusicDelayScene = "SettingMusicDelay";
  static constexpr const char* kLatencyScene = "SettingAdjustLatencyAudio";
  static void Register();
};

}  // namespace game
