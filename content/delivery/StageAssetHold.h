#pragma once
// Keeps the assets a stage or character file named (clips, charts, sheets)
// alive for as long as the object built from it: the components only hold
// weak handles, and an unused-asset sweep would otherwise destroy them.
#include <memory>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"

namespace game {

class StageAssetHold : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "StageAssetHold"; }
  std::vector<std::shared_ptr<engine::Object>> assets;

  void Keep(std::shared_ptr<engine::Object> asset) {
    if (asset) assets.push_back(std::move(asset));
  }
};

}  // namespace game
