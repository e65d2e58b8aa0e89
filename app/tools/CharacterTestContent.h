#pragma once
// The character test's sounds: the note player's 88 piano keys and its
// fallback instrument, and the lane instruments of the test character that
// sings on clips (the other sings on a sound font of its own).
#include <string>
#include <utility>
#include <vector>

namespace content {

using SoundFile = std::pair<std::string, std::vector<float>>;  // path under assets/, mono PCM

// A plucked piano-like key at its own pitch.
std::vector<float> RenderPianoKey(int midi, int sampleRate);
// "piano/instrument1.ogg" and "piano/key-21.ogg" .. "piano/key-108.ogg".
std::vector<SoundFile> PianoSounds(int sampleRate);
// The clip-voiced test character's lane instruments, each at its base key.
std::vector<SoundFile> TestCharacterSounds(int sampleRate);
// The test characters: the clip-voiced one and the sound-font one.
inline constexpr const char* kClipTestCharacter = "chime";
inline constexpr const char* kFontTestCharacter = "hum";
// The base key of each of the clip-voiced character's lanes (its last lane has no clip).
inline constexpr int kChimeBaseKeys[4] = {60, 64, 67, 60};

}  // namespace content
