/*
 * Plays notes through the piano sound controller and checks which clip, pitch, start time and
 * volume its voices get, and when they return to the pool. A note can sound from a singer's sound
 * font, from a numbered custom instrument or from one of 88 piano key clips. Each route takes a
 * voice that stays in use until its note has faded or StopSound is called. The timing tests run
 * the engine for set spans and then look at the AudioSource and the pool counts.
 */
#include "engine/objects/Instantiate.h"
#include "modes/piano/PianoSoundController.h"

#include <gtest/gtest.h>

#include "base/settings/StoredSettings.h"

#include <cmath>
#include <limits>

#include "engine/log/Debug.h"
#include "engine/testing/EngineTest.h"

namespace game {
namespace {

// A singer with a font built from a JSON list of regions. Tests change voiceOn and the font's
// fields directly.
class FontSinger : public ISoundFontSinger {
 public:
  // The font gets only a raw pointer, so the shared clip is kept as a member to hold the audio
  // alive as long as the singer.
  FontSinger(const std::string& regions, std::shared_ptr<AudioClip> clip_) : font(clip_.get(), regions), clip(clip_) {}
  SoundFontData font;
  std::shared_ptr<AudioClip> clip;
  bool voiceOn = true;
  SoundFontData* soundFont() override { return &font; }
  AudioClip* SoundFontClip() override { return clip.get(); }
  bool IsVoiceEnabled() const override { return voiceOn; }
};

// Sets only the pitch and the length in seconds; the other fields keep their defaults.
BoxBaseData SungNote(int midi, float length) {
  BoxBaseData n;
  n.midi = midi;
  n.length = length;
  return n;
}

class PianoSoundControllerTest : public engine::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    piano = PianoSoundController::Instance();
    // Four voices at one a frame need four frames, so the pool is full before a test counts it.
    RunFrames(5);  // prefill: one voice a frame
    // 48000 mono frames at 48 kHz last exactly one second, so a region's frame number divided by
    // 48000 is its time in seconds.
    oneSecond = AudioClip::Create("font", 48000, 1, 48000);
  }
  // The source of the voice most recently taken.
  AudioSource* LastVoice() {
    // Keeps the last match in search order, which is the newest voice only while a single one
    // plays. The tests therefore stop a sound before they start the next and ask again. Null means
    // that nothing is playing.
    AudioSource* last = nullptr;
    for (auto* s : engine::Object::FindObjectsOfType<AudioSource>())
      if (s->gameObject()->activeInHierarchy() && s->isPlaying()) last = s;
    return last;
  }
  PianoSoundController* piano = nullptr;
  std::shared_ptr<AudioClip> oneSecond;
};

TEST_F(PianoSoundControllerTest, VoicePoolStartsWithFourAndGrowsByOne) {
  EXPECT_EQ(piano->FreeVoiceCount(), 4);
  auto inst = AudioClip::Create("inst", 48000 * 5, 1, 48000);
  piano->customInstruments = {Ref<AudioClip>(inst.get())};
  // No frame runs between the notes, so none can end and free its voice: the fifth finds the four
  // taken and a new one must be made.
  for (int i = 0; i < 5; ++i) {
    BoxBaseData n = SungNote(60, 2.0f);
    piano->PlaySound(n, nullptr, 0);
  }
  EXPECT_EQ(piano->InUseVoiceCount(), 5);
  EXPECT_EQ(piano->VoiceCount(), 5);
  piano->StopSound();
  EXPECT_EQ(piano->InUseVoiceCount(), 0);
  // The added voice stays in the pool after the stop, which leaves five free and not four.
  EXPECT_EQ(piano->FreeVoiceCount(), 5);
  for (auto* s : engine::Object::FindObjectsOfType<AudioSource>(true)) EXPECT_FALSE(s->isPlaying());
}

TEST_F(PianoSoundControllerTest, SoundFontPitchFoldsIntoTwoOctaves) {
  struct Case {
    int midi;
    // Distances from key 60 are folded by octaves into -12 to 12. Key 80 is 20 above and becomes
    // 8, 41 is 19 below and becomes -7, and 72 at exactly 12 is left alone.
    float pitch;
  } cases[] = {{80, std::pow(2.0f, 8.0f / 12)}, {72, 2.0f}, {60, 1.0f}, {41, std::pow(2.0f, -7.0f / 12)}};
  FontSinger singer(R"([{"key":60,"offset":4800,"end":48000}])", oneSecond);
  for (auto c : cases) {
    BoxBaseData n = SungNote(c.midi, 0.5f);
    piano->PlaySound(n, &singer, 0);
    AudioSource* src = LastVoice();
    ASSERT_NE(src, nullptr);
    EXPECT_NEAR(src->pitch(), c.pitch, 1e-5f) << c.midi;
    // The region begins at frame 4800 of 48000, so playback must start 0.1 s into the clip.
    EXPECT_NEAR(src->time(), 0.1f, 1e-4f) << "starts at the region's first frame";
    piano->StopSound();
  }
  // A font offset near the int limit holds the key at the limit, folded like
  // any other: INT_MAX is 7 semitones above a C.
  singer.font.offsetKey = std::numeric_limits<int>::max() - 20;
  // The font's offset plus 108 would pass the int limit by 88. The sum has to be held at the
  // limit, since a wrapped one would fold to another pitch.
  BoxBaseData high = SungNote(108, 0.5f);
  piano->PlaySound(high, &singer, 0);
  ASSERT_NE(LastVoice(), nullptr);
  EXPECT_NEAR(LastVoice()->pitch(), std::pow(2.0f, 7.0f / 12), 1e-5f);
  piano->StopSound();
}

