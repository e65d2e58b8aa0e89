#pragma once
// Frame lists of an ImageAnimate from the content tool's files:
//   {"sheet": "<picture asset>", "pixelsPerUnit", "timeChange", "isLoop",
//    "autoPlay", "spriteList": [[x, y, w, h], ...],
//    "dataList": [{"name", "spriteList": [[x, y, w, h], ...]}]}
// with cells in pixels from the sheet's bottom-left corner.
#include <string>

#include "content/delivery/StageAssetHold.h"
#include "content/skins/ImageAnimate.h"

namespace game {

class ImageAnimateReader {
 public:
  // False (logged) when the file is unsafe, missing, not an object or its
  // sheet is missing; cells off the sheet are left out.
  static bool Fill(ImageAnimate& animate, const std::string& path, StageAssetHold& hold);
};

}  // namespace game
