#include "modes/bounceway/BouncewayPieces.h"

namespace game {

void Platform::Reset() {
  timePlay = 0;
  currentLane = 2;
  noteID = -1;
  noteData = nullptr;
  if (SpriteRenderer* r = icon.get()) r->sprite = nullptr;
}

void Platform::SetSprite(int id, std::shared_ptr<Sprite> sprite) {
  noteID = id;
  if (SpriteRenderer* r = icon.get()) r->sprite = std::move(sprite);
}

void Platform::SetSpriteColor(Color color) {
  if (SpriteRenderer* r = icon.get()) r->color = color;
}

BouncewayNoteData* BouncewayGameController::GetNextNoteTemp(bool mustHit) {
  for (size_t i = cursor_; i < notes.size(); ++i)
    if (!notes[i].isTaken && notes[i].mustHitSection == mustHit) return &notes[i];
  return nullptr;
}

BouncewayNoteData* BouncewayGameController::GetNextNote(bool mustHit) {
  BouncewayNoteData* n = GetNextNoteTemp(mustHit);
  if (!n) return nullptr;
  n->isTaken = true;
  while (cursor_ < notes.size() && notes[cursor_].isTaken) ++cursor_;
  return n;
}

}  // namespace game
