/*
 * Keeps the registered loaders, providers and built-in factories, and the asset cache, in one
 * State made on first use. A load asks the type's providers, then the cache, then tries files
 * under the streaming assets path with each loader. Folder and async loads go through that same
 * path, so they share its cache. Standing registrations are recorded a second time beside the live
 * lists, which lets a reset empty the live lists and fill them again.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/files/File.h"
#include "engine/files/Path.h"
#include "engine/files/SafePath.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Templates.h"
#include "engine/resources/TextAsset.h"
#include "engine/threads/MainThread.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<Object>(const std::string&)> load;
  std::string standingKey;  // empty: not a standing loader
};

struct StandingLoader {
  std::type_index type;
  LoaderEntry entry;
};

// `provide` is shared with the wrapper in State::providers. Assigning a new function through it
// changes what the wrapper calls, without having to find that wrapper in the list.
struct StandingProvider {
  std::type_index type;
  std::string key;
  std::shared_ptr<std::function<std::shared_ptr<Object>(const std::string&)>> provide;
};

std::function<std::shared_ptr<Object>(const std::string&)> CallThrough(
    std::shared_ptr<std::function<std::shared_ptr<Object>(const std::string&)>> holder) {
  return [holder = std::move(holder)](const std::string& path) { return (*holder)(path); };
}

// Cache and built-in keys pair the type with the name, so one path loaded as two types makes two
// entries. Loaders and providers are tried in vector order, and the first one to give an asset
// wins.
struct State {
  std::map<std::type_index, std::vector<LoaderEntry>> loaders;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Object>> cache;
  std::map<std::pair<std::type_index, std::string>, std::function<std::shared_ptr<Object>()>> builtins;
  std::map<std::type_index, std::vector<std::function<std::shared_ptr<Object>(const std::string&)>>> providers;
  std::vector<StandingProvider> standingProviders;  // in first registration order
  std::vector<StandingLoader> standing;             // in first registration order
};

void AddBuiltIns(State& s) {
  // Templates registered by name answer Load<GameObject>(name). They live in
  // the template store, so the handle does not own them.
  s.providers[typeid(GameObject)].push_back([](const std::string& path) -> std::shared_ptr<Object> {
    if (!Templates::Has(path)) return nullptr;
    GameObject* root = Templates::Get(path);
    if (!root) return nullptr;
    return std::shared_ptr<Object>(root, [](Object*) {});
  });
  s.loaders[typeid(TextAsset)].push_back(
      {{".txt", ".json", ".bytes", ".csv", ".tsv", ".xml", ".html", ".htm", ".yaml", ".yml", ".md", ".fnt"},
       [](const std::string& file) -> std::shared_ptr<Object> {
         auto bytes = File::ReadAllBytes(file);
         if (!bytes) return nullptr;
         return std::make_shared<TextAsset>(Path::GetFileNameWithoutExtension(file), std::move(*bytes));
       },
       {}});
}

// The set-up fills a local State, because AddBuiltIns calling S() here would re-enter the
// initialisation of `s`. The reset hook is registered once, along with it.
State& S() {
  static State s = [] {
    State st;
    AddBuiltIns(st);
    EngineStatics::OnReset([] { Resources::ClearCache(); });
    return st;
  }();
  return s;
}

}  // namespace

// The parameter has been moved from by the time the body runs, so the text is decoded from the
// member.
TextAsset::TextAsset(std::string name_, Bytes bytes_) : Object(std::move(name_)), bytes(std::move(bytes_)) {
  text = File::DecodeText(bytes.data(), bytes.size());
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
  S().loaders[type].push_back({std::move(extensions), std::move(loader), {}});
}

// A key is unique across all types here: registering it again under another type takes the loader
// away from the old type and appends it to the new one's list.
void Resources::RegisterStandingErased(std::type_index type, const std::string& key,
                                       std::vector<std::string> extensions, ErasedLoader loader) {
  State& s = S();
  LoaderEntry entry{std::move(extensions), std::move(loader), key};
  auto kept = std::find_if(s.standing.begin(), s.standing.end(),
                           [&](const StandingLoader& l) { return l.entry.standingKey == key; });
  if (kept == s.standing.end()) {
    // The record takes a copy first, since the next line moves the entry away.
    s.standing.push_back({type, entry});
    s.loaders[type].push_back(std::move(entry));
    return;
  }
  std::vector<LoaderEntry>& old = s.loaders[kept->type];
  auto at = std::find_if(old.begin(), old.end(), [&](const LoaderEntry& e) { return e.standingKey == key; });
  if (kept->type == type && at != old.end()) {
    *at = entry;  // in its place, so the order of the type's loaders holds
  } else {
    if (at != old.end()) old.erase(at);
    s.loaders[type].push_back(entry);
  }
  *kept = {type, std::move(entry)};
}

// Providers are asked before the cache, so a provider can answer for a path whose file is already
// cached. `keep` governs storing only: with false, a live cached instance is still returned.
std::shared_ptr<Object> Resources::LoadErased(std::type_index type, const std::string& path, bool keep) {
  State& s = S();
  auto providers = s.providers.find(type);
  if (providers != s.providers.end()) {
    for (const auto& provide : providers->second) {
      try {
        // A provider that throws is logged and passed over, so the ones after it still get their
        // turn.
        if (auto asset = provide(path)) return asset;
      } catch (const std::exception& e) {
        Debug::LogException(e, "Providing \"" + path + "\"");
      }
    }
  }
  auto key = std::make_pair(type, path);
  auto cached = s.cache.find(key);
  if (cached != s.cache.end()) {
    if (cached->second->IsAlive()) return cached->second;
    s.cache.erase(cached);  // destroyed elsewhere: load anew
  }
  auto loaders = s.loaders.find(type);
  if (loaders == s.loaders.end()) return nullptr;
  auto base = SafePath::JoinRelative(Application::streamingAssetsPath(), path);
  if (!base) return nullptr;
  // Loader order counts before extension order. With both notes.txt and notes.json present, the
  // built-in TextAsset loader takes notes.txt, as ".txt" is first in its list. A file that fails
  // to load is not final: the search goes on with the next extension or loader.
  for (const LoaderEntry& entry : loaders->second) {
    for (const std::string& ext : entry.extensions) {
      std::string file = *base + ext;
      if (!File::Exists(file)) continue;
      std::shared_ptr<Object> asset;
      try {
        asset = entry.load(file);
      } catch (const std::exception& e) {
        Debug::LogException(e, "Loading \"" + path + ext + "\"");
      }
      if (!asset) {
        Debug::LogWarning("Could not load asset \"" + path + ext + "\"");
        continue;
      }
      if (asset->name.empty()) asset->name = Path::GetFileName(path);
      if (keep) s.cache[key] = asset;
      return asset;
    }
  }
  return nullptr;
}

// Finds files only, so assets that exist just in a provider are not listed. An empty folder means
// the whole root.
std::vector<std::shared_ptr<Object>> Resources::LoadAllErased(std::type_index type, const std::string& folder) {
  std::vector<std::shared_ptr<Object>> out;
  State& s = S();
  auto loaders = s.loaders.find(type);
  if (loaders == s.loaders.end()) return out;
  std::string root = Application::streamingAssetsPath();
  std::string dir = root;
  if (!folder.empty()) {
    auto joined = SafePath::JoinRelative(root, folder);
    if (!joined) return out;
    dir = *joined;
  }
  std::set<std::string> extensions;
  for (const auto& e : loaders->second) extensions.insert(e.extensions.begin(), e.extensions.end());

  std::vector<std::string> paths;
  std::error_code ec;
  fs::recursive_directory_iterator it(dir, ec), end;
  // The error_code forms do not throw: a folder that can't be opened gives an empty result, and an
  // error on the way ends the walk with the paths found so far.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    if (!it->is_regular_file(sec)) continue;
    std::string ext = it->path().extension().string();
    if (!extensions.count(ext)) continue;
    // Relative to the root, not to `folder`, because LoadErased joins the path onto the root
    // again.
    fs::path rel = fs::relative(it->path(), root, sec);
    if (sec) continue;
    std::string p = rel.string();
    // "Audio/intro1.wav" loses its 4 extension characters and becomes the load path
    // "Audio/intro1".
    p.resize(p.size() - ext.size());
    paths.push_back(p);
  }
  std::sort(paths.begin(), paths.end());
  // a.txt and a.json both give the path "a", which would return the same asset twice. unique drops
  // only neighbouring duplicates, so the sort has to come first.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  for (const auto& p : paths)
    if (auto a = LoadErased(type, p)) out.push_back(std::move(a));
  return out;
}

// Compares addresses, and goes on after a match because a loader may have returned one object for
// several paths.
bool Resources::UnloadAsset(const Object* asset) {
  if (!asset) return false;
  State& s = S();
  bool found = false;
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    if (it->second.get() == asset) {
      // Other holders keep the object in memory after the erase; the mark is how they learn that
      // it is gone.
      it->second->MarkDestroyed();
      it = s.cache.erase(it);
      found = true;
    } else {
      ++it;
    }
  }
  return found;
}

std::shared_ptr<AssetUnloadOperation> Resources::UnloadUnusedAssets() {
  State& s = S();
  int dropped = 0;
  for (auto it = s.cache.begin(); it != s.cache.end();) {
    // A count of 1 is the cache's own reference. An asset cached under two keys, or held by
    // another cached asset, counts as used.
    if (it->second.use_count() == 1) {
      it->second->MarkDestroyed();
      it = s.cache.erase(it);
      ++dropped;
    } else {
      ++it;
    }
  }
  auto op = std::make_shared<AssetUnloadOperation>();
  op->unloadedCount = dropped;
  return op;
}

void Resources::RegisterProviderErased(std::type_index type, ErasedLoader provider) {
  S().providers[type].push_back(std::move(provider));
}

// Here the key is unique per type, unlike for standing loaders. A replacement keeps the provider's
// place in the order.
void Resources::RegisterStandingProviderErased(std::type_index type, const std::string& key, ErasedLoader provider) {
  State& s = S();
  for (StandingProvider& kept : s.standingProviders)
    if (kept.key == key && kept.type == type) {
      *kept.provide = std::move(provider);  // the list calls through the holder
      return;
    }
  auto holder = std::make_shared<ErasedLoader>(std::move(provider));
  s.standingProviders.push_back({type, key, holder});
  s.providers[type].push_back(CallThrough(holder));
}

void Resources::RegisterBuiltinErased(std::type_index type, const std::string& name,
                                      std::function<std::shared_ptr<Object>()> factory) {
  S().builtins[{type, name}] = std::move(factory);
}

std::shared_ptr<Object> Resources::GetBuiltinErased(std::type_index type, const std::string& name) {
  auto& b = S().builtins;
  auto it = b.find({type, name});
  // An empty factory is treated like a missing one, as calling it would throw.
  if (it == b.end() || !it->second) {
    Debug::LogWarning("No built-in resource \"" + name + "\"");
    return nullptr;
  }
  return it->second();
}

std::shared_ptr<ResourceRequest> Resources::LoadAsyncErased(std::type_index type, const std::string& path) {
  auto request = std::make_shared<ResourceRequest>();
  // Posts made now run at the next frame's first step, never in this one.
  MainThread::Post([request, type, path] {
    // The asset is set before done_, so a finished request has its final result. done_ is set for
    // a null result too, or a routine waiting on a missing asset would never resume.
    request->asset = LoadErased(type, path);
    request->done_ = true;
  });
  return request;
}

void Resources::ClearCache() {
  State& s = S();
  for (auto& [key, asset] : s.cache) asset->MarkDestroyed();
  s.cache.clear();
}

// Built-in entries go in first, then the standing ones in their first registration order.
// Factories added with RegisterBuiltin are not restored.
void Resources::ResetForTests() {
  ClearCache();
  State& s = S();
  s.loaders.clear();
  s.builtins.clear();
  s.providers.clear();
  AddBuiltIns(s);
  for (const StandingLoader& l : s.standing) s.loaders[l.type].push_back(l.entry);
  // Wraps the same holder as before, so registering the key again still reaches the live provider.
  for (const StandingProvider& p : s.standingProviders) s.providers[p.type].push_back(CallThrough(p.provide));
}

size_t Resources::CachedCount() { return S().cache.size(); }

}  // namespace engine
