#pragma once
// Components that let a screen play sounds without code of its own, all
// through the audio manager; and the mixer sound switch with its beat blips.
#include <string>
#include <vector>

#include "base/audio/AudioManager2.h"
#include "core/timing/DoTrigger.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/Button.h"

namespace game {

// Clips longer than this play as music, shorter ones as effects.
inline constexpr float kMusicClipSeconds = 10.0f;

class PlaySoundOnEnable : public Behaviour {
 public:
  std::string TypeName() const override { return "PlaySoundOnEnable"; }
  std::vector<Ref<AudioClip>> listAudioClip;
  float timeDelay = 0;
  void OnEnable() override;
  void PlayClips();
};

class PlaySoundOnDisable : public Behaviour {
 public:
  std::string TypeName() const override { return "PlaySoundOnDisable"; }
  std::vector<Ref<AudioClip>> listAudioClip;
  void OnDisable() override;
};

class PlaySoundTrigger : public DoTrigger {
 public:
  std::string TypeName() const override { return "PlaySoundTrigger"; }
  std::vector<Ref<AudioClip>> listAudioClip;
  void Trigger() override;
};

class ButtonSound : public Behaviour {
 public:
  enum class ButtonSoundType : int32_t { se_bt = 0, se_bt_ok = 1, se_bt_cancel = 2 };
  std::string TypeName() const override { return "ButtonSound"; }
  ButtonSoundType buttonType = ButtonSoundType::se_bt;
  Ref<Button> button;
  void Start() override;
  void OnButtonClick();
  static std::string SoundName(ButtonSoundType type);
};

class SoundManager : public SingletonComponent<SoundManager> {
 public:
  std::string TypeName() const override { return "SoundManager"; }
  Ref<AudioSource> SFX;
  Ref<AudioMixer> mainMixer;
  Ref<AudioClip> blip;
  Ref<AudioClip> blop;
  int bitCounter = 0;

  void Awake() override;
  void Start() override;
  void Sounds(bool on);
  void BitSound();
};

}  // namespace game
