#pragma once
// A device with progress to back up: two songs in one week, an event, a
// character of each role, a note theme, a health bar, and stored values
// under keys of every gathering step, beside keys no backup carries.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/store/LevelState.h"
#include "content/resources/SelectedCharacterResource.h"
#include "content/resources/SelectedCustomResources.h"
#include "engine/settings/Settings.h"

namespace game::backup_test {

class FixtureLevel : public LevelStateSource {
 public:
  std::vector<LevelSongRef> SongList() const override { return {{"s1", "w1"}, {"s2", "w1"}}; }
  std::string EventId() const override { return "ev"; }
};

inline std::shared_ptr<CharacterResourceCollection> FixtureCharacters(const std::string& name, const std::string& id) {
  auto collection = std::make_shared<CharacterResourceCollection>();
  collection->name = name;
  auto character = std::make_shared<CharacterResource>();
  character->id = id;
  collection->characterResources.push_back(character);
  return collection;
}

template <class Record, class Collection>
std::shared_ptr<Collection> FixtureObjects(const std::string& id) {
  auto collection = std::make_shared<Collection>();
  auto record = std::make_shared<Record>();
  record->id = id;
  collection->SetCollection({record});
  return collection;
}

// Puts the collections in place (after the engine is up).
inline void UseFixtureCollections() {
  SelectedCharacterResource& characters = SelectedCharacterResource::Instance();
  characters.heroes = FixtureCharacters("heroes", "hero-a");
  characters.partners = FixtureCharacters("partners", "pal-a");
  characters.opponents = FixtureCharacters("opponents", "rival-a");
  SelectedNoteResource::Instance().noteCollection =
      FixtureObjects<NoteThemeDataResource, ListNoteResourceCollection>("neon");
  SelectedHealthBarResource::Instance().healthBarCollection =
      FixtureObjects<CustomObjectResource, HealthBarCollection>("hb1");
}

// The stored progress, in the order a backup gathers it.
struct FixtureValue {
  const char* key;
  int typeCode;
  const char* data;
};
inline const std::vector<FixtureValue>& FixtureProgress() {
  static const std::vector<FixtureValue> values = {
      {"PlayerAvatarIdKey", 18, "av-3"},
      {"evcurrent-week-unlock", 9, "2"},
      {"PlayerNameKey", 18, "Alpha"},
      {"high_score_FreePlay_s1", 9, "9000"},
      {"unlock_song_StoryMode_s2", 9, "1"},
      {"WeekComplete-w1-StoryMode", 9, "1"},
      {"PlayerCoin", 9, "450"},
      {"PT-UnlockCharacterpal-a", 9, "1"},
      {"UnlockCharacterhero-a", 9, "1"},
      {"InUseCharacter", 18, "hero-a"},
      {"NOTE-UnlockCharacterneon", 9, "1"},
      {"NOTE-Color-G-neon", 13, "0.5"},
      {"MAP-UnlockCharacters1", 9, "1"},
      {"SONG-InUseCharacter", 18, "s2"},
      {"healthbar-UnlockCharacterhb1", 9, "1"},
      {"countdown-InUseCharacter", 18, "cd-2"},
      // The songs' rating badges, after every resource.
      {"Rating_FreePlay_s1_normal", 9, "5"},
      {"Rating_StoryMode_s2_hard", 9, "3"},
  };
  return values;
}

// Stores the progress (stored in another order than gathered) and keys no
// backup carries.
inline void StoreFixtureProgress() {
  const auto& values = FixtureProgress();
  for (auto it = values.rbegin(); it != values.rend(); ++it) {
    if (it->typeCode == 18) engine::Settings::SetString(it->key, it->data);
    else if (it->typeCode == 13) engine::Settings::SetFloat(it->key, std::stof(it->data));
    else engine::Settings::SetInt(it->key, std::stoi(it->data));
  }
  engine::Settings::SetString("GetBackupDataIdKey", "0f1e2d3c-4b5a-6978-8695-a4b3c2d1e0f9");
  engine::Settings::SetString("RemoteConfig/NCOINBES", "9");
  engine::Settings::SetInt("debug-offset-time", 40);
}

}  // namespace game::backup_test
