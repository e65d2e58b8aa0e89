// Sound files (songs, voices, sound fonts) from downloads and mods, decoded
// through the audio file reader. A decode gives a clip whose shape fits its
// samples, or an error naming the file.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::AudioLoadResult result = engine::AudioClip::LoadFromMemory({data, size}, "fuzz.ogg");
  if (!result) {
    RB_FUZZ_CHECK(result.error.find("fuzz.ogg") != std::string::npos);
    return 0;
  }
  const auto& clip = *result.clip;
  RB_FUZZ_CHECK(clip.name == "fuzz");
  RB_FUZZ_CHECK(clip.samples() > 0 && clip.channels() >= 1 && clip.channels() <= engine::AudioClip::kMaxChannels);
  RB_FUZZ_CHECK(clip.frequency() > 0);
  RB_FUZZ_CHECK(clip.data().size() == static_cast<size_t>(clip.samples()) * static_cast<size_t>(clip.channels()));
  std::vector<float> window(static_cast<size_t>(clip.channels()) * 64);
  RB_FUZZ_CHECK(clip.GetData(window, 0));
  RB_FUZZ_CHECK(!clip.GetData(window, clip.samples()));
  return 0;
}
