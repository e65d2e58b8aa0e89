/*
 * Collects named byte blocks in memory and packs them into a zip, with a JSON manifest as its
 * first member unless that is omitted. The typed adders turn their input into bytes and queue it
 * in items_, and nothing touches libzip until ToBytes runs. ToBytes leaves the queue unchanged, so
 * it can be called again after more adds. An empty result means failure, which WriteToFile relies
 * on.
 */
#include "engine/archives/AssetArchiveWriter.h"

#include <zip.h>

#include <nlohmann/json.hpp>

#include "engine/files/File.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"

namespace engine {

void AssetArchiveWriter::Add(const std::string& entryName, const std::string& kind, std::vector<uint8_t> bytes) {
  items_.push_back({entryName, kind, std::move(bytes), true});
}

void AssetArchiveWriter::AddText(const std::string& entryName, const std::string& text) {
  Add(entryName, "text", {text.begin(), text.end()});
}

void AssetArchiveWriter::AddTexture(const std::string& entryName, const Texture2D& texture) {
  Add(entryName, "texture", texture.EncodeToPNG());
}

void AssetArchiveWriter::AddTemplate(const std::string& entryName, const std::string& json) {
  Add(entryName, "template", {json.begin(), json.end()});
}

void AssetArchiveWriter::AddUnlisted(const std::string& member, std::vector<uint8_t> bytes) {
  items_.push_back({member, "", std::move(bytes), false});
}

std::string AssetArchiveWriter::ManifestText() const {
  // The override is returned verbatim, without being parsed, so it need not be valid JSON or match
  // the queued items.
  if (hasOverride_) return manifestOverride_;
  nlohmann::ordered_json m;
  m["name"] = name;
  m["version"] = version;
  m["entries"] = nlohmann::ordered_json::array();
  for (const auto& it : items_)
    if (it.listed) m["entries"].push_back({{"name", it.name}, {"kind", it.kind}});
  return m.dump(2);
}

std::vector<uint8_t> AssetArchiveWriter::ToBytes() const {
  // Made before the zip is opened: a name that is not UTF-8 has no manifest
  // form, and the half-built zip would be left open.
  std::string manifest;
  try {
    // Built even when the manifest is omitted, so a name that is not UTF-8 still fails the call
    // unless an override is set.
    manifest = ManifestText();
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(std::string("AssetArchiveWriter: the manifest cannot be written (") + e.what() + ")");
    return {};
  }
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* z = out ? zip_open_from_source(out, ZIP_TRUNCATE, &error) : nullptr;
  if (!z) {
    Debug::LogError(std::string("AssetArchiveWriter: ") + zip_error_strerror(&error));
    // A failed open does not take over the source, so it is still ours to free.
    if (out) zip_source_free(out);
    zip_error_fini(&error);
    return {};
  }
  zip_error_fini(&error);
  zip_source_keep(out);  // read the bytes back after closing

  // The source only points at data, which libzip reads in zip_close, so manifest and items_ must
  // stay unchanged until then. A repeated name replaces the earlier member: adding "a" twice
  // leaves one member but two manifest entries.
  auto add = [&](const std::string& member, const void* data, size_t size) {
    zip_source_t* s = zip_source_buffer(z, data, size, 0);
    if (!s || zip_file_add(z, member.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      if (s) zip_source_free(s);
      return false;
    }
    return true;
  };
  bool ok = omitManifest_ || add("manifest.json", manifest.data(), manifest.size());
  for (const auto& it : items_) ok = ok && add(it.name, it.bytes.data(), it.bytes.size());
  if (!ok || zip_close(z) != 0) {
    Debug::LogError(std::string("AssetArchiveWriter: ") + zip_strerror(z));
    zip_discard(z);
    zip_source_free(out);
    return {};
  }

  std::vector<uint8_t> bytes;
  if (zip_source_open(out) == 0) {
    zip_source_seek(out, 0, SEEK_END);
    zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    if (size > 0) {
      bytes.resize(static_cast<size_t>(size));
      // A short read yields an empty result rather than a cut archive.
      if (zip_source_read(out, bytes.data(), bytes.size()) != size) bytes.clear();
    }
    zip_source_close(out);
  }
  zip_source_free(out);
  return bytes;
}

bool AssetArchiveWriter::WriteToFile(const std::string& path) const {
  auto bytes = ToBytes();
  return !bytes.empty() && File::WriteAllBytes(path, bytes);
}

}  // namespace engine
