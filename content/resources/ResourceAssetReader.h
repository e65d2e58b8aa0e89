#pragma once
// Reads the character and custom object collections, their managers and
// their records from JSON, as built into the game and as downloaded
// archives bring them. A text that does not read as the type, or that holds
// an unsafe id, folder or address, gives none with the reason: a collection
// is taken whole or not at all.
//
//   record:     {"id": "pal", "Name": "Pal", "prefabFolder": "chars", "assetBundleFilePath": "",
//                "cloudAssetUrl": "", "canUnlockByAds": true, "cloudAssetItems": [...],
//                "gifCharacterData": {...}}
//   collection: {"collection": [record...], "_cloudAssetUrl": "", "cloudAssetItems": [...]}
//               (the note skins: "listNotesThemeData" and "cloudAssetUrl")
//   characters: {"characterResources": [record...]}
//   manager:    {"allCharacters": [...], "heroes": <characters or a built-in path>, "partners": ...,
//                "opponents": ..., "assetUrl": ""}
#include <memory>
#include <string>

#include "content/resources/ComboTextCollection.h"
#include "content/resources/CountDownStartGameCollection.h"
#include "content/resources/CustomObjectCollection.h"
#include "content/resources/CustomObjectCollectionManager.h"
#include "content/resources/ListNoteResourceCollection.h"
#include "content/resources/ResourceManager.h"
#include "content/resources/TouchEffectCollection.h"

namespace game {

class ResourceAssetReader {
 public:
  // Each collection type T reads through Read<T>.
  template <class T>
  static std::shared_ptr<T> Read(const std::string& text, std::string& error);

  // Lets Resources::Load and archives read these types (once per process).
  static void Register();
};

template <>
std::shared_ptr<ResourceManager> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<CharacterResourceCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<CustomObjectCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<HealthBarCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<TouchEffectCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<ComboTextCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<CountDownStartGameCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<ListNoteResourceCollection> ResourceAssetReader::Read(const std::string&, std::string&);
template <>
std::shared_ptr<CustomObjectCollectionManager> ResourceAssetReader::Read(const std::string&, std::string&);

}  // namespace game
