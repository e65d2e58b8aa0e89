/*
 * Keeps one process-wide table of 32 names, in which a layer's index is also its bit position in a
 * mask.
 */
#include "engine/objects/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
  // Unnamed slots hold empty strings, so without this an empty name would match the first of them,
  // such as 3.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (Names()[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

int LayerMask::GetMask(std::initializer_list<std::string> names) {
  int mask = 0;
  for (const auto& n : names) {
    int l = NameToLayer(n);
    // Unknown names add no bit: "Default" and "UI" give 1 | 32 = 33.
    if (l >= 0) mask |= 1 << l;
  }
  return mask;
}

bool LayerMask::Define(int layer, const std::string& name) {
  if (layer < 0 || layer >= 32) return false;
  Names()[layer] = name;
  return true;
}

}  // namespace engine
