#pragma once
// The avatar list's views: one tile (its picture, a yellow border on the
// chosen avatar, whose tap target hides) and one row of up to four tiles.
// The chosen mark is worked out from the stored avatar id at every fill.
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "ui/profile/PlayerAvatarRecords.h"

namespace game {

class PlayerAvatarItem : public engine::CopyableComponent<PlayerAvatarItem, engine::Behaviour> {
 public:
  std::string TypeName() const override { return "PlayerAvatarItem"; }

  static constexpr engine::Color kChosenBorder{1, 0.92156863f, 0.015686275f, 1};
  static constexpr engine::Color kPlainBorder{1, 1, 1, 1};
  static constexpr engine::Color kUploadTint{0, 1, 0, 1};

  std::string id;
  engine::Ref<engine::Image> avatarImg;
  engine::Ref<engine::Image> borderImg;
  engine::Ref<engine::GameObject> selectButton;
  PlayerAvatarType type = PlayerAvatarType::Normal;

  void SetInfo(const PlayerAvatarInfo& info);
  void SetInfo(const std::string& avatarId, std::shared_ptr<engine::Sprite> sprite, bool selected,
               PlayerAvatarType avatarType);
  void UpdateState(bool selected);
  void OnClickSelectAvatar();
};

class PlayerAvatarRowItem : public engine::CopyableComponent<PlayerAvatarRowItem, engine::RecycledCellView> {
 public:
  std::string TypeName() const override { return "PlayerAvatarRowItem"; }

  std::vector<engine::Ref<PlayerAvatarItem>> playerAvatarItems;
  PlayerAvatarRowData rowData;

  void SetData(const PlayerAvatarRowData& row);
  void RefreshCellView() override { SetData(rowData); }
  void RemapRefs(const engine::RefRemap& remap) override;
};

}  // namespace game
