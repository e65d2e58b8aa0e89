#pragma once
// The run-long store of the asset archives and sprites the loading scene
// brings in, with the configured names of the asset packs and of the loose
// ("discrete") assets. It lives on the kept scene object "GameAssetManager",
// which the other components find by that name.
#include <memory>
#include <string>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Event.h"
#include "engine/text/OrderedMap.h"

namespace game {

class GameAssetManager : public engine::CopyableComponent<GameAssetManager, engine::Behaviour> {
 public:
  static constexpr const char* kObjectName = "GameAssetManager";
  std::string TypeName() const override { return "GameAssetManager"; }

  // Configured on the scene object.
  std::vector<std::string> discreteAssetNameList;
  std::vector<std::string> installtimeAssetPackNameList;
  std::vector<std::string> fastfollowAssetPackNameList;
  std::vector<std::string> ondemandAssetPackNameList;
  std::string discreteAssetPackName;

  void Awake() override;

  engine::OrderedMap<std::string, std::shared_ptr<engine::AssetArchive>>& AssetBundles() { return assetBundles_; }
  engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>>& SpriteAssets() { return spriteAssets_; }
  engine::Event<>& NewSpriteEvent() { return newSpriteEvent_; }

  // A name already there (or no archive) throws std::invalid_argument.
  void AddAssetBundle(const std::string& name, std::shared_ptr<engine::AssetArchive> bundle);
  // As AddAssetBundle, then raises NewSpriteEvent.
  void AddSpriteAsset(const std::string& name, std::shared_ptr<engine::Sprite> sprite);
  std::shared_ptr<engine::AssetArchive> GetAssetBundleForName(const std::string& name) const;
  // Install-time, then fast-follow, then on-demand names.
  std::vector<std::string> GetAssetPackNameList() const;
  std::vector<std::string> GetAssetBundleNameList() const { return GetAssetPackNameList(); }
  std::vector<std::string>& GetDiscreteAssetNameList() { return discreteAssetNameList; }
  bool IsSingleAssetBundleAssetPack(const std::string& assetPackName) const {
    return assetPackName != discreteAssetPackName;
  }

  // The whole picture, centred, 100 pixels per unit; none for bytes that
  // are no PNG or JPEG.
  static std::shared_ptr<engine::Sprite> GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes);

  // The store on the object named "GameAssetManager"; none (logged as
  // "Failed to find GameAssetManager") when there is none.
  static GameAssetManager* Find();

 private:
  engine::OrderedMap<std::string, std::shared_ptr<engine::AssetArchive>> assetBundles_;
  engine::OrderedMap<std::string, std::shared_ptr<engine::Sprite>> spriteAssets_;
  engine::Event<> newSpriteEvent_;
};

}  // namespace game
