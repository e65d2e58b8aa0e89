#pragma once
// The characters of the character test mode: the songs each one plays, its
// list icon, the voice samples the piano player sounds the notes with, and
// the note at which each sample sounds at its own pitch. Shipped as one
// file, "CharacterConfig.json", among the game's resources.
#include <memory>
#include <string>
#include <vector>

#include "content/songs/SongCatalogueRecords.h"
#include "engine/audio/AudioClip.h"
#include "engine/image/Sprite.h"
#include "engine/objects/Behaviour.h"

namespace game {

struct CharacterData {
  std::string characterID;
  std::shared_ptr<engine::Sprite> characterIcon;
  // One per instrument slot; none stands for the player's default instrument.
  std::vector<std::shared_ptr<engine::AudioClip>> voices;
  std::vector<int> commonInstOffsets;
  std::vector<CharacterSongData> instOffsets;  // per-song overrides, first match wins
  std::vector<std::string> songIds;            // entry 0 unlocks with the character

  // The record's own list: the song's override, else the common offsets.
  const std::vector<int>& GetInstOffsets(const std::string& songId) const;
};

class CharacterConfig {
 public:
  std::vector<CharacterData> characterData;

  static constexpr const char* kResourcePath = "CharacterConfig";
  // Icons and voices are resource paths. Text that is not a JSON object gives
  // nothing; records without a plain id are skipped, as are paths that are
  // not plain relative paths and members of the wrong kind (logged).
  static CharacterConfig FromJson(const std::string& text);
  // The shipped file; empty when it is missing.
  static CharacterConfig LoadShipped();
  const CharacterData* Find(const std::string& characterId) const;
};

// Authored text a speaking character carries for the dialog screen.
class CharacterDialog : public engine::CopyableComponent<CharacterDialog, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterDialog"; }
  std::string dialogue_pos;
};

}  // namespace game
