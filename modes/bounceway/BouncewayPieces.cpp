#include "modes/bounceway/BouncewayPieces.h"

#include "engine/objects/GameObject.h"

namespace game {

void Platform::Reset() {
  timePlay = 0;
  currentLane = 2;
  noteID = -1;
  noteData = nullptr;
  if (SpriteRenderer* r = icon.get()) r->sprite = nullptr;
  if (GameObject* fail = failEffect.get()) fail->SetActive(false);
}

void Platform::SetSprite(int id, std::shared_ptr<Sprite> sprite) {
  noteID = id;
  if (SpriteRenderer* r = icon.get()) r->sprite = std::move(sprite);
}

void Platform::SetSpriteColor(Color color) {
  if (SpriteRenderer* r = icon.get()) r->color = color;
}

void Platform::Hit(bool perfect) {
  Animator* a = GetComponent<Animator>();
  if (!a) return;
  a->SetTrigger("Hit");
  if (perfect) a->SetTrigger("Perfect");
}

void Platform::PlayFailEff() {
  if (GameObject* fail = failEffect.get()) fail->SetActive(true);
}

}  // namespace game
