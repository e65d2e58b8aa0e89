#pragma once
// Count-ins from the content host: each comes in an archive as a "count-in"
// template naming its four pictures and four sounds there (three, two, one,
// go), played as the shipped count-in plays its own.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class AssetArchive;
class GameObject;
}  // namespace engine

namespace game {

struct ServedCountIns {
  // {"type": "count-in", "pixelsPerUnit": n, "pictures": [4 names],
  //  "sounds": [4 names]}, each name an entry of the archive. False, with
  // why, for any other data.
  static bool Build(engine::GameObject& root, const nlohmann::json& data, engine::AssetArchive& archive,
                    std::string& error);
  static void Register();
};

}  // namespace game
