/*
 * A clip event's index goes through the message table to ShowStageFrame, which swaps the
 * renderer's sprite; the static in RegisterMessages makes repeated calls register only once.
 */
#include "content/delivery/StageSpriteFrames.h"

#include "engine/objects/Messages.h"

namespace game {

void StageSpriteFrames::ShowStageFrame(int index) {
  if (!target || index < 0 || index >= static_cast<int>(frames.size())) return;
  target->sprite = frames[static_cast<size_t>(index)];
}

void StageSpriteFrames::RegisterMessages() {
  static const bool registered =
      engine::Messages::Register<StageSpriteFrames, int>(kShowFrame, &StageSpriteFrames::ShowStageFrame);
  (void)registered;
}

}  // namespace game
