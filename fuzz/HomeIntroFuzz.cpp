// The home screen's intro list ("home/game-intro.json"), which a mod may
// replace. A text gives intros only at addresses the video player may open,
// or none with a reason.
#include "content/songs/GameIntroController.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  for (const game::GameIntroData& intro : game::GameIntroDataConfig::Read(fuzz::Text(data, size), error))
    RB_FUZZ_CHECK(game::SongStreamVideoPlayer::IsAllowedAddress(intro.url));
  return 0;
}
