#pragma once
// What the delay settings screens ask of the level and of a play they are
// opened over; the play answers, so the screens need nothing of it.
#include <memory>
#include <string>

namespace game {

class Song;

struct DelayScreenPlay {
  // The level's song of this id; none without a level or such a song.
  static std::shared_ptr<Song> FindSong(const std::string& id);
  // The level's difficulty as chart file names spell it; empty without a level.
  static std::string DifficultyText();
  // A play paused under the screen: its stage hides (or shows again) and
  // time runs while it is aside. Nothing without a paused play.
  static void SetPausedPlayAside(bool aside);
};

}  // namespace game
