// Asset archives from downloads. An input that starts with "PK" is the
// archive's bytes as they are; any other input is a list of entries the
// harness zips first, so the fuzzer reaches past the zip checksums:
//   <name>|<kind>\n<content>\0<name>|<kind>\n<content>\0...
// Kind "manifest" replaces the generated manifest.json with the content,
// kind "unlisted" adds a zip member the manifest does not name.
// An archive opens or is refused; every entry of an open one loads or is
// refused; unloading leaves nothing behind.
#include <string>
#include <string_view>
#include <vector>

#include "engine/archives/ArchiveDataAsset.h"
#include "engine/archives/AssetArchive.h"
#include "engine/archives/AssetArchiveWriter.h"
#include "engine/resources/TextAsset.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/ZipEntries.h"

namespace {

// A data record an archive may carry, read through its field table.
struct SongCard : engine::DataAsset {
  std::string title;
  int bpm = 0;
  std::vector<float> marks;
  static void DescribeFields(engine::FieldList<SongCard>& f) {
    f.Add("title", &SongCard::title);
    f.Add("bpm", &SongCard::bpm);
    f.Add("marks", &SongCard::marks);
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  engine::RegisterArchiveDataAsset<SongCard>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  std::vector<uint8_t> bytes = fuzz::ArchiveBytes(data, size);
  auto archive = engine::AssetArchive::LoadFromMemory(std::move(bytes), "fuzz-download");
  if (!archive) {
    RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());
    return 0;
  }
  for (const std::string& name : archive->GetAllAssetNames()) {
    RB_FUZZ_CHECK(archive->Contains(name));
    auto asset = archive->LoadAsset(name);
    // The same object comes back on every load.
    if (asset) RB_FUZZ_CHECK(archive->LoadAsset(name) == asset);
    (void)archive->LoadAsset<engine::TextAsset>(name);
    (void)archive->LoadAsset<SongCard>(name);
    (void)archive->LoadTemplate(name);
    (void)archive->KindOf(name);
  }
  archive->Unload(true);
  RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());
  RB_FUZZ_CHECK(archive->GetAllAssetNames().empty());
  return 0;
}
