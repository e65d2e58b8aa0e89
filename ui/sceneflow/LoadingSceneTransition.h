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

#include "content/delivery/GameAssetManager.h"
#include "engine/archives/AssetArchive.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/helpers/SceneAssetRequest.h"
#include "ui/sceneflow/ProgressBar.h"

namespace game {
using namespace engine;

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
  std::string TypeName() const override { return "LoadingSceneTransition"; }

  bool usingAssetPacks = false;
  std::string sceneToLoad;
  Ref<Canvas> loadingUICanvas;
  Ref<Text> headerText;
  Ref<ProgressBar> progressBar;
  // The game's kept store when the scene sets none.
  Ref<GameAssetManager> gameAssetManager;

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
  void AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite);

  LoadingState loadingState_ = LoadingState::LOADING_STARTUP;
  int32_t totalCount_ = 0;
  int32_t loadedCount_ = 0;
  std::deque<SceneAssetRequest> pendingAssets_;
};

}  // namespace game
