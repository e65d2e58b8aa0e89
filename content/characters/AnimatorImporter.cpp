/*
 * Answers lookups over the importer's saved settings: which template an import type and its force
 * flags select, and which mapping entry fits an animation name. The lookups change nothing, and
 * null means that nothing applies.
 */
#include "content/characters/AnimatorImporter.h"

#include <cctype>

namespace game {

namespace {

std::string Normal(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  std::string out = s.substr(a, b - a);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

engine::GameObject* AnimatorImporter::GetTargetTemplate() const {
  switch (animationType) {
    case ImportAnimationType::SplashSkin: return splashSkinTemplate.get();
    case ImportAnimationType::Note:
      // The tap area flag wins when both force flags are set.
      if (isForceTapArea) return tapAreaTemplate.get();
      if (isForceNoteLong) return noteLongTemplate.get();
      return noteTemplate.get();
    case ImportAnimationType::Character: return isForceGameOver ? gameOverTemplate.get() : nullptr;
    default: return nullptr;
  }
}

const MappingKey* AnimatorImporter::FindMappingKey(const std::string& name) const {
  for (const MappingKey& k : mappingKeys)
    if (k.MatchesAllKeys(name)) return &k;
  // A separate second pass, so a full match late in the list still beats a first-word match at its
  // head.
  for (const MappingKey& k : mappingKeys)
    if (k.MatchesFirstKey(name)) return &k;
  return nullptr;
}

const MappingKey* AnimatorImporter::FindJsonMapping(const std::string& name) const {
  // Both sides are normalised, so " Idle " finds "idle".
  const std::string wanted = Normal(name);
  for (const MappingKey& k : animatorToCharacterJsonMapping)
    if (Normal(k.key) == wanted) return &k;
  return nullptr;
}

}  // namespace game
