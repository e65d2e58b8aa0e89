// The music toy's cast ("musicloop/LoopCharacters.json"), which a mod may
// replace. A text gives characters with plain, unrepeated ids and safe
// picture and clip paths, or none.
#include <set>

#include "engine/files/SafePath.h"
#include "fuzz/FuzzEngine.h"
#include "modes/musicloop/LoopCharacterList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::string error;
  const game::LoopCharacterList list = game::LoopCharacterList::Read(fuzz::Text(data, size), error);
  std::set<std::string> ids;
  for (const game::LoopCharacterEntry& e : list.characters) {
    RB_FUZZ_CHECK(!e.id.empty() && ids.insert(e.id).second);
    for (const std::string* path : {&e.picture, &e.icon, &e.iconOff})
      RB_FUZZ_CHECK(engine::SafePath::IsSafeRelative(*path));
    for (const std::string& clip : e.loops) RB_FUZZ_CHECK(engine::SafePath::IsSafeRelative(clip));
    RB_FUZZ_CHECK(list.Find(e.id) == &e);
  }
  return 0;
}
