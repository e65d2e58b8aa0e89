#pragma once
// What a served look's template names of its own archive: pictures (PNG
// entries, drawn at the look's pixels a unit) and sounds. Each read is
// refused with a reason when the name or the entry does not fit.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetArchive;
class AudioClip;
class Sprite;
}  // namespace engine

namespace game {

struct ServedLookAssets {
  // The look's "pixelsPerUnit": a number above 0, at most 1000.
  static bool ReadScale(const nlohmann::json& data, float& pixelsPerUnit, std::string& error);
  // The picture the text `name` names (an entry's file name, with or without
  // ".png"), as a sprite named so, pivot at its middle.
  static std::shared_ptr<engine::Sprite> Picture(engine::AssetArchive& archive, const nlohmann::json& name,
                                                 float pixelsPerUnit, std::string& error);
  // The sound the text `name` names.
  static std::shared_ptr<engine::AudioClip> Sound(engine::AssetArchive& archive, const nlohmann::json& name,
                                                  std::string& error);
};

}  // namespace game
