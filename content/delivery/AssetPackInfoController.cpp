/*
 * Runs one row of the pack list as a small state machine and builds the list that holds such rows.
 * SetAssetPack attaches a pack to the row; from then on Update polls it through RefreshPackStatus,
 * which turns the pack's answers into row states. Button presses come in through StartDownload and
 * cellular answers through PermissionResult, and both change the labels, button and bar with the
 * state. The list controller clones rows from a template and binds them to pack names, so
 * RegisterAssetPackTemplates must have run before a list without its own template adds a row.
 */
#include "content/delivery/AssetPackInfoController.h"

#include "engine/log/Debug.h"
#include "engine/objects/Instantiate.h"
#include "engine/objects/Templates.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"

namespace game {

using engine::GameObject;

void AssetPackInfoController::Awake() {
  packStatus_ = AssetPackStatus::PACKSTATUS_PENDING;
  cellularRequestPending_ = false;
  gameAssetManager_ = GameAssetManager::Find();
}

void AssetPackInfoController::Update() {
  if (gameAssetPack_ != nullptr) RefreshPackStatus();
}

// The "Pending" text is written before the refresh, so a pack that is already on the device can
// replace it with "Ready" in the same call. With no pack made, the row keeps its old texts and
// Update does nothing.
void AssetPackInfoController::SetAssetPack(const std::string& assetPackName, bool isSingleAssetBundlePack) {
  GameAssetPack* pack = addPack ? addPack(*gameObject()) : gameObject()->AddComponent<GameAssetPack>();
  gameAssetPack_ = pack;
  if (!pack) return;
  pack->InitializeAssetPack(assetPackName, isSingleAssetBundlePack);
  if (assetPackNameLabel) assetPackNameLabel->text = assetPackName;
  if (assetPackStatusLabel) assetPackStatusLabel->text = "Pending";
  RefreshPackStatus();
}

// The order of the tests matters: waiting for permission blocks the others, an active download
// changes nothing, and a finished one is announced once, because SetReady moves the state on.
void AssetPackInfoController::RefreshPackStatus() {
  GameAssetPack* pack = gameAssetPack_.get();
  if (!pack) return;
  if (packStatus_ == AssetPackStatus::PACKSTATUS_NEEDS_PERMISSION) {
    // The pending flag makes one request yield one answer: it is cleared before the result is
    // handled, so later frames don't apply the same answer again.
    if (cellularRequestPending_ && !pack->IsCellularConfirmationActive()) {
      cellularRequestPending_ = false;
      PermissionResult(pack->DidApproveCellularData());
    }
    return;
  }
  if (pack->IsDownloadActive()) return;
  if (pack->IsDownloaded()) {
    if (packStatus_ != AssetPackStatus::PACKSTATUS_READY) SetReady();
    return;
  }
  if (packStatus_ == AssetPackStatus::PACKSTATUS_PENDING) SetNeedsDownload();
}

// Without a valid size the state is left alone, so a pending row tries again on the next frame.
void AssetPackInfoController::SetNeedsDownload() {
  GameAssetPack* pack = gameAssetPack_.get();
  if (!pack || !pack->IsAssetPackSizeValid()) return;
  if (assetPackStatusLabel) assetPackStatusLabel->text = "Needs Download";
  packStatus_ = AssetPackStatus::PACKSTATUS_NEEDS_DOWNLOAD;
  // Bytes to MB with 1 MB = 1048576 bytes: 1572864 bytes give 1.5, shown as "Download 1.5 MB",
  // while the bar's whole-number total is cut to 1.
  const float megabytes = static_cast<float>(pack->AssetPackSize()) * (1.0f / 1048576.0f);
  if (assetPackProgressBar) assetPackProgressBar->set_TotalDownloadSizeInMB(static_cast<int>(megabytes));
  if (assetPackDownloadLabel) assetPackDownloadLabel->text = engine::Format("Download {0:0.#} MB", megabytes);
  ShowButton(true);
  ShowBar(false);
}

void AssetPackInfoController::SetDownloading() {
  if (assetPackStatusLabel) assetPackStatusLabel->text = "Downloading";
  if (assetPackProgressBar) assetPackProgressBar->set_PercentComplete(0);
  ShowButton(false);
  ShowBar(true);
}

void AssetPackInfoController::SetReady() {
  packStatus_ = AssetPackStatus::PACKSTATUS_READY;
  if (assetPackStatusLabel) assetPackStatusLabel->text = "Ready";
  ShowButton(false);
  ShowBar(false);
}

void AssetPackInfoController::PermissionResult(bool approved) {
  if (approved) {
    packStatus_ = AssetPackStatus::PACKSTATUS_DOWNLOADING;
    SetDownloading();
  } else {
    // SetNeedsDownload sets its own state, so the permission state must be written after it. In
    // the reverse order the next press would start the download instead of asking for permission
    // again.
    SetNeedsDownload();
    packStatus_ = AssetPackStatus::PACKSTATUS_NEEDS_PERMISSION;
  }
}

// Acts in two states only; a press while pending, downloading or ready is ignored, as is a second
// press while a cellular request is still unanswered.
void AssetPackInfoController::StartDownload() {
  GameAssetPack* pack = gameAssetPack_.get();
  if (!pack) return;
  if (packStatus_ == AssetPackStatus::PACKSTATUS_NEEDS_DOWNLOAD) {
    packStatus_ = AssetPackStatus::PACKSTATUS_DOWNLOADING;
    pack->StartDownload();
    SetDownloading();
  } else if (packStatus_ == AssetPackStatus::PACKSTATUS_NEEDS_PERMISSION && !cellularRequestPending_) {
    engine::Debug::Log("Cellular data request retry");
    cellularRequestPending_ = true;
    pack->RequestCellularDataDownload();
  }
}

// The archive is held by value, which keeps it alive while the routine is suspended. A null
// archive loads nothing and the row still ends up ready.
engine::Routine AssetPackInfoController::LoadPackSprites(std::shared_ptr<engine::AssetArchive> bundle) {
  if (bundle) {
    for (const std::string& name : bundle->GetAllAssetNames()) {
      auto load = bundle->LoadAssetAsync(name);
      if (!load) continue;
      co_await load;
      engine::Debug::Log("Finished load of " + name);
      // A texture entry stands for the sprite of its whole picture.
      std::shared_ptr<engine::Sprite> sprite = engine::Sprite::OfAsset(load->asset);
      // Fetched again after each wait, since the store may have been destroyed while the asset was
      // loading.
      GameAssetManager* store = gameAssetManager_.get();
      if (store && sprite) {
        try {
          store->AddSpriteAsset(name, sprite);
        } catch (const std::exception& e) {
          // A sprite the store rejects costs only that sprite; the loop goes on with the next
          // name.
          engine::Debug::LogWarning(e.what());
        }
      }
    }
  }
  SetReady();
}

void AssetPackInfoController::ShowButton(bool shown) {
  if (assetPackDownloadButton) assetPackDownloadButton->gameObject()->SetActive(shown);
}

void AssetPackInfoController::ShowBar(bool shown) {
  if (assetPackProgressBar) assetPackProgressBar->gameObject()->SetActive(shown);
}

void AssetPackListController::Awake() { gameAssetManager_ = GameAssetManager::Find(); }

// A template set in the scene wins over the registered one. Returns null when there is no
// template, no copy or no controller on the copy, so callers must check.
AssetPackInfoController* AssetPackListController::AddAssetPackEntry(const std::string& assetPackName) {
  GameObject* source = assetPackInfoTemplate ? assetPackInfoTemplate.get()
                                             : engine::Templates::Get(AssetPackInfoController::kTemplateName);
  if (!source) return nullptr;
  engine::Transform* parent = assetPackListContent ? assetPackListContent->transform() : transform();
  GameObject* entry = engine::Object::Instantiate(source, parent, false);
  if (!entry) return nullptr;
  entry->transform()->localScale = engine::Vector3::one();
  auto* controller = entry->GetComponent<AssetPackInfoController>();
  if (!controller) return nullptr;
  GameAssetManager* store = gameAssetManager_.get();
  // With no store to ask, the pack is treated as a single-bundle one.
  controller->SetAssetPack(assetPackName, store ? store->IsSingleAssetBundleAssetPack(assetPackName) : true);
  return controller;
}

void AssetPackListController::AddAllPacks() {
  if (GameAssetManager* store = gameAssetManager_.get())
    for (const std::string& name : store->GetAssetPackNameList()) AddAssetPackEntry(name);
}

namespace {

engine::Text* Label(GameObject& parent, const std::string& name, const std::string& text) {
  GameObject* go = GameObject::CreateUI(name, parent.transform());
  auto* label = go->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = 28;
  return label;
}

// Button and bar start hidden; SetNeedsDownload and SetDownloading show one and hide the other.
// The size label is a child of the button, so it disappears with it.
void BuildEntry(GameObject& root) {
  auto* entry = root.AddComponent<AssetPackInfoController>();
  entry->assetPackNameLabel = Label(root, "Name", "");
  entry->assetPackStatusLabel = Label(root, "Status", "");
  GameObject* button = GameObject::CreateUI("DownloadButton", root.transform());
  auto* press = button->AddComponent<engine::Button>();
  press->onClick.AddPersistentListener(entry, &AssetPackInfoController::StartDownload, "StartDownload");
  entry->assetPackDownloadButton = press;
  entry->assetPackDownloadLabel = Label(*button, "Label", "");
  button->SetActive(false);
  GameObject* bar = GameObject::CreateUI("ProgressBar", root.transform());
  auto* progress = bar->AddComponent<ProgressBar>();
  progress->slider = GameObject::CreateUI("Slider", bar->transform())->AddComponent<engine::Slider>();
  progress->percentLabel = Label(*bar, "Percent", "0%");
  entry->assetPackProgressBar = progress;
  bar->SetActive(false);
}

}  // namespace

void RegisterAssetPackTemplates() { engine::Templates::Register(AssetPackInfoController::kTemplateName, BuildEntry); }

}  // namespace game
