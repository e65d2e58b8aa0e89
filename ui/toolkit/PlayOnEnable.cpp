/*
 * Starts the object's own particle system, if it has one, and then the named sound, if an audio
 * manager exists.
 */
#include "ui/toolkit/PlayOnEnable.h"

#include "base/audio/AudioManager2.h"
#include "engine/objects/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void PlayOnEnable::OnEnable() {
  if (auto* particles = gameObject()->GetComponent<ParticleSystem>()) particles->Play();
  if (soundFx.empty()) return;
  if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(soundFx, "", -1);
}

}  // namespace game
