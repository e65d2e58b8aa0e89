/*
 * Plays notes on pooled voices, each an object with one audio source. A play call takes a voice,
 * sets its clip, pitch and volume, starts it and hands it to a timer coroutine. When the timer
 * ends, the voice fades over minLength and goes back to the free list. StopSound skips the fade
 * and returns the voices at once. The pool is held by shared pointer, so a prefill or fade that
 * has begun keeps the pool it started with even after Init makes another.
 */
#include "modes/piano/PianoSoundController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "base/settings/StoredSettings.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/tweens/Tweens.h"

namespace game {

namespace {
// Twelve semitones double the rate: 12 gives 2, 0 gives 1 and -12 gives 0.5.
float PitchFor(float semitones) { return std::pow(2.0f, semitones / 12.0f); }
AudioSource* SourceOf(GameObject* voice) { return voice ? voice->GetComponent<AudioSource>() : nullptr; }
}  // namespace

void PianoSoundController::Awake() {
  if (!EnsureSingleInstance()) return;
  Init();
}

GameObject* PianoSoundController::CreateVoiceObject() {
  GameObject* go = GameObject::Create("Voice");
  auto* src = go->AddComponent<AudioSource>();
  src->playOnAwake = false;
  return go;
}

void PianoSoundController::Install() {
  // Hands over a function and not a pointer, so installing does not itself look up the instance.
  INotePlayer::SetAccessor([]() -> INotePlayer* { return Instance(); });
}

void PianoSoundController::Init() {
  // Voices of an earlier pool keep sounding out and are released into it;
  // they vanish with their scene.
  voicePool = std::make_shared<VoicePool>();
  GameObject* tmpl = CreateVoiceObject();
  voicePool->templateVoice = Ref<GameObject>(tmpl);
  // On an inactive object the prefill is skipped; TakeVoice still makes voices on demand.
  if (gameObject()->activeInHierarchy()) StartCoroutine(Prefill(voicePool, 4));
}

// Makes one voice a frame, so the work is spread over count frames. It stops as soon as the pool's
// template is gone.
Routine PianoSoundController::Prefill(std::shared_ptr<VoicePool> pool, int count) {
  for (int i = 0; i < count; ++i) {
    if (!pool->templateVoice) co_return;
    GameObject* copy = CreateVoiceObject();
    copy->SetActive(false);
    pool->free.emplace_back(copy);
    co_await NextFrame();
  }
}

int PianoSoundController::FreeVoiceCount() const {
  if (!voicePool) return 0;
  int n = 0;
  // Entries whose object was destroyed stay in the list until TakeVoice meets them, so they are
  // not counted.
  for (auto& v : voicePool->free) n += v ? 1 : 0;
  return n;
}

int PianoSoundController::InUseVoiceCount() const {
  if (!voicePool) return 0;
  int n = 0;
  for (auto& v : voicePool->inUse) n += v ? 1 : 0;
  return n;
}

// Reuses the voice released last, else makes a new one, so the pool has no upper limit. The voice
// is entered in inUse here, which is where ReleaseToPool looks for it. A reused voice still has
// its last clip, pitch and volume, so the caller must set all three.
GameObject* PianoSoundController::TakeVoice() {
  if (!voicePool) Init();
  auto& pool = *voicePool;
  while (!pool.free.empty()) {
    Ref<GameObject> v = pool.free.back();
    pool.free.pop_back();
    if (!v) continue;  // vanished with its scene
    v->SetActive(true);
    pool.inUse.push_back(v);
    return v.get();
  }
  GameObject* fresh = CreateVoiceObject();
  pool.inUse.emplace_back(fresh);
  return fresh;
}

void PianoSoundController::ReleaseToPool(const std::shared_ptr<VoicePool>& pool, GameObject* voice) {
  if (!pool || voice == nullptr) return;
  auto it = std::find_if(pool->inUse.begin(), pool->inUse.end(), [voice](auto& r) { return r.get() == voice; });
  // A voice not in use in this pool is left alone, so releasing twice cannot put it in the free
  // list twice.
  if (it == pool->inUse.end()) return;
  pool->inUse.erase(it);
  voice->SetActive(false);
  pool->free.emplace_back(voice);
}

void PianoSoundController::PlaySound(BoxBaseData& note, ISoundFontSinger* character, int instrument) {
  if (character != nullptr && character->IsVoiceEnabled()) {
    PlaySoundFont(note, character);
    return;
  }
  // An instrument number outside either list plays nothing rather than
  // reading past it.
  bool known = instrument >= 0 && static_cast<size_t>(instrument) < InstOffsets.size();
  AudioClip* clip = nullptr;
  if (known && static_cast<size_t>(instrument) < customInstruments.size())
    clip = customInstruments[static_cast<size_t>(instrument)].get();
  // A note without a clip still takes a voice and holds it for the note's length.
  GameObject* voice = TakeVoice();
  AudioSource* src = SourceOf(voice);
  src->set_clip(clip);
  src->Stop();
  // Every voice at the game's volume, as the song: nothing when it is at nothing.
  src->volume = StoredSettings::StoredVolume();
  // With an offset of 48, midi 60 plays 12 semitones up, at pitch 2.
  src->set_pitch(known ? PitchFor(static_cast<float>(note.midi - InstOffsets[static_cast<size_t>(instrument)])) : 1.0f);
  if (clip) src->Play();
  ReleaseVoice(voice, note.length);
}

void PianoSoundController::PlaySoundFont(BoxBaseData& note, ISoundFontSinger* character) {
  SoundFontData* font = character ? character->soundFont() : nullptr;
  float length = note.length <= 0.01f ? minLength : note.length;
  // A downloaded font's offset can sit near the int limits; sum wide and
  // hold the key in range rather than wrap it.
  const int64_t wide = static_cast<int64_t>(note.midi) + (font ? font->offsetKey : 0);
  const int key =
      static_cast<int>(std::clamp<int64_t>(wide, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  const SFZItem* region = font ? font->FindRegion(key) : nullptr;
  if (region == nullptr) {
    Debug::LogWarning("No sound font region for key " + std::to_string(key));
    return;
  }
  // Fold the distance to the region's root into one octave either way.
  int64_t diff = static_cast<int64_t>(key) - region->EffectiveKey();
  // Whole octaves are dropped but 12 stays 12 and does not become 0: 13 gives 1, 24 gives 12, 25
  // gives 1. The next line mirrors this, so -13 gives -1.
  if (diff > 12) diff = (diff - 1) % 12 + 1;
  if (diff < -12) diff = -((-diff - 1) % 12 + 1);
  float pitch = PitchFor(static_cast<float>(diff));
  GameObject* voice = TakeVoice();
  AudioSource* src = SourceOf(voice);
  // The character cannot be null here, since a region is found only through its font.
  src->set_clip(character->SoundFontClip());
  src->set_pitch(pitch);
  if (src->isPlaying()) src->Stop();
  src->volume = StoredSettings::StoredVolume();
  // The region starts inside the font's clip: an offset of 96000 samples at a rate of 48000 starts
  // 2 seconds in.
  src->set_time(SamplesToSeconds(static_cast<float>(region->offset)));
  src->Play();
  ReleaseSoundFontVoice(voice, length, *region);
}

void PianoSoundController::playSound(int key, float length, int, float volume) {
  // PlayPianoKey multiplies this by the stored volume: 0.5 at a stored 0.8 plays at 0.4.
  keyVolume = volume;
  PlayPianoKey(key, length);
}

void PianoSoundController::PlayPianoKey(int k, float length) {
  GameObject* voice = TakeVoice();
  AudioSource* src = SourceOf(voice);
  if (src->isPlaying()) src->Stop();
  // Inside the bounds a key maps to a slot by subtraction, so key 60 is slot 39. The bounds can be
  // changed, but their span must stay within the array's 88 slots.
  if (k < START_INDEX_NOTE || k > END_INDEX_NOTE) {
    Debug::LogWarning("PLAY UNWANT NOTE ID " + std::to_string(k));
    src->set_clip(Instrument1.get());
    // With the default base of 60 the clip plays unshifted at key 105, and key 110 is 5 semitones
    // up.
    src->set_pitch(PitchFor(static_cast<float>(k - fallbackBaseKey - 45)));
  } else {
    src->set_clip(listPianoNotes[static_cast<size_t>(k - START_INDEX_NOTE)].get());
    src->set_pitch(1);
  }
  src->volume = keyVolume * StoredSettings::StoredVolume();
  src->Play();
  ReleaseVoice(voice, length);
}

void PianoSoundController::StopSound() {
  if (!voicePool) return;
  // Releasing edits the in-use list, so walk a copy.
  auto inUse = voicePool->inUse;
  for (auto& v : inUse) {
    if (!v) continue;
    if (auto* src = SourceOf(v.get())) src->Pause();
    ReleaseToPool(voicePool, v.get());
  }
}

void PianoSoundController::SetInstOffsets(const std::vector<int>& offsets) {
  // Any count but four, an empty list included, brings back the defaults.
  InstOffsets = offsets.size() == 4 ? offsets : defaultInstOffsets;
}

// The timer takes its own copy of the region, so it does not rely on the font staying loaded while
// the note sounds.
void PianoSoundController::ReleaseSoundFontVoice(GameObject* voice, float length, const SFZItem& item) {
  StartCoroutine(SoundFontTimer(Ref<GameObject>(voice), length, item));
}

void PianoSoundController::ReleaseVoice(GameObject* voice, float length) {
  StartCoroutine(PlainTimer(Ref<GameObject>(voice), length));
}

// The fade comes after the note's length, so a voice is held for minLength longer than the note.
// The callbacks hold Refs and check them, since the voice can be destroyed during the fade.
void PianoSoundController::FadeAndRelease(GameObject* voice) {
  AudioSource* src = SourceOf(voice);
  if (src == nullptr) return;
  Ref<AudioSource> s(src);
  Ref<GameObject> v(voice);
  auto pool = voicePool;
  Tweens::Float([s] { return s ? s->volume : 0.0f; },
                [s](float x) {
                  if (s) s->volume = x;
                },
                0.0f, minLength)
      ->OnComplete([pool, v] {
        if (v) ReleaseToPool(pool, v.get());
      });
}

Routine PianoSoundController::PlainTimer(Ref<GameObject> voice, float length) {
  if (!voice) co_return;
  co_await Seconds(length);
  if (!voice) co_return;
  FadeAndRelease(voice.get());
}

Routine PianoSoundController::SoundFontTimer(Ref<GameObject> voice, float length, SFZItem item) {
  if (!voice) co_return;
  AudioSource* src0 = SourceOf(voice.get());
  float p = src0 ? src0->pitch() : 1.0f;
  // Written as a negation so that NaN is caught along with zero and negative pitches; sec divides
  // by this value.
  if (!(p > 0)) p = 1.0f;
  // Wide: a region's bounds come from its file and may lie anywhere in the int range.
  auto sec = [&](int64_t frames) { return static_cast<float>(frames) / static_cast<float>(sampleRate) / p; };
  float timeLength = length;
  // A note that fits in its region needs no looping. Pitch shortens the region: 48000 frames at a
  // rate of 48000 and pitch 2 last half a second.
  if (timeLength <= sec(int64_t{item.end} - item.offset)) {
    co_await Seconds(timeLength);
  } else {
    float soundFontStart = sec(item.offset);
    float soundFontEnd = sec(item.end);
    float soundFontLoopStart = sec(item.loop_start);
    // Without a loop end above 0, the loop runs to the region's end.
    float soundFontLoopEnd = item.loop_end > 0 ? sec(item.loop_end) : soundFontEnd;
    float timeLoop = soundFontLoopEnd - soundFontLoopStart;
    float first = soundFontLoopEnd - soundFontStart;
    // The waits add up to the note's length. Take offset 0, a loop from 1 to 2 seconds, an end at
    // 2.5, a note of 5 and minLength 0.2: 2 seconds pass here, the loop runs twice for 1 second
    // each, and the last wait takes the remaining 1.
    co_await Seconds(first);
    timeLength -= first;
    // A loop of no length would never use up the note.
    while (timeLoop > 0 && timeLength + minLength > soundFontEnd - soundFontLoopStart) {
      co_await Seconds(timeLoop);
      timeLength -= timeLoop;
      if (!voice) co_return;
      if (AudioSource* src = SourceOf(voice.get())) {
        // Playing again from the top would rewind to 0: start only a voice
        // that has run out, then jump.
        if (!src->isPlaying()) src->Play();
        src->set_time(SamplesToSeconds(static_cast<float>(item.loop_start)));
      }
    }
    co_await Seconds(timeLength);
  }
  if (!voice) co_return;
  FadeAndRelease(voice.get());
}

void PianoSoundController::LoadShippedClips() {
  // A list with any clip in it marks the load as done; if no file was found at all, the next call
  // tries again.
  if (!shippedClips_.empty()) return;
  auto load = [this](const std::string& path) -> Ref<AudioClip> {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) {
      Debug::LogWarning("Note player: no clip " + path);
      return {};
    }
    // The slots only refer to their clips; this list shares ownership and keeps them loaded.
    shippedClips_.push_back(clip);
    return Ref<AudioClip>(clip.get());
  };
  Instrument1 = load("piano/instrument1");
  for (int key = START_INDEX_NOTE; key <= END_INDEX_NOTE; ++key)
    listPianoNotes[static_cast<size_t>(key - START_INDEX_NOTE)] = load("piano/key-" + std::to_string(key));
}

}  // namespace game
