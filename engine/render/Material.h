#pragma once
// A shader name plus named colour, float and texture properties. Renderers
// share one material until a caller asks for its own copy.
#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/objects/Object.h"

namespace engine {

class Texture2D;

class Material : public Object {
 public:
  explicit Material(std::string shaderName = "Sprites/Default");
  // A copy with the same shader and properties (named like the source).
  Material(const Material& other);
  std::string TypeName() const override { return "Material"; }

  std::string shader;

  bool HasProperty(const std::string& property) const;
  void SetColor(const std::string& property, Color c);
  // A property never set reads as clear black, with a warning.
  Color GetColor(const std::string& property) const;
  void SetFloat(const std::string& property, float v);
  float GetFloat(const std::string& property) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture2D> t);
  std::shared_ptr<Texture2D> GetTexture(const std::string& property) const;

  // "_Color" and "_MainTex".
  Color color() const { return GetColor("_Color"); }
  void set_color(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture2D> mainTexture() const { return GetTexture("_MainTex"); }
  void set_mainTexture(std::shared_ptr<Texture2D> t) { SetTexture("_MainTex", std::move(t)); }

  const std::map<std::string, Color>& colors() const { return colors_; }
  const std::map<std::string, float>& floats() const { return floats_; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace engine
