#pragma once
// The character test mode's list: one item per character of the character
// configuration, unlocked by one rewarded advertisement, and the detail
// panel of an unlocked character's songs with their unlock state, the
// advertisements still needed and the stars.
#include <memory>
#include <string>
#include <vector>

#include "content/resources/CharacterConfig.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "ui/selection_screens/SongUI.h"
#include "ui/toolkit/SceneController.h"

namespace game {

class CharacterItemUI;

class ListCharacterController : public engine::CopyableComponent<ListCharacterController, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "ListCharacterController"; }

  std::shared_ptr<CharacterConfig> characterConfig;
  engine::Ref<CharacterItemUI> itemPrefab;
  engine::Ref<engine::Transform> container;
  bool isListLoaded = false;

  // Builds the items once; characters without songs are left out.
  void LoadListCharacter();
  // The configured default characters, each with its first song.
  void UnlockCharacterDefault();
};

class CharacterItemUI : public engine::CopyableComponent<CharacterItemUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterItemUI"; }

  int id = 0;  // position in the configuration
  engine::Ref<engine::Image> icon;
  CharacterData data;
  engine::Ref<engine::GameObject> iconLock;
  engine::Ref<engine::GameObject> btnDetail;

  void SetInfo(int index, const CharacterData& character);
  void UnlockCharacter();
  void ShowCharacterDetail();

 private:
  void OnUnlockRewarded();
};

class CharacterDetailUI : public engine::CopyableComponent<CharacterDetailUI, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "CharacterDetailUI"; }

  static inline engine::Ref<CharacterDetailUI> ins;

  int charId = -1;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Transform> listSongContainer;
  engine::Ref<SongUI> songUIPrefab;

  void Start() override { ins = this; }
  void Show(int index, const CharacterData& data);
  void Hide();
};

class SelectCharacterController : public engine::CopyableComponent<SelectCharacterController, SceneController> {
 public:
  std::string TypeName() const override { return "SelectCharacterController"; }

  engine::Ref<ListCharacterController> listCharacterController;

  void Start() override;
  void OnBackButtonClick();
};

}  // namespace game
