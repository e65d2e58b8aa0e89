#pragma once
// One entry of the asset-pack list: the pack's name, its delivery state, a
// download button with the pack's size and a progress bar, driven by a
// small state machine that checks the pack every frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "content/delivery/GameAssetManager.h"
#include "content/delivery/GameAssetPack.h"
#include "engine/archives/AssetArchive.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/sceneflow/ProgressBar.h"

namespace game {

enum class AssetPackStatus : int32_t {
  PACKSTATUS_PENDING = 0,
  PACKSTATUS_NEEDS_DOWNLOAD = 1,
  PACKSTATUS_NEEDS_PERMISSION = 2,
  PACKSTATUS_DOWNLOADING = 3,
  PACKSTATUS_READY = 4,
  PACKSTATUS_ERROR = 5,
};

class AssetPackInfoController : public engine::CopyableComponent<AssetPackInfoController, engine::Behaviour> {
 public:
  static constexpr const char* kTemplateName = "AssetPackInfo";
  std::string TypeName() const override { return "AssetPackInfoController"; }

  // Set in the entry template.
  engine::Ref<engine::Text> assetPackNameLabel;
  engine::Ref<engine::Text> assetPackStatusLabel;
  engine::Ref<engine::Text> assetPackDownloadLabel;
  engine::Ref<engine::Button> assetPackDownloadButton;
  engine::Ref<ProgressBar> assetPackProgressBar;

  // How the entry's pack is made; the delivered-at-once form by default.
  std::function<GameAssetPack*(engine::GameObject&)> addPack;

  void Awake() override;
  void Update() override;

  void SetAssetPack(const std::string& assetPackName, bool isSingleAssetBundlePack);
  // The download button's action.
  void StartDownload();
  void PermissionResult(bool approved);
  void SetReady();
  // Loads every asset of the archive as a sprite into the store, then shows
  // the entry ready.
  engine::Routine LoadPackSprites(std::shared_ptr<engine::AssetArchive> bundle);

  AssetPackStatus packStatus() const { return packStatus_; }
  GameAssetPack* gameAssetPack() const { return gameAssetPack_.get(); }

 private:
  void RefreshPackStatus();
  void SetNeedsDownload();
  void SetDownloading();
  void ShowButton(bool shown);
  void ShowBar(bool shown);

  engine::Ref<GameAssetManager> gameAssetManager_;
  engine::Ref<GameAssetPack> gameAssetPack_;
  AssetPackStatus packStatus_ = AssetPackStatus::PACKSTATUS_PENDING;
  bool cellularRequestPending_ = false;
};

class AssetPackListController : public engine::CopyableComponent<AssetPackListController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "AssetPackListController"; }

  // Set in the scene; the registered entry template when left empty.
  engine::Ref<engine::GameObject> assetPackInfoTemplate;
  engine::Ref<engine::GameObject> assetPackListContent;

  void Awake() override;
  // A new entry under the list's content, bound to the pack.
  AssetPackInfoController* AddAssetPackEntry(const std::string& assetPackName);
  // One entry for each configured pack of the store.
  void AddAllPacks();

 private:
  engine::Ref<GameAssetManager> gameAssetManager_;
};

// The entry template, drawn in code.
void RegisterAssetPackTemplates();

}  // namespace game
