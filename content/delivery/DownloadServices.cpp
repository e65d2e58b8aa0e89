#include "content/delivery/DownloadServices.h"

#include "content/delivery/AssetBundleCenter.h"
#include "content/delivery/AssetPackInfoController.h"
#include "content/delivery/DownloadManager.h"
#include "content/delivery/GameAssetManager.h"
#include "content/delivery/StageCharacterReader.h"
#include "content/resources/CharacterResource.h"
#include "engine/objects/GameObject.h"
#include "online/gateway/ApplicationClient.h"

namespace game {

void InstallDownloadServices() {
  RegisterAssetPackTemplates();
  // Downloaded archives may carry characters; the built-in ones end every loader chain.
  StageCharacterReader::RegisterArchiveCharacters();
  RegisterBuiltInCharacterTemplates();
  AssetBundleCenter::Instance();
  ApplicationClient::Instance();
  DownloadManager::EnsureInstance();
  if (!engine::GameObject::Find(GameAssetManager::kObjectName)) {
    // Every pack ships with the game, so the store starts with no pack names.
    engine::GameObject::Create(GameAssetManager::kObjectName)->AddComponent<GameAssetManager>();
  }
}

}  // namespace game
