/*
 * Reads a JSON frame list, loads its sheet through the caller's hold and cuts the cells into the
 * animation's lists. It does not touch activeSprites, so an animation that has already started
 * shows the new frames only after another Play.
 */
#include "content/skins/ImageAnimateReader.h"

#include "content/delivery/StageCharacterReader.h"
#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"

namespace game {

using namespace engine;

namespace {

ImageAnimate::SpriteList Cells(const JsonNode& list, const std::shared_ptr<Texture2D>& sheet, float ppu) {
  ImageAnimate::SpriteList out;
  for (const JsonNode& r : list) {
    if (!r.IsArray() || r.Count() != 4) continue;
    const Rect rect(r[0].AsFloat(), r[1].AsFloat(), r[2].AsFloat(), r[3].AsFloat());
    // Written as a negated "all hold" test so that a NaN fails it too. On a sheet 128 wide, a cell
    // with x 96 and width 32 just fits, while width 33 is left out.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= sheet->width() &&
          rect.y + rect.height <= sheet->height())) {
      Debug::LogWarning("A frame cell lies outside its sheet and is left out");
      continue;
    }
    if (auto s = Sprite::Create(sheet, rect, Vector2(0.5f, 0.5f), ppu)) out.push_back(std::move(s));
  }
  return out;
}

}  // namespace

bool ImageAnimateReader::Fill(ImageAnimate& animate, const std::string& path, StageAssetHold& hold) {
  auto doc = StageCharacterReader::ReadDescription(path, "Frame list");
  if (!doc) return false;
  if (!doc->IsObject()) {
    Debug::LogError("Frame list " + path + ".json is not a JSON object");
    return false;
  }
  auto sheet =
      (*doc)["sheet"].IsString() ? hold.Load<Texture2D>((*doc)["sheet"].Value(), "sheet", path + ".json") : nullptr;
  // Nothing in animate has been changed up to here, so a false result leaves it as it was.
  if (!sheet) return false;
  const float ppu = (*doc)["pixelsPerUnit"].IsNumber() && (*doc)["pixelsPerUnit"].AsFloat() > 0
                        ? (*doc)["pixelsPerUnit"].AsFloat()
                        : 100.0f;
  animate.spriteList = Cells((*doc)["spriteList"], sheet, ppu);
  animate.dataList.clear();
  for (const JsonNode& d : (*doc)["dataList"])
    animate.dataList.push_back({d["name"].Value(), Cells(d["spriteList"], sheet, ppu)});
  // A key that is absent or of the wrong type keeps the value animate already has.
  if ((*doc)["timeChange"].IsNumber()) animate.timeChange = (*doc)["timeChange"].AsFloat();
  if ((*doc)["isLoop"].IsBool()) animate.isLoop = (*doc)["isLoop"].AsBool();
  if ((*doc)["autoPlay"].IsBool()) animate.autoPlay = (*doc)["autoPlay"].AsBool();
  return true;
}

}  // namespace game
