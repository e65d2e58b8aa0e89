#pragma once
// The list from which the player picks one role's character out of a
// character collection: it keeps the characters that may be listed, prices
// the locked ones in coins by their place, marks the selected and in-use
// rows, offers a tapped locked one's unlock (FREE by an advert, BUY by its
// price), and previews a character from its own source (or its avatar when a
// locked one is not on the device). Rows are fed to a recycled list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterResource.h"
#include "content/resources/CharacterResourceCollection.h"
#include "engine/objects/Behaviour.h"
#include "engine/ui/Image.h"
#include "ui/selection/CharacterSelect.h"

namespace game {

// A previewed character's idle on a beat of its own, as the play's beat would move it.
class PreviewBeat : public engine::CopyableComponent<PreviewBeat, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PreviewBeat"; }
  float bpm = 0;
  float untilBeat = 0;
  void Update() override;
};

class SkillContainerController;

class CharacterResourceCollectionController
    : public engine::CopyableComponent<CharacterResourceCollectionController, CharacterSelect> {
 public:
  std::string TypeName() const override { return "CharacterResourceCollectionController"; }
  bool ShowsDefaultForUnknown() const override { return true; }

  // The role's collection by the last segment of this path ("heroes", ...).
  std::string collectionResourcePath;
  std::shared_ptr<CharacterResourceCollection> collection;
  engine::Ref<engine::Image> imgCharacterAvatar;
  // The previewed character's skills; a tap opens the skill's popup.
  engine::Ref<SkillContainerController> skillContainer;
  // None until the screen starts with a collection: no rows.
  std::optional<std::vector<std::shared_ptr<CharacterResource>>> shownResources;
  engine::Coroutine previewRoutine;

  static constexpr float kRowHeight = 270;
  static constexpr float kPreviewBpm = 100;
  // 0 for rows the coin settings leave free.
  static int CoinPrice(int row, bool canUnlockByAds);
  // Lists the skills (none clears the bar), not usable here.
  void ShowSkills(const CharacterSkills& skills);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCellClick(CharacterSelectCell* cell) override;
  void UpdateState() override;
  void UpdateStateCell(CharacterSelectCell* cell) override;
  void Reset() override;
  int GetItemCount() override { return shownResources ? static_cast<int>(shownResources->size()) : 0; }
  float GetCellViewSize(engine::RecycledList*, int) override { return kRowHeight; }
  engine::RecycledCellView* GetCellView(engine::RecycledList* list, int dataIndex, int cellIndex) override;

  bool IsCharacterUnlocked(const std::string& prefix, const std::string& id) const;
  // Whether the role's player has the character: unlocked for the role, or
  // in use there (put in use without an unlock, as the GIF builder's Use
  // does), and for as long as it is.
  bool IsOwned(const std::string& id) const;
  // Lets go of the loaded assets nothing holds any more (earlier previews).
  static void ClearCollection();
  void JumpToSelected();
  // The row's icon in place of a live character.
  virtual void ShowCharacterAvatar(CharacterSelectCell* cell);
  // Shows a previewed character's foot at the preview's origin.
  void PlacePreviewCharacter(engine::GameObject* object);
  // The routine a tap starts: marks the row, fills the guide, loads the preview.
  virtual engine::Routine CellClickRoutine(CharacterSelectCell* cell);
  // Loads the row's character under tCharacterShow, or shows its avatar.
  engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override;
  // The preview of the row last picked, again, a frame after the list comes back.
  engine::Routine ReshowPreviewRoutine();

 protected:
  void LoadList() override;
  engine::Routine UseCellRoutine(CharacterSelectCell* cell) override;
  // The collection's characters this role may list.
  virtual void BuildShownResources();
  std::shared_ptr<CharacterResource> ResourceOf(const CharacterSelectCell* cell) const;
};

}  // namespace game
