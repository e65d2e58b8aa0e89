#pragma once
// Builds the operators' gateway requests (banner data of an advert, one
// song's data, a batch of new songs) and judges their answers: an empty
// text, one holding "No have function" (and "{}" for banners) is nothing.
// Without a live gateway one is made and the request goes out through it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonNode.h"
#include "engine/reflect/Fields.h"
#include "online/ads/banners/BannerData.h"

namespace game {

class GSHelper {
 public:
  static GSHelper& Instance();

  static engine::JsonBuilder GetRequestBaseData() { return engine::JsonBuilder::Object(); }

  void RQGetAdsData(const std::optional<std::string>& gameId, const std::optional<std::string>& adsId,
                    std::function<void(std::optional<BannerDataList>)> callback);
  // Stores the answer as "<song id>.json" in the data folder; an id that is
  // not a plain file name stores nothing.
  void RQGetSongData(const std::optional<std::string>& songID, std::function<void(bool)> callback);
  void RQGetAllSongData(int version, int id, std::function<void(bool)> callback);

  // The answer means nothing for the request.
  static bool IsNothing(const std::string& answer);
  // A banner answer read as a list; none when it is nothing or not that form.
  static std::optional<BannerDataList> ReadBanners(const std::string& answer);
  // The song entries of an all-songs answer, stored under their ids; false
  // when the answer is not an object.
  static bool StoreAllSongs(const std::string& answer);
};

}  // namespace game
