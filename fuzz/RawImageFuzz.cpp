// Pictures the loading screen fetches one by one from the streamed assets
// (PNG or JPEG bytes of any origin), made into sprites by the asset store.
// Bytes give a sprite over their whole picture or none.
#include "content/delivery/GameAssetManager.h"
#include "engine/image/Texture2D.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto sprite = game::GameAssetManager::GenerateSpriteFromRawImage(fuzz::Bytes(data, size));
  if (!sprite) return 0;
  const auto& texture = sprite->sharedTexture();
  RB_FUZZ_CHECK(texture && texture->width() > 0 && texture->height() > 0);
  const engine::Rect r = sprite->rect();
  RB_FUZZ_CHECK(r.x == 0 && r.y == 0);
  RB_FUZZ_CHECK(r.width == static_cast<float>(texture->width()) && r.height == static_cast<float>(texture->height()));
  return 0;
}
