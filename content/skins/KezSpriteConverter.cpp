/*
 * Turns the SubTexture elements of a sheet's XML into sprites and plays them once as a preview.
 * Start launches PlayFramesRoutine, which calls Convert for the whole list before showing the
 * first frame. Convert reports broken input by throwing, and the routine catches that and logs it.
 */
#include "content/skins/KezSpriteConverter.h"

#include <set>

#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/text/Number.h"

namespace game {

using namespace engine;

std::string KezSpriteConverter::GetAttribute(const pugi::xml_node& element, const char* name,
                                             const std::string& fallback) {
  pugi::xml_attribute a = element.attribute(name);
  return a ? std::string(a.value()) : fallback;
}

bool KezSpriteConverter::HasAttribute(const pugi::xml_node& element, const char* name) {
  return static_cast<bool>(element.attribute(name));
}

// Only an absent attribute gives the fallback; one that is present but does not parse throws, and
// that ends the whole conversion.
float KezSpriteConverter::GetFloatAttribute(const pugi::xml_node& element, const char* name, float fallback) {
  pugi::xml_attribute a = element.attribute(name);
  if (!a) return fallback;
  std::optional<float> v = Number::TryParseFloat(a.value());
  if (!v) throw SpriteSheetError(std::string("attribute ") + name + " is not a number: \"" + a.value() + "\"");
  return *v;
}

std::vector<std::shared_ptr<Sprite>> KezSpriteConverter::Convert(const std::shared_ptr<Texture2D>& texture,
                                                                 const std::string& xml) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw SpriteSheetError(std::string("sheet XML does not read: ") + parsed.description());
  std::vector<std::shared_ptr<Sprite>> out;
  std::set<std::string> seen;
  // Without a texture both sizes are 0 and every frame is skipped below.
  const float sheetHeight = texture ? static_cast<float>(texture->height()) : 0.0f;
  const float sheetWidth = texture ? static_cast<float>(texture->width()) : 0.0f;
  for (const pugi::xpath_node& hit : doc.select_nodes("//SubTexture")) {
    const pugi::xml_node e = hit.node();
    const std::string name = GetAttribute(e, "name", "");
    Debug::Log("SubTexture " + name);
    const float x = GetFloatAttribute(e, "x", 0), y = GetFloatAttribute(e, "y", 0);
    // Positions are compared as whole pixels, so 10.2, 5.9 and 10.7, 5.1 both become "10-5" and
    // the later one is dropped. The dash keeps 1, 23 apart from 12, 3.
    const std::string key = std::to_string(Mathf::TruncToInt(x)) + "-" + std::to_string(Mathf::TruncToInt(y));
    if (!seen.insert(key).second) continue;
    const float w = GetFloatAttribute(e, "width", 0), h = GetFloatAttribute(e, "height", 0);
    // The XML measures y from the top and the sprite rectangle from the bottom: on a sheet 256
    // high, y 10 with height 50 gives 196.
    const float bottom = sheetHeight - y - h;
    // Outside data: a frame off the picture is left out rather than cut.
    if (!texture || !(x >= 0 && bottom >= 0 && w > 0 && h > 0 && x + w <= sheetWidth && bottom + h <= sheetHeight)) {
      Debug::LogWarning("Frame \"" + name + "\" is empty or lies outside the sheet and is skipped");
      continue;
    }
    auto sprite = Sprite::Create(texture, Rect(x, bottom, w, h), Vector2(0.5f, 0.0f), 100.0f);
    if (!sprite) continue;
    sprite->name = name;
    out.push_back(std::move(sprite));
  }
  return out;
}

Routine KezSpriteConverter::PlayFramesRoutine() {
  Ref<KezSpriteConverter> self(this);
  std::vector<std::shared_ptr<Sprite>> frames;
  try {
    frames = Convert(texture, textAsset ? textAsset->text : std::string());
  } catch (const SpriteSheetError& e) {
    Debug::LogError(std::string("Sheet preview stops: ") + e.what());
    co_return;
  }
  for (const auto& frame : frames) {
    // The component may be destroyed during a wait, so the weak reference is tested before each
    // frame and members are reached through it.
    if (!self) co_return;
    if (SpriteRenderer* r = self->spriteRenderer.get()) r->sprite = frame;
    // Read again for each frame, so a changed animTime applies from the next wait.
    co_await Seconds(self->animTime);
  }
}

void KezSpriteConverter::Start() { StartCoroutine(PlayFramesRoutine()); }

}  // namespace game
