#pragma once
// Saved settings of the content pipeline's animation import: which template
// each kind of import fills, the keyword and mapping rules for animation
// names, and the cutting and atlas options. The game keeps the asset's
// fields and lookups so saved settings keep their meaning; it runs no import.
#include <optional>
#include <string>
#include <vector>

#include "core/notes/MappingKey.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"

namespace game {

enum class ImportAnimationType : int { Default = 0, Character = 1, Note = 3, SplashSkin = 4 };

class AnimatorImporter {
 public:
  engine::Ref<engine::GameObject> gameOverTemplate;
  engine::Ref<engine::GameObject> noteTemplate;
  engine::Ref<engine::GameObject> noteLongTemplate;
  engine::Ref<engine::GameObject> tapAreaTemplate;
  engine::Ref<engine::GameObject> splashSkinTemplate;
  std::vector<std::string> characterKeywords{"left", "right", "up", "down"};
  std::vector<MappingKey> mappingKeys;
  std::vector<MappingKey> animatorToCharacterJsonMapping;
  std::string idleStateName = "Idle";
  std::optional<MappingKey> idleXmlFilter;
  bool isKeepOtherAnim = true;
  bool isStripAnim = false;
  int stripAnimStartOffset = 0;
  int stripAnimEndOffset = 0;
  bool isForceImport = true;
  bool isForceGameOver = false;
  bool isUseJsonCutAnim = true;
  ImportAnimationType animationType = ImportAnimationType::Default;
  bool isForceNoteLong = false;
  bool isForceTapArea = false;
  bool isUseImage = false;
  int maxIdensityImage = 120;
  int maxIdensityImageOff = 90;
  bool createAtlas = true;
  int sortLayerForAnimation = 20;

  engine::GameObject* GetTargetTemplate() const;
  // First entry matching by all of its words, else the first by its first word.
  const MappingKey* FindMappingKey(const std::string& name) const;
  const MappingKey* FindJsonMapping(const std::string& name) const;
};

}  // namespace game
