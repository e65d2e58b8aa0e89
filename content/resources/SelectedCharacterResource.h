#pragma once
// The characters the player chose for the three stage roles. Each role's
// stored id is resolved to a character record: a GIF character (from the
// published sheet or saved on the device) first, else the role's collection,
// else a placeholder whose load fails. The hero stays resolved until the
// selection is reset; the partner and opponent ids are read on every access.
// It also owns the character collections in use: built in, then the cached
// downloaded manager, then a fresh download when a screen asks for one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/singletons/Singleton.h"
#include "content/loading/LoadResults.h"
#include "content/loading/SelectedCharacter.h"
#include "content/resources/CharacterResource.h"
#include "content/resources/CharacterResourceCollection.h"
#include "content/resources/ResourceManager.h"
#include "engine/objects/GameObject.h"

namespace game {

enum class CharacterSlot { Hero, Partner, Opponent };

class SelectedCharacterResource : public Singleton<SelectedCharacterResource> {
 public:
  static inline const std::string kManagerPath = "characters/ResourceManager";
  static inline const std::string kCollectionFolder = "characters/collections/";

  std::string TypeName() const override { return "SelectedCharacterResource"; }
  // The shared instance; made with the built-in collections on first use.
  static SelectedCharacterResource& Instance();
  void OnInstanceCreated() override;

  std::shared_ptr<ResourceManager> resourceManager;
  std::shared_ptr<CharacterResourceCollection> heroes;
  std::shared_ptr<CharacterResourceCollection> partners;
  std::shared_ptr<CharacterResourceCollection> opponents;
  // The characters of the published sheet, in sheet order.
  std::vector<std::shared_ptr<CharacterResource>> customCharacters;

  // A built-in character's template by id; none: the stage character files.
  std::function<engine::GameObject*(const std::string& id)> builtInCharacter;
  // The template of a built-in character id: unsafe ids and unknown ones give none.
  engine::GameObject* FindCharacter(const std::string& id) const;

  std::shared_ptr<SelectedCharacter> Hero();
  std::shared_ptr<SelectedCharacter> Partner();
  std::shared_ptr<SelectedCharacter> Opponent();
  void SetHero(std::shared_ptr<SelectedCharacter> handle) { cached_[0] = std::move(handle); }
  void SetPartner(std::shared_ptr<SelectedCharacter> handle) { cached_[1] = std::move(handle); }
  void SetOpponent(std::shared_ptr<SelectedCharacter> handle) { cached_[2] = std::move(handle); }
  std::shared_ptr<SelectedCharacter> Entry(CharacterSlot slot);

  // The role's stored id, its default id when nothing was chosen.
  std::string SelectedId(CharacterSlot slot) const;
  static std::string DefaultId(CharacterSlot slot);
  static std::string StoreKey(CharacterSlot slot);
  bool IsCustom(CharacterSlot slot) const { return SelectedId(slot) != DefaultId(slot); }
  // Whether the id names a character of the role: a GIF one or a record of
  // the role's collection in use. A downloaded character whose collection
  // went with the cached data names none until the collection comes again.
  bool Knows(CharacterSlot slot, const std::string& id);

  // The GIF description of an id: a sheet character first, else one saved on the device.
  std::shared_ptr<CharacterGifData> GetCharacterGifData(const std::string& id) const;
  // "heroes", "partners" or "opponents" (the collection's asset name); none otherwise.
  std::shared_ptr<CharacterResourceCollection> GetCollection(const std::string& name);
  // 0 hero, 1 partner, 2 opponent: the first role whose record has this id; -1 none.
  int GetSelectedCharacterType(const std::string& id);

  // Forgets the resolved roles and the cached characters, so the next reads
  // and the next play resolve and load again.
  void ResetSelectedCharacter();

  // Stores the record at the position (modulo the count; -1: a random one
  // but the first) as the role's selection. False, storing nothing, when the
  // role has one record or none; the role is resolved again either way.
  bool RandomHeroSelect(int position) { return RandomSelect(CharacterSlot::Hero, position); }
  bool RandomPartnerSelect(int position) { return RandomSelect(CharacterSlot::Partner, position); }
  bool RandomOPSelect(int position) { return RandomSelect(CharacterSlot::Opponent, position); }

  // Every record's downloaded files, role by role, then the character archive's copy.
  void DeleteAllDownloadedAssetFiles();

  // Adopts the cached downloaded manager when there is one, then fills the
  // missing collections with the built-in ones.
  LoadRoutine LoadResourceManagerCor();
  // Adopts the manager of the character archive, downloading it when needed.
  LoadRoutine DownloadResourceManagerCor();
  // Reads the published sheet into customCharacters.
  LoadRoutine DownloadCustomCharacterCor();
  // The sheet's entries replace the earlier ones; bad JSON adds nothing, an
  // entry with bad "Data" or an empty id is skipped.
  void ReadCustomCharacterSheet(const std::string& text);

 private:
  std::shared_ptr<CharacterResourceCollection>& CollectionOf(CharacterSlot slot);
  std::shared_ptr<CharacterResource> ResolveInCollection(CharacterSlot slot, const std::string& id);
  void Adopt(const LoadValue& value);
  void FillMissingCollections();
  bool RandomSelect(CharacterSlot slot, int position);
  std::shared_ptr<SelectedCharacter> cached_[3];
};

}  // namespace game
