#include "core/timing/SongClock.h"

namespace game {

void ScrollClock::Follow(float dt, double musicTime, bool musicRunning) {
  // A pause stops the music and the notes together, so they go on together.
  // Frames over silent music (the lead-in, the rest of it after a resume)
  // take the frame time, and the notes join the music from where they stand.
  if (musicRunning && follows_) {
    time = lead_ + musicTime;
  } else {
    time += dt;
    lead_ = time - musicTime;
  }
  follows_ = musicRunning;
}

void SongClock::ProcessFrame(float dt) {
  leadIn.ProcessFrame(dt);
  notesMove_ = leadIn.IsOver();
  if (!notesMove_) return;
  const bool music = source_.HasSource();
  frameMusic_ = music ? source_.SourceTime() : 0.0;
  scroll.Follow(dt, frameMusic_, music && source_.IsSourceRunning());
  if (scroll.time < travel || !music) notePosition = scroll.time;
  else notePosition = frameMusic_ + travel;
}

void SongClock::Retime() {
  if (source_.HasSource() && scroll.time >= travel) notePosition = source_.SourceTime() + travel;
}

void SongClock::PlaceNotes() { notePosition = scroll.time < travel ? scroll.time : Now() + travel; }

}  // namespace game
