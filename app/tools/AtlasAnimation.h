#pragma once
// The demo texture-atlas animation: the pal cheering, as one model written in
// both key sets of the animation format, with its sprite map, its atlas
// picture and the sprites already cut from it.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

using OrderedJson = nlohmann::ordered_json;

// Where the files go, under the assets folder.
struct AtlasAnimationFiles {
  std::string folder;        // "atlas/pal-cheer"
  std::string longKeys;      // animation file in the long key set, no extension
  std::string shortKeys;     // the same animation in the short key set
  std::string spriteMap;     // sprite-map file, no extension
  std::string atlasPicture;  // the atlas picture, no extension
  std::string spriteFolder;  // the cut sprites, one PNG per region
};

const AtlasAnimationFiles& PalCheerFiles();

struct AtlasRegion {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // in atlas pixels, from the top-left corner
  bool rotated = false;            // stored turned half a turn
};

struct AtlasAnimationOutput {
  OrderedJson longKeys;
  OrderedJson shortKeys;
  OrderedJson spriteMap;
  std::vector<uint8_t> atlasPng;
  std::vector<AtlasRegion> regions;
  std::vector<std::vector<uint8_t>> spritePngs;  // one per region, in region order
};

// The pal cheers over the stage, which a large phone window draws nearly four
// times its first 100 pixels a unit: the animation is made this many times
// finer, its places and sprites alike, and read at as many more pixels a unit.
constexpr int kPalCheerFine = 4;

AtlasAnimationOutput MakePalCheer();

}  // namespace content
