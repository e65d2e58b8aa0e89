/*
 * Renders music, voices and interface sounds as mono float samples by arithmetic alone. The
 * instrument helpers and SingNote add notes into a buffer their caller has already sized and stop
 * at its end, so layers mix by plain addition and a note running past the end is cut short.
 * RenderInstrumental lays a plan's drums, chords, bass and, without a voice track, melody over one
 * buffer; RenderVoice, RenderCountIn and RenderVoiceFont build on SingNote instead. Apart from
 * RenderClickSong, each renderer finishes with Normalize, so the gains before it only set the
 * balance inside one buffer.
 */
#include "app/tools/Synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace content {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Seconds are clamped to zero first, so adding a half rounds to nearest.
size_t SampleAt(double seconds, int sr) {
  // The cast truncates, which is why the half is added first: 0.25 s at 22050 is 5512.5, becomes
  // 5513.0 and gives 5513.
  return static_cast<size_t>(std::max(0.0, seconds) * sr + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

// A sine with a falling pitch under a fast decay, plus a short click for the attack.
void Kick(std::vector<float>& buf, int sr, double at, float gain) {
  size_t s0 = SampleAt(at, sr);
  double phase = 0;
  for (size_t i = 0; i < static_cast<size_t>(0.3 * sr) && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    // The pitch starts at 45 + 95 = 140 Hz and sinks towards 45; after 0.1 s it is about 51 Hz.
    double f = 45.0 + 95.0 * std::exp(-t * 28.0);
    // The phase is summed sample by sample because the frequency moves: sin(2 pi f t) with a
    // changing f would give the wrong pitch.
    phase += kTwoPi * f / sr;
    double env = std::exp(-t * 11.0);
    // The click falls in a straight line from 0.4 to 0 over 40 samples. The count is in samples,
    // so its duration follows the rate: about 1.8 ms at 22050.
    double click = i < 40 ? (1.0 - i / 40.0) * 0.4 : 0.0;
    buf[s0 + i] += gain * static_cast<float>(std::sin(phase) * env + click);
  }
}

// Mixes bright noise with a 185 Hz sine. The generator comes in by reference and gives one draw
// per written sample, so each hit carries on the sequence where the last one stopped.
void Snare(std::vector<float>& buf, int sr, double at, float gain, Rng& rng) {
  size_t s0 = SampleAt(at, sr);
  double prev = 0;
  double phase = 0;
  for (size_t i = 0; i < static_cast<size_t>(0.22 * sr) && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    double n = rng.Signed();
    double hp = n - prev;  // first difference: brighter noise
    prev = n;
    phase += kTwoPi * 185.0 / sr;
    // The tone dies sooner than the noise: after 0.1 s the sine is down to about 5% of its start
    // and the noise to about 17%, which leaves a noisy tail.
    double v = 0.55 * hp * std::exp(-t * 18.0) + 0.5 * std::sin(phase) * std::exp(-t * 30.0);
    buf[s0 + i] += gain * static_cast<float>(v);
  }
}

// Pure noise, 50 ms long, drawn from the same generator as the snare.
void Hat(std::vector<float>& buf, int sr, double at, float gain, Rng& rng) {
  size_t s0 = SampleAt(at, sr);
  double p1 = 0, p2 = 0;
  for (size_t i = 0; i < static_cast<size_t>(0.05 * sr) && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    double n = rng.Signed();
    double hp = n - 2 * p1 + p2;  // second difference: a thin hiss
    p2 = p1;
    p1 = n;
    // A second difference can reach four times the size of one draw (1 + 2 + 1), and the factor
    // 0.25 takes that back out.
    buf[s0 + i] += gain * static_cast<float>(0.25 * hp * std::exp(-t * 70.0));
  }
}

// Soft saw through a one-pole low-pass, short envelope.
void Bass(std::vector<float>& buf, int sr, double at, double len, double midi, float gain) {
  size_t s0 = SampleAt(at, sr);
  size_t n = SampleAt(len, sr);
  double f = MidiToHz(midi);
  double phase = 0, lp = 0;
  // The filter's share of each new sample for a corner near 500 Hz. At 22050 it is about 0.13, so
  // lp moves 13% of the way to the saw at each step.
  double a = 1.0 - std::exp(-kTwoPi * 500.0 / sr);
  for (size_t i = 0; i < n + static_cast<size_t>(0.03 * sr) && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    phase += f / sr;
    // Phase is counted in cycles here, not radians, and is wrapped to 0 up to 1 because the saw is
    // read straight from it.
    phase -= std::floor(phase);
    double saw = 2.0 * phase - 1.0;
    lp += a * (saw - lp);
    double env = std::min(1.0, t / 0.005) * (i < n ? 1.0 - 0.4 * (t / len) : std::exp(-(t - len) * 120.0));
    buf[s0 + i] += gain * static_cast<float>(lp * env);
  }
}

// Takes a phase in cycles and gives -1 to 1: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1. It
// wraps the phase itself, so PadChord can let its phases grow.
double Triangle(double phase) { return 4.0 * std::abs(phase - std::floor(phase + 0.5)) - 1.0; }

// Each chord tone is a pair of triangles, one tuned 0.4% sharp, which drift against each other: at
// 250 Hz they beat once a second. The tones are added one after another over the same stretch.
void PadChord(std::vector<float>& buf, int sr, double at, double len, const std::vector<double>& midis, float gain) {
  size_t s0 = SampleAt(at, sr);
  size_t n = SampleAt(len, sr);
  for (double m : midis) {
    double f = MidiToHz(m);
    // Starting the second triangle a quarter cycle on keeps the pair from lining up at the first
    // sample.
    double p1 = 0, p2 = 0.25;
    for (size_t i = 0; i < n && s0 + i < buf.size(); ++i) {
      double t = static_cast<double>(i) / sr;
      p1 += f / sr;
      p2 += f * 1.004 / sr;
      // Fades in over 0.12 s and out over the last 0.15 s, so the chord needs no tail after len
      // and the next bar's chord does not overlap it. As i stays below n, len - t stays positive.
      double env = std::min(1.0, t / 0.12) * std::min(1.0, (len - t) / 0.15);
      buf[s0 + i] += gain * static_cast<float>((Triangle(p1) + Triangle(p2)) * 0.5 * env);
    }
  }
}

// Rounded pulse lead with a little vibrato.
void Lead(std::vector<float>& buf, int sr, double at, double len, double midi, float gain) {
  size_t s0 = SampleAt(at, sr);
  size_t n = SampleAt(len, sr);
  double f = MidiToHz(midi);
  double phase = 0, lp = 0;
  // The same one-pole form as the bass with a corner near 2600 Hz: about 0.52 at 22050, so much
  // more of the pulse's edge gets through.
  double a = 1.0 - std::exp(-kTwoPi * 2600.0 / sr);
  size_t rel = static_cast<size_t>(0.06 * sr);
  for (size_t i = 0; i < n + rel && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    // Vibrato waits 0.15 s, so shorter notes keep a steady pitch; its swing is 0.4% either way.
    double vib = t > 0.15 ? 0.004 * std::sin(kTwoPi * 5.5 * t) : 0.0;
    phase += f * (1.0 + vib) / sr;
    phase -= std::floor(phase);
    // The two levels balance over a cycle: 0.35 * 1.0 - 0.65 * 0.54 is about -0.001. Changing the
    // width without the low level would add a constant offset to the mix.
    double pulse = phase < 0.35 ? 1.0 : -0.54;
    lp += a * (pulse - lp);
    double env = std::min(1.0, t / 0.006) * (0.65 + 0.35 * std::exp(-t * 8.0));
    // The release multiplies the running envelope, so it starts from the level the note had
    // reached. Over the 0.06 s of rel it falls to about 3%.
    if (i >= n) env *= std::exp(-(static_cast<double>(i - n) / sr) * 60.0);
    buf[s0 + i] += gain * static_cast<float>(lp * env);
  }
}

// Builds the bar's chord as root, third and fifth, with the root folded down so neighbouring
// chords stay close in pitch.
std::vector<double> Triad(const SongPlan& plan, const BarPlan& bar) {
  // With a keyRoot of 60 and a chord of 9 the root is 69, above 67, so it drops to 57; a minor
  // chord then gives 57, 60, 64. Roots are only lowered, so a negative chord stays where it is.
  double root = plan.keyRoot + bar.chord;
  while (root > plan.keyRoot + 7) root -= 12;
  return {root, root + (bar.minorChord ? 3 : 4), root + 7};
}

}  // namespace

// The letters are matched in lower case only; the three values are the resonance centres that
// SingNote weighs its harmonics by.
Vowel VowelFor(char v) {
  switch (v) {
    case 'a': return {780, 1200, 2700};
    case 'e': return {480, 1900, 2600};
    case 'i': return {300, 2250, 3000};
    case 'o': return {470, 850, 2600};
    case 'u': return {340, 750, 2400};
  }
  // Any other character, capitals included, gets this middle vowel and no error.
  return {600, 1300, 2600};
}

// Sings by adding harmonics of one fundamental, each weighted by how near it lies to the vowel's
// three resonances. The weights are worked out once from the unbent pitch, and the sample loop
// then only sums. The sound runs 0.08 s past length, so a caller that wants the whole release must
// leave room for it.
void SingNote(std::vector<float>& buf, int sr, double start, double length, double midi, Vowel vowel, float gain,
              double vibratoDepth) {
  size_t s0 = SampleAt(start, sr);
  size_t n = SampleAt(length, sr);
  size_t rel = static_cast<size_t>(0.08 * sr);
  const double f0 = MidiToHz(midi);
  // Harmonics stop at 4800 Hz, or at 45% of the rate when that is lower, which keeps them under
  // half the rate, where they would fold back as false tones.
  const double nyquistLimit = std::min(4800.0, sr * 0.45);
  // A 220 Hz note gives 4800 / 220 = 21.8, so 21 harmonics. A fundamental above the limit still
  // gets one, so the note is not silent.
  const int harmonics = std::max(1, static_cast<int>(nyquistLimit / f0));
  // Harmonic weights from three resonances over a falling source slope.
  std::vector<double> weight(static_cast<size_t>(harmonics) + 1, 0.0);
  const double fc[3] = {vowel.f1, vowel.f2, vowel.f3};
  const double bw[3] = {90, 120, 170};
  const double g[3] = {1.0, 0.55, 0.28};
  for (int k = 1; k <= harmonics; ++k) {
    double fk = f0 * k;
    double w = 0;
    for (int j = 0; j < 3; ++j) {
      // Distance from the resonance in units of its width: at the centre the harmonic gets the
      // full g, one width away (d = 1) half of it.
      double d = (fk - fc[j]) / bw[j];
      w += g[j] / (1.0 + d * d);
    }
    // The source slope: harmonic 4 is halved, harmonic 16 quartered. Index 0 of weight stays
    // unused so that k matches the harmonic's number.
    weight[static_cast<size_t>(k)] = w / std::sqrt(static_cast<double>(k));
  }
  double phase = 0;
  for (size_t i = 0; i < n + rel && s0 + i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    double vibrato = t > 0.12 ? vibratoDepth * std::sin(kTwoPi * 5.2 * t) : 0.0;
    // Vibrato is measured in semitones, so the depth sounds equal at any pitch: 0.25 raises the
    // frequency by at most about 1.45%.
    double f = f0 * std::pow(2.0, vibrato / 12.0);
    phase += kTwoPi * f / sr;
    // Taking off a whole turn leaves sin(k x) unchanged for each whole k, and it keeps the phase
    // small enough to stay precise on long notes.
    if (phase > kTwoPi) phase -= kTwoPi;
    // sin(k x) by the Chebyshev recurrence: one sin and cos per sample.
    double s1 = std::sin(phase), c = 2.0 * std::cos(phase);
    // The recurrence starts from sin(0) = 0 and sin(x). Each step makes sin((k+1)x) as 2 cos(x)
    // sin(kx) - sin((k-1)x), so the harmonics must be visited in order, without skipping any.
    double sPrev = 0, sCur = s1, sum = 0;
    for (int k = 1; k <= harmonics; ++k) {
      sum += weight[static_cast<size_t>(k)] * sCur;
      double next = c * sCur - sPrev;
      sPrev = sCur;
      sCur = next;
    }
    double env = std::min(1.0, t / 0.03);
    // As in Lead, the release scales the envelope already reached, so a note shorter than the 0.03
    // s attack still fades without a jump.
    if (i >= n) env *= std::exp(-(static_cast<double>(i - n) / sr) * 40.0);
    buf[s0 + i] += gain * static_cast<float>(sum * env);
  }
}

// Layers are added in turn into one buffer: drums, then chords and bass bar by bar, then the
// melody if nobody sings it. Only the finished sum is levelled and saturated.
std::vector<float> RenderInstrumental(const SongPlan& plan, int sr) {
  std::vector<float> buf(SampleAt(plan.TotalSeconds(), sr), 0.0f);
  // One generator serves the whole drum track and is seeded from the plan, so the noise of a hit
  // depends on the snares and hats listed before it.
  Rng rng(plan.seed ^ 0xD3u);
  for (const auto& h : plan.drums) {
    double at = plan.tempo.TimeAtStep(h.AbsStep());
    switch (h.kind) {
      case DrumKind::Kick: Kick(buf, sr, at, 0.9f); break;
      case DrumKind::Snare: Snare(buf, sr, at, 0.55f, rng); break;
      case DrumKind::Hat: Hat(buf, sr, at, 0.35f, rng); break;
    }
  }
  for (int b = 0; b < static_cast<int>(plan.bars.size()); ++b) {
    const BarPlan& bar = plan.bars[static_cast<size_t>(b)];
    double barStart = plan.tempo.TimeAtBar(b);
    // Measured from the start of the next bar, so the last bar also asks the tempo for the bar
    // after it.
    double barLen = plan.tempo.TimeAtBar(b + 1) - barStart;
    // The arrangement builds up: chords enter at bar 1 and bass at bar 2, so bar 0 has neither.
    if (b >= 1) PadChord(buf, sr, barStart, barLen, Triad(plan, bar), 0.05f);
    if (b < 2) continue;
    // The bass root is folded like the one in Triad but an octave lower: chord 7 stays at keyRoot
    // - 5, while chord 9 starts at keyRoot - 3 and drops to keyRoot - 15.
    double root = plan.keyRoot - 12 + bar.chord;
    while (root > plan.keyRoot - 5) root -= 12;
    for (int s = 0; s < kStepsPerBar; s += 2) {
      double at = plan.tempo.TimeAtStep(int64_t{b} * kStepsPerBar + s);
      double len = plan.tempo.TimeAtStep(int64_t{b} * kStepsPerBar + s + 2) - at;
      // Steps 6 and 14 jump up an octave; the other bass notes repeat the root.
      double m = root + ((s == 6 || s == 14) ? 12 : 0);
      // Held for 85% of its two steps, which leaves a gap before the next note so that repeats of
      // one pitch are heard apart.
      Bass(buf, sr, at, len * 0.85, m, 0.32f);
    }
  }
  if (!plan.hasVoice)
    for (const auto& n : plan.melody) {
      double at = plan.NoteTime(n);
      // A note with a partner is played softer, 0.16 in place of 0.2, because the next line adds a
      // second voice at 0.08 seven semitones above it.
      Lead(buf, sr, at, plan.NoteEnd(n) - at, n.midi, plan.PartnerOf(n) ? 0.16f : 0.2f);
      if (plan.PartnerOf(n)) Lead(buf, sr, at, plan.NoteEnd(n) - at, n.midi + 7, 0.08f);
    }
  // Gentle saturation: the kick peaks no longer decide how quiet the rest is.
  Normalize(buf, 1.0f);
  // Dividing by tanh(2), about 0.964, keeps a full-scale sample at 1 while quieter ones rise: 0.5
  // becomes about 0.79. This relies on the peak having just been set to 1, since otherwise the
  // amount of saturation would depend on how loud the mix was.
  const float k = std::tanh(2.0f);
  for (float& v : buf) v = std::tanh(2.0f * v) / k;
  Normalize(buf);
  return buf;
}

std::vector<float> RenderVoice(const SongPlan& plan, int sr) {
  // Sized from the same plan time as the instrumental, so at equal rates the two tracks have equal
  // length and line up from the first sample.
  std::vector<float> buf(SampleAt(plan.TotalSeconds(), sr), 0.0f);
  const char opponentVowels[] = {'a', 'o', 'a', 'e'};
  const char playerVowels[] = {'o', 'u', 'e', 'o'};
  // Counts the notes of both sides together, so a note's vowel depends on its place in the whole
  // melody and not on its place among its singer's notes.
  size_t i = 0;
  for (const auto& n : plan.melody) {
    double at = plan.NoteTime(n);
    double len = plan.NoteEnd(n) - at;
    bool player = plan.SideOf(n) == Side::Player;
    Vowel v = VowelFor(player ? playerVowels[i % 4] : opponentVowels[i % 4]);
    // The opponent sings an octave lower.
    SingNote(buf, sr, at, len * 0.95, n.midi - (player ? 0 : 12), v, 0.3f);
    ++i;
  }
  Normalize(buf);
  return buf;
}

std::vector<float> RenderCountIn(int count, int sr) {
  const double len = count == 0 ? 0.45 : 0.3;
  // The extra 0.12 s holds the 0.08 s release that SingNote adds after len.
  std::vector<float> buf(SampleAt(len + 0.12, sr), 0.0f);
  // three, two, one, go
  const char vowel = count == 3 ? 'i' : count == 2 ? 'u' : count == 1 ? 'a' : 'o';
  // Counts 3, 2, 1 give 64, 66, 68, and go jumps to 72.
  const double midi = count == 0 ? 72 : 64 + (3 - count) * 2;
  SingNote(buf, sr, 0.0, len, midi, VowelFor(vowel), 0.5f, 0.0);
  // A bright tick on top marks the count.
  double phase = 0;
  for (size_t i = 0; i < static_cast<size_t>(0.05 * sr) && i < buf.size(); ++i) {
    double t = static_cast<double>(i) / sr;
    // The tick sounds two octaves (24 semitones) above the sung note, so it rises with the count.
    phase += kTwoPi * MidiToHz(midi + 24) / sr;
    buf[i] += 0.25f * static_cast<float>(std::sin(phase) * std::exp(-t * 60.0));
  }
  Normalize(buf, 0.8f);
  return buf;
}

// Lays one note per key end to end in a single clip and records where each begins, loops and ends.
// The keys must ascend, because the key ranges are worked out from the neighbours on either side.
// No keys give an empty clip and no regions.
VoiceFont RenderVoiceFont(const std::vector<int>& keys, Vowel vowel, int sr) {
  // Each key: 0.1 s to settle, a steady stretch to loop, then the release.
  constexpr double kSung = 0.7, kRegion = 0.85, kLoopFrom = 0.2, kLoopTo = 0.6;
  VoiceFont font;
  // The clip takes its full size before any singing, as SingNote does not grow it. Each key gets
  // 0.85 s, of which singing and release fill 0.7 + 0.08 = 0.78, so one key's tail does not run
  // into the next.
  font.pcm.assign(SampleAt(kRegion * static_cast<double>(keys.size()), sr), 0.0f);
  for (size_t i = 0; i < keys.size(); ++i) {
    const double at = kRegion * static_cast<double>(i);
    // No vibrato: the loop seam stays smooth.
    SingNote(font.pcm, sr, at, kSung, keys[i], vowel, 0.4f, 0.0);
    VoiceRegion r;
    r.key = keys[i];
    // Neighbours meet without gap or overlap: for keys 60 and 67 the halfway point is 127 / 2 =
    // 63, so the first answers up to 63 and the second from 64. The outer keys stretch an octave
    // beyond the ends.
    r.lokey = i == 0 ? keys[i] - 12 : (keys[i - 1] + keys[i]) / 2 + 1;
    r.hikey = i + 1 == keys.size() ? keys[i] + 12 : (keys[i] + keys[i + 1]) / 2;
    r.offset = static_cast<int>(SampleAt(at, sr));
    // The end is the last frame inside the region, hence the - 1.
    r.end = static_cast<int>(SampleAt(at + kRegion, sr)) - 1;
    // The loop lies between the 0.03 s attack and the release at 0.7 s, where the level is steady.
    // At 22050 the first region loops from frame 4410 to 13230.
    r.loopStart = static_cast<int>(SampleAt(at + kLoopFrom, sr));
    r.loopEnd = static_cast<int>(SampleAt(at + kLoopTo, sr));
    font.regions.push_back(r);
  }
  // One gain for the whole clip, applied after all keys are sung, so the keys keep their loudness
  // relative to each other.
  Normalize(font.pcm, 0.8f);
  return font;
}

void Normalize(std::vector<float>& buf, float peak) {
  float m = 0;
  for (float v : buf) m = std::max(m, std::abs(v));
  // An empty or silent buffer is left as it is; going on would divide by zero.
  if (m <= 0) return;
  float k = peak / m;
  for (float& v : buf) v *= k;
}

std::vector<float> RenderClick(int sr) {
  std::vector<float> buf(SampleAt(0.06, sr), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    // Falls from 2400 Hz to about 1560 Hz at the end of the 0.06 s.
    phase += kTwoPi * (2400.0 - 14000.0 * t) / sr;
    buf[i] = static_cast<float>(std::sin(phase) * std::exp(-t * 90.0));
  }
  Normalize(buf, 0.7f);
  return buf;
}

std::vector<float> RenderChime(int sr) {
  std::vector<float> buf(SampleAt(0.35, sr), 0.0f);
  // The second tone enters 0.08 s in, while the first is still ringing, and is added to it.
  for (const auto& [start, hz] : {std::pair{0.0, 1318.5}, std::pair{0.08, 1760.0}}) {
    for (size_t i = SampleAt(start, sr); i < buf.size(); ++i) {
      // Time runs from the tone's own start, so each begins at zero phase and full strength.
      const double t = static_cast<double>(i) / sr - start;
      const double ring = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * hz * 2.0 * t);
      buf[i] += static_cast<float>(ring * std::exp(-t * 14.0));
    }
  }
  Normalize(buf, 0.6f);
  return buf;
}

