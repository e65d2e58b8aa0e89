#pragma once
// Assets under Application::streamingAssetsPath(), named by their path
// without extension ("Audio/intro1"). Each asset type has loaders registered
// with the extensions they read; the same type and path give the same shared
// instance until it is unloaded.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

class Resources {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& filePath)>;

  // Extensions with the dot (".wav"). Later registrations for the same type
  // are tried after earlier ones.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    static_assert(std::is_base_of_v<Object, T>, "assets derive from Object");
    RegisterErased(
        typeid(T), std::move(extensions),
        [loader = std::move(loader)](const std::string& file) -> std::shared_ptr<Object> { return loader(file); });
  }

  // A loader the engine or the game keeps for the whole run (audio, images,
  // the song catalogue). One per key: registering the key again replaces it,
  // so set-up code may run more than once. ResetForTests keeps these, ahead
  // of anything registered later, as a fresh process has them.
  template <class T>
  static void RegisterStandingLoader(const std::string& key, std::vector<std::string> extensions, Loader<T> loader) {
    static_assert(std::is_base_of_v<Object, T>, "assets derive from Object");
    RegisterStandingErased(
        typeid(T), key, std::move(extensions),
        [loader = std::move(loader)](const std::string& file) -> std::shared_ptr<Object> { return loader(file); });
  }

  // Assets of T that come from somewhere other than files (templates built
  // in code). A provider answers for a path or gives none; providers are asked
  // before files and keep their own identity (nothing is cached for them).
  // Load<GameObject> asks the registered templates this way; the pointer it
  // gives does not own the template, so keep a Ref<GameObject> across frames.
  template <class T>
  static void RegisterProvider(std::function<std::shared_ptr<T>(const std::string& path)> provider) {
    RegisterProviderErased(typeid(T),
                           [provider = std::move(provider)](const std::string& path) -> std::shared_ptr<Object> {
                             return provider(path);
                           });
  }

  // A provider the game keeps for the whole run, one per key: registering the
  // key again replaces it, and ResetForTests keeps it, after the built-in ones.
  template <class T>
  static void RegisterStandingProvider(const std::string& key,
                                       std::function<std::shared_ptr<T>(const std::string& path)> provider) {
    RegisterStandingProviderErased(
        typeid(T), key, [provider = std::move(provider)](const std::string& path) -> std::shared_ptr<Object> {
          return provider(path);
        });
  }

  // None when no file of a kind T reads is there, or the path is unsafe.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadErased(typeid(T), path));
  }
  // As Load, but an asset read from its file now is not kept in the cache:
  // a large asset read once goes when its reader lets go of it.
  template <class T>
  static std::shared_ptr<T> LoadUncached(const std::string& path) {
    return std::dynamic_pointer_cast<T>(LoadErased(typeid(T), path, false));
  }

  // Loads at the start of the next frame, so the request is never done in
  // the frame that made it.
  template <class T>
  static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path) {
    return LoadAsyncErased(typeid(T), path);
  }

  // Assets that ship inside the engine rather than as files (the fallback
  // font): the factory runs on each call, as the caller asks for a fresh one.
  template <class T>
  static void RegisterBuiltin(const std::string& name, std::function<std::shared_ptr<T>()> factory) {
    RegisterBuiltinErased(typeid(T), name,
                          [factory = std::move(factory)]() -> std::shared_ptr<Object> { return factory(); });
  }
  template <class T>
  static std::shared_ptr<T> GetBuiltinResource(const std::string& name) {
    return std::dynamic_pointer_cast<T>(GetBuiltinErased(typeid(T), name));
  }

  // Every asset of type T under the folder and its sub-folders, by path.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
    std::vector<std::shared_ptr<T>> out;
    for (auto& o : LoadAllErased(typeid(T), folder))
      if (auto t = std::dynamic_pointer_cast<T>(o)) out.push_back(std::move(t));
    return out;
  }

  // Drops the asset from the cache and destroys it (its handles read none).
  static bool UnloadAsset(const Object* asset);
  // Drops and destroys cached assets that nobody else holds.
  static std::shared_ptr<AssetUnloadOperation> UnloadUnusedAssets();
  // Forgets every cached asset (the engine's reset between tests does this).
  static void ClearCache();
  // Also forgets the loaders, providers and built-ins registered since, all
  // but the standing loaders; for tests.
  static void ResetForTests();
  static size_t CachedCount();

 private:
  using ErasedLoader = std::function<std::shared_ptr<Object>(const std::string&)>;
  static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
  static void RegisterStandingErased(std::type_index type, const std::string& key, std::vector<std::string> extensions,
                                     ErasedLoader loader);
  static std::shared_ptr<Object> LoadErased(std::type_index type, const std::string& path, bool keep = true);
  static void RegisterProviderErased(std::type_index type, ErasedLoader provider);
  static void RegisterStandingProviderErased(std::type_index type, const std::string& key, ErasedLoader provider);
  static void RegisterBuiltinErased(std::type_index type, const std::string& name,
                                    std::function<std::shared_ptr<Object>()> factory);
  static std::shared_ptr<Object> GetBuiltinErased(std::type_index type, const std::string& name);
  static std::shared_ptr<ResourceRequest> LoadAsyncErased(std::type_index type, const std::string& path);
  static std::vector<std::shared_ptr<Object>> LoadAllErased(std::type_index type, const std::string& folder);
};

}  // namespace engine
