#pragma once
// The game's note player: sings a note on a character's sound-font voice,
// plays it on a custom instrument, or plays a piano key. Each sounding note
// holds a pooled voice (an object with one audio source) until it has faded.
#include <array>
#include <vector>

#include "base/singletons/SingletonComponent.h"
#include "content/soundfont/SoundFontData.h"
#include "core/music/INotePlayer.h"
#include "core/notes/BoxBaseData.h"
#include "engine/audio/AudioSource.h"

namespace game {

class PianoSoundController : public SingletonComponent<PianoSoundController>, public INotePlayer {
 public:
  std::string TypeName() const override { return "PianoSoundController"; }

  // Makes this the play's note player (found or made on first use).
  static void Install();

  static inline int START_INDEX_NOTE = 21;
  static inline int END_INDEX_NOTE = 108;
  Ref<AudioClip> Instrument1;
  std::vector<Ref<AudioClip>> customInstruments;
  int fallbackBaseKey = 60;
  std::vector<int> defaultInstOffsets{60, 62, 64, 66};
  std::vector<int> InstOffsets{48, 50, 52, 54};
  std::array<Ref<AudioClip>, 88> listPianoNotes;
  float keyVolume = 0;
  float minLength = 0.2f;
  int sampleRate = 48000;

  void Awake() override;
  void Init();
  // The shipped clips: the fallback instrument and the 88 keys ("piano/").
  // Loaded once; missing files leave their slots empty (logged).
  void LoadShippedClips();
  void PlaySound(BoxBaseData& note, ISoundFontSinger* character, int instrument) override;
  void SetSampleRate(int rate) override { sampleRate = rate; }
  void PrepareVoices(float minNoteLength) override {
    Init();
    minLength = minNoteLength;
  }
  void PlaySoundFont(BoxBaseData& note, ISoundFontSinger* character);
  void playSound(int key, float length, int unused, float volume);
  void StopSound() override;
  void SetInstOffsets(const std::vector<int>& offsets);
  bool checkInit() const { return true; }
  GameObject* CreateVoiceObject();
  float SamplesToSeconds(float samples) const { return samples / static_cast<float>(sampleRate); }
  void ReleaseSoundFontVoice(GameObject* voice, float length, const SFZItem& item);
  void ReleaseVoice(GameObject* voice, float length);

  // Pool state, for the play and tests.
  int FreeVoiceCount() const;
  int InUseVoiceCount() const;
  int VoiceCount() const { return FreeVoiceCount() + InUseVoiceCount(); }

 private:
  struct VoicePool {
    Ref<GameObject> templateVoice;
    std::vector<Ref<GameObject>> free;
    std::vector<Ref<GameObject>> inUse;
  };
  GameObject* TakeVoice();
  void PlayPianoKey(int key, float length);
  static void ReleaseToPool(const std::shared_ptr<VoicePool>& pool, GameObject* voice);
  void FadeAndRelease(GameObject* voice);
  Routine Prefill(std::shared_ptr<VoicePool> pool, int count);
  Routine SoundFontTimer(Ref<GameObject> voice, float length, SFZItem item);
  Routine PlainTimer(Ref<GameObject> voice, float length);

  std::shared_ptr<VoicePool> voicePool;
  std::vector<std::shared_ptr<AudioClip>> shippedClips_;  // what the shipped slots refer to
};

}  // namespace game
