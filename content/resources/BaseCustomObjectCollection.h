#pragma once
// The list asset of one kind of custom object: its records in display order,
// the address of the archive that holds a newer copy, and further files. Its
// id is the name it was saved under.
#include <memory>
#include <string>
#include <vector>

#include "content/resources/IResourceCollection.h"
#include "engine/resources/DataAsset.h"

namespace game {

// The kind's configured address when it is set, else the collection's own.
std::string EffectiveCollectionUrl(const std::string& configured, const ICloudAsset& collection);
// Deletes the device copy of the archive at that address; nothing for an
// empty address, a missing file or an address outside the cache.
void DeleteCollectionCopy(const std::string& url);

template <class T>
class BaseCustomObjectCollection : public engine::DataAsset, public IResourceCollection<T> {
 public:
  using Record = T;

  std::vector<std::shared_ptr<T>> collection;
  std::string _cloudAssetUrl;
  std::vector<CloudAssetItem> cloudAssetItems;

  std::string TypeName() const override { return "BaseCustomObjectCollection"; }

  const std::vector<std::shared_ptr<T>>& Collection() const override { return collection; }
  void SetCollection(std::vector<std::shared_ptr<T>> records) override { collection = std::move(records); }
  std::string Id() const override { return name; }
  std::string CloudAssetUrl() const override { return _cloudAssetUrl; }
  void SetCloudAssetUrl(const std::string& url) override { _cloudAssetUrl = url; }
  std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
  void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }

  // The kind's address setting; none for a collection of no kind.
  virtual std::string ConfiguredUrl() const { return ""; }
  std::string EffectiveUrl() const { return EffectiveCollectionUrl(ConfiguredUrl(), *this); }
  void DeleteDownloadedFiles() { DeleteCollectionCopy(EffectiveUrl()); }
};

}  // namespace game
