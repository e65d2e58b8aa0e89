#pragma once
// The asset-loading scene: loads the game's asset archives from the streaming
// assets folder, then every sprite in them and a list of single image files,
// registers them with the asset manager, shows the phase and the fraction
// done, and loads the next scene when everything is in.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/archives/AssetArchive.h"
#include "engine/image/Sprite.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/sceneflow/ProgressBar.h"

namespace game {
using namespace engine;

// What the loading scene needs of the game's asset manager.
class IGameAssetManager {
 public:
  virtual ~IGameAssetManager() = default;
  // Install-time packs, then fast-follow, then on-demand.
  virtual std::vector<std::string> GetAssetPackNameList() = 0;
  virtual std::vector<std::string> discreteAssetNameList() = 0;
  // Registered archives in registration order.
  virtual std::vector<std::shared_ptr<AssetArchive>> AssetBundles() = 0;
  virtual void AddAssetBundle(const std::string& name, std::shared_ptr<AssetArchive> bundle) = 0;
  virtual void AddSpriteAsset(const std::string& name, std::shared_ptr<Sprite> sprite) = 0;
  virtual std::shared_ptr<Sprite> GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes) = 0;
};

enum class LoadingState : int32_t {
  LOADING_STARTUP = 0,
  LOADING_ASSETBUNDLES = 1,
  LOADING_DISCRETE = 2,
  LOADING_ASSETS = 3,
  LOADING_COMPLETE = 4,
  LOADING_ERROR = 5,
};

class LoadingSceneTransition : public CopyableComponent<LoadingSceneTransition, Behaviour> {
 public:
  // One asset to load: inside an archive, or a single file when none.
  struct AssetLoadRequest {
    std::string assetName;
    std::shared_ptr<AssetArchive> assetBundle;
    std::string filePath;
    int64_t dataSize = 0;
    int64_t dataOffset = 0;
  };

  std::string TypeName() const override { return "LoadingSceneTransition"; }

  bool usingAssetPacks = false;
  std::string sceneToLoad;
  Ref<Canvas> loadingUICanvas;
  Ref<Text> headerText;
  Ref<ProgressBar> progressBar;
  std::shared_ptr<IGameAssetManager> gameAssetManager;

  void Start() override;
  void LoadNextScene();

  LoadingState loadingState() const { return loadingState_; }

 private:
  void SetLoadingState(LoadingState state);
  void StartAssetBundleLoading();
  void QueueDiscreteAssets();
  void QueueBundleAssets();
  Routine LoadAssetBundles(std::deque<std::string> names);
  Routine LoadAssets();
  void SetHeader(const std::string& text);
  void SetProgress(float fraction);

  LoadingState loadingState_ = LoadingState::LOADING_STARTUP;
  int32_t totalCount_ = 0;
  int32_t loadedCount_ = 0;
  std::deque<AssetLoadRequest> pendingAssets_;
};

}  // namespace game
