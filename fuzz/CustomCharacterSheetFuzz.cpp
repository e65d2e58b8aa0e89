// The sheet of custom characters their creators publish (downloaded). A
// text gives characters or none; each one kept is a GIF character with a
// plain id, named, whose description writes and reads back the same.
#include "content/resources/CustomCharacterSheet.h"
#include "engine/files/SafePath.h"
#include "fuzz/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  auto read = game::CustomCharacterSheet::Read(fuzz::Text(data, size));
  if (!read) return 0;
  for (const auto& r : *read) {
    RB_FUZZ_CHECK(r && r->IsGifCharacter());
    RB_FUZZ_CHECK(engine::SafePath::IsSafeId(r->Id()));
    RB_FUZZ_CHECK(!r->Name.empty());
    const std::string saved = r->gifCharacterData->ToJson();
    auto back = game::CharacterGifData::FromJson(saved);
    RB_FUZZ_CHECK(back && back->ToJson() == saved);
  }
  return 0;
}
