#pragma once
// Sound made from nothing: oscillators, noise drums and a vowel singer,
// rendered from a song's beat plan into mono float PCM.
#include <string>
#include <vector>

#include "app/tools/SongPlan.h"

namespace content {

constexpr int kSampleRate = 22050;

struct Vowel {
  float f1, f2, f3;  // formant centres, Hz
};
Vowel VowelFor(char v);  // 'a' 'e' 'i' 'o' 'u'

// Drums, bass and chords; the melody too when the song has no voice track.
std::vector<float> RenderInstrumental(const SongPlan& plan, int sampleRate = kSampleRate);
// The sung melody alone (both sides), for songs with a voice track.
std::vector<float> RenderVoice(const SongPlan& plan, int sampleRate = kSampleRate);
// Count-in calls: 3 -> "three", 2, 1, 0 -> "go".
std::vector<float> RenderCountIn(int count, int sampleRate = kSampleRate);
// The interface's click: a short bright tick falling in pitch.
std::vector<float> RenderClick(int sampleRate = kSampleRate);
// The confirm chime: two rising bell tones.
std::vector<float> RenderChime(int sampleRate = kSampleRate);
// A bell's count-in: three, two, one rising a step each (count 3 to 1), go
// (0) an octave over three and longer.
std::vector<float> RenderBellCount(int count, int sampleRate = kSampleRate);
// A missed note: a dull low buzz sagging in pitch.
std::vector<float> RenderMissNote(int sampleRate = kSampleRate);
// The lost play's last word: three falling soft tones.
std::vector<float> RenderGameOverEnd(int sampleRate = kSampleRate);
// A crowd cheering a duel's winner: swelling voiced noise with claps in it.
std::vector<float> RenderCheer(int sampleRate = kSampleRate);
// The beat recorder's test song: a short burst on every beat over a faint
// hum, the first a quarter second in.
std::vector<float> RenderClickSong(double seconds, double bpm, int sampleRate = kSampleRate);

// Adds one sung note into buf (used by the voice track and the count-in).
void SingNote(std::vector<float>& buf, int sampleRate, double start, double length, double midi, Vowel vowel,
              float gain, double vibratoDepth = 0.25);

// A character's sampled voice: one clip holding a sung note per key, each
// with a steady middle that a held note loops.
struct VoiceRegion {
  int key = 0, lokey = 0, hikey = 0;
  int offset = 0, end = 0, loopStart = 0, loopEnd = 0;  // sample frames in the clip
};
struct VoiceFont {
  std::vector<float> pcm;
  std::vector<VoiceRegion> regions;
};
// Keys in ascending order; each region answers the keys up to halfway to its neighbours.
VoiceFont RenderVoiceFont(const std::vector<int>& keys, Vowel vowel, int sampleRate = kSampleRate);

// Scales so the loudest sample is `peak`.
void Normalize(std::vector<float>& buf, float peak = 0.89f);

}  // namespace content
