#pragma once
// The creator's screen for GIF characters: the description as JSON text
// and a form of its fields, a live GIF character, and buttons that parse it
// into the character, save it as a custom character, load or remove a saved
// one, step through its poses, and make it a role's character in use. It
// ticks the beat for the objects of its list as any beat ticker.
#include <memory>
#include <string>
#include <vector>

#include "content/characters/CharacterGif.h"
#include "core/timing/BPMTick.h"
#include "engine/objects/Transform.h"
#include "engine/resources/TextAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

class CharacterBuilderView : public engine::CopyableComponent<CharacterBuilderView, BPMTick> {
 public:
  std::string TypeName() const override { return "CharacterBuilderView"; }

  engine::Ref<engine::InputField> inputFieldId;
  engine::Ref<engine::InputField> inputFieldData;
  engine::Ref<engine::Text> statusText;
  engine::Ref<CharacterGif> character;
  int animationIndex = 0;
  std::shared_ptr<engine::TextAsset> sampleData;  // shown when no character is in use
  engine::Ref<engine::Transform> tFloor;          // where the character's foot stands
  // How much larger than on stage the character is drawn (a wide window's
  // preview room is taller against the window than a tall one's).
  float previewScale = 1;
  std::vector<std::shared_ptr<engine::Sprite>> spritesIcon;  // 0 hero, 1 partner, 2 opponent
  engine::Ref<engine::Image> imgIconType;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgIconDie;
  engine::Ref<engine::Image> imgIconFull;
  engine::Ref<engine::Image> imgHealthBarColor;
  // Form element templates and their parent.
  engine::Ref<engine::Text> labelTemplate;
  engine::Ref<engine::InputField> inputFieldTemplate;
  engine::Ref<engine::Text> inlineInputTemplate;  // a label with a child input field
  engine::Ref<engine::Toggle> toggleTemplate;     // a toggle with a child label
  engine::Ref<engine::Transform> transformInputFieldHolder;
  int characterTypeIndex = 0;

  // The role's key prefix ("", "PT-", "OP-") and word ("hero", "partner", "op").
  std::string RolePrefix() const;
  std::string RoleWord() const;

  // The most letters an id may have: it stands whole in the toasts, on its
  // list row and over the preview, and the id box takes no more.
  static constexpr int kIdLetters = 12;
  // An id Save takes: a plain file name of at most kIdLetters letters, and
  // no comma, which would split it in two on the saved list.
  static bool IsSavableId(const std::string& id);

  void Start() override;
  void OnUpdateButtonClick();
  // The character at the preview's scale, its foot on the floor.
  void PlaceCharacter();
  void OnSaveButtonClick();
  void OnLoadButtonClick();
  void OnRemoveButtonClick();
  void UseThisCharacter();
  void ResetCharacter();
  void OnSwitchCharacterType();
  void OnLeftButtonClick();
  void OnRightButtonClick();
  void RefreshCharacter();
  // The character's icons and health bar colour on their images, as it has them now.
  void ShowLook();
  void CharacterDataToJson();
  void LoadListCharacterDataIntoTextField();

 private:
  // The data box read as a description; none (logged, nothing changed) for bad text.
  std::shared_ptr<CharacterGifData> ParseDataBox() const;
  std::shared_ptr<CharacterGifData> Record() const { return character ? character->characterData : nullptr; }
  void PlayAnimation();
  void ShowText(const engine::Ref<engine::InputField>& box, const std::string& text);
};

}  // namespace game
