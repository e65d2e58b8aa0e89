/*
 * Turns a character or custom object record into a load that its caller steps through. A load
 * copies what it needs from the record, checks the id, picks one source and hands on that source's
 * waits and values. Characters come out as their stage component, custom objects as the plain
 * template. The built-in source depends on a resource provider that answers paths under the
 * character folder, so the code registers it before any lookup here. The remaining methods answer
 * questions about the record, such as its icon or whether it is already downloaded, or build one
 * from a GIF description.
 */
#include "content/resources/CharacterResource.h"

#include <cctype>

#include "base/config/GameConfig.h"
#include "base/log/DebugLogger.h"
#include "base/store/PlayerDataStore.h"
#include "content/characters/CharacterGif.h"
#include "content/loading/BuiltInResourceLoader.h"
#include "content/loading/DeliveredPackLoader.h"
#include "content/loading/ObjectLoaderChain.h"
#include "content/loading/PackagedBundleLoader.h"
#include "content/resources/CustomObjectResource.h"
#include "content/resources/SelectedCharacterResource.h"
#include "core/play/level/LevelController.h"
#include "core/stage/Character.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/settings/Settings.h"
#include "engine/text/Str.h"
#include "online/gateway/ApplicationClient.h"
#include "ui/helpers/CloudBundleLoader.h"

