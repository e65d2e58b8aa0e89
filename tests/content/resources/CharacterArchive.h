#pragma once
// A stage character packed as an asset archive, the way a download brings
// one: a "character" template entry first (so a search by the id finds it),
// then its picture sheet and icon. Made here, in code.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/archives/AssetArchiveWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/math/Color.h"

namespace character_archive {

// Four 16x24 frames side by side, all of one colour, easy to find on screen.
inline engine::Texture2D Sheet(const engine::Color& colour) {
  engine::Texture2D sheet(64, 24);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 24; ++y) sheet.SetPixel(x, y, colour);
  sheet.Apply();
  return sheet;
}

// The colour of the character's sheet.
inline engine::Color SheetColour() { return engine::Color(1, 0, 1, 1); }

inline std::vector<uint8_t> Bytes(const std::string& id, const std::string& healthBarColor = "#8822DD") {
  engine::AssetArchiveWriter writer;
  writer.name = id;
  const std::string folder = "chars/" + id + "/";
  std::string frames;
  for (int i = 0; i < 4; ++i) frames += (i ? "," : "") + std::string("[") + std::to_string(i * 16) + ",0,16,24]";
  std::string clips;
  const char* names[] = {"idle", "Sing0", "Sing1", "Sing2", "Sing3"};
  for (int c = 0; c < 5; ++c)
    clips += (c ? "," : "") + std::string("{\"name\":\"") + names[c] +
             "\",\"length\":0.4,\"loop\":" + (c == 0 ? "true" : "false") + ",\"frames\":[" + frames + "]}";
  std::string states;
  for (int c = 0; c < 5; ++c)
    states += (c ? "," : "") + std::string("{\"name\":\"") + names[c] + "\",\"clip\":\"" + names[c] + "\"}";
  writer.AddTemplate(folder + id + ".json",
                     "{\"type\":\"character\",\"name\":\"" + id + "\",\"sheet\":\"" + folder + "sheet.png\"," +
                         "\"pixelsPerUnit\":100,\"pivot\":[0.5,0],\"isHeroPrefab\":false,\"danceEveryNumBeats\":2," +
                         "\"animComboName\":\"" + id + "\",\"isCustomHealthBarColor\":true,\"healthBarColor\":\"" +
                         healthBarColor + "\",\"icon\":\"" + folder + "icon.png\",\"clips\":[" + clips +
                         "],\"states\":[" + states + "],\"defaultState\":\"idle\"}");
  writer.AddTexture(folder + "sheet.png", Sheet(SheetColour()));
  writer.AddTexture(folder + "icon.png", Sheet(engine::Color(0.9f, 0.9f, 0.1f, 1)));
  return writer.ToBytes();
}

}  // namespace character_archive
