/*
 * Adds up frame time and draws the next sprite whenever timeChange has passed. Start finds the
 * components to draw on, Play selects activeSprites and rewinds, and Update goes on from there.
 * spriteList remains the default that a plain Play returns to.
 */
#include "content/skins/ImageAnimate.h"

#include "engine/time/Time.h"

namespace game {

using namespace engine;

void ImageAnimate::Start() {
  uiImage = GetComponent<Image>();
  spriteDrawer = GetComponent<SpriteRenderer>();
  activeSprites = spriteList;
  if (autoPlay) Play();
}

void ImageAnimate::Play() {
  activeSprites = spriteList;
  elapsed = 0;
  frameIndex = 0;
  isPlaying = true;
  UpdateSprite(0);
}

void ImageAnimate::Play(const std::string& name) {
  for (const ImageAnimateData& data : dataList) {
    if (data.name != name) continue;
    activeSprites = data.spriteList;
    elapsed = 0;
    frameIndex = 0;
    isPlaying = true;
    UpdateSprite(0);
    return;
  }
  Play();
}

void ImageAnimate::Stop() {
  isPlaying = false;
  // An empty list gives -1 here, and nothing is drawn.
  frameIndex = static_cast<int>(activeSprites.size()) - 1;
  if (frameIndex >= 0) UpdateSprite(frameIndex);
}

void ImageAnimate::UpdateSprite(int index) {
  if (activeSprites.empty()) return;
  // The index wraps, so a looping frameIndex may run past the list: with 4 sprites, index 5 shows
  // sprite 1.
  const auto& sprite = activeSprites[static_cast<size_t>(index) % activeSprites.size()];
  if (Image* image = uiImage.get()) image->sprite = sprite;
  if (SpriteRenderer* drawer = spriteDrawer.get()) drawer->sprite = sprite;
}

void ImageAnimate::UpdateSpriteList(const SpriteList& sprites) {
  spriteList = sprites;
  activeSprites = sprites;
  Play();
}

void ImageAnimate::Update() {
  const int count = static_cast<int>(activeSprites.size());
  if (count == 0 || (!uiImage && !spriteDrawer) || timeChange <= 0 || !isPlaying) return;
  if (!isLoop && frameIndex > count) return;
  elapsed += Time::deltaTime();
  if (!(elapsed > timeChange)) return;
  // At most one frame a frame: a long frame leaves the rest for the next ones.
  elapsed -= timeChange;
  UpdateSprite(frameIndex);
  ++frameIndex;
  // With 3 sprites and no loop, drawing index 2 raises frameIndex to 3 and ends the run.
  if (frameIndex >= count && !isLoop) isPlaying = false;
}

}  // namespace game
