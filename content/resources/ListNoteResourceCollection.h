/*
 * Keeps the records, the archive address and the further files of one set in public fields, and
 * offers the same fields through the collection and cloud asset interfaces. What a setter stores,
 * the matching getter returns unchanged, and code may also fill the fields directly.
 */
#pragma once
// The note skins: one record per skin, whose load yields a template with a
// NoteThemeData on its root. Its id is fixed, whatever name it was saved under.
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CustomObjectResource.h"
#include "content/resources/IResourceCollection.h"
#include "engine/resources/DataAsset.h"

namespace game {

class NoteThemeDataResource : public CustomObjectResource {
 public:
  // Each record answers with its own field, while the collection below answers with a constant.
  std::string Id() const override { return id; }
};

class ListNoteResourceCollection : public engine::DataAsset, public IResourceCollection<NoteThemeDataResource> {
 public:
  static inline const std::string kCollectionName = "ListNoteResourceCollection";

  std::vector<std::shared_ptr<NoteThemeDataResource>> listNotesThemeData;
  std::string cloudAssetUrl;
  std::vector<CloudAssetItem> cloudAssetItems;

  std::string TypeName() const override { return "ListNoteResourceCollection"; }
  // This is a reference to the live list, so iterators taken from it do not survive a call to
  // SetCollection.
  const std::vector<std::shared_ptr<NoteThemeDataResource>>& Collection() const override { return listNotesThemeData; }
  void SetCollection(std::vector<std::shared_ptr<NoteThemeDataResource>> records) override {
    listNotesThemeData = std::move(records);
  }
  std::string Id() const override { return kCollectionName; }
  std::string CloudAssetUrl() const override { return cloudAssetUrl; }
  void SetCloudAssetUrl(const std::string& url) override { cloudAssetUrl = url; }
  std::vector<CloudAssetItem> CloudAssetItems() const override { return cloudAssetItems; }
  void SetCloudAssetItems(std::vector<CloudAssetItem> items) override { cloudAssetItems = std::move(items); }

  std::string EffectiveUrl() const;
  void DeleteDownloadedFile();
};

}  // namespace game
