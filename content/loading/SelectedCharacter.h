#pragma once
// The character chosen for one stage role (the player's hero, the opponent,
// the partner): its skills and the coin multiplier they give, its voice
// switch, and a load of its template that stops quietly at a failure.
#include <memory>
#include <string>

#include "content/loading/LoadResults.h"
#include "content/resources/CharacterResource.h"
#include "core/stage/Character.h"
#include "engine/objects/Behaviour.h"

namespace game {

class SelectedCharacter : public ISelectedCharacterVoice {
 public:
  SelectedCharacter(std::shared_ptr<CharacterResource> resource, std::string defaultCharacterId)
      : resource_(std::move(resource)), DefaultCharacterId(std::move(defaultCharacterId)) {}

  static std::shared_ptr<SelectedCharacter> ForHero(std::shared_ptr<CharacterResource> resource);
  static std::shared_ptr<SelectedCharacter> ForOpponent(std::shared_ptr<CharacterResource> resource);
  static std::shared_ptr<SelectedCharacter> ForPartner(std::shared_ptr<CharacterResource> resource);

 private:
  std::shared_ptr<CharacterResource> resource_;

 public:
  // The role's default id ("default-hero", "default-op", "default-partner").
  const std::string DefaultCharacterId;

  const std::shared_ptr<CharacterResource>& Resource() const { return resource_; }
  CharacterSkills Skills() const override { return resource_ ? resource_->Skills() : CharacterSkills{}; }
  // The xTimes of the first coin skill, whatever its value; 1 without one.
  int CoinMultiplier() const;
  bool IsVoiceEnabled() const override { return resource_ && resource_->IsVoiceEnabled(); }

  // The resource's load with every value passed on but failures: a failed
  // load shows only as the end without a success.
  LoadRoutine LoadTemplate(engine::Behaviour* boundedObject);
};

}  // namespace game
