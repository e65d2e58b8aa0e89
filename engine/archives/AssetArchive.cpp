/*
 * Opens zip packages, indexes the entries their manifest lists, and turns entries into cached
 * objects on request. Both ways of opening end in Open, which registers an archive under its key;
 * one with an empty key stays out of the registry. A load goes from Find to a loader picked by
 * kind or by C++ type, then through LoadWith, which reads the bytes and caches the result.
 * Templates go one step further, to a builder that fills a dormant tree. Unload closes the zip and
 * empties the indexes, so later lookups find nothing.
 */
#include "engine/archives/AssetArchive.h"

#include <zip.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <mutex>

#include "engine/app/Application.h"
#include "engine/archives/ArchiveAssets.h"
#include "engine/image/PngCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/json/Json.h"
#include "engine/log/Debug.h"
#include "engine/objects/EngineStatics.h"
#include "engine/objects/Templates.h"
#include "engine/resources/TextAsset.h"
#include "engine/threads/MainThread.h"

namespace engine {

namespace {

std::string Lower(std::string s) {
  // The cast matters: tolower is undefined for negative values, which a plain char above 0x7F can
  // be.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string FileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Stem(const std::string& path) {
  std::string file = FileName(path);
  // Only the last extension goes: "a/song.v2.json" gives "song.v2".
  const auto dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// Entry names stay inside the archive: relative, forward slashes, no "." or
// ".." parts, no empty parts, no drive letters or control characters.
bool IsSafeEntryName(const std::string& n) {
  if (n.empty() || n.front() == '/' || n.back() == '/') return false;
  if (n.find('\\') != std::string::npos || n.find(':') != std::string::npos) return false;
  // Read as unsigned so that UTF-8 bytes above 0x7F are not taken for negative control characters.
  for (unsigned char c : n)
    if (c < 0x20) return false;
  size_t start = 0;
  while (start <= n.size()) {
    size_t end = n.find('/', start);
    if (end == std::string::npos) end = n.size();
    std::string part = n.substr(start, end - start);
    // "a/b" yields the parts "a" and "b" and passes; "a//b" yields an empty middle part and is
    // refused.
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The built-in kinds are filled in on first use, so RegisterLoader can replace or remove them.
// Keys are lower-case, matching the kinds Open stores.
std::map<std::string, AssetArchive::Loader>& Loaders() {
  static std::map<std::string, AssetArchive::Loader> loaders = [] {
    std::map<std::string, AssetArchive::Loader> m;
    auto text = [](const std::string&, const std::vector<uint8_t>& bytes, std::string&) -> std::shared_ptr<Object> {
      return std::make_shared<TextAsset>("", bytes);
    };
    m["text"] = text;
    m["bytes"] = text;
    m["texture"] = [](const std::string&, const std::vector<uint8_t>& bytes,
                      std::string& error) -> std::shared_ptr<Object> {
      auto tex = std::make_shared<Texture2D>(2, 2);
      if (!tex->LoadImage(bytes)) {
        error = "not a PNG image";
        // A picture too large is named so: its maker would look for a broken file.
        if (PngCodec::IsPng(bytes.data(), bytes.size()) && bytes.size() >= 24) {
          // A PNG stores its width and height as big-endian 32-bit numbers at offsets 16 and 20,
          // hence the 24-byte minimum above. Bytes 00 00 20 00 read as 8192. Widening before the
          // shift keeps the top byte out of a signed int's sign bit.
          auto be32 = [&](size_t at) {
            return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
                   uint32_t{bytes[at + 3]};
          };
          const uint32_t w = be32(16), h = be32(20);
          if (!PngCodec::SizeAllowed(w, h))
            error = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than the " +
                    std::to_string(PngCodec::kMaxSide) + " a side and 4096 x 4096 in all a picture may have";
        }
        return nullptr;
      }
      return tex;
    };
    m["template"] = [](const std::string&, const std::vector<uint8_t>& bytes,
                       std::string& error) -> std::shared_ptr<Object> {
      auto t = std::make_shared<ArchiveTemplate>();
      t->json.assign(bytes.begin(), bytes.end());
      auto data = Json::ParseDocument(t->json);
      if (!data) {
        error = "template data is not valid JSON (" + data.error + ")";
        return nullptr;
      }
      t->data = std::move(*data);
      return t;
    };
    return m;
  }();
  return loaders;
}

// Type names match with exact case, unlike kinds: "Hero" and "hero" are two builders.
std::map<std::string, AssetArchive::ArchiveTemplateBuilder>& TemplateBuilders() {
  static std::map<std::string, AssetArchive::ArchiveTemplateBuilder> builders;
  return builders;
}

std::map<std::type_index, AssetArchive::Loader>& TypeLoaders() {
  static std::map<std::type_index, AssetArchive::Loader> loaders;
  return loaders;
}

// Open archives by source, so the same file is not opened twice.
std::map<std::string, std::shared_ptr<AssetArchive>>& Registry() {
  // Holds owning pointers, so a registered archive stays open until Unload even when its caller
  // drops it.
  static std::map<std::string, std::shared_ptr<AssetArchive>> r;
  // Tests start with nothing open.
  static const int reset = EngineStatics::OnReset([] { AssetArchive::UnloadAllAssetArchives(true); });
  (void)reset;
  return r;
}

std::string ZipError(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  // The text belongs to the error object, so it is copied before zip_error_fini releases it.
  std::string s = zip_error_strerror(&e);
  zip_error_fini(&e);
  return s;
}

std::string KeyFor(const std::string& path) {
  std::error_code ec;
  // Resolves links and ".." parts, so different spellings of one file share a key. If that fails,
  // the path serves as given.
  auto p = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : p.string();
}

}  // namespace

void AssetArchive::RegisterLoader(const std::string& kind, Loader loader) {
  // LoadAsset looks up the loader before the cache, so removing a kind also stops its cached
  // assets from being returned. Replacing a loader leaves cached assets as they are.
  if (loader) Loaders()[Lower(kind)] = std::move(loader);
  else Loaders().erase(Lower(kind));
}

void AssetArchive::RegisterTypeErased(std::type_index type, Loader loader) {
  if (loader) TypeLoaders()[type] = std::move(loader);
  else TypeLoaders().erase(type);
}

void AssetArchive::RegisterTemplateBuilder(const std::string& type, TemplateBuilder builder) {
  // Tested before wrapping: the lambda below would count as a valid builder even around an empty
  // one, and would throw when called.
  if (!builder) {
    TemplateBuilders().erase(type);
    return;
  }
  // Drops the archive argument so that both forms of builder share one table. The last
  // registration for a type wins, whichever function made it.
  TemplateBuilders()[type] = [builder = std::move(builder)](GameObject& root, const nlohmann::json& data, AssetArchive&,
                                                            std::string& error) { return builder(root, data, error); };
}

void AssetArchive::RegisterArchiveTemplateBuilder(const std::string& type, ArchiveTemplateBuilder builder) {
  if (builder) TemplateBuilders()[type] = std::move(builder);
  else TemplateBuilders().erase(type);
}

bool AssetArchive::HasTypeLoader(std::type_index type) { return TypeLoaders().count(type) > 0; }

std::shared_ptr<AssetArchive> AssetArchive::LoadFromFile(const std::string& address) {
  std::string path = address;
  if (address.rfind("jar:file://", 0) == 0 || address.rfind("file://", 0) == 0) {
    auto mapped = Application::MapFileUrl(address);
    if (!mapped) {
      Debug::LogError("AssetArchive: '" + address + "' is not a usable address");
      return nullptr;
    }
    path = *mapped;
  }
  const std::string key = KeyFor(path);
  // An open archive is refused, not handed back; GetAllLoadedAssetArchives is the way to reach it.
  if (Registry().count(key)) {
    Debug::LogError("AssetArchive: '" + path + "' is already loaded");
    return nullptr;
  }
  int err = 0;
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so a damaged directory fails here and
  // not at a later load.
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) {
    Debug::LogError("AssetArchive: '" + path + "' is not an asset archive (" + ZipError(err) + ")");
    return nullptr;
  }
  return Open(z, path, key, {}, nullptr);
}

std::shared_ptr<AssetArchive> AssetArchive::LoadFromMemory(std::vector<uint8_t> bytes, const std::string& key,
                                                           std::string* error) {
  const std::string label = key.empty() ? "<memory>" : key;
  if (!key.empty() && Registry().count(key)) {
    Debug::LogError("AssetArchive: '" + label + "' is already loaded");
    if (error) *error = "already loaded";
    return nullptr;
  }
  zip_error_t zipError;
  zip_error_init(&zipError);
  // The 0 tells libzip not to free the data. The bytes stay ours and must outlive the zip, which
  // is why Open receives them too.
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
  zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zipError) : nullptr;
  if (!z) {
    // Opening takes over the source only on success; after a failure it is still ours to free.
    if (src) zip_source_free(src);
    // Built before zip_error_fini, which releases the text it copies from.
    const std::string why = std::string("is not an asset archive (") + zip_error_strerror(&zipError) + ")";
    Debug::LogError("AssetArchive: '" + label + "' " + why);
    if (error) *error = why;
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  // The vector's heap block does not move when the vector itself is moved.
  return Open(z, label, key, std::move(bytes), error);
}

std::shared_ptr<AssetArchive> AssetArchive::Open(zip* z, const std::string& source, const std::string& key,
                                                 std::vector<uint8_t> buffer, std::string* error) {
  std::shared_ptr<AssetArchive> a(new AssetArchive());
  // Ownership passes to the archive before any check, so each early return below also closes the
  // zip.
  a->zip_ = z;
  a->buffer_ = std::move(buffer);
  a->source_ = source;
  auto fail = [&](const std::string& why) -> std::shared_ptr<AssetArchive> {
    Debug::LogError("AssetArchive: '" + source + "' " + why);
    if (error) *error = why;
    return nullptr;  // the archive's destructor closes the zip
  };

  const zip_int64_t members = zip_get_num_entries(z, 0);
  if (members > kMaxEntries)
    return fail("has " + std::to_string(members) + " entries, more than the " + std::to_string(kMaxEntries) +
                " an archive may hold");
  std::vector<uint8_t> manifestBytes;
  std::string why;
  // Looked up separately so that a zip without a manifest gets a different message from one whose
  // manifest is damaged.
  if (zip_name_locate(z, "manifest.json", 0) < 0) return fail("is not an asset archive (no manifest.json)");
  if (!a->ReadMember("manifest.json", manifestBytes, why)) return fail("is corrupt (" + why + ")");
  auto parsed =
      Json::ParseDocument(std::string_view(reinterpret_cast<const char*>(manifestBytes.data()), manifestBytes.size()));
  if (!parsed || !parsed->is_object()) return fail("is corrupt (manifest.json is not a JSON object)");
  const nlohmann::json& manifest = *parsed;
  if (manifest.contains("name") && manifest["name"].is_string()) a->name = manifest["name"].get<std::string>();
  if (manifest.contains("version")) {
    const auto& v = manifest["version"];
    // A string is taken without its quotes and anything else as JSON text, so both "3" and 3 give
    // the version 3.
    a->version = v.is_string() ? v.get<std::string>() : v.dump();
  }
  if (!manifest.contains("entries") || !manifest["entries"].is_array())
    return fail("is corrupt (manifest.json has no entry list)");

  // The manifest may repeat names, so the member count checked above does not limit its length.
  if (manifest["entries"].size() > static_cast<size_t>(kMaxEntries))
    return fail("lists " + std::to_string(manifest["entries"].size()) + " entries, more than the " +
                std::to_string(kMaxEntries) + " an archive may hold");
  for (const auto& e : manifest["entries"]) {
    // A malformed record fails the whole archive, while an unsafe name further down costs just
    // that entry.
    if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) return fail("is corrupt (bad manifest entry)");
    Entry entry;
    entry.member = e["name"].get<std::string>();
    entry.name = Lower(entry.member);
    // A missing or non-string kind falls back to "bytes"; the kind is not guessed from the
    // extension.
    entry.kind = e.contains("kind") && e["kind"].is_string() ? Lower(e["kind"].get<std::string>()) : "bytes";
    if (!IsSafeEntryName(entry.member) || entry.name == "manifest.json") {
      Debug::LogError("AssetArchive: '" + source + "' refused entry '" + entry.member + "'");
      continue;
    }
    // This lookup is case-sensitive, so it uses the manifest's own spelling in member, not the
    // lower-cased name.
    if (zip_name_locate(z, entry.member.c_str(), 0) < 0)
      return fail("is corrupt (missing entry '" + entry.member + "')");
    // Names that differ only in case collide here: after "Hero.png", an entry "hero.png" is
    // dropped along with its short names.
    if (!a->byName_.emplace(entry.name, a->entries_.size()).second) continue;  // first wins
    // All three indexes store the position the entry is about to take, so push_back must come
    // last. With "a/hero.png" before "b/hero.png", both "hero.png" and "hero" lead to the first,
    // and the second needs its full path.
    a->byShortName_.emplace(FileName(entry.name), a->entries_.size());
    a->byShortName_.emplace(Stem(entry.name), a->entries_.size());
    a->entries_.push_back(std::move(entry));
  }
  // "packs/hero.zip" gives the name "hero".
  if (a->name.empty()) a->name = std::filesystem::path(source).stem().string();
  // Registered only after all checks pass, so a failed open leaves the key free for another try.
  a->key_ = key;
  if (!key.empty()) Registry()[key] = a;
  return a;
}

AssetArchive::~AssetArchive() {
  // Runs before buffer_ is destroyed, so the zip does not outlive the bytes it reads from. Null
  // after Unload, which has already closed it.
  if (zip_) zip_discard(zip_);
}

// On failure out may hold partial data, which both callers discard.
bool AssetArchive::ReadMember(const std::string& member, std::vector<uint8_t>& out, std::string& error) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(zip_, member.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    error = "missing entry";
    return false;
  }
  // Checked before the resize, so a huge declared size is refused without allocating it.
  if (st.size > kMaxEntrySize) {
    error = "entry too large";
    return false;
  }
  zip_file_t* f = zip_fopen(zip_, member.c_str(), 0);
  if (!f) {
    error = zip_strerror(zip_);
    return false;
  }
  out.resize(static_cast<size_t>(st.size));
  // An empty entry skips this read and relies on the check below, since data() may be null for an
  // empty vector.
  zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
  // One more read must hit the end (and lets libzip check the CRC).
  uint8_t extra;
  zip_int64_t more = got >= 0 ? zip_fread(f, &extra, 1) : -1;
  // For a declared size of 100, reading 100 and then 0 passes. Reading 60, an error, or a 101st
  // byte is refused.
  if (got != static_cast<zip_int64_t>(out.size()) || more != 0) {
    // The error text belongs to the open file, so it is copied before zip_fclose.
    error = std::string("damaged data (") + zip_file_strerror(f) + ")";
    zip_fclose(f);
    return false;
  }
  zip_fclose(f);
  return true;
}

std::vector<std::string> AssetArchive::GetAllAssetNames() const {
  std::vector<std::string> out;
  if (!IsAlive()) return out;
  for (const auto& e : entries_) out.push_back(e.name);
  return out;
}

const AssetArchive::Entry* AssetArchive::Find(const std::string& query) const {
  const std::string q = Lower(query);
  // Full names come first: with entries "a/hero.png" and "hero", the query "hero" gives the
  // second, although the first holds that short name. The pointer leads into entries_ and is void
  // once Unload clears it.
  if (auto it = byName_.find(q); it != byName_.end()) return &entries_[it->second];
  if (auto it = byShortName_.find(q); it != byShortName_.end()) return &entries_[it->second];
  return nullptr;
}

bool AssetArchive::Contains(const std::string& name) const { return IsAlive() && Find(name) != nullptr; }

std::string AssetArchive::KindOf(const std::string& name) const {
  const Entry* e = IsAlive() ? Find(name) : nullptr;
  return e ? e->kind : "";
}

std::shared_ptr<Object> AssetArchive::LoadAsset(const std::string& name) {
  if (!IsAlive()) {
    Debug::LogError("AssetArchive: load of '" + name + "' from an unloaded archive");
    return nullptr;
  }
  const Entry* e = Find(name);
  // An unknown name returns none without a log line, unlike an unloaded archive or a kind without
  // a loader.
  if (!e) return nullptr;
  auto loader = Loaders().find(e->kind);
  if (loader == Loaders().end()) {
    Debug::LogError("AssetArchive: no loader for kind '" + e->kind + "' (" + e->name + ")");
    return nullptr;
  }
  return LoadWith(*e, loader->second, e->name);
}

std::shared_ptr<Object> AssetArchive::LoadTyped(std::type_index type, const std::string& name) {
  if (!IsAlive()) {
    Debug::LogError("AssetArchive: load of '" + name + "' from an unloaded archive");
    return nullptr;
  }
  const Entry* e = Find(name);
  auto loader = TypeLoaders().find(type);
  if (!e || loader == TypeLoaders().end()) return nullptr;
  // The type is part of the cache key, so one entry can be held both as its plain kind and as a
  // typed record without either replacing the other.
  return LoadWith(*e, loader->second, e->name + "#" + type.name());
}

std::shared_ptr<Object> AssetArchive::LoadWith(const Entry& e, const Loader& loader, const std::string& cacheKey) {
  // An asset destroyed since its last load is not returned; it is read again and takes over the
  // cache slot.
  if (auto it = loaded_.find(cacheKey); it != loaded_.end() && it->second->IsAlive()) return it->second;
  std::vector<uint8_t> bytes;
  std::string why;
  if (!ReadMember(e.member, bytes, why)) {
    Debug::LogError("AssetArchive: '" + source_ + "' entry '" + e.name + "': " + why);
    return nullptr;
  }
  std::shared_ptr<Object> asset;
  // An exception from a loader becomes a logged failure with its message as the reason. Failures
  // are not cached, so the next call tries again.
  try {
    asset = loader(e.name, bytes, why);
  } catch (const std::exception& ex) {
    why = ex.what();
  }
  if (!asset) {
    Debug::LogError("AssetArchive: '" + source_ + "' entry '" + e.name + "': " + (why.empty() ? "load failed" : why));
    return nullptr;
  }
  // Overrides any name the loader set, using the lower-cased entry name: "assets/Hero.png" becomes
  // "hero".
  asset->name = Stem(e.name);
  loaded_[cacheKey] = asset;
  return asset;
}

GameObject* AssetArchive::LoadTemplate(const std::string& name) {
  const Entry* e = IsAlive() ? Find(name) : nullptr;
  if (!e || e->kind != "template") return nullptr;
  // A cached root counts only while its Ref still tests true; otherwise the tree is built anew and
  // stored over it.
  if (auto it = templates_.find(e->name); it != templates_.end() && it->second) return it->second.get();
  // The cast is checked because RegisterLoader can swap the "template" loader for one that returns
  // another type.
  auto data = std::dynamic_pointer_cast<ArchiveTemplate>(LoadAsset(e->name));
  if (!data) return nullptr;
  const std::string type = data->data.is_object() && data->data.contains("type") && data->data["type"].is_string()
                               ? data->data["type"].get<std::string>()
                               : "";
  auto builder = TemplateBuilders().find(type);
  if (builder == TemplateBuilders().end()) {
    Debug::LogError("AssetArchive: no template builder for type '" + type + "' (" + e->name + ")");
    return nullptr;
  }
  // A template drawn on a canvas says so: its root is a UI object.
  const bool rect = data->data.is_object() && data->data.contains("rect") && data->data["rect"].is_boolean() &&
                    data->data["rect"].get<bool>();
  GameObject* root = Templates::CreateDormant(data->name, rect);
  std::string why;
  bool ok = false;
  try {
    ok = builder->second(*root, data->data, *this, why);
  } catch (const std::exception& ex) {
    why = ex.what();
  }
  if (!ok) {
    // The root exists before the builder runs, so a failed build must remove it with whatever was
    // already attached.
    Object::DestroyImmediate(root);
    Debug::LogError("AssetArchive: '" + source_ + "' template '" + e->name +
                    "': " + (why.empty() ? "build failed" : why));
    return nullptr;
  }
  // Stored only after a successful build, so a failed one is tried again on the next call.
  templates_[e->name] = root;
  return root;
}

std::shared_ptr<AssetArchiveRequest> AssetArchive::LoadAssetAsync(const std::string& name) {
  auto req = std::make_shared<AssetArchiveRequest>();
  // A weak pointer keeps a pending request from holding the archive open. If the archive is gone
  // or unloaded by then, the request still finishes, with none, so nobody waits forever.
  std::weak_ptr<AssetArchive> weak = weak_from_this();
  MainThread::Post([req, weak, name] {
    auto self = weak.lock();
    req->Finish(self && self->IsAlive() ? self->LoadAsset(name) : nullptr);
  });
  return req;
}

void AssetArchive::Unload(bool unloadAllLoadedObjects) {
  if (!IsAlive()) return;
  if (unloadAllLoadedObjects) {
    // Other holders keep their pointers, but the objects now read as destroyed. Without the flag,
    // assets and trees live on and the archive merely forgets them.
    for (auto& [n, obj] : loaded_) obj->MarkDestroyed();
    for (auto& [n, root] : templates_)
      if (root) Object::DestroyImmediate(root.get());
  }
  loaded_.clear();
  templates_.clear();
  entries_.clear();
  byName_.clear();
  byShortName_.clear();
  MarkDestroyed();
  // The zip must close before buffer_ is released, because an archive opened from memory reads
  // from those bytes.
  if (zip_) {
    zip_discard(zip_);
    zip_ = nullptr;
  }
  buffer_.clear();
  // clear alone keeps the capacity; this asks for the memory back.
  buffer_.shrink_to_fit();
  if (!key_.empty()) {
    auto it = Registry().find(key_);
    // The owner is compared so that an archive removes only its own registration.
    if (it != Registry().end() && it->second.get() == this) {
      auto hold = std::move(it->second);  // keeps us alive until we return
      Registry().erase(it);
      key_.clear();
      return;
    }
  }
}

// Lists registered archives only, so one opened from memory without a key does not appear and is
// not reached by UnloadAllAssetArchives.
std::vector<std::shared_ptr<AssetArchive>> AssetArchive::GetAllLoadedAssetArchives() {
  std::vector<std::shared_ptr<AssetArchive>> out;
  for (auto& [k, a] : Registry()) out.push_back(a);
  return out;
}

void AssetArchive::UnloadAllAssetArchives(bool unloadAllLoadedObjects) {
  // Loops over a copy, because Unload erases from the registry and would invalidate an iterator
  // into it.
  for (auto& a : GetAllLoadedAssetArchives()) a->Unload(unloadAllLoadedObjects);
}

std::shared_ptr<AssetArchiveCreateRequest> AssetArchive::LoadFromFileAsync(const std::string& path) {
  auto req = std::make_shared<AssetArchiveCreateRequest>();
  // The already-loaded check runs with the posted task, so it judges the registry as it is then,
  // not at the time of the request.
  MainThread::Post([req, path] { req->Finish(LoadFromFile(path)); });
  return req;
}

void AssetArchiveCreateRequest::OnCompleted(std::function<void(AssetArchiveCreateRequest&)> fn) {
  if (!fn) return;
  // A callback added after completion runs at once, inside this call.
  if (done_) fn(*this);
  else completed_.push_back(std::move(fn));
}

void AssetArchiveCreateRequest::Finish(std::shared_ptr<AssetArchive> a) {
  archive = std::move(a);
  // Set after the result, so a finished request has its final value, and before the callbacks, so
  // one that adds another callback gets it run immediately.
  done_ = true;
  // Taking the list out first leaves completed_ empty and releases the callbacks with their
  // captures after the loop.
  for (auto& fn : std::exchange(completed_, {})) fn(*this);
}

void AssetArchiveRequest::OnCompleted(std::function<void(AssetArchiveRequest&)> fn) {
  if (!fn) return;
  if (done_) fn(*this);
  else completed_.push_back(std::move(fn));
}

void AssetArchiveRequest::Finish(std::shared_ptr<Object> a) {
  asset = std::move(a);
  // Also reached when the load gave none, so callers must test asset and not just isDone.
  done_ = true;
  for (auto& fn : std::exchange(completed_, {})) fn(*this);
}

}  // namespace engine
