#pragma once
// The characters the player chose for the three stage slots. Each entry
// knows its stored selection, its skills and how to load its stage object.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterSkill.h"
#include "content/resources/LoadedObjectResult.h"
#include "core/stage/Character.h"
#include "engine/objects/Behaviour.h"

namespace game {

enum class CharacterSlot { Hero, Partner, Opponent };

class SelectedCharacter : public ISelectedCharacterVoice {
 public:
  explicit SelectedCharacter(CharacterSlot s) : slot(s) {}
  CharacterSlot slot;
  CharacterSkills skills;
  bool voiceEnabled = true;

  std::string key() const;
  std::string defaultId() const;
  // The stored selection (the default id when nothing was chosen).
  std::string id() const;
  bool IsCustom() const { return id() != defaultId(); }
  float CoinMultiplier() const { return game::CoinMultiplier(skills); }
  bool IsVoiceEnabled() const override { return voiceEnabled; }

  // Yields the character's template once when it is found; nothing otherwise.
  // The owner is the object the load runs for (the play).
  ResourceLoad Load(engine::Behaviour* owner);
};

class SelectedCharacterResource {
 public:
  static SelectedCharacterResource& Instance();

  std::shared_ptr<SelectedCharacter> Hero = std::make_shared<SelectedCharacter>(CharacterSlot::Hero);
  std::shared_ptr<SelectedCharacter> Partner = std::make_shared<SelectedCharacter>(CharacterSlot::Partner);
  std::shared_ptr<SelectedCharacter> Opponent = std::make_shared<SelectedCharacter>(CharacterSlot::Opponent);

  // The characters shipped with the game; the random picks choose among them.
  std::vector<std::string> builtInIds{"hero", "rival", "pal"};
  // A built-in character's template by id; none: the stage character files.
  std::function<engine::GameObject*(const std::string& id)> builtInCharacter;

  std::shared_ptr<SelectedCharacter> Entry(CharacterSlot slot) const;
  // The template of a character id: unsafe ids and unknown ones give none.
  engine::GameObject* FindCharacter(const std::string& id) const;

  // Store a pick among the built-in characters, the same one for the same index.
  void RandomHeroSelect(int index) { RandomSelect(CharacterSlot::Hero, index); }
  void RandomPartnerSelect(int index) { RandomSelect(CharacterSlot::Partner, index); }
  void RandomOPSelect(int index) { RandomSelect(CharacterSlot::Opponent, index); }

 private:
  void RandomSelect(CharacterSlot slot, int index);
};

}  // namespace game
