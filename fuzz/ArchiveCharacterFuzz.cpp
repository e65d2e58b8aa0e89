// Characters that come in downloaded archives: "template" entries of the
// type "character", their sheet, icons and voice named as entries of the
// same archive. The input is an archive (see fuzz/ZipEntries.h). Every
// template entry builds once or is refused, and a character built is copied
// and torn down. Then the archive goes through the loaders the game asks for
// a character: packed in the installed game (by the package address) and
// from the download cache (never the server: the address is no web address),
// each alone and as a chain by results and by callbacks. Nothing stays open.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/delivery/StageCharacterReader.h"
#include "content/loading/ObjectLoaderChain.h"
#include "content/loading/PackagedBundleLoader.h"
#include "core/stage/Character.h"
#include "engine/app/Application.h"
#include "engine/archives/AssetArchive.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Instantiate.h"
#include "engine/time/EngineLoop.h"
#include "fuzz/FuzzEngine.h"
#include "fuzz/StageLoaders.h"
#include "fuzz/ZipEntries.h"
#include "online/clients/FileDownloaderClient.h"
#include "ui/helpers/CloudBundleLoader.h"

namespace {

// The character the loaders look for; the seeds carry it first.
constexpr const char* kWanted = "hero";
// Cached under the data folder as any non-web address is.
constexpr const char* kCacheAddress = "fuzz/chars/hero-bundle";

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The template entries, each built and (when a character) copied.
void BuildTemplates(engine::AssetArchive& archive) {
  for (const std::string& name : archive.GetAllAssetNames()) {
    if (archive.KindOf(name) != "template") continue;
    engine::GameObject* root = archive.LoadTemplate(name);
    RB_FUZZ_CHECK(archive.LoadTemplate(name) == root);
    if (!root || !root->GetComponent<game::Character>()) continue;
    engine::GameObject* copy = engine::Instantiate(root);
    RB_FUZZ_CHECK(copy && copy->GetComponent<game::Character>());
    engine::Object::DestroyImmediate(copy);
  }
}

// A load by results, driven to its end; whether it gave a character.
bool Drain(game::LoadRoutine routine) {
  bool found = false;
  while (routine.MoveNext()) {
    if (!routine.HasValue()) continue;
    if (const game::LoadSuccessResult* success = game::AsSuccess(routine.Value())) {
      RB_FUZZ_CHECK(success->As<game::Character>() != nullptr);
      found = true;
    }
  }
  return found;
}

std::shared_ptr<game::IObjectLoader> Packaged() {
  return game::PackagedBundleLoader::FromPackagedData("chars/hero-bundle", kWanted);
}
std::shared_ptr<game::IObjectLoader> Cached() {
  return std::make_shared<game::CloudBundleLoader>(kCacheAddress, kWanted, true, false);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  fuzz::RegisterStageLoaders();
  game::StageCharacterReader::RegisterArchiveCharacters();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Reset();
  const std::vector<uint8_t> bytes = fuzz::ArchiveBytes(data, size);
  if (auto archive = engine::AssetArchive::LoadFromMemory(bytes, "fuzz-download")) {
    BuildTemplates(*archive);
    archive->Unload(true);
  }
  RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());

  engine::Application::set_dataPath(fuzz::DataDir() + "/package");
  WriteFile(fuzz::DataDir() + "/package/assets/chars/hero-bundle", bytes);
  const std::string cached = game::FileDownloaderClient::LocalPathFor(kCacheAddress);
  RB_FUZZ_CHECK(!cached.empty());
  WriteFile(cached, bytes);

  // The packed copy stays open after its load, the cached one is closed.
  const bool packaged = Drain(Packaged()->Load<game::Character>());
  engine::AssetArchive::UnloadAllAssetArchives(true);
  const bool fromCache = Drain(Cached()->Load<game::Character>());
  RB_FUZZ_CHECK(packaged == fromCache);
  RB_FUZZ_CHECK(engine::AssetArchive::GetAllLoadedAssetArchives().empty());

  engine::GameObject* hostObject = engine::GameObject::Create("fuzz-host");
  auto* host = hostObject->AddComponent<game::StageAssetHold>();
  auto byResults = game::ObjectLoaderChain::Create(host);
  byResults->Add(nullptr).Add(Cached()).Add(Packaged());
  RB_FUZZ_CHECK(Drain(byResults->Load<game::Character>()) == packaged);
  engine::AssetArchive::UnloadAllAssetArchives(true);

  int successes = 0, failures = 0;
  auto byCallbacks = game::ObjectLoaderChain::Create(host);
  byCallbacks->Add(Packaged()).Add(Cached());
  byCallbacks->Load<game::Character>(
      [&](game::Character* character) {
        RB_FUZZ_CHECK(character != nullptr);
        ++successes;
      },
      [&] { ++failures; });
  for (int frame = 0; frame < 30 && successes + failures == 0; ++frame) engine::EngineLoop::RunFrames(1);
  RB_FUZZ_CHECK(successes + failures == 1);
  RB_FUZZ_CHECK((successes == 1) == packaged);
  engine::EngineLoop::RunFrames(2);
  RB_FUZZ_CHECK(successes + failures == 1);
  return 0;
}
