#pragma once
// Cuts a sheet picture into sprites from its frame XML (one SubTexture
// element per frame, with x, y, width and height in pixels from the top-left
// of the sheet), and in a scene previews the frames one after another on a
// sprite renderer. Frames that start at the same whole-pixel position are
// cut once.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/image/Sprite.h"
#include "engine/image/Texture2D.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TextAsset.h"
#include "engine/routines/Routine.h"

namespace game {

class SpriteSheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class KezSpriteConverter : public engine::CopyableComponent<KezSpriteConverter, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "KezSpriteConverter"; }

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::shared_ptr<engine::Texture2D> texture;
  std::shared_ptr<engine::TextAsset> textAsset;
  float animTime = 0.1f;

  // The frames in document order, bottom-centre pivot, 100 pixels a unit.
  // Throws SpriteSheetError for XML that is not well formed or an attribute
  // that is not a number; a frame outside the texture is skipped (warning).
  static std::vector<std::shared_ptr<engine::Sprite>> Convert(const std::shared_ptr<engine::Texture2D>& texture,
                                                              const std::string& xml);
  static std::string GetAttribute(const pugi::xml_node& element, const char* name, const std::string& fallback);
  // Throws SpriteSheetError when the value is not a number.
  static float GetFloatAttribute(const pugi::xml_node& element, const char* name, float fallback);
  static bool HasAttribute(const pugi::xml_node& element, const char* name);

  engine::Routine PlayFramesRoutine();
  void Start() override;
};

}  // namespace game
