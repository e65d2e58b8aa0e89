#pragma once
// One in-house cross-promotion banner and the list the operators deliver
// ({"list": [{"gameId", "adsId", "url", "imageUrl", "bgUrl", "text", "week"}]}).
#include <string>
#include <vector>

#include "engine/reflect/Fields.h"

namespace game {

struct BannerData {
  // The game it is meant for: the application id + ".Android", or "Android" for all.
  std::string gameId;
  // The slot it is meant for.
  std::string adsId;
  std::string url, imageUrl, bgUrl, text;
  // The week it advertises (the first song's singer); empty for none.
  std::string week;
  static void DescribeFields(engine::FieldList<BannerData>& f) {
    f.Add("gameId", &BannerData::gameId);
    f.Add("adsId", &BannerData::adsId);
    f.Add("url", &BannerData::url);
    f.Add("imageUrl", &BannerData::imageUrl);
    f.Add("bgUrl", &BannerData::bgUrl);
    f.Add("text", &BannerData::text);
    f.Add("week", &BannerData::week);
  }
};

struct BannerDataList {
  std::vector<BannerData> list;
  static void DescribeFields(engine::FieldList<BannerDataList>& f) { f.Add("list", &BannerDataList::list); }
};

}  // namespace game