namespace game {

namespace {

// Has to agree with the default prefabFolder plus "/": the provider below answers just the paths
// that begin with this.
constexpr const char* kCharacterFolder = "chars/";

// What a load reads of its resource, copied so the routine owns it.
struct Sources {
  std::string id;
  std::string cloudAssetUrl;
  std::string assetBundleFilePath;
  std::string prefabFolder;
  std::shared_ptr<CharacterGifData> gif;  // set for GIF characters only
};

Sources SourcesOf(const CharacterResource& resource) {
  // A description with an empty id counts as no GIF, so it is passed as null and the load goes on
  // to the other sources.
  return {resource.Id(), resource.cloudAssetUrl, resource.assetBundleFilePath, resource.prefabFolder,
          resource.IsGifCharacter() ? resource.gifCharacterData : nullptr};
}

// The GIF character template, fed with the description, as its GIF character component.
LoadRoutine LoadGifCharacter(std::shared_ptr<CharacterGifData> data, std::string id) {
  co_await engine::NextFrame();  // the template is a resource request of its own
  // A template per id: a shared one would show the last description loaded in every GIF role.
  engine::GameObject* templ = CharacterGif::TemplateOfId(std::move(data));
  auto* gif = templ ? templ->GetComponent<CharacterGif>() : nullptr;
  if (!gif) co_return;
  DebugLogger::LogInfo("Load gif character: " + id);
  LoadValue success = LoadSuccessResult{engine::Ref<engine::Object>(gif), nullptr};
  co_yield success;
}

// Builds the loaders in the order the sources are preferred. With prefabFolder "chars" and id
// "hero" the last one is given the path "chars/hero". The id goes into paths unchecked here, so
// callers test it with IsSafeId first.
std::shared_ptr<ObjectLoaderChain> MakeChain(const Sources& s, engine::Behaviour* host) {
  // Has to be in place before the built-in loader looks up its path.
  RegisterBuiltInCharacterTemplates();
  std::shared_ptr<ObjectLoaderChain> chain = ObjectLoaderChain::Create(host);
  if (PlayerDataStore::ThisRun().debugMode)
    chain->Add(PackagedBundleLoader::FromPackagedData(s.assetBundleFilePath, s.id));
  chain->Add(std::make_shared<DeliveredPackLoader>(s.id, s.assetBundleFilePath))
      .Add(std::make_shared<BuiltInResourceLoader>(s.prefabFolder + "/" + s.id));
  return chain;
}

// The template itself for custom objects, its stage character component for characters.
LoadRoutine LoadFromSources(Sources s, engine::Ref<engine::Behaviour> host, bool plainTemplate) {
  // Ids come with downloaded and restored data, and become paths and entry names.
  if (!engine::SafePath::IsSafeId(s.id)) {
    engine::Debug::LogWarning("Resource id is not a safe name: " + s.id);
    LoadValue failure = LoadFailureResult{};
    co_yield failure;
    co_return;
  }
  // Both are declared before inner, so they are destroyed after it: inner runs code of the loader
  // it came from, and that loader has to live as long as the routine does.
  std::shared_ptr<CloudBundleLoader> cloud;
  std::shared_ptr<ObjectLoaderChain> chain;
  LoadRoutine inner;
  if (!plainTemplate)
    engine::Debug::Log(std::string("is gif character : ") + (s.gif ? "True" : "False") +
                       " id: " + (s.gif ? s.gif->id : std::string()));
  // The first match wins: a GIF description outranks a cloud address, and the chain serves records
  // with neither. A plain template skips the GIF branch even when a description is set.
  if (s.gif && !plainTemplate) {
    inner = LoadGifCharacter(s.gif, s.id);
  } else if (!s.cloudAssetUrl.empty()) {
    cloud = std::make_shared<CloudBundleLoader>(s.cloudAssetUrl, s.id, false, true,
                                                GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA);
    inner = plainTemplate ? cloud->Load<engine::GameObject>() : cloud->Load<Character>();
  } else {
    chain = MakeChain(s, host.get());
    inner = plainTemplate ? chain->LoadObject() : chain->Load<Character>();
  }
  // Re-yields values and awaits waits itself, so whoever steps this routine sees the inner load as
  // if it ran directly.
  while (inner.MoveNext()) {
    if (inner.HasValue()) {
      LoadValue value = inner.Value();
      co_yield value;
    } else {
      engine::Wait step = inner.Current();
      co_await step;
    }
  }
}

}  // namespace

void RegisterBuiltInCharacterTemplates() {
  // The static initialiser runs once however often this is called, so callers can register before
  // each use without adding a second provider.
  static const bool registered = [] {
    engine::Resources::RegisterStandingProvider<engine::GameObject>(
        "built-in characters", [](const std::string& path) -> std::shared_ptr<engine::GameObject> {
          if (!engine::Str::StartsWith(path, kCharacterFolder)) return nullptr;
          // Cuts the folder off the path: "chars/hero" looks for the character "hero".
          engine::GameObject* found =
              SelectedCharacterResource::Instance().FindCharacter(path.substr(std::string(kCharacterFolder).size()));
          // The template store owns the template.
          return found ? std::shared_ptr<engine::GameObject>(found, [](engine::GameObject*) {}) : nullptr;
        });
    return true;
  }();
  (void)registered;
}

CharacterSkills CharacterResource::Skills() const {
  // Any switch value below 1 gives an empty list, while the record's own skills stay as they are.
  return GameConfig::ENABLE_CHARACTER_SKILL >= 1 ? skills : CharacterSkills{};
}

bool CharacterResource::IsVoiceEnabled() const { return engine::Settings::GetInt("CharacterVoice" + Id(), 1) > 0; }

void CharacterResource::SetVoiceEnabled(bool enabled) {
  engine::Settings::SetInt("CharacterVoice" + Id(), enabled ? 1 : 0);
}

std::shared_ptr<engine::Sprite> CharacterResource::Icon() const {
  if (iconSprite) return iconSprite;
  if (iconRenderer) return iconRenderer->sprite;
  return nullptr;
}

// A record tied to an event also counts as unavailable while there is no level controller or no
// event service to ask.
bool CharacterResource::IsAvaiable() const {
  if (avaiableInEventId.empty()) return true;
  LevelController* level = LevelController::ins;
  return level && level->eventService && level->eventService->GetActiveEventById(avaiableInEventId) != nullptr;
}

// Asks about the sources in the order the load prefers them, so the answer concerns the one that
// would be used. A cloud character counts as not downloaded when the application client is absent.
bool CharacterResource::IsDownloaded() const {
  if (IsGifCharacter()) return gifCharacterData->IsDownloaded();
  if (!cloudAssetUrl.empty()) {
    ApplicationClient* services = ApplicationClient::Instance();
    return services &&
           services->FileDownloaderClient().IsCached(cloudAssetUrl, true, GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA);
  }
  if (PlayerDataStore::ThisRun().debugMode) return true;
  // A template built into the game loads without a download (an editor
  // project path would never be found here and the use would wait for ever).
  if (!engine::SafePath::IsSafeId(Id())) return false;
  // This question may come before any load has registered the templates, and the lookup below
  // would then miss them.
  RegisterBuiltInCharacterTemplates();
  return engine::Resources::Load<engine::GameObject>(prefabFolder + "/" + Id()) != nullptr;
}

std::shared_ptr<CharacterResource> CharacterResource::FromGifData(std::shared_ptr<CharacterGifData> data,
                                                                  bool partnerOnly) {
  if (!data || data->id.empty()) return nullptr;
  auto r = std::make_shared<CharacterResource>();
  // The id was found non-empty above, so Name[0] exists. The id "bob" gives the name "Bob" and
  // stays "bob" itself. The cast matters because toupper is undefined for negative char values.
  r->id = data->id;
  r->Name = data->id;
  r->Name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r->Name[0])));
  if (partnerOnly) {
    std::vector<GifAnimation> dances;
    // Drops animations whose name contains "sing" or "miss" in any letter case: "SingLeft" goes,
    // "idle" stays. The kept ones are moved out of the old list, which is why it has to be
    // replaced afterwards.
    for (GifAnimation& a : data->animations) {
      const std::string lower = engine::Str::ToLower(a.name);
      if (lower.find("sing") == std::string::npos && lower.find("miss") == std::string::npos)
        dances.push_back(std::move(a));
    }
    data->animations = std::move(dances);
  }
  // Moved last, since the lines above still read through data.
  r->gifCharacterData = std::move(data);
  r->canUnlockByAds = true;
  return r;
}

