#pragma once
// Keeps the assets a stage or character file named (clips, charts, sheets)
// alive for as long as the object built from it: the components only hold
// weak handles, and an unused-asset sweep would otherwise destroy them.
// A stage read from a song archive looks in the archive first.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/resources/Resources.h"

namespace game {

class StageAssetHold : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "StageAssetHold"; }
  std::vector<std::shared_ptr<engine::Object>> assets;
  // While a description from an asset archive is read, the names it gives are
  // entries of that archive rather than game assets.
  std::weak_ptr<engine::AssetArchive> archive;
  // A song archive's stage also takes the game's own assets (its characters,
  // the count-in) for the names the archive does not carry.
  bool gameAssetsToo = false;

  void Keep(std::shared_ptr<engine::Object> asset) {
    if (asset) assets.push_back(std::move(asset));
  }

  // Loads and keeps the asset a description field names; an empty name gives
  // none quietly, unsafe and missing names are logged against `file`.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path, const std::string& what, const std::string& file) {
    if (path.empty()) return nullptr;
    if (!engine::SafePath::IsSafeRelative(path)) {
      engine::Debug::LogError(file + ": " + what + " \"" + path + "\" is not a safe asset name");
      return nullptr;
    }
    std::shared_ptr<T> asset;
    std::shared_ptr<engine::AssetArchive> from = archive.lock();
    if (from) {
      asset = from->LoadAsset<T>(path);
      // Pictures in an archive are textures; a sprite is the whole picture.
      if constexpr (std::is_same_v<T, engine::Sprite>) {
        if (auto texture = asset ? nullptr : from->LoadAsset<engine::Texture2D>(path))
          asset = engine::Sprite::Create(
              texture, engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
              engine::Vector2(0.5f, 0.5f), 100.0f);
      }
      // Names without their extension, as the assets name theirs.
      if (!asset) asset = std::dynamic_pointer_cast<T>(FromArchive(*from, typeid(T), path));
    }
    if (!asset && (!from || gameAssetsToo)) asset = engine::Resources::Load<T>(path);
    if (!asset) engine::Debug::LogWarning(file + ": " + what + " \"" + path + "\" not found");
    Keep(asset);
    return asset;
  }

  // The archive's entry named by `path` (its name without the extension, as
  // the assets name theirs) as a text, clip, sprite or texture; none when the
  // archive has no such entry or it does not read as that type.
  static std::shared_ptr<engine::Object> FromArchive(engine::AssetArchive& archive, std::type_index type,
                                                     const std::string& path);
  // Archives' "audio" entries read as clips (once registered).
  static void RegisterAudio();
  // The entry's full name for `path`, or empty.
  static std::string EntryFor(const engine::AssetArchive& archive, const std::string& path);
};

}  // namespace game
