/*
 * Stores a shader name and three separate property maps for colours, floats and textures. Setters
 * add or overwrite an entry, while getters only look one up, so reading a missing name never
 * creates it and HasProperty keeps its answer.
 */
#include "engine/render/Material.h"

#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"

namespace engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
  colors_["_Color"] = Color::white();
  textures_["_MainTex"] = nullptr;
}

// The maps are copied, so later sets on either material leave the other alone, but the texture
// entries are shared pointers and both materials refer to the same Texture2D objects.
Material::Material(const Material& other)
    : Object(other.name),
      shader(other.shader),
      colors_(other.colors_),
      floats_(other.floats_),
      textures_(other.textures_) {}

bool Material::HasProperty(const std::string& p) const {
  return colors_.count(p) || floats_.count(p) || textures_.count(p);
}

void Material::SetColor(const std::string& p, Color c) { colors_[p] = c; }

Color Material::GetColor(const std::string& p) const {
  auto it = colors_.find(p);
  if (it != colors_.end()) return it->second;
  Debug::LogWarning("Material '" + name + "' has no colour property '" + p + "'");
  return Color(0, 0, 0, 0);
}

void Material::SetFloat(const std::string& p, float v) { floats_[p] = v; }

float Material::GetFloat(const std::string& p) const {
  auto it = floats_.find(p);
  if (it != floats_.end()) return it->second;
  Debug::LogWarning("Material '" + name + "' doesn't have a float property '" + p + "'");
  return 0;
}

void Material::SetTexture(const std::string& p, std::shared_ptr<Texture2D> t) { textures_[p] = std::move(t); }

// A missing texture gives null without a warning, the same as an entry that holds null.
std::shared_ptr<Texture2D> Material::GetTexture(const std::string& p) const {
  auto it = textures_.find(p);
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
