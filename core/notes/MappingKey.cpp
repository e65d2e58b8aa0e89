/*
 * Tests a name against comma-separated keywords by substring search. The name is lowered and
 * trimmed once, each keyword is lowered with its list and trimmed on its own, and both public
 * tests end with the exclusion list.
 */
#include "core/notes/MappingKey.h"

#include "engine/text/Str.h"

namespace game {
using engine::Str;

namespace {
std::string Normalise(const std::string& s) { return Str::Trim(Str::ToLower(s)); }
bool Occurs(const std::string& name, const std::string& piece) { return Str::Contains(name, Str::Trim(piece)); }
}  // namespace

bool MappingKey::PassesExclusion(const std::string& name) const {
  if (notKey.empty()) return true;
  for (const auto& piece : Str::Split(Str::ToLower(notKey), ','))
    if (Occurs(name, piece)) return false;
  return true;
}

bool MappingKey::MatchesAllKeys(const std::string& rawName) const {
  std::string name = Normalise(rawName);
  for (const auto& piece : Str::Split(Str::ToLower(key), ','))
    if (!Occurs(name, piece)) return false;
  return PassesExclusion(name);
}

bool MappingKey::MatchesFirstKey(const std::string& rawName) const {
  std::string name = Normalise(rawName);
  auto pieces = Str::Split(Str::ToLower(key), ',');
  // Later keywords are ignored: with key "idle,dance" the name "Idle Loop" passes here but fails
  // MatchesAllKeys.
  if (!pieces.empty() && !Occurs(name, pieces.front())) return false;
  return PassesExclusion(name);
}

}  // namespace game
