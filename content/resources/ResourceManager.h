#pragma once
// The three role collections together, built into the game or brought by
// the character archive at CHARACTER_CLOUD_URL (asset "resourceManager").
#include <memory>
#include <string>
#include <vector>

#include "content/loading/LoadResults.h"
#include "content/resources/CharacterResourceCollection.h"
#include "engine/objects/Behaviour.h"
#include "engine/resources/DataAsset.h"

namespace game {

class ResourceManager : public engine::DataAsset {
 public:
  static inline const std::string kAssetName = "resourceManager";

  std::vector<std::shared_ptr<CharacterResource>> allCharacters;
  std::shared_ptr<CharacterResourceCollection> heroes;
  std::shared_ptr<CharacterResourceCollection> partners;
  std::shared_ptr<CharacterResourceCollection> opponents;
  std::string assetUrl;

  std::string TypeName() const override { return "ResourceManager"; }

  const std::vector<std::shared_ptr<CharacterResource>>& Heroes() const { return heroes->Resources(); }
  const std::vector<std::shared_ptr<CharacterResource>>& Partners() const { return partners->Resources(); }
  const std::vector<std::shared_ptr<CharacterResource>>& Opponents() const { return opponents->Resources(); }
  const std::shared_ptr<CharacterResourceCollection>& HeroCollections() const { return heroes; }
  const std::shared_ptr<CharacterResourceCollection>& PartnerCollections() const { return partners; }
  const std::shared_ptr<CharacterResourceCollection>& OpponentCollections() const { return opponents; }
  bool HasHeroes() const { return heroes != nullptr; }
  bool HasPartners() const { return partners != nullptr; }
  bool HasOpponents() const { return opponents != nullptr; }
  const std::string& AssetUrl() const { return assetUrl; }

  // Every hero, then the partners and opponents whose id is not listed yet.
  std::vector<std::shared_ptr<CharacterResource>> SelectedCharacters() const;

  // The manager of the character archive, downloaded when its copy is
  // missing or older than NUM_HOUR_EXPIRE_SONGDATA hours; a success carries it.
  LoadRoutine DownloadRoutine(engine::Behaviour* host) const;
  // The same from the device copy only, whatever its age; nothing while the
  // game makes no server requests.
  LoadRoutine LoadCachedRoutine() const;
  void DeleteCachedBundle() const;
};

// A downloaded manager's record addresses that are paths on its host ("/x")
// become addresses on the host of `base`, the manager's own address.
void ResolveRecordAddresses(ResourceManager& manager, const std::string& base);

}  // namespace game
