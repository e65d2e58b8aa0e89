#include "ui/toolkit/PlayOnEnable.h"

#include "engine/objects/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "ui/audio/AudioManager2.h"

namespace game {

void PlayOnEnable::OnEnable() {
  if (auto* particles = gameObject()->GetComponent<ParticleSystem>()) particles->Play();
  if (soundFx.empty()) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(soundFx, "", -1);
}

}  // namespace game
