#pragma once
// The food table's song clock: each plate plays a stretch of its song of
// about the food excerpt's length, drawn at random and moved to changes of
// turn, so an excerpt starts on the opponent's answer and ends as a turn ends.
#include "core/music/MusicController.h"

namespace game {

class FoodMusicController : public MusicController {
 public:
  std::string TypeName() const override { return "FoodMusicController"; }

  struct Excerpt {
    float start = 0;
    float end = 0;
  };
  // The excerpt of a song `length` seconds long whose start was drawn at
  // `drawnStart`: both ends moved forward to a change of turn when there is
  // one, the end kept within the music, the start never below 0.
  Excerpt ChooseExcerpt(float drawnStart, float length);

  void OnMusicLoaded() override;
};

}  // namespace game
