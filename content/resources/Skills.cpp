/*
 * Builds the skill texts and applies healing and auto play to the target of the current play.
 * SetTarget has to come before Activate, which does nothing without a live target; Deactivate then
 * ends an auto play that Activate began.
 */
#include "content/resources/Skills.h"

#include "engine/log/Debug.h"

namespace game {

namespace {
// The English pattern is translated before the numbers go in, so a translation has to keep the
// slots. Only the first occurrence of each slot is filled. With 50 and 30 the healing text reads
// "Restore 50% HP. Refill in 30 seconds."
std::string SkillText(const ISkill::Wording& inLanguage, const std::string& english, int first, int second) {
  std::string format = inLanguage ? inLanguage(english) : english;
  auto put = [&format](const std::string& slot, int value) {
    if (auto at = format.find(slot); at != std::string::npos) format.replace(at, slot.size(), std::to_string(value));
  };
  put("{0}", first);
  put("{1}", second);
  return format;
}
}  // namespace

// Bonuses do not add up: the first coin skill listed decides, and 1 leaves the coins unchanged.
int CoinMultiplier(const CharacterSkills& skills) {
  for (const auto& s : skills)
    if (auto* coin = dynamic_cast<const IncreaseCoinSkill*>(s.get())) return coin->XTimes();
  return 1;
}

std::string HealingSkill::InformationIn(const Wording& inLanguage) const {
  return SkillText(inLanguage, "Restore {0}% HP. Refill in {1} seconds.", refillRate, refillTimeInSeconds);
}

void HealingSkill::SetTarget(ISkillObject* target) {
  if (!target_.Set(target)) return;
  engine::Debug::Log("targetObject is IHealingSkillObject healingSkillObject: True");
}

void HealingSkill::Activate() {
  IHealingSkillObject* target = target_.get();
  if (!target) return;
  // Null for a target that is not an engine object, hence the fallback name.
  engine::Object* object = target_.object();
  engine::Debug::Log("TARGET OBJECT: " + (object ? object->TypeName() : std::string("IHealingSkillObject")));
  target->RefillHealth(refillRate);
}

std::string IncreaseCoinSkill::InformationIn(const Wording& inLanguage) const {
  return SkillText(inLanguage, "Earn x{0} more coins at the end of the game.", xTimes, 0);
}

std::string AutoPlaySkill::InformationIn(const Wording& inLanguage) const {
  return SkillText(inLanguage, "Auto play game in {0} seconds. Refill in {1} seconds.", autoPlayTimeInSeconds,
                   refillTimeInSeconds);
}

void AutoPlaySkill::SetTarget(ISkillObject* target) {
  // A new play while the old one still auto-played: the old one is gone.
  if (target_.Set(target)) playing_ = false;
}

void AutoPlaySkill::Activate() {
  IAutoPlaySkillObject* target = target_.get();
  if (!target) return;
  target->AutoPlay();
  playing_ = true;
}

void AutoPlaySkill::Deactivate() {
  if (!playing_) return;
  // Cleared before the target is looked up, so the effect also ends when the target is gone.
  playing_ = false;
  if (IAutoPlaySkillObject* target = target_.get()) target->StopAutoPlay();
}

}  // namespace game
