#pragma once
// Layer names (32 layers) and masks. Built-in: 0 "Default", 1
// "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game defines
// the rest with Define (definitions outlive test resets).
#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
  int value = 0;

  static int NameToLayer(const std::string& name);  // -1 when unknown
  static std::string LayerToName(int layer);        // "" when unnamed
  static int GetMask(std::initializer_list<std::string> names);
  // layer 0..31; an empty name removes it.
  static bool Define(int layer, const std::string& name);
  bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }
};

}  // namespace engine
