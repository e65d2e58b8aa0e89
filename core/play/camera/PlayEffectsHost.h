#pragma once
// What the camera effects and the chart-event effects need from the running
// play beyond the stage objects: player settings, configuration, the music's
// tempo, the scroll-speed change and the lyric text widgets. The play
// controller's effects link implements it; tests use a recording double.
#include <string>

#include "engine/objects/Transform.h"

namespace game {

// A text widget that reveals lyric lines (rich text allowed).
class ILyricText {
 public:
  virtual ~ILyricText() = default;
  virtual void Play(const std::string& text) = 0;
};

// Which pose parts a chart shake moves (the event data handler's switches).
struct ShakeAxes {
  bool position = true;
  bool rotation = false;
  bool scale = false;
};

class IPlayEffectsHost {
 public:
  virtual ~IPlayEffectsHost() = default;

  // Player settings.
  virtual bool IsCameraEffectEnable() const = 0;
  virtual float GetMapZoomSetting(const std::string& songID) const = 0;
  virtual bool IsShowNoteSplash() const = 0;
  virtual int CurrentLanguage() const = 0;
  // Game configuration: SETTING_LANGUAGE_ENABLE and MIN_TIME_CHANGE_FOCUS.
  virtual int SettingLanguageEnable() const = 0;
  virtual float MinTimeChangeFocus() const = 0;

  // Music tempo at this moment.
  virtual float timePerBeat() const = 0;
  virtual float bpm() const = 0;
  // Seconds since the play scene loaded.
  virtual float TimeSinceLevelLoad() const = 0;

  // The level controller's side swap (the player plays the opponent's part).
  virtual bool isSwapCharacter() const = 0;
  virtual ShakeAxes shakeAxes() const = 0;

  // Note speed becomes the start speed times multiplier (over duration when > 0).
  virtual void ChangeScrollSpeed(float multiplier, float duration) = 0;

  // The text widget on the object `nameOrPath` below `root`; with an empty
  // name the first one anywhere below it, inactive objects included.
  virtual ILyricText* FindTextAnimation(engine::Transform* root, const std::string& nameOrPath) = 0;
};

}  // namespace game
