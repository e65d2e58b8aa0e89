#pragma once
// A skill a character resource brings into a play (score, coins, health).
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace game {

class ICharacterSkill {
 public:
  virtual ~ICharacterSkill() = default;
  virtual std::string Id() const = 0;
  // Active skills act during a play and are shown in the skill container.
  virtual bool IsActiveSkill() const { return false; }
  // Coin-increasing skills multiply the coins of a play by xTimes.
  virtual bool IsCoinIncreasing() const { return false; }
  virtual float xTimes() const { return 1; }
  // Ties an active skill to what it acts on (the play, the health bar).
  virtual void Bind(engine::Object* target) { (void)target; }
};

using CharacterSkills = std::vector<std::shared_ptr<ICharacterSkill>>;

// The xTimes of the first coin-increasing skill, 1 without one.
inline float CoinMultiplier(const CharacterSkills& skills) {
  for (const auto& s : skills)
    if (s && s->IsCoinIncreasing()) return s->xTimes();
  return 1;
}

}  // namespace game
