#pragma once
// The note player as the play sees it: the characters sing their notes
// through it and the music controller readies it for a vocal chart. The piano
// mode brings the game's one and installs the accessor at start-up, so the
// play never names it.
namespace engine {
class AudioClip;
}

namespace game {

class BoxBaseData;
class SoundFontData;

// A stage character with a sound-font voice.
class ISoundFontSinger {
 public:
  virtual ~ISoundFontSinger() = default;
  virtual SoundFontData* soundFont() = 0;
  virtual engine::AudioClip* SoundFontClip() = 0;
  virtual bool IsVoiceEnabled() const = 0;
};

class INotePlayer {
 public:
  virtual ~INotePlayer() = default;
  // The voices' sample rate, from the singer's sound font.
  virtual void SetSampleRate(int rate) = 0;
  // Ready for a vocal chart whose notes sound at least minLength seconds.
  virtual void PrepareVoices(float minLength) = 0;
  virtual void PlaySound(BoxBaseData& note, ISoundFontSinger* singer, int instrument) = 0;
  // Silences every note still sounding (a paused play holds no note under its pause screen).
  virtual void StopSound() = 0;

  // Finds or makes the installed player; none when none is installed or the
  // accessor has none to give (the application is quitting).
  using Accessor = INotePlayer* (*)();
  static INotePlayer* Current() { return accessor_ ? accessor_() : nullptr; }
  static void SetAccessor(Accessor accessor) { accessor_ = accessor; }

 private:
  static inline Accessor accessor_ = nullptr;
};

}  // namespace game
