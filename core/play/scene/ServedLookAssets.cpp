/*
 * Turns the fields of a look's JSON template into engine objects: a checked scale, sprites and
 * audio clips from the archive passed in. Picture and Sound both put the name through EntryName,
 * then check the entry's kind before they load it. Nothing is kept between calls, so the caller
 * reads the scale first and hands it to Picture. A refusal is false or null with the reason in
 * error; on success error is left as it was.
 */
#include "core/play/scene/ServedLookAssets.h"

#include <nlohmann/json.hpp>

#include "content/delivery/StageAssetHold.h"
#include "engine/archives/AssetArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/files/SafePath.h"
#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"

namespace game {
using namespace engine;

namespace {

// A plain entry name: no folder may be climbed out of.
bool EntryName(const nlohmann::json& name, std::string& out, std::string& error) {
  if (!name.is_string() || !SafePath::IsSafeRelative(name.get<std::string>())) {
    error = "a look's file must be named by a plain entry name";
    return false;
  }
  out = name.get<std::string>();
  return true;
}

}  // namespace

bool ServedLookAssets::ReadScale(const nlohmann::json& data, float& pixelsPerUnit, std::string& error) {
  const auto it = data.is_object() ? data.find("pixelsPerUnit") : data.end();
  // A missing field, a value that is no number and data that is no object all become 0, which the
  // range test refuses.
  const double value = it != data.end() && it->is_number() ? it->get<double>() : 0;
  // Negating the accepted range also refuses NaN, since its comparisons are false.
  if (!(value > 0 && value <= 1000)) {
    error = "a look needs a \"pixelsPerUnit\" above 0, at most 1000";
    return false;
  }
  pixelsPerUnit = static_cast<float>(value);
  return true;
}

std::shared_ptr<Sprite> ServedLookAssets::Picture(AssetArchive& archive, const nlohmann::json& name,
                                                  float pixelsPerUnit, std::string& error) {
  std::string entry;
  if (!EntryName(name, entry, error)) return nullptr;
  // An entry of another kind is never loaded here; it ends as a null texture and gets the same
  // message as a missing or zero-sized one.
  auto texture =
      archive.KindOf(entry) == "texture" ? std::dynamic_pointer_cast<Texture2D>(archive.LoadAsset(entry)) : nullptr;
  if (!texture || texture->width() <= 0 || texture->height() <= 0) {
    error = "the look's picture \"" + entry + "\" is not in its archive";
    return nullptr;
  }
  auto sprite =
      Sprite::Create(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                     Vector2(0.5f, 0.5f), pixelsPerUnit);
  if (!sprite) {
    error = "the look's picture \"" + entry + "\" does not make a sprite";
    return nullptr;
  }
  // Named as its file, as the shipped pictures are.
  std::string file = entry.substr(entry.find_last_of('/') + 1);
  // Drops the last extension only: "a/b.c.png" becomes "b.c", while ".png" stays whole because its
  // dot comes first.
  if (const size_t dot = file.find_last_of('.'); dot != std::string::npos && dot > 0) file.resize(dot);
  sprite->name = file;
  return sprite;
}

std::shared_ptr<AudioClip> ServedLookAssets::Sound(AssetArchive& archive, const nlohmann::json& name,
                                                   std::string& error) {
  std::string entry;
  if (!EntryName(name, entry, error)) return nullptr;
  // Comes before KindOf and LoadAsset, so audio is registered by the time the archive is asked
  // about the entry.
  StageAssetHold::RegisterAudio();
  auto clip =
      archive.KindOf(entry) == "audio" ? std::dynamic_pointer_cast<AudioClip>(archive.LoadAsset(entry)) : nullptr;
  if (!clip) error = "the look's sound \"" + entry + "\" is not in its archive";
  return clip;
}

}  // namespace game
