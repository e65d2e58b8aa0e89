// The food table's layout ("food/FoodScene.json"), which a mod or a
// download may replace. A text gives plates inside the canvas, dishes with
// safe picture paths and real colours, clips of bounded length, or none.
#include <cmath>

#include "engine/files/SafePath.h"
#include "fuzz/FuzzEngine.h"
#include "modes/food/FoodSceneData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  const game::FoodSceneData scene = game::FoodSceneData::Read(fuzz::Text(data, size), error);
  RB_FUZZ_CHECK(scene.plates.size() <= game::FoodSceneData::kMaxPlates);
  for (const auto& p : scene.plates) RB_FUZZ_CHECK(std::fabs(p.x) <= 2000 && std::fabs(p.y) <= 2000);
  RB_FUZZ_CHECK(scene.dishes.size() <= game::FoodSceneData::kMaxDishes);
  for (const auto& d : scene.dishes) {
    RB_FUZZ_CHECK(!d.id.empty() && engine::SafePath::IsSafeRelative(d.picture));
    RB_FUZZ_CHECK(d.color.r >= 0 && d.color.r <= 1 && d.color.g >= 0 && d.color.g <= 1 && d.color.b >= 0 &&
                  d.color.b <= 1 && std::isfinite(d.weight));
  }
  for (const auto* clip : {&scene.enter, &scene.eat, &scene.endGame})
    RB_FUZZ_CHECK(clip->length >= 0 && clip->length <= game::FoodSceneData::kMaxClipLength);
  for (const auto* path : {&scene.platePicture, &scene.lidPicture, &scene.tablePicture, &scene.seatPicture})
    RB_FUZZ_CHECK(path->empty() || engine::SafePath::IsSafeRelative(*path));
  return 0;
}
