#pragma once
// The song progress of the play screen: a slider that fills as the song
// plays, the time left as clock text and, in debug mode only, the time
// played. It follows the music only while the play is PLAYING.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Dependency.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {
using namespace engine;

class INoteHost;

class MusicTimeBar : public CopyableComponent<MusicTimeBar, Behaviour> {
 public:
  std::string TypeName() const override { return "MusicTimeBar"; }

  Ref<Slider> sliderTime;
  Ref<Text> txtTimeLeft;
  Ref<Text> txtTime;
  Ref<GameObject> buttonSkipTime;
  float timeSkip = 10;

  void Start() override;
  void Update() override;
  void OnBtnSkipTimeClick();

  // Whole seconds as clock text: 5 -> "05", 65 -> "01:05", 3725 -> "1:02:05".
  static std::string FormatSeconds(long long seconds);
  // The song's length between its start and end times (end 0: the audio's end).
  static float SongDuration(const INoteHost& play);
  // Where the play above this bar starts its song; 0 without one.
  float SongStartTime() const;

 protected:
  // The play the scene hands down; none outside a play.
  INoteHost* Play() const;

 private:
  // What the texts show now, so a frame that would write the same skips it.
  long long shownSecondsLeft_ = -1;
  float shownPlayed_ = -1;
  Text* shownLeftText_ = nullptr;
  Text* shownPlayedText_ = nullptr;
  Dependency<INoteHost> play_;
};

}  // namespace game
