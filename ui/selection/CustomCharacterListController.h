#pragma once
// The list of custom (GIF) characters: the ones the player saved with the
// builder (ids in "GifHeroes", newest first) and the published ones. A role
// switch steps through player, partner and opponent; a partner-only
// character is refused outside the partner role. A character that cannot
// be shown gets an avatar cut from its health icon strip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/selection/CharacterResourceCollectionController.h"

namespace game {

// A row of the custom list: its icon, and the mark of the role it is selected in.
class CustomCharacterSelectCell : public engine::CopyableComponent<CustomCharacterSelectCell, CharacterSelectCell> {
 public:
  std::string TypeName() const override { return "CustomCharacterSelectCell"; }
  engine::Ref<engine::Image> imageType;
  std::vector<std::shared_ptr<engine::Sprite>> typeSprites;  // 0 player, 1 partner, 2 opponent

  void Show(const SelectableResource& resource) override;
  void UpdateStatus(bool locked, bool selected, bool inUse) override;
};

class CustomCharacterListController
    : public engine::CopyableComponent<CustomCharacterListController, CharacterResourceCollectionController> {
 public:
  std::string TypeName() const override { return "CustomCharacterListController"; }

  static constexpr const char* kSavedListKey = "GifHeroes";
  static constexpr const char* kPartnerOnly = "This character is PARTNER only";

  std::vector<std::shared_ptr<engine::Sprite>> spritesIcon;  // one per role
  engine::Ref<engine::Image> imgIconType;
  int typeIndex = 0;
  engine::Coroutine avatarRoutine;

  // The saved characters, in list order; ids without a saved description
  // (or not plain names) are skipped.
  static std::vector<std::shared_ptr<CharacterResource>> LoadCharacterList();
  static void AddNewCharacter(const std::string& id);
  static void RemoveCharacter(const std::string& id);

  void OnEnable() override;
  void OnSwitchCharacterType();
  void ShowCharacterAvatar(CharacterSelectCell* cell) override;
  engine::Routine LoadPreviewRoutine(CharacterSelectCell* cell) override;
  void UnlockPreviewed() override;
  // Use: refused for a partner-only character outside the partner role.
  void UseCharacter(CharacterSelectCell* cell);

 protected:
  void BuildShownResources() override;
  engine::Routine UseCellRoutine(CharacterSelectCell* cell) override;
  engine::Routine AvatarRoutine(CharacterSelectCell* cell);
};

}  // namespace game