TEST_F(PianoSoundControllerTest, ShortNoteSoundsForTheMinimumThenFades) {
  FontSinger singer(R"([{"key":60,"end":48000}])", oneSecond);
  // A length of 0 would end at once if it were taken as it is, so the minimum time is what keeps
  // this note sounding.
  BoxBaseData n = SungNote(60, 0);
  piano->PlaySound(n, &singer, 0);
  AudioSource* src = LastVoice();
  ASSERT_NE(src, nullptr);
  // At 0.15 s the note is at full volume, at 0.3 s it is fading and still holds its voice, and at
  // 0.5 s it is silent. The voice must go back only after the fade.
  RunSeconds(0.15);
  EXPECT_FLOAT_EQ(src->volume, 1.0f);
  EXPECT_EQ(piano->InUseVoiceCount(), 1);
  RunSeconds(0.15);  // fading
  EXPECT_LT(src->volume, 1.0f);
  EXPECT_EQ(piano->InUseVoiceCount(), 1);
  RunSeconds(0.2);
  EXPECT_FLOAT_EQ(src->volume, 0.0f);
  EXPECT_EQ(piano->InUseVoiceCount(), 0);
}

TEST_F(PianoSoundControllerTest, RegionBoundsAtTheIntLimitsHoldANoteForItsLength) {
  // End minus offset is 4294967295 frames, more than an int holds. Worked out in int it would
  // wrap, and the note could be cut short.
  FontSinger singer(R"([{"key":60,"offset":-2147483648,"end":2147483647}])", oneSecond);
  BoxBaseData n = SungNote(60, 0.5f);
  piano->PlaySound(n, &singer, 0);
  ASSERT_EQ(piano->InUseVoiceCount(), 1);
  RunSeconds(0.45);
  EXPECT_EQ(piano->InUseVoiceCount(), 1);
  RunSeconds(0.6);
  EXPECT_EQ(piano->InUseVoiceCount(), 0) << "a region as long as the int range holds the note past its length";
}

TEST_F(PianoSoundControllerTest, LongNoteLoopsBetweenLoopStartAndRegionEnd) {
  // loop_end 0: the loop runs from loop_start (0.5 s) to the region's end (1 s).
  FontSinger singer(R"([{"key":60,"offset":0,"end":48000,"loop_start":24000,"loop_end":0}])", oneSecond);
  BoxBaseData n = SungNote(60, 3.0f);
  piano->PlaySound(n, &singer, 0);
  AudioSource* src = LastVoice();
  ASSERT_NE(src, nullptr);
  // The clip runs out at 1 s and the jump comes at 1.5 s, so at 1.2 s the source is silent
  // although the note still holds its voice.
  RunSeconds(1.2);
  EXPECT_FALSE(src->isPlaying()) << "plays on past the loop end before the first jump";
  RunSeconds(0.4);  // 1.6 s: jumped back at 1.5 s
  EXPECT_TRUE(src->isPlaying());
  // 0.1 s after the jump back to 0.5 s the source stands at 0.6 s; the tolerance leaves room for a
  // frame or two.
  EXPECT_NEAR(src->time(), 0.6f, 0.03f);
  EXPECT_EQ(piano->InUseVoiceCount(), 1);
  RunSeconds(1.3);  // 2.9 s: still held
  EXPECT_FLOAT_EQ(src->volume, 1.0f);
  RunSeconds(0.4);  // released by 3.2 s plus the fade
  EXPECT_EQ(piano->InUseVoiceCount(), 0);
}

