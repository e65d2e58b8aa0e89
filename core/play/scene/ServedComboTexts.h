#pragma once
// Combo texts from the content host: each comes in an archive as a
// "combo-text" template naming its ten digit pictures there; the pop-up is
// the shipped one with the combo drawn in those digits.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetArchive;
class GameObject;
}  // namespace engine

namespace game {

struct ServedComboTexts {
  // {"type": "combo-text", "pixelsPerUnit": n, "digits": [10 names]}, entry
  // d drawing digit d, each name an entry of the archive. False, with why,
  // for any other data.
  static bool Build(engine::GameObject& root, const nlohmann::json& data, engine::AssetArchive& archive,
                    std::string& error);
  static void Register();
};

}  // namespace game
