#pragma once
// Our own asset package: a zip of data files plus "manifest.json":
//   {"name": "characters", "version": "3",
//    "entries": [{"name": "assets/characters/hero.png", "kind": "texture"}, ...]}
// Kinds: "text", "bytes" (TextAsset), "texture" (PNG), "template" (JSON that a
// registered builder, named by its "type", turns into a dormant object tree,
// on a UI root when its "rect" is true), "audio" (through a
// loader the audio module registers) and any kind another module registers.
// LoadAsset<T> for a type with a type loader (data records) reads any kind.
// Archives carry data only; entry names that could leave the archive (".."
// parts, backslashes, absolute paths) are refused.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/routines/AsyncOperation.h"

struct zip;

namespace engine {

class AssetArchiveCreateRequest;
class AssetArchiveRequest;

class AssetArchive : public Object, public std::enable_shared_from_this<AssetArchive> {
 public:
  // Largest entry read into memory; bigger ones are refused (zip bombs).
  static constexpr uint64_t kMaxEntrySize = 256ull * 1024 * 1024;
  // Most members an archive may have (the zip format's count without its
  // large-file extension); a bigger one is refused before anything is read.
  static constexpr int64_t kMaxEntries = 65535;

  // Turns an entry's bytes into an asset; none (with `error`) on bad data.
  using Loader = std::function<std::shared_ptr<Object>(const std::string& name, const std::vector<uint8_t>& bytes,
                                                       std::string& error)>;
  static void RegisterLoader(const std::string& kind, Loader loader);
  // A loader for one C++ type, used by LoadAsset<T> whatever the entry's
  // kind (data records such as a song catalogue read from JSON).
  template <class T>
  static void RegisterTypeLoader(
      std::function<std::shared_ptr<T>(const std::string& name, const std::vector<uint8_t>& bytes, std::string& error)>
          loader) {
    if (!loader) {
      RegisterTypeErased(typeid(T), nullptr);
      return;
    }
    RegisterTypeErased(
        typeid(T),
        [loader = std::move(loader)](const std::string& n, const std::vector<uint8_t>& b,
                                     std::string& e) -> std::shared_ptr<Object> { return loader(n, b, e); });
  }

  // Builds the object tree of a "template" entry whose JSON has this "type";
  // false (with `error`) when the data does not fit.
  using TemplateBuilder = std::function<bool(GameObject& root, const nlohmann::json& data, std::string& error)>;
  static void RegisterTemplateBuilder(const std::string& type, TemplateBuilder builder);
  // The same with the archive being read, for descriptions that name other
  // entries of it (a picture sheet beside a character's description).
  using ArchiveTemplateBuilder =
      std::function<bool(GameObject& root, const nlohmann::json& data, AssetArchive& archive, std::string& error)>;
  static void RegisterArchiveTemplateBuilder(const std::string& type, ArchiveTemplateBuilder builder);

  // None with a logged error when the file is missing, not an archive,
  // corrupt or truncated, or already open. Takes a path or a "file://" /
  // "jar:file://" package address.
  static std::shared_ptr<AssetArchive> LoadFromFile(const std::string& path);
  // Same from bytes in memory (a download); `key` names the source for the
  // already-open check and the logs (may be empty: no check). `error`, when
  // given, receives the logged reason of a refusal.
  static std::shared_ptr<AssetArchive> LoadFromMemory(std::vector<uint8_t> bytes, const std::string& key = "",
                                                      std::string* error = nullptr);
  // Opens on a later frame; the request's archive is none on failure.
  static std::shared_ptr<AssetArchiveCreateRequest> LoadFromFileAsync(const std::string& path);

  static std::vector<std::shared_ptr<AssetArchive>> GetAllLoadedAssetArchives();
  static void UnloadAllAssetArchives(bool unloadAllLoadedObjects);

  ~AssetArchive() override;
  std::string TypeName() const override { return "AssetArchive"; }

  std::string version;
  const std::string& source() const { return source_; }

  // Lower-case entry paths in manifest order; empty once unloaded.
  std::vector<std::string> GetAllAssetNames() const;
  bool Contains(const std::string& name) const;
  // Full path or short name (file name with or without extension),
  // case-insensitive. The same object comes back on every load.
  std::shared_ptr<Object> LoadAsset(const std::string& name);
  template <class T>
  std::shared_ptr<T> LoadAsset(const std::string& name) {
    if (HasTypeLoader(typeid(T))) return std::dynamic_pointer_cast<T>(LoadTyped(typeid(T), name));
    return std::dynamic_pointer_cast<T>(LoadAsset(name));
  }
  std::shared_ptr<AssetArchiveRequest> LoadAssetAsync(const std::string& name);
  // The dormant object tree (a template for Instantiate) a "template" entry
  // describes, built once by its type's builder; none when unknown.
  GameObject* LoadTemplate(const std::string& name);
  // A component of the template, for callers that ask for one by type.
  template <class T>
  T* LoadComponent(const std::string& name) {
    GameObject* root = LoadTemplate(name);
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }
  // Kind of the named entry ("" when absent).
  std::string KindOf(const std::string& name) const;

  // The archive reads as none afterwards; with `unloadAllLoadedObjects` every
  // asset loaded from it does too.
  void Unload(bool unloadAllLoadedObjects);

 private:
  struct Entry {
    std::string name;    // lower-case
    std::string member;  // name inside the zip
    std::string kind;
  };
  AssetArchive() = default;
  static void RegisterTypeErased(std::type_index type, Loader loader);
  static bool HasTypeLoader(std::type_index type);
  std::shared_ptr<Object> LoadTyped(std::type_index type, const std::string& name);
  std::shared_ptr<Object> LoadWith(const Entry& e, const Loader& loader, const std::string& cacheKey);
  static std::shared_ptr<AssetArchive> Open(zip* archive, const std::string& source, const std::string& key,
                                            std::vector<uint8_t> buffer, std::string* error);
  const Entry* Find(const std::string& name) const;
  bool ReadMember(const std::string& member, std::vector<uint8_t>& out, std::string& error) const;

  zip* zip_ = nullptr;
  std::vector<uint8_t> buffer_;  // backing bytes for archives opened from memory
  std::string source_;
  std::string key_;
  std::vector<Entry> entries_;
  // Lookups by full name, and by file name or stem (first entry in order wins).
  std::unordered_map<std::string, size_t> byName_;
  std::unordered_map<std::string, size_t> byShortName_;
  std::map<std::string, std::shared_ptr<Object>> loaded_;
  std::map<std::string, Ref<GameObject>> templates_;
};

// Progress of LoadFromFileAsync.
class AssetArchiveCreateRequest : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  std::shared_ptr<AssetArchive> archive;
  void OnCompleted(std::function<void(AssetArchiveCreateRequest&)> fn);

 private:
  friend class AssetArchive;
  void Finish(std::shared_ptr<AssetArchive> a);
  bool done_ = false;
  std::vector<std::function<void(AssetArchiveCreateRequest&)>> completed_;
};

// Progress of LoadAssetAsync.
class AssetArchiveRequest : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  std::shared_ptr<Object> asset;
  template <class T>
  std::shared_ptr<T> Get() const {
    return std::dynamic_pointer_cast<T>(asset);
  }
  void OnCompleted(std::function<void(AssetArchiveRequest&)> fn);

 private:
  friend class AssetArchive;
  void Finish(std::shared_ptr<Object> a);
  bool done_ = false;
  std::vector<std::function<void(AssetArchiveRequest&)>> completed_;
};

}  // namespace engine
