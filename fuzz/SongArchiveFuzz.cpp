// Song archives as the delivery gets them from a content host: the check
// before use, then the open and the stage map built from the archive. An
// input that starts with "PK" is the file's bytes as they are; any other
// input is a list of entries the harness zips first, so the fuzzer reaches
// past the zip checksums (the form of asset_archive_fuzz):
//   <name>|<kind>\n<content>\0<name>|<kind>\n<content>\0...
// Kind "manifest" replaces the generated manifest.json, kind "unlisted" adds
// a member the manifest does not name. The song's map is "maps/fuzz.json".
// A file is refused or passes; one that passes with its digest passes
// without it, opens, and builds a map or refuses it; nothing stays open.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/delivery/SongArchiveCheck.h"
#include "content/delivery/StageAssetHold.h"
#include "content/delivery/StageMapBuilder.h"
#include "core/stage/MapData.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/objects/Object.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"
#include "fuzz/ZipEntries.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::vector<uint8_t> bytes = fuzz::ArchiveBytes(data, size);
  const std::string path = fuzz::DataDir() + "/bundles-fuzz";
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string digest = game::SongArchiveCheck::Sha256Of(bytes);
  RB_FUZZ_CHECK(digest.size() == 64);
  RB_FUZZ_CHECK(game::SongArchiveCheck::Sha256OfFile(path) == digest);
  const auto checked = game::SongArchiveCheck::Check(path, {"fuzz"}, digest);
  const auto members = game::SongArchiveCheck::Check(path, {"fuzz"}, "");
  // A matching digest skips reading every member, never the rest of the check.
  if (members) RB_FUZZ_CHECK(checked);
  RB_FUZZ_CHECK(!game::SongArchiveCheck::Check(path, {"fuzz"}, std::string(64, digest[0] == '0' ? '1' : '0')));
  if (!checked) return 0;

  auto archive = engine::AssetArchive::LoadFromFile(path);
  if (archive) {
    const std::string entry = game::StageAssetHold::EntryFor(*archive, "maps/fuzz");
    if (engine::GameObject* map = entry.empty() ? nullptr : game::StageMapBuilder::BuildFromArchive(archive, entry)) {
      RB_FUZZ_CHECK(map->GetComponent<game::MapData>() != nullptr);
      engine::Object::DestroyImmediate(map);
    }
    archive->Unload(true);
  }
  RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());
  return 0;
}
