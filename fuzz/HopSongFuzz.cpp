// A lane-hop song ("Songs/<name>.json"), which a mod or a download may
// replace. A text gives a song or none; its music is looked up only under
// a safe path, and its stars read back from the store.
#include "content/songs/SongBounceway.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  if (auto song = game::SongBounceway::Read(fuzz::Text(data, size))) {
    song->name = "fuzzed";
    (void)song->song();
    song->LoadStars();
    RB_FUZZ_CHECK(song->stars == 0);  // nothing stored in a fresh store
  }
  return 0;
}
