// The character and cosmetic collections, their managers and the published
// custom character sheet, as the built-in files, downloaded archives and the
// sheet download bring them. A text reads whole or gives none; whatever
// reads holds only safe ids, folders and web addresses.
#include "content/resources/ResourceAssetReader.h"
#include "content/resources/SelectedCharacterResource.h"
#include "engine/files/SafePath.h"
#include "engine/text/Str.h"
#include "fuzz/FuzzEngine.h"

namespace {

bool SafeRecord(const game::CharacterResource& r) {
  const std::string& url = r.cloudAssetUrl;
  return engine::SafePath::IsSafeId(r.Id()) &&
         (url.empty() || engine::Str::StartsWith(url, "http://") || engine::Str::StartsWith(url, "https://")) &&
         (r.prefabFolder.empty() || engine::SafePath::IsSafeRelative(r.prefabFolder));
}

template <class C>
void ReadList(const std::string& text) {
  std::string error;
  if (auto c = game::ResourceAssetReader::Read<C>(text, error))
    for (const auto& r : c->Collection()) RB_FUZZ_CHECK(r && SafeRecord(*r));
  else RB_FUZZ_CHECK(!error.empty());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::string text = fuzz::Text(data, size);
  ReadList<game::HealthBarCollection>(text);
  ReadList<game::TouchEffectCollection>(text);
  ReadList<game::ComboTextCollection>(text);
  ReadList<game::CountDownStartGameCollection>(text);
  ReadList<game::ListNoteResourceCollection>(text);
  std::string error;
  if (auto m = game::ResourceAssetReader::Read<game::ResourceManager>(text, error))
    for (const auto* role : {&m->heroes, &m->partners, &m->opponents})
      if (*role)
        for (const auto& r : (*role)->Resources()) RB_FUZZ_CHECK(r && SafeRecord(*r));
  (void)game::ResourceAssetReader::Read<game::CustomObjectCollectionManager>(text, error);
  game::SelectedCharacterResource& selected = game::SelectedCharacterResource::Instance();
  selected.ReadCustomCharacterSheet(text);
  for (const auto& r : selected.customCharacters) RB_FUZZ_CHECK(r && engine::SafePath::IsSafeId(r->Id()));
  return 0;
}
