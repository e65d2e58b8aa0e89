// The character test mode's records ("CharacterConfig.json" among the
// resources) over the shipped pictures and sounds. A text gives records or
// none; every record kept has a plain id and its offsets answer any song.
#include "content/resources/CharacterConfig.h"
#include "engine/files/SafePath.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const game::CharacterConfig config = game::CharacterConfig::FromJson(fuzz::Text(data, size));
  for (const game::CharacterData& d : config.characterData) {
    RB_FUZZ_CHECK(engine::SafePath::IsSafeId(d.characterID));
    for (const std::string& song : d.songIds) (void)d.GetInstOffsets(song);
    (void)d.GetInstOffsets("");
    RB_FUZZ_CHECK(config.Find(d.characterID) != nullptr);
  }
  return 0;
}
