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

namespace game {

class CharacterResource : public ICloudAsset {
 public:
  ~CharacterResource() override = default;

  std::string id;
  std::string Name;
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

  bool IsGifCharacter() const { return gifCharacterData && !gifCharacterData->id.empty(); }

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
  // Deletes the downloaded copy of a cloud character's archive.
  void DeleteDownloadedFiles();
};

// The built-in templates of the characters ("chars/<id>") among the game's
// resources; the character files are read on first use.
void RegisterBuiltInCharacterTemplates();

}  // namespace game
