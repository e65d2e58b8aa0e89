/*
 * Finds the archive entry a stage description names and returns it as a text, clip, texture or
 * sprite, the entry's kind deciding whether the wanted type can be had from it. The header's Load
 * calls FromArchive after the archive's own typed lookup has given nothing. Null covers a missing
 * entry, an unfitting kind and a failed decode alike, and nothing is logged here.
 */
#include "content/delivery/StageAssetHold.h"

#include <cctype>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/resources/TextAsset.h"

namespace game {

using namespace engine;

namespace {

std::string LowerName(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Archives carry their music as "audio" entries, decoded as the files are.
void RegisterAudioKind() {
  // The static's initializer runs once per process, so FromArchive can call this on each lookup.
  static const bool registered = [] {
    AssetArchive::RegisterLoader(
        "audio",
        [](const std::string& name, const std::vector<uint8_t>& bytes, std::string& error) -> std::shared_ptr<Object> {
          AudioLoadResult r = AudioClip::LoadFromMemory(std::span<const uint8_t>(bytes.data(), bytes.size()), name);
          if (!r) error = r.error;
          return r.clip;
        });
    return true;
  }();
  (void)registered;
}

}  // namespace

void StageAssetHold::RegisterAudio() { RegisterAudioKind(); }

std::string StageAssetHold::EntryFor(const AssetArchive& archive, const std::string& path) {
  // Just the wanted name is lowered; entry names are compared as the archive gives them, and the
  // first match is returned.
  const std::string wanted = LowerName(path);
  for (const std::string& name : archive.GetAllAssetNames()) {
    if (name == wanted) return name;
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    // A dot counts as an extension only after the last slash: "songs/beat.ogg" answers to
    // "songs/beat", while the dot in "v1.2/beat" belongs to a folder.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && name.substr(0, dot) == wanted)
      return name;
  }
  return "";
}

std::shared_ptr<Object> StageAssetHold::FromArchive(AssetArchive& archive, std::type_index type,
                                                    const std::string& path) {
  RegisterAudioKind();
  const std::string entry = EntryFor(archive, path);
  if (entry.empty()) return nullptr;
  const std::string kind = archive.KindOf(entry);
  if (type == typeid(TextAsset)) return kind == "text" || kind == "bytes" ? archive.LoadAsset(entry) : nullptr;
  if (type == typeid(AudioClip)) {
    if (kind == "audio") return archive.LoadAsset(entry);
    if (kind != "bytes") return nullptr;
    // A "bytes" entry arrives undecoded, so its raw bytes are decoded here; the decoder's error
    // text is dropped.
    auto raw = std::dynamic_pointer_cast<TextAsset>(archive.LoadAsset(entry));
    if (!raw) return nullptr;
    return AudioClip::LoadFromMemory(std::span<const uint8_t>(raw->bytes.data(), raw->bytes.size()), entry).clip;
  }
  if (type == typeid(Texture2D)) return kind == "texture" ? archive.LoadAsset(entry) : nullptr;
  if (type == typeid(Sprite)) {
    auto texture = kind == "texture" ? std::dynamic_pointer_cast<Texture2D>(archive.LoadAsset(entry)) : nullptr;
    if (!texture) return nullptr;
    return Sprite::Create(texture,
                          Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                          Vector2(0.5f, 0.5f), 100.0f);
  }
  return nullptr;
}

}  // namespace game