TEST_F(PianoSoundControllerTest, PianoKeysAndTheFallbackInstrument) {
  std::vector<std::shared_ptr<AudioClip>> keys;
  // Index i holds MIDI key i + 21, so the 88 clips cover keys 21 to 108.
  for (int i = 0; i < 88; ++i) {
    keys.push_back(AudioClip::Create("key" + std::to_string(i + 21), 4800, 1, 48000));
    piano->listPianoNotes[static_cast<size_t>(i)] = Ref<AudioClip>(keys.back().get());
  }
  auto fallback = AudioClip::Create("fallback", 48000, 1, 48000);
  piano->Instrument1 = Ref<AudioClip>(fallback.get());
  // Set up before the first note, so the same capture shows no warning for key 108 and one for
  // 109.
  engine::LogCapture log;

  piano->playSound(108, 0.5f, 0, 0.7f);
  AudioSource* src = LastVoice();
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->clip(), keys[87].get());
  EXPECT_FLOAT_EQ(src->pitch(), 1.0f);
  EXPECT_FLOAT_EQ(src->volume, 0.7f);
  EXPECT_FALSE(log.Contains("PLAY UNWANT NOTE ID"));
  piano->StopSound();

  // One key past the last clip: the fallback clip sounds instead, shifted by 4 semitones, and a
  // warning is logged.
  piano->playSound(109, 0.5f, 0, 0.7f);
  src = LastVoice();
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->clip(), fallback.get());
  EXPECT_NEAR(src->pitch(), std::pow(2.0f, 4.0f / 12), 1e-5f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PLAY UNWANT NOTE ID 109"));
}

// Every voice is heard at the game's volume: with it at nothing the singing is silent.
TEST_F(PianoSoundControllerTest, VoicesSoundAtTheGameVolume) {
  auto key = AudioClip::Create("key60", 4800, 1, 48000);
  piano->listPianoNotes[60 - 21] = Ref<AudioClip>(key.get());
  auto inst = AudioClip::Create("inst", 48000, 1, 48000);
  piano->customInstruments = {Ref<AudioClip>(inst.get())};
  FontSinger singer(R"([{"key":60,"end":48000}])", oneSecond);
  // Level 5 of 10 halves the sound. The piano key has its own 0.8, which makes 0.4, while the
  // instrument and the font start from 1 and so equal the scale itself.
  for (const auto& [level, scale] : {std::pair{0, 0.0f}, {5, 0.5f}, {10, 1.0f}}) {
    SCOPED_TRACE("volume level " + std::to_string(level));
    StoredSettings::SetVolumeLevel(level);
    piano->playSound(60, 0.5f, 0, 0.8f);
    ASSERT_NE(LastVoice(), nullptr);
    EXPECT_NEAR(LastVoice()->volume, 0.8f * scale, 1e-6) << "piano key";
    piano->StopSound();
    BoxBaseData n = SungNote(60, 0.5f);
    piano->PlaySound(n, nullptr, 0);
    ASSERT_NE(LastVoice(), nullptr);
    EXPECT_NEAR(LastVoice()->volume, scale, 1e-6) << "instrument";
    piano->StopSound();
    piano->PlaySoundFont(n, &singer);
    ASSERT_NE(LastVoice(), nullptr);
    EXPECT_NEAR(LastVoice()->volume, scale, 1e-6) << "sound font";
    piano->StopSound();
  }
}

TEST_F(PianoSoundControllerTest, InstrumentsAndTheirBaseKeys) {
  // A list of three is not used, and the base keys read 60, 62, 64, 66. A list of four is taken as
  // given.
  piano->SetInstOffsets({1, 2, 3});
  EXPECT_EQ(piano->InstOffsets, (std::vector<int>{60, 62, 64, 66}));
  piano->SetInstOffsets({40, 41, 42, 43});
  EXPECT_EQ(piano->InstOffsets, (std::vector<int>{40, 41, 42, 43}));

  auto inst = AudioClip::Create("inst", 48000, 1, 48000);
  piano->customInstruments = {Ref<AudioClip>(inst.get()), Ref<AudioClip>(inst.get())};
  BoxBaseData n = SungNote(53, 0.3f);
  // Instrument 1 has base key 41, so note 53 is 12 semitones above it and plays at twice the
  // speed.
  piano->PlaySound(n, nullptr, 1);
  AudioSource* src = LastVoice();
  ASSERT_NE(src, nullptr);
  EXPECT_NEAR(src->pitch(), std::pow(2.0f, 12.0f / 12), 1e-5f);

  // A singer whose voice is off plays the instrument; numbers outside the
  // lists and fonts without regions play nothing and do not fail.
  FontSinger muted(R"([{"key":60}])", oneSecond);
  muted.voiceOn = false;
  piano->PlaySound(n, &muted, 0);
  // Two instruments are set, so 7 and -1 both fall outside the list and must be turned away before
  // it is indexed.
  piano->PlaySound(n, nullptr, 7);
  piano->PlaySound(n, nullptr, -1);
  FontSinger empty(R"([])", oneSecond);
  // Earlier notes may still hold voices, so the font without regions is judged by no change in the
  // count, not by zero.
  int before = piano->InUseVoiceCount();
  piano->PlaySoundFont(n, &empty);
  EXPECT_EQ(piano->InUseVoiceCount(), before);
  // The notes last 0.3 s, so one second covers them and their fade, and every voice has to be
  // back.
  RunSeconds(1.0);
  EXPECT_EQ(piano->InUseVoiceCount(), 0);
}

}  // namespace
}  // namespace game
