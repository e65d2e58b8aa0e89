#pragma once
// One selectable character and where its stage object comes from: the GIF
// character template fed with its GIF description, else an asset archive at
// its cloud address, else the loader chain (a packaged archive in debug
// mode, a delivered pack, then the templates built into the game under its
// template folder and id).
#include <memory>
#include <string>

#include "content/characters/CharacterGifData.h"
#include "content/loading/LoadResults.h"
#include "content/resources/CharacterSkill.h"
#include "content/resources/ICloudAsset.h"
#include "engine/objects/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CharacterResource : public ICloudAsset {
 public:
  ~CharacterResource() override = default;

  std::string id;
  std::string Name;
  // What the character list says of it under its name, in English (the
  // list shows the player's language); empty: nothing.
  std::string description;
  // The icon: iconSprite when set (the lists also set it once they have
  // one), else the renderer's current picture.
  engine::Ref<engine::SpriteRenderer> iconRenderer;
  std::shared_ptr<engine::Sprite> iconSprite;
  // The character's archive inside the game package (debug mode only).
  std::string assetBundleFilePath;
  std::string cloudAssetUrl;
  // Folder of the built-in template, which lies under prefabFolder + "/" + id.
  std::string prefabFolder = "chars";
  CharacterSkills skills;
  // The character may be unlocked by watching an advertisement.
  bool canUnlockByAds = true;
  // A character made from animated GIFs; none (or an empty id) for the others.
  std::shared_ptr<CharacterGifData> gifCharacterData;
  // Only listed while this game event runs (or once unlocked); empty: always.
  std::string avaiableInEventId;

  bool IsGifCharacter() const { return gifCharacterData && !gifCharacterData->id.empty(); }
  bool IsBundled() const { return !assetBundleFilePath.empty(); }
  std::shared_ptr<engine::Sprite> Icon() const;
  std::shared_ptr<engine::Sprite> IconSprite() const { return iconSprite; }
  void SetIconSprite(std::shared_ptr<engine::Sprite> sprite) { iconSprite = std::move(sprite); }
  bool CanUnlockByAds() const { return canUnlockByAds; }
  // No event named, or the named event is running now.
  bool IsAvaiable() const;
  // The stage object loads without a download: the GIFs or the cloud
  // archive are cached and fresh, debug mode, or a built-in template exists.
  virtual bool IsDownloaded() const;

  std::string Id() const override { return id; }
  std::string CloudAssetUrl() const override { return cloudAssetUrl; }
  void SetCloudAssetUrl(const std::string& url) override { cloudAssetUrl = url; }

  // Empty while character skills are switched off.
  CharacterSkills Skills() const;
  // Stored per character under "CharacterVoice" + id; on when never set.
  bool IsVoiceEnabled() const;
  void SetVoiceEnabled(bool enabled);

  // Yields the loaded stage character component as a success, or a failure;
  // waits and download items pass on. `host` runs the chain's routines.
  virtual LoadRoutine LoadCharacter(engine::Behaviour* host);
  // Deletes the downloaded GIFs of a GIF character, the downloaded copy of
  // a cloud character's archive.
  void DeleteDownloadedFiles();

  // A GIF character of the description, named after its id with the first
  // letter upper-cased; none for a missing description or an empty id. A
  // partner-only character keeps only its dance and idle animations (the
  // description is changed in place).
  static std::shared_ptr<CharacterResource> FromGifData(std::shared_ptr<CharacterGifData> data, bool partnerOnly);
};

// The built-in templates of the characters ("chars/<id>") among the game's
// resources; the character files are read on first use.
void RegisterBuiltInCharacterTemplates();

}  // namespace game
