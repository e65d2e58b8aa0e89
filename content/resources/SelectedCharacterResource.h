#pragma once
// The characters the player chose for the three stage roles. Each role's
// stored id is resolved to a character record: from the role's collection,
// else a character built into the game; the record is wrapped for the role
// and kept while the stored id stays the same.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/loading/SelectedCharacter.h"
#include "content/resources/CharacterResource.h"
#include "engine/objects/GameObject.h"

namespace game {

enum class CharacterSlot { Hero, Partner, Opponent };

class SelectedCharacterResource {
 public:
  static SelectedCharacterResource& Instance();

  // The characters of each role that are not built into the game (a cloud
  // address, a packaged archive); searched first, in list order.
  std::vector<std::shared_ptr<CharacterResource>> heroes;
  std::vector<std::shared_ptr<CharacterResource>> partners;
  std::vector<std::shared_ptr<CharacterResource>> opponents;

  // The characters shipped with the game; the random picks choose among them.
  std::vector<std::string> builtInIds{"hero", "rival", "pal"};
  // A built-in character's template by id; none: the stage character files.
  std::function<engine::GameObject*(const std::string& id)> builtInCharacter;

  std::shared_ptr<SelectedCharacter> Hero() { return Entry(CharacterSlot::Hero); }
  std::shared_ptr<SelectedCharacter> Partner() { return Entry(CharacterSlot::Partner); }
  std::shared_ptr<SelectedCharacter> Opponent() { return Entry(CharacterSlot::Opponent); }
  std::shared_ptr<SelectedCharacter> Entry(CharacterSlot slot);

  // The role's stored id, its default id when nothing was chosen.
  std::string SelectedId(CharacterSlot slot) const;
  static std::string DefaultId(CharacterSlot slot);
  static std::string StoreKey(CharacterSlot slot);
  bool IsCustom(CharacterSlot slot) const { return SelectedId(slot) != DefaultId(slot); }

  // The template of a built-in character id: unsafe ids and unknown ones give none.
  engine::GameObject* FindCharacter(const std::string& id) const;

  // Forgets the resolved roles, so the next reads resolve again.
  void ResetSelectedCharacter();

  // Store a pick among the built-in characters, the same one for the same index.
  void RandomHeroSelect(int index) { RandomSelect(CharacterSlot::Hero, index); }
  void RandomPartnerSelect(int index) { RandomSelect(CharacterSlot::Partner, index); }
  void RandomOPSelect(int index) { RandomSelect(CharacterSlot::Opponent, index); }

 private:
  std::shared_ptr<CharacterResource> Resolve(CharacterSlot slot, const std::string& id) const;
  void RandomSelect(CharacterSlot slot, int index);
  std::shared_ptr<SelectedCharacter> resolved_[3];
};

}  // namespace game
