#pragma once
// The song clock of one play. Small clocks stack under it, one job each: the
// source (the music's own position), the lead-in the play counts through
// before the notes move, and the scroll clock that runs on the frame time
// while the music is silent and on the music once it sounds. The song clock
// samples them once a frame, so all readers of a frame see one time, and
// places the notes from the music it sampled. The running play's clock is
// the one the beat and time triggers follow.
#include "core/timing/BPMTick.h"
#include "engine/objects/Ref.h"

namespace game {

// The music's own position and whether it moves on by itself.
class ISongTimeSource {
 public:
  virtual ~ISongTimeSource() = default;
  // False: no music at all (a play fed its chart alone); the notes then
  // follow the frame time only.
  virtual bool HasSource() = 0;
  virtual double SourceTime() = 0;
  virtual bool IsSourceRunning() = 0;
};

// A clock moved once a frame.
class IFrameClock {
 public:
  virtual ~IFrameClock() = default;
  virtual void ProcessFrame(float dt) = 0;
};

// Counts the frame time from the play's start; the notes wait for it.
class LeadInClock : public IFrameClock {
 public:
  int leadIn = 4;
  float elapsed = 0;
  // The travel of the first notes left before the music is due.
  float untilMusic = 0;

  void Begin(float travel) {
    elapsed = static_cast<float>(leadIn);
    untilMusic = travel;
  }
  void ProcessFrame(float dt) override {
    untilMusic -= dt;
    elapsed += dt;
  }
  bool IsOver() const { return elapsed > static_cast<float>(leadIn); }
};

// The notes' scroll time. While the music sounds it is the music's time plus
// a fixed lead, never summed frame by frame, so no error builds up; frames
// over silent music add the frame time and the lead is taken anew.
class ScrollClock {
 public:
  // Double: it holds music times of long songs to well under a sample.
  double time = 0;

  void Follow(float dt, double musicTime, bool musicRunning);
  // Moved apart from the music (a rollback, a skip): it joins the music again
  // from where it stands.
  void Shift(double seconds) {
    time += seconds;
    follows_ = false;
  }
  void Reset() {
    time = 0;
    follows_ = false;
  }

 private:
  double lead_ = 0;
  bool follows_ = false;
};

class SongClock : public IFrameClock {
 public:
  explicit SongClock(ISongTimeSource& source) : source_(source) {}
  ~SongClock() override = default;
  SongClock(const SongClock&) = delete;
  SongClock& operator=(const SongClock&) = delete;

  // Counts the music in beats, steps and sections for the beat listeners.
  Ref<BPMTick> beats;

  LeadInClock leadIn;
  ScrollClock scroll;
  // Seconds a note takes from its spawn height to the tap line.
  float travel = 1;
  // The song time the notes are spawned for: the scroll time while the first
  // notes travel in, then the sampled music time plus the travel.
  double notePosition = 0;

  // The play starts: the lead-in runs through the first notes' travel.
  void Begin() { leadIn.Begin(travel); }
  void ProcessFrame(float dt) override;
  // The lead-in is over: the notes spawn and move this frame.
  bool NotesMove() const { return notesMove_; }
  // The music time sampled by the last frame that moved the notes.
  double FrameMusicTime() const { return frameMusic_; }
  // The music time now, for readers after a jump within the frame; 0 without
  // music. Exact to the sample; the play's rules that work in float take
  // their float of it.
  double Now() const { return source_.HasSource() ? source_.SourceTime() : 0.0; }
  bool HasMusic() const { return source_.HasSource(); }
  // The travel changed: the notes past their travel are placed from now.
  void Retime();
  // After a jump: from the scroll time while in the travel, else from now.
  void PlaceNotes();
  // The play's notes are cleared: the lead-in and the scroll start again.
  void Reset() {
    leadIn.elapsed = 0;
    scroll.Reset();
  }

 private:
  ISongTimeSource& source_;
  double frameMusic_ = 0;
  bool notesMove_ = false;
};

}  // namespace game
