#pragma once
// The characters of one stage role, in the order the lists show them. A
// collection is known by its asset name ("heroes", "partners", "opponents").
// The role prefixes begin the role's stored keys: prefix + "UnlockCharacter"
// + id holds an unlock flag, prefix + "InUseCharacter" the selected id.
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterResource.h"
#include "engine/resources/DataAsset.h"

namespace game {

class CharacterResourceCollection : public engine::DataAsset {
 public:
  static inline const std::string HERO_PREFIX = "";
  static inline const std::string PARTNER_PREFIX = "PT-";
  static inline const std::string OP_PREFIX = "OP-";
  // The hero every player owns from the start, stored as owned only once a
  // heroes screen opens: a prize never gives it.
  static inline const std::string DEFAULT_HERO = "hero";

  std::vector<std::shared_ptr<CharacterResource>> characterResources;

  std::string TypeName() const override { return "CharacterResourceCollection"; }
  const std::vector<std::shared_ptr<CharacterResource>>& Resources() const { return characterResources; }

  // Records still locked for the role that an advertisement may unlock
  // (never a role's "default-" character).
  bool HasAdUnlockableLocked(const std::string& prefix) const;
  std::vector<std::shared_ptr<CharacterResource>> GetAdUnlockableLocked(const std::string& prefix) const;
};

}  // namespace game