LoadRoutine CharacterResource::LoadCharacter(engine::Behaviour* host) {
  // SourcesOf copies the fields now, so later changes to this record do not reach a load already
  // begun.
  return LoadFromSources(SourcesOf(*this), engine::Ref<engine::Behaviour>(host), false);
}

void CharacterResource::DeleteDownloadedFiles() {
  if (IsGifCharacter()) {
    gifCharacterData->DeleteDownloadedFiles();
    // For a GIF character the archive at cloudAssetUrl is left alone, even if an address is set.
    return;
  }
  if (cloudAssetUrl.empty()) return;
  if (ApplicationClient* services = ApplicationClient::Instance())
    (void)services->FileDownloaderClient().DeleteCached(cloudAssetUrl);
}

// Passing true asks for the whole template object, so it needs no Character component.
LoadRoutine CustomObjectResource::LoadCharacter(engine::Behaviour* host) {
  return LoadFromSources(SourcesOf(*this), engine::Ref<engine::Behaviour>(host), true);
}

// The callback form of the load, which works through the loader chain. The id is checked before
// MakeChain puts it into paths; a refused id calls onFailed, if given, before this method returns.
void CustomObjectResource::LoadObject(engine::Behaviour* host, LoadSuccessCallback onSuccess,
                                      LoadFailedCallback onFailed) {
  const Sources s = SourcesOf(*this);
  if (!engine::SafePath::IsSafeId(s.id)) {
    engine::Debug::LogWarning("Resource id is not a safe name: " + s.id);
    if (onFailed) onFailed();
    return;
  }
  MakeChain(s, host)->LoadObject(std::move(onSuccess), std::move(onFailed));
}

}  // namespace game