std::vector<float> RenderBellCount(int count, int sr) {
  const double len = count == 0 ? 0.6 : 0.35;
  // Counts 3, 2, 1 give keys 69, 71, 73 and go gives 81, twelve above the first.
  const double hz = MidiToHz(count == 0 ? 81 : 69 + (3 - count) * 2);
  std::vector<float> buf(SampleAt(len, sr), 0.0f);
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    // A bell's partials, the higher ones dying first.
    const double ring = std::sin(kTwoPi * hz * t) + 0.5 * std::sin(kTwoPi * hz * 2.76 * t) * std::exp(-t * 10.0) +
                        0.25 * std::sin(kTwoPi * hz * 5.4 * t) * std::exp(-t * 20.0);
    // This decay applies to all partials on top of their own, so the middle one fades at 10 + 6 =
    // 16 per second and the highest at 26.
    buf[i] = static_cast<float>(ring * std::exp(-t * 6.0));
  }
  Normalize(buf, 0.7f);
  return buf;
}

std::vector<float> RenderMissNote(int sr) {
  std::vector<float> buf(SampleAt(0.25, sr), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    // Sags from 150 Hz to 105 Hz over the quarter second.
    phase += kTwoPi * (150.0 - 180.0 * t) / sr;
    // A square softened by its own sine: buzzy, not shrill.
    const double wave = std::tanh(3.0 * std::sin(phase));
    // The first 5 ms ramp up from zero, which avoids a click at the start.
    buf[i] = static_cast<float>(wave * std::min(1.0, t * 200.0) * std::exp(-t * 12.0));
  }
  Normalize(buf, 0.6f);
  return buf;
}

