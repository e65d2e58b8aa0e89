#pragma once
// The beat plan of a generated song: tempo, bars, who sings each bar, the
// melody and the drum hits. Music, charts and chart events are all made from
// one plan, so every note sits on a beat the listener hears.
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// Small deterministic generator; the standard distributions differ between
// library builds, so the tool never uses them.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
  uint64_t Next();
  double Unit();     // [0, 1)
  int Below(int n);  // [0, n)
  double Signed() { return Unit() * 2.0 - 1.0; }

 private:
  uint64_t state_;
};

constexpr int kStepsPerBeat = 4;
constexpr int kBeatsPerBar = 4;
constexpr int kStepsPerBar = kStepsPerBeat * kBeatsPerBar;

struct TempoSegment {
  int startBar = 0;
  int bpm = 120;
};

// Tempo changes only at bar starts.
class TempoMap {
 public:
  std::vector<TempoSegment> segments;  // first starts at bar 0

  int BpmAtBar(int bar) const;
  double TimeAtBeat(double beat) const;  // seconds
  double TimeAtStep(int64_t step) const { return TimeAtBeat(static_cast<double>(step) / kStepsPerBeat); }
  double TimeAtBar(int bar) const { return TimeAtBeat(static_cast<double>(bar) * kBeatsPerBar); }
};

enum class Side { Opponent, Player };

struct BarPlan {
  Side side = Side::Opponent;
  bool partner = false;  // the partner sings this bar (player side)
  bool melody = true;    // false: intro or break, drums only
  int chord = 0;         // semitones above the key root
  bool minorChord = false;
  bool intense = false;  // denser drums (after the tempo change, the drop)
};

struct PlanNote {
  int bar = 0;
  int step = 0;         // 16th within the bar
  int lengthSteps = 1;  // sounding length
  int midi = 60;
  int lane = 0;       // 0..3
  std::string tag;    // empty for a plain note
  bool hold = false;  // charted as a long note
  int64_t AbsStep() const { return int64_t{bar} * kStepsPerBar + step; }
};

enum class DrumKind { Kick, Snare, Hat };

struct DrumHit {
  int bar = 0;
  int step = 0;
  DrumKind kind = DrumKind::Kick;
  int64_t AbsStep() const { return int64_t{bar} * kStepsPerBar + step; }
};

// The stage label the lyric cues type on.
inline constexpr const char* kLyricText = "InGameShowText";

// A cue the stage's auto events expand: a screen shake by its first value
// and a camera zoom by its second.
inline constexpr const char* kBeatDropEvent = "Beat Drop";

// A timed stage cue: name and two values, as the chart event list holds them.
struct EventCue {
  int bar = 0;
  int step = 0;
  std::string name;
  std::string value1;
  std::string value2;
  // The second value per language index (lyric lines); empty: value2 for all.
  std::vector<std::string> value2ByLanguage = {};  // "= {}": cue lists may leave it out
  int64_t AbsStep() const { return int64_t{bar} * kStepsPerBar + step; }
};

// An action of the stage's event clip, called by name at a time of the song:
// argument kind "" (none), "string", "int", "float" or "actionEvent" (the
// text is the id of the scripted event the action fires).
struct StageAction {
  double time = 0;  // seconds of music
  std::string function;
  std::string kind;
  std::string text;
  double number = 0;
};

// What a stage asks of one difficulty; -1 leaves a value to the map and the game.
struct StageDifficulty {
  double enemyDamage = -1;
  int minHPRemainWhenEnemyDamage = -1;
  double minSpeed = -1;  // in units of the default note speed
};

struct SongPlan {
  std::string id;
  std::string songName;
  std::string singer;
  // Who sings against the player on its stage (and in its row): the singer named.
  std::string opponent = "rival";
  uint64_t seed = 1;
  int keyRoot = 57;  // MIDI note of the key
  bool minorKey = true;
  bool hasVoice = false;  // separate voice track
  double tailSeconds = 1.5;
  TempoMap tempo;
  std::vector<BarPlan> bars;
  std::vector<PlanNote> melody;
  std::vector<DrumHit> drums;
  std::vector<EventCue> events;
  // Called by the stage map's event clip; empty: the map has none.
  std::vector<StageAction> stageActions;
  // Easy to hell; empty: every difficulty takes the stage and game defaults.
  std::vector<StageDifficulty> stageDifficulties;
  // Below this share of the player's health the pal cheers and the stage's
  // close-call counter counts one; 0: the stage has no such band.
  double lowHealthBand = 0;
  // Every difficulty charts every melody note (the long songs, made to a note count).
  bool chartEveryNote = false;

  Side SideOf(const PlanNote& n) const { return bars[static_cast<size_t>(n.bar)].side; }
  bool PartnerOf(const PlanNote& n) const { return bars[static_cast<size_t>(n.bar)].partner; }
  double NoteTime(const PlanNote& n) const { return tempo.TimeAtStep(n.AbsStep()); }
  double NoteEnd(const PlanNote& n) const { return tempo.TimeAtStep(n.AbsStep() + n.lengthSteps); }
  double MusicSeconds() const { return tempo.TimeAtBar(static_cast<int>(bars.size())); }
  double TotalSeconds() const { return MusicSeconds() + tailSeconds; }
};

// The two demo songs.
SongPlan MakeNeonStride();  // 120 then 150 BPM, one mixed track, partner bars
SongPlan MakeEchoBloom();   // 96 BPM, instruments and voices apart
// The song that is not in the build: the content server hands it out.
SongPlan MakeCinderDrift();   // 132 BPM, one mixed track, short
SongPlan MakeMoonlitSteps();  // 120 BPM, one mixed track, short: the served mod's song
// The catalogue's practice song and the tutorial's: 100 BPM, a note on each
// of 27 beats, the rival's in two bars, one of the player's held.
SongPlan MakeTutorial();
// A long song for measuring: `seconds` of music at 150 BPM (every 16th a
// whole number of microseconds) whose charts (every difficulty alike) hold
// `notes` notes spread evenly over the sung bars, both sides taking turns,
// with camera, focus and scroll-speed cues along the way; none: the usual melody.
SongPlan MakeLongSong(const std::string& id, double seconds, int notes);

// Fills melody and drums from the bars (shared by both songs).
void ComposeMelodyAndDrums(SongPlan& plan);

double MidiToHz(double midi);

}  // namespace content
