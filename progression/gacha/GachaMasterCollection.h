#pragma once
// All gachas, read from "gacha/GachaMasterCollection". A gacha whose data
// cannot make a fair draw is logged and left out as the file is read.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/DataAsset.h"
#include "engine/text/DateTime.h"
#include "progression/gacha/GachaMaster.h"

namespace game {

class GachaMasterCollection : public engine::DataAsset {
 public:
  std::string TypeName() const override { return "GachaMasterCollection"; }
  static constexpr const char* kResourcePath = "gacha/GachaMasterCollection";

  std::vector<std::shared_ptr<GachaMaster>> listGachaMaster;

  // The gachas active at the game clock's now, in the collection's order.
  std::vector<std::shared_ptr<GachaMaster>> GetActiveGachas() const;
  std::vector<std::shared_ptr<GachaMaster>> GetActiveGachasAt(const engine::DateTime& now) const;

  // The collection of a JSON text:
  //   {"listGachaMaster": [{"id", "itemRequire": {"id", "icon"}, "numItemPerRound",
  //     "description", "descriptions": [..], "startTime", "endTime", "customGachaPopup",
  //     "listRewards": [{"name", "reward": RewardData, "icon", "customBgIcon",
  //                      "customColor": [r, g, b, a], "weight"}]}]}
  // None, with the reason, when the text is no such object.
  static std::shared_ptr<GachaMasterCollection> Read(const std::string& text, std::string* error = nullptr);
  // The collection the game ships; none when the file is missing.
  static std::shared_ptr<GachaMasterCollection> Load();
  static void RegisterLoader();
};

}  // namespace game
