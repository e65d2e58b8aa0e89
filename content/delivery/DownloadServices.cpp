/*
 * Puts the download services in place and connects them to each other through static slots. One
 * adapter object forwards to the AssetDeliveryDownload singleton and fills both the download
 * queue's slot and the scene flow's, so both work on the same delivery state. The asset client is
 * wired as a function, which leaves the gateway lookup to the moment a client is asked for. The
 * full install runs the song wiring first, then the registrations, and creates the queue, the
 * loader and the store last.
 */
#include "content/delivery/DownloadServices.h"

#include "base/sceneflow/SceneFlowServices.h"
#include "content/delivery/AssetBundleCenter.h"
#include "content/delivery/AssetDeliveryDownload.h"
#include "content/delivery/AssetPackInfoController.h"
#include "content/delivery/DownloadManager.h"
#include "content/delivery/GameAssetManager.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/resources/CharacterResource.h"
#include "content/songs/SongDataLoaderController.h"
#include "content/songs/SongServices.h"
#include "engine/objects/GameObject.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

namespace {

// The song asset delivery as the download queue and the song start see it.
class SongAssetDelivery : public ISongMapDelivery, public ISongDownloader {
 public:
  engine::Routine DownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, std::function<void()> onSuccess,
                              std::function<void()> onFail, std::function<void(float)> onProgress) override {
    return AssetDeliveryDownload::Instance().DownloadMap(std::move(song), autoUnloadAsset, std::move(onSuccess),
                                                         std::move(onFail), std::move(onProgress));
  }
  engine::Routine CheckAndDownloadMap(std::shared_ptr<Song> song, bool autoUnloadAsset, bool unloadAllLoadedObjects,
                                      std::function<void(float)> onProgress) override {
    return AssetDeliveryDownload::Instance().CheckAndDownloadMap(std::move(song), autoUnloadAsset,
                                                                 unloadAllLoadedObjects, std::move(onProgress));
  }
  bool IsLoaded(const Song& song) override { return AssetDeliveryDownload::Instance().IsLoaded(song); }
  engine::GameObject* GetMap(const Song& song) override { return AssetDeliveryDownload::Instance().GetMap(song); }
  std::string LastFailure() const override { return AssetDeliveryDownload::Instance().lastFailure; }
  std::string LastFailureShown() const override { return AssetDeliveryDownload::Instance().lastFailureShown; }
};

}  // namespace

IAssetClient& GatewayAssetClient() { return ApplicationClient::Instance()->AssetClient(); }

void InstallSongDelivery() {
  // GatewayAssetClient is stored uncalled, so this wiring can run before the gateway is first
  // asked for. An asset client that is already set stays.
  if (!AssetDeliveryDownload::assetClient) AssetDeliveryDownload::assetClient = GatewayAssetClient;
  // Both slots share ownership of this object, so clearing one leaves the other working.
  auto delivery = std::make_shared<SongAssetDelivery>();
  DownloadManager::songDelivery = delivery;
  SceneFlowServices::downloader = delivery;
  // Captures nothing and looks the delivery up on each call, so the slot holds no pointer that
  // could go stale.
  SongServices::isDownloaded = [](const Song& song) { return AssetDeliveryDownload::Instance().IsDownloaded(song); };
}

void InstallDownloadServices() {
  InstallSongDelivery();
  RegisterAssetPackTemplates();
  // Downloaded archives may carry characters; the built-in ones end every loader chain.
  StageCharacterReader::RegisterArchiveCharacters();
  RegisterBuiltInCharacterTemplates();
  AssetBundleCenter::Instance();
  ApplicationClient::Instance();
  // The song delivery is already in its slot by now, so the queue never starts a song without it.
  DownloadManager::EnsureInstance();
  SongDataLoaderController::EnsureInstance();
  // Looked up by name first, so a second install adds no second store.
  if (!engine::GameObject::Find(GameAssetManager::kObjectName)) {
    // Every pack ships with the game, so the store starts with no pack names.
    engine::GameObject::Create(GameAssetManager::kObjectName)->AddComponent<GameAssetManager>();
  }
}

}  // namespace game
