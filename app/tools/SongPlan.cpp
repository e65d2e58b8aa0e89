#include "app/tools/SongPlan.h"

#include <algorithm>
#include <cmath>

#include "app/tools/AchievementsContent.h"

namespace content {

uint64_t Rng::Next() {
  // splitmix64: full period, same sequence on every build.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Rng::Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

int Rng::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

int TempoMap::BpmAtBar(int bar) const {
  int bpm = segments.empty() ? 120 : segments.front().bpm;
  for (const auto& s : segments)
    if (s.startBar <= bar) bpm = s.bpm;
  return bpm;
}

double TempoMap::TimeAtBeat(double beat) const {
  if (segments.empty()) return beat * 0.5;  // 120 BPM
  double t = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    double segStart = static_cast<double>(segments[i].startBar) * kBeatsPerBar;
    bool lastSeg = i + 1 == segments.size();
    double segEnd = lastSeg ? 0 : static_cast<double>(segments[i + 1].startBar) * kBeatsPerBar;
    if (lastSeg || beat < segEnd) return t + (beat - segStart) * 60.0 / segments[i].bpm;
    t += (segEnd - segStart) * 60.0 / segments[i].bpm;
  }
  return t;
}

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

namespace {

struct Rhythm {
  std::vector<std::pair<int, int>> notes;  // step, length
};

// One bar each; lengths of 6 steps and more become long notes.
const std::vector<Rhythm>& Rhythms() {
  static const std::vector<Rhythm> r = {
      {{{0, 4}, {4, 4}, {8, 4}, {12, 4}}},
      {{{0, 2}, {2, 2}, {4, 4}, {8, 2}, {10, 2}, {12, 4}}},
      {{{0, 8}, {8, 4}, {12, 4}}},
      {{{0, 3}, {3, 3}, {6, 2}, {8, 4}, {12, 2}, {14, 2}}},
      {{{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}, {8, 8}}},
      {{{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 6}, {14, 2}}},
      {{{0, 12}, {12, 4}}},
      {{{0, 4}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {13, 1}, {14, 2}}},
  };
  return r;
}

int ScaleSemitone(bool minor, int degree) {
  static const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
  static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
  int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - oct * 7;
  return (minor ? kMinor : kMajor)[d] + 12 * oct;
}

// Degree of the scale nearest to a chord tone, so strong beats land on the chord.
int NearestChordDegree(const SongPlan& plan, const BarPlan& bar, int around) {
  int best = around;
  int bestCost = 1 << 20;
  int third = bar.minorChord ? 3 : 4;
  for (int d = around - 3; d <= around + 3; ++d) {
    int semi = ((ScaleSemitone(plan.minorKey, d) - bar.chord) % 12 + 12) % 12;
    bool chordTone = semi == 0 || semi == third || semi == 7;
    if (!chordTone) continue;
    int cost = std::abs(d - around);
    if (cost < bestCost) best = d, bestCost = cost;
  }
  return best;
}

}  // namespace

void ComposeMelodyAndDrums(SongPlan& plan) {
  Rng rng(plan.seed);
  plan.melody.clear();
  plan.drums.clear();
  const int bars = static_cast<int>(plan.bars.size());
  int degree = 4;
  std::vector<int> callRhythm;  // rhythm index per bar of the last opponent phrase
  for (int b = 0; b < bars; ++b) {
    const BarPlan& bar = plan.bars[static_cast<size_t>(b)];
    // Drums.
    auto hit = [&](int step, DrumKind k) { plan.drums.push_back({b, step, k}); };
    if (!bar.melody && b < 2) {
      hit(0, DrumKind::Kick);
      hit(8, DrumKind::Kick);
      for (int s = 0; s < kStepsPerBar; s += 4) hit(s, DrumKind::Hat);
    } else if (bar.intense) {
      for (int s = 0; s < kStepsPerBar; s += 4) hit(s, DrumKind::Kick);
      hit(4, DrumKind::Snare);
      hit(12, DrumKind::Snare);
      for (int s = 2; s < kStepsPerBar; s += 4) hit(s, DrumKind::Hat);
      hit(15, DrumKind::Hat);
    } else {
      hit(0, DrumKind::Kick);
      hit(8, DrumKind::Kick);
      if (b % 2 == 1) hit(10, DrumKind::Kick);
      hit(4, DrumKind::Snare);
      hit(12, DrumKind::Snare);
      for (int s = 0; s < kStepsPerBar; s += 2) hit(s, DrumKind::Hat);
    }
    if (!bar.melody) continue;

    // Melody: the answering side repeats the caller's rhythm of the same bar
    // of its phrase, with new pitches; the last bar closes on a long root.
    bool last = b == bars - 1;
    int phraseBar = b % 2;
    int rhythm;
    if (last) {
      rhythm = 6;
    } else if (bar.side == Side::Player && phraseBar < static_cast<int>(callRhythm.size())) {
      rhythm = callRhythm[static_cast<size_t>(phraseBar)];
    } else {
      rhythm = rng.Below(static_cast<int>(Rhythms().size()) - 1);  // 6 is kept for endings
      if (rhythm >= 6) rhythm += 1;
      if (phraseBar == 0) callRhythm.clear();
      callRhythm.push_back(rhythm);
    }
    const auto& notes = Rhythms()[static_cast<size_t>(rhythm)].notes;
    for (size_t i = 0; i < notes.size(); ++i) {
      auto [step, len] = notes[i];
      int move = rng.Below(5) - 2;
      if (move == 0 && rng.Below(2)) move = 1;
      degree = std::clamp(degree + move, 0, 9);
      if (step % 8 == 0) degree = std::clamp(NearestChordDegree(plan, bar, degree), 0, 9);
      if (last) degree = 7;
      PlanNote n;
      n.bar = b;
      n.step = step;
      n.lengthSteps = len;
      n.midi = plan.keyRoot + 12 + ScaleSemitone(plan.minorKey, degree);
      n.lane = ((degree % 4) + 4) % 4;
      n.hold = len >= 6;
      plan.melody.push_back(n);
    }
  }
}

namespace {

std::vector<BarPlan> PhraseBars(int bars, int introBars, const std::vector<std::pair<int, bool>>& chords) {
  std::vector<BarPlan> out(static_cast<size_t>(bars));
  for (int b = 0; b < bars; ++b) {
    BarPlan& p = out[static_cast<size_t>(b)];
    p.melody = b >= introBars;
    int phrase = (b - introBars) / 2;
    p.side = (b < introBars || phrase % 2 == 0) ? Side::Opponent : Side::Player;
    auto [chord, minor] = chords[static_cast<size_t>(((b % 4) + 4) % 4)];
    p.chord = chord;
    p.minorChord = minor;
  }
  return out;
}

void TagPhraseEnds(SongPlan& plan, Side side, const std::string& tag) {
  for (size_t i = 0; i < plan.melody.size(); ++i) {
    const PlanNote& n = plan.melody[i];
    bool phraseEnd = i + 1 == plan.melody.size() || plan.melody[i + 1].bar / 2 != n.bar / 2;
    if (phraseEnd && plan.SideOf(n) == side && !plan.PartnerOf(n) && n.bar % 2 == 1) plan.melody[i].tag = tag;
  }
}

}  // namespace

SongPlan MakeNeonStride() {
  SongPlan plan;
  plan.id = "neon-stride";
  plan.songName = "Neon Stride";
  plan.singer = "Rival";
  plan.seed = 0x4E454F4Eull;
  plan.keyRoot = 45;  // A minor
  plan.minorKey = true;
  plan.hasVoice = false;
  plan.lowHealthBand = 0.3;
  // 16 bars at 120 BPM, then 22 at 150: about 67 s of music.
  plan.tempo.segments = {{0, 120}, {16, 150}};
  // Am F C G
  plan.bars = PhraseBars(38, 2, {{0, true}, {8, false}, {3, false}, {10, false}});
  for (int b = 16; b < 38; ++b) plan.bars[static_cast<size_t>(b)].intense = true;
  // The partner joins the player for two phrases.
  for (int b : {10, 11, 26, 27}) plan.bars[static_cast<size_t>(b)].partner = true;
  plan.bars[31].melody = false;  // a drum break before the last run
  ComposeMelodyAndDrums(plan);
  TagPhraseEnds(plan, Side::Player, "hey");
  plan.events = {
      {2, 0, "Add Camera Zoom", "0.03", "0.5"},
      // Lyric lines in the game's languages, in the order of its language codes (de, en, es).
      {4,
       0,
       "Lyric",
       kLyricText,
       "Step into the light!",
       {"Tritt ins Licht!", "Step into the light!", "¡Entra en la luz!"}},
      {10, 0, "Focus Character", "partner", ""},
      {12, 0, "Focus Character", "player", ""},
      {16, 0, "Screen Shake", "0.3,0.02", "0.3,0.01"},
      {16, 0, "Set Cam Zoom", "1.1", "0.4"},
      {18, 0, "Lyric", kLyricText, "Faster now!", {"Jetzt schneller!", "Faster now!", "¡Más rápido ahora!"}},
      {24, 0, "Add Camera Zoom", "0.04", "0.4"},
      {26, 0, "Focus Character", "partner", ""},
      {28, 0, "Focus Character", "player", ""},
      {31, 0, "Screen Shake", "0.2,0.015", "0.2,0.01"},
      {32, 0, "Set Cam Zoom", "1", "0.8"},
      {37, 0, "Play Animation", "Hey", "player"},
  };
  // The stage's own clip: as the music starts it doubles the (still empty)
  // score, heals a little and puts the miss damage back to the map's; two
  // bars in the middle of the first half it zooms in on the rival, pulses
  // the HUD, quickens the notes and shakes, then lets go again.
  const double bar6 = plan.tempo.TimeAtBar(6), bar7 = plan.tempo.TimeAtBar(7), bar8 = plan.tempo.TimeAtBar(8);
  plan.stageActions = {
      {0.05, "AddGameScore", "float", "", 2},
      {0.05, "ChangeHeroHealth", "float", "", 5},
      {0.05, "ResetHPReduceWhenMissNote", "", "", 0},
      {bar6, "SetCameraZoom", "string", "1.08:0.5:OutQuad", 0},
      {bar6, "AddCameraHudZoom54", "string", "0.04:0.1:0.3:OutBack", 0},
      {bar6, "FocusCharacter", "int", "", 2},
      {bar6, "ChangeScrollSpeed", "string", "1.1:0.5", 0},
      {bar7, "ScreenShakePosition", "string", "0.2,0.02:0.2,0.01", 0},
      {bar7, "SetCameraZoom", "string", "1:0.5:InOutSine", 0},
      {bar8, "ChangeScrollSpeed", "string", "1:0.5", 0},
      // Pal's cheer as the rival lets go: the scripted event an achievement waits for.
      {bar8, "FireActionEvent", "actionEvent", kStageCheerEvent, 0},
      // The letter game over the play, given up to 8 seconds.
      {plan.tempo.TimeAtBar(12), "ShowTextGameController", "int", "", 8},
  };
  return plan;
}

SongPlan MakeEchoBloom() {
  SongPlan plan;
  plan.id = "echo-bloom";
  plan.songName = "Echo Bloom";
  plan.singer = "Rival";
  plan.seed = 0x45434830ull;
  plan.keyRoot = 50;  // D major
  plan.minorKey = false;
  plan.hasVoice = true;
  // 28 bars at 96 BPM: 70 s of music.
  plan.tempo.segments = {{0, 96}};
  // D A Bm G
  plan.bars = PhraseBars(28, 2, {{0, false}, {7, false}, {9, true}, {5, false}});
  for (int b = 18; b < 26; ++b) plan.bars[static_cast<size_t>(b)].intense = true;
  ComposeMelodyAndDrums(plan);
  TagPhraseEnds(plan, Side::Opponent, "echo");
  // The rival's notes sting here (easy is spared by its damage ratio); hell
  // hits harder, keeps more health and runs a little slower than the default.
  plan.stageDifficulties = {{1, 10, -1}, {1, 10, -1}, {1, 10, -1}, {3, 12, 2.5}};
  plan.events = {
      {2, 0, "Add Camera Zoom", "0.02", "0.6"},
      {10, 0, "Focus Character", "opponent", ""},
      // The stage's auto event: a shake and a zoom in one cue.
      {14, 0, kBeatDropEvent, "0.25,0.02", "0.04"},
      {18, 0, "Screen Shake", "0.25,0.02", "0.25,0.01"},
      {18, 0, "Set Cam Zoom", "1.08", "0.6"},
      {22, 0, "Add Camera Zoom", "0.03", "0.5"},
      {26, 0, "Set Cam Zoom", "1", "1"},
      {27, 0, "Play Animation", "Hey", "opponent"},
  };
  return plan;
}

SongPlan MakeCinderDrift() {
  SongPlan plan;
  plan.id = "cinder-drift";
  plan.songName = "Cinder Drift";
  plan.singer = "Rival";
  plan.seed = 0x43494E44ull;
  plan.keyRoot = 52;  // E minor
  plan.minorKey = true;
  plan.hasVoice = false;
  // 18 bars at 132 BPM: about 33 s of music.
  plan.tempo.segments = {{0, 132}};
  // Em C G D
  plan.bars = PhraseBars(18, 2, {{0, true}, {8, false}, {3, false}, {10, false}});
  for (int b = 10; b < 16; ++b) plan.bars[static_cast<size_t>(b)].intense = true;
  ComposeMelodyAndDrums(plan);
  TagPhraseEnds(plan, Side::Player, "hey");
  plan.events = {
      {2, 0, "Add Camera Zoom", "0.03", "0.5", {}},
      {10, 0, "Screen Shake", "0.2,0.015", "0.2,0.01", {}},
      {17, 0, "Play Animation", "Hey", "player", {}},
  };
  return plan;
}

SongPlan MakeMoonlitSteps() {
  SongPlan plan;
  plan.id = "moonlit-steps";
  plan.songName = "Moonlit Steps";
  plan.singer = "Rival";
  plan.seed = 0x4C554E45ull;
  plan.keyRoot = 57;  // A minor
  plan.minorKey = true;
  plan.hasVoice = false;
  // 16 bars at 120 BPM: 32 s of music.
  plan.tempo.segments = {{0, 120}};
  // Am F C G
  plan.bars = PhraseBars(16, 2, {{0, true}, {8, false}, {3, false}, {10, false}});
  for (int b = 8; b < 14; ++b) plan.bars[static_cast<size_t>(b)].intense = true;
  ComposeMelodyAndDrums(plan);
  TagPhraseEnds(plan, Side::Player, "hey");
  plan.events = {{8, 0, "Add Camera Zoom", "0.03", "0.5", {}}};
  return plan;
}

SongPlan MakeLongSong(const std::string& id, double seconds, int notes) {
  SongPlan plan;
  plan.id = id;
  plan.songName = "Long Run " + std::to_string(static_cast<int>(seconds)) + " s";
  plan.singer = "Rival";
  plan.seed = 0x4C4F4E47ull ^ static_cast<uint64_t>(seconds * 1000.0) ^ (static_cast<uint64_t>(notes) << 32);
  plan.keyRoot = 45;
  plan.minorKey = true;
  // Four notes a 16th at most: a chart denser than that at 150 BPM goes
  // twice as fast, and again (a 16th stays a whole number of microseconds
  // long, so the chart's times stay on its grid).
  constexpr int kIntroBars = 2;
  int bpm = 150;
  auto barsAt = [&](int b) {
    plan.tempo.segments = {{0, b}};
    return std::max(4, static_cast<int>(std::ceil(seconds / plan.tempo.TimeAtBar(1))));
  };
  while (int64_t{barsAt(bpm) - kIntroBars} * kStepsPerBar * 4 < notes) bpm *= 2;
  const int bars = barsAt(bpm);
  plan.bars = PhraseBars(bars, 2, {{0, true}, {8, false}, {3, false}, {10, false}});
  for (int b = bars / 2; b < bars; ++b) plan.bars[static_cast<size_t>(b)].intense = true;
  for (int b = 2; b + 1 < bars; b += 2)
    if ((b / 2) % 8 == 5)
      plan.bars[static_cast<size_t>(b)].partner = plan.bars[static_cast<size_t>(b) + 1].partner = true;
  ComposeMelodyAndDrums(plan);
  if (notes <= 0) return plan;

  // Every 16th of the sung bars takes its share of the count (up to a
  // four-lane chord); every tenth note is a short hold.
  plan.chartEveryNote = true;
  plan.melody.clear();
  const int introBars = kIntroBars;
  const int64_t steps = int64_t{bars - introBars} * kStepsPerBar;
  const int64_t total = std::min<int64_t>(notes, steps * 4);
  Rng rng(plan.seed);
  int degree = 4;
  int64_t made = 0;
  for (int64_t k = 0; k < steps; ++k) {
    const int64_t upTo = (k + 1) * total / steps;
    for (int j = 0; made < upTo; ++j, ++made) {
      PlanNote n;
      n.bar = introBars + static_cast<int>(k / kStepsPerBar);
      n.step = static_cast<int>(k % kStepsPerBar);
      degree = std::clamp(degree + rng.Below(5) - 2, 0, 9);
      n.midi = plan.keyRoot + 12 + ScaleSemitone(plan.minorKey, degree);
      n.lane = static_cast<int>((k + 2 * j + j / 2) % 4);
      n.hold = made % 10 == 0;
      n.lengthSteps = n.hold ? 2 : 1;  // ends before that lane's next note
      plan.melody.push_back(n);
    }
  }
  TagPhraseEnds(plan, Side::Player, "hey");

  // The cues a whole play meets: lyric, zooms, shakes, focus on the partner's
  // bars, a faster middle third and a closing pose.
  plan.events.push_back({introBars, 0, "Lyric", kLyricText, "Here we go!", {"Los geht's!", "Here we go!", "¡Vamos!"}});
  for (int b = introBars; b < bars; b += 8) plan.events.push_back({b, 0, "Add Camera Zoom", "0.02", "0.4"});
  for (int b = introBars + 16; b < bars; b += 32)
    plan.events.push_back({b, 4, "Screen Shake", "0.2,0.015", "0.2,0.01"});
  for (int b = introBars; b + 1 < bars; b += 2) {
    if (!plan.bars[static_cast<size_t>(b)].partner) continue;
    plan.events.push_back({b, 0, "Focus Character", "partner", ""});
    plan.events.push_back({b + 2 < bars ? b + 2 : b + 1, 0, "Focus Character", "player", ""});
  }
  plan.events.push_back({bars / 3, 0, "Change Scroll Speed", "1.25", "1"});
  plan.events.push_back({2 * bars / 3, 0, "Change Scroll Speed", "1", "1"});
  plan.events.push_back({bars - 1, 0, "Play Animation", "Hey", "player"});
  std::stable_sort(plan.events.begin(), plan.events.end(),
                   [](const EventCue& a, const EventCue& b) { return a.AbsStep() < b.AbsStep(); });
  return plan;
}

SongPlan MakeTutorial() {
  SongPlan plan;
  plan.id = "tutorial";
  plan.songName = "First Steps";
  plan.singer = "Coach Lumi";
  plan.opponent = "pal";  // she coaches the practice week
  plan.seed = 0x54555452ull;
  plan.keyRoot = 48;  // C major
  plan.minorKey = false;
  // Slower than 120 BPM: the play hides a rival note that comes half a
  // second or less after the player's, and the rival answers on the very
  // next beat, so only a beat longer than that lets the first of its notes
  // show (the hint on the rival's notes points at it).
  plan.tempo.segments = {{0, 100}};
  // A bar of count-in kicks, then a note on every beat, so the delay screen's
  // taps are matched against notes the ear finds at once. The tutorial
  // play teaches with it: the player's notes first, then the rival's answer,
  // a held note, the rival again and the player to the end.
  plan.bars = PhraseBars(8, 1, {{0, false}, {5, false}, {7, false}, {0, false}});
  for (BarPlan& b : plan.bars) b.side = Side::Player;
  for (int bar : {3, 5}) plan.bars[static_cast<size_t>(bar)].side = Side::Opponent;
  constexpr int kHoldBar = 4;
  for (int bar = 0; bar < 8; ++bar)
    for (int beat = 0; beat < kBeatsPerBar; ++beat)
      plan.drums.push_back({bar, beat * kStepsPerBeat, beat % 2 == 0 ? DrumKind::Kick : DrumKind::Snare});
  for (int bar = 1; bar < 8; ++bar)
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
      // The held note sounds through the next beat, which stays empty.
      if (bar == kHoldBar && beat == 1) continue;
      PlanNote n;
      n.bar = bar;
      n.step = beat * kStepsPerBeat;
      n.hold = bar == kHoldBar && beat == 0;
      n.lengthSteps = n.hold ? 2 * kStepsPerBeat : 2;
      n.midi = plan.keyRoot + 12 + ScaleSemitone(false, beat == 3 ? 4 : beat * 2);
      n.lane = beat;
      plan.melody.push_back(n);
    }
  plan.chartEveryNote = true;
  plan.tailSeconds = 2;
  return plan;
}

}  // namespace content
