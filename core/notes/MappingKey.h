#pragma once
// Recognises a name by keywords (all of key, none of notKey; case and outer
// white space ignored) and names what it maps to.
#include <string>

#include "engine/reflect/Fields.h"

namespace game {

class MappingKey {
 public:
  std::string key = "idle";
  std::string notKey;
  std::string mappingKey;

  bool MatchesAllKeys(const std::string& name) const;
  bool MatchesFirstKey(const std::string& name) const;

  static void DescribeFields(engine::FieldList<MappingKey>& f) {
    f.Add("key", &MappingKey::key);
    f.Add("notKey", &MappingKey::notKey);
    f.Add("mappingKey", &MappingKey::mappingKey);
  }

 private:
  bool PassesExclusion(const std::string& name) const;
};

}  // namespace game
