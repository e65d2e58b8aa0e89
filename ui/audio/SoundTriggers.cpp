/*
 * Turns enabling, disabling, triggers and button clicks into calls on AudioManager2, which is
 * looked up at each play, so nothing sounds while there is none. SoundManager works apart from it,
 * with a mixer volume switch and an audio source of its own for beats.
 */
#include "ui/audio/SoundTriggers.h"

#include "engine/settings/Settings.h"

namespace game {

namespace {
void PlayAsEffects(const std::vector<Ref<AudioClip>>& clips) {
  auto* manager = AudioManager2::Instance();
  if (manager == nullptr) return;
  for (auto& c : clips) manager->PlaySFX(c.get(), "");
}
}  // namespace

void PlaySoundOnEnable::OnEnable() {
  if (timeDelay > 0) {
    // The component and delay are parameters because the coroutine keeps those, while captures
    // would end with the temporary lambda. The component may be gone after the wait, hence the
    // test.
    StartCoroutine([](Ref<PlaySoundOnEnable> self, float delay) -> Routine {
      co_await Seconds(delay);
      if (self) self->PlayClips();
    }(Ref<PlaySoundOnEnable>(this), timeDelay));
    return;
  }
  PlayClips();
}

void PlaySoundOnEnable::PlayClips() {
  auto* manager = AudioManager2::Instance();
  if (manager == nullptr) return;
  for (auto& c : listAudioClip) {
    if (c == nullptr) {
      manager->PlaySFX(nullptr, "");  // logs "Not found"
    } else if (c->length() > kMusicClipSeconds) {
      manager->PlayBGMusic(c.get(), true);
    } else {
      manager->PlaySFX(c.get(), "");
    }
  }
}

void PlaySoundOnDisable::OnDisable() { PlayAsEffects(listAudioClip); }

void PlaySoundTrigger::Trigger() { PlayAsEffects(listAudioClip); }

std::string ButtonSound::SoundName(ButtonSoundType type) {
  switch (type) {
    case ButtonSoundType::se_bt: return "se_bt";
    case ButtonSoundType::se_bt_ok: return "se_bt_ok";
    case ButtonSoundType::se_bt_cancel: return "se_bt_cancel";
  }
  // Reached only by a value outside the enum: 7 gives "7".
  return std::to_string(static_cast<int>(type));
}

void ButtonSound::Start() {
  button = Ref<Button>(GetComponent<Button>());
  if (!button) return;  // nothing to click
  button->onClick.AddListener(this, &ButtonSound::OnButtonClick);
}

void ButtonSound::OnButtonClick() {
  if (auto* manager = AudioManager2::Instance()) manager->PlaySFX(SoundName(buttonType), "", -1);
}

void SoundManager::Awake() {
  // A surplus instance stops here and gets no audio source.
  if (!EnsureSingleInstance()) return;
  auto* src = gameObject()->AddComponent<AudioSource>();
  src->playOnAwake = false;
  SFX = Ref<AudioSource>(src);
}

void SoundManager::Start() { Sounds(Settings::GetInt("Sound", 1) == 1); }

void SoundManager::Sounds(bool on) {
  if (mainMixer) mainMixer->SetFloat("Music Volume", on ? 0.0f : -80.0f);
}

void SoundManager::BitSound() {
  if (SFX) {
    AudioClip* clip = bitCounter == 0 ? blip.get() : blop.get();
    if (clip) SFX->PlayOneShot(clip);
  }
  // The counter runs 0, 1, 2, 3, 0, so one blip is followed by three blops. It advances even when
  // nothing could be played, which keeps the beat's place.
  bitCounter = bitCounter + 1 > 3 ? 0 : bitCounter + 1;
}

}  // namespace game