std::vector<float> RenderGameOverEnd(int sr) {
  std::vector<float> buf(SampleAt(1.2, sr), 0.0f);
  // Each tone begins 0.22 s after the one before and rings on under it, since all of them run to
  // the buffer's end.
  for (const auto& [start, midi] : {std::pair{0.0, 67.0}, std::pair{0.22, 63.0}, std::pair{0.44, 60.0}}) {
    const double hz = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
    for (size_t i = SampleAt(start, sr); i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr - start;
      const double tone = std::sin(kTwoPi * hz * t) + 0.25 * std::sin(kTwoPi * hz * 3.0 * t);
      // The last tone decays at 3 per second where the others use 7, so it hangs on as the ending.
      // It is picked by its key, so changing the 60.0 in the list means changing it here too.
      buf[i] += static_cast<float>(tone * std::min(1.0, t * 80.0) * std::exp(-t * (midi == 60.0 ? 3.0 : 7.0)));
    }
  }
  Normalize(buf, 0.6f);
  return buf;
}

std::vector<float> RenderCheer(int sr) {
  std::vector<float> buf(SampleAt(1.8, sr), 0.0f);
  // A fixed seed, so the cheer comes out the same on each render at a given rate.
  Rng rng(0x43484552ull);
  // State of a one-pole low-pass over the noise. Its step is fixed per sample, so the tone of the
  // crowd shifts with the sample rate.
  double low = 0;
  for (size_t i = 0; i < buf.size(); ++i) {
    const double t = static_cast<double>(i) / sr;
    // Band of noise round the voices' range, swelling in and dying away.
    low += 0.12 * (rng.Signed() - low);
    // Reaches full strength after a third of a second, holds until 0.9 s, then falls to about 7%
    // by the end.
    const double swell = std::min(1.0, t * 3.0) * std::exp(-std::max(0.0, t - 0.9) * 3.0);
    const double flutter = 0.75 + 0.25 * std::sin(kTwoPi * 6.0 * t);
    // The crowd is assigned, not added, so it has to be written before the claps are laid on top.
    buf[i] = static_cast<float>(low * swell * flutter);
  }
  // The claps draw their times and noise from the generator the crowd has just used, so changing
  // the crowd's length changes the claps as well.
  for (int k = 0; k < 14; ++k) {
    const double at = 0.1 + 1.3 * rng.Unit();
    const size_t s0 = SampleAt(at, sr);
    for (size_t i = 0; i < SampleAt(0.02, sr) && s0 + i < buf.size(); ++i)
      buf[s0 + i] += static_cast<float>(0.25 * rng.Signed() * std::exp(-static_cast<double>(i) / sr * 200.0));
  }
  Normalize(buf, 0.6f);
  return buf;
}

std::vector<float> RenderClickSong(double seconds, double bpm, int sr) {
  std::vector<float> buf(SampleAt(seconds, sr), 0.0f);
  // A faint hum: the recorder hears no silence between the beats.
  for (size_t i = 0; i < buf.size(); ++i) buf[i] = 0.001f * static_cast<float>(std::sin(static_cast<double>(i) * 0.01));
  const size_t burst = SampleAt(0.02, sr);
  // At 120 bpm the beats fall at 0.25, 0.75, 1.25 and so on. bpm has to be positive: a negative
  // one would move t backwards and the loop would not end.
  for (double t = 0.25; t < seconds; t += 60.0 / bpm) {
    const size_t start = SampleAt(t, sr);
    // The burst replaces the hum instead of adding to it. Its pitch is set per sample, 0.6
    // radians, which is about 2100 Hz at 22050 and moves with the rate.
    for (size_t i = 0; i < burst && start + i < buf.size(); ++i)
      buf[start + i] = 0.8f * static_cast<float>(std::sin(static_cast<double>(i) * 0.6));
  }
  // Returned without Normalize, so 0.8 for the beats and 0.001 for the hum are the real levels.
  return buf;
}

}  // namespace content
