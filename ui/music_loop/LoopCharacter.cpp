/*
 * Picks the clip and animation list for a loop number, and plays that list as a coroutine on the
 * character's own timeline.
 */
#include "ui/music_loop/LoopCharacter.h"

#include "engine/render/SpriteRenderer.h"

namespace game {
using namespace engine;

AudioClip* LoopCharacter::ClipFor(int loopIndex) const {
  if (!musicLoop || musicLoop->musicLoops.empty()) return nullptr;
  // With 3 clips, loop 2 plays entry 2, loop 3 wraps to entry 0 and -1 gives entry 2.
  const int count = static_cast<int>(musicLoop->musicLoops.size());
  // Loop numbers start at 1; a negative one never indexes outside the list.
  const int at = ((loopIndex % count) + count) % count;
  return musicLoop->musicLoops[static_cast<size_t>(at)].get();
}

const std::vector<AnimationData>& LoopCharacter::ListFor(int loopIndex) const {
  if ((loopIndex & 1) == 0 && animationDatas2) return *animationDatas2;
  return animationDatas;
}

void LoopCharacter::PlayAnimationLoop(int index) { StartCoroutine(AnimationLoopRoutine(index)); }

Routine LoopCharacter::AnimationLoopRoutine(int index) {
  // A copy, since the run is suspended between entries and must not depend on the member list
  // staying unchanged.
  const std::vector<AnimationData> list = ListFor(index);
  for (const AnimationData& entry : list) {
    PlayAnimationByName(entry.animationName);
    // Ends at 0.5 and 1.25 on a first run give waits of 0.5 and 0.75.
    const float wait = entry.time - (lastAnimationData ? lastAnimationData->time : 0.0f);
    lastAnimationData = entry;
    if (wait > 0) co_await Seconds(wait);
    else co_await NextFrame();
  }
}

void LoopCharacter::SetMute(bool mute) {
  if (SpriteRenderer* r = spriteRenderer.get()) r->color = Color(1, 1, 1, mute ? 0.5f : 1.0f);
}

}  // namespace game
