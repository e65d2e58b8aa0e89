#pragma once
// The speed part of the play: the notes' speed against the default one, the
// game's time scale, and what they make of the play (the speed rate shown,
// the score bonuses, the touch range a faster scroll widens) and whether a
// timed change of it is under way.
namespace game {

class NoteSpeed {
 public:
  float gameSpeed = 1;
  float boxSpeed = 0, defaultBoxSpeed = 0;

  // The notes' speed over the default one, cut to a tenth; 0 before the default is known.
  float Rate() const;
  // A point a whole unit of speed above the default.
  int ScoreBonus() const;
  // A point a tenth of game speed above 1.
  int GameSpeedScoreBonus() const;
  // The touch range grows with the speed over the default one, up to the game's maximum.
  float TouchRangeScale() const;
  // A timed scroll-speed change is under way: the note field leaves the
  // container where the change puts it.
  bool Changing() const { return changing_; }
  void SetChanging(bool changing) { changing_ = changing; }

 private:
  bool changing_ = false;
};

}  // namespace game
