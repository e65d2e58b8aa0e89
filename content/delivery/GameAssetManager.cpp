/*
 * Keeps archives and sprites by name for the whole run, on a scene object that survives scene
 * changes. The add methods refuse null before touching a map, and a new sprite is announced once
 * it can be found. Other components reach the store through the static lookup, which goes by
 * object name.
 */
#include "content/delivery/GameAssetManager.h"

#include <stdexcept>

#include "engine/image/Texture2D.h"
#include "engine/log/Debug.h"
#include "engine/objects/Ref.h"

namespace game {

using engine::AssetArchive;
using engine::Sprite;

void GameAssetManager::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void GameAssetManager::AddAssetBundle(const std::string& name, std::shared_ptr<AssetArchive> bundle) {
  if (!bundle) throw std::invalid_argument("no asset bundle to add under " + name);
  assetBundles_.Add(name, std::move(bundle));
}

void GameAssetManager::AddSpriteAsset(const std::string& name, std::shared_ptr<Sprite> sprite) {
  if (!sprite) throw std::invalid_argument("no sprite to add under " + name);
  // Add comes before the event, so a listener already finds the new sprite; when Add throws on a
  // duplicate name, no event is raised.
  spriteAssets_.Add(name, std::move(sprite));
  newSpriteEvent_.Invoke();
}

std::shared_ptr<AssetArchive> GameAssetManager::GetAssetBundleForName(const std::string& name) const {
  const auto* found = assetBundles_.Find(name);
  return found ? *found : nullptr;
}

std::vector<std::string> GameAssetManager::GetAssetPackNameList() const {
  // Works on a copy, so callers may change the result. Lists of 2, 1 and 3 names give 6, with the
  // on-demand ones at indexes 3 to 5; a name in two lists appears twice.
  std::vector<std::string> names = installtimeAssetPackNameList;
  names.insert(names.end(), fastfollowAssetPackNameList.begin(), fastfollowAssetPackNameList.end());
  names.insert(names.end(), ondemandAssetPackNameList.begin(), ondemandAssetPackNameList.end());
  return names;
}

std::shared_ptr<Sprite> GameAssetManager::GenerateSpriteFromRawImage(const std::vector<uint8_t>& bytes) {
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(bytes)) return nullptr;
  // The size is read after LoadImage because the 2 by 2 texture is only a starting size. A 200 by
  // 100 picture becomes a sprite 2 by 1 units large.
  const auto w = static_cast<float>(texture->width());
  const auto h = static_cast<float>(texture->height());
  return Sprite::Create(texture, engine::Rect(0, 0, w, h), engine::Vector2(0.5f, 0.5f), 100.0f, 1,
                        engine::SpriteMeshType::FullRect);
}

GameAssetManager* GameAssetManager::Find() {
  engine::GameObject* holder = engine::GameObject::Find(kObjectName);
  // A missing object and an object without the component end in the same logged null.
  GameAssetManager* store = holder ? holder->GetComponent<GameAssetManager>() : nullptr;
  if (!store) engine::Debug::LogError("Failed to find GameAssetManager");
  return store;
}

}  // namespace game
